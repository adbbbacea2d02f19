/*
 * Checks that three statistics widgets write a percentage in the number format of the current
 * language. A real LocalizationService runs over text files and a store in a temporary folder, and
 * one widget of each kind is built with only its percentage label. Each case changes the language
 * first and sets the value afterwards, on the same widgets, so a later case must replace the text
 * of the one before.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "contracts/LogCapture.h"
#include "missions/inforeward/GradeStatWidget.h"
#include "missions/inforeward/RankWidget.h"
#include "missions/inforeward/StatWidget.h"
#include "platform/engine/Engine.h"
#include "platform/loop/TestLoop.h"
#include "platform/secrets/SecretBackends.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/localization/LocalizationService.h"
#include "shell/localization/LocalizationUtils.h"
#include "shell/localization/ParseCustomTagService.h"
#include "support/TempDirectory.h"
#include "support/WrittenTexts.h"
#include "systems/persistance/CredentialStore.h"
#include "systems/persistance/PersistanceSystem.h"

namespace VMR::Tests::InfoReward {
namespace {

using namespace Platform;
using Core::Scenes::Transition::InfoReward::UI::GradeStatWidget;
using Core::Scenes::Transition::InfoReward::UI::RankWidget;
using Core::Scenes::Transition::InfoReward::UI::StatWidget;
using DTO::TcgCommon::LanguageCode;

// The label belongs to the object created under the parent; the returned reference is valid only
// while that object exists.
Text& Label(std::string name, RectTransform& parent) {
    return RectTransform::Create(std::move(name), parent).GetGameObject().AddComponent<Text>();
}

TEST(InfoRewardPercentageTest, EveryEntryWritesItsPercentageInTheCultureOfTheCurrentLanguage) {
    // The other categories are missing on purpose: their lines stay out of the output.
    LogCapture logs;
    TestLoop loop;
    Engine engine(loop.Loop());
    TempDirectory folder;
    // The file back end keeps the credentials inside the temporary folder and away from the
    // system's own store. The path is captured by value, so the callback does not depend on the
    // folder object.
    Core::Systems::Persistance::CredentialStore credentials(
        "dev1", [data = folder.Path()] { return SecretBackends::OpenAsync(data, SecretBackends::Probe::FileOnly); });
    Core::Systems::Persistance::PersistanceSystem store(credentials, (folder.Path() / "data").string(), "dev1");
    Core::Services::Localization::ParseCustomTagService parse;
    // One text file in English and one in French, so that either language loads.
    WrittenTexts texts(folder.Path(), R"({"common/ok": "OK"})");
    texts.Write("common", R"({"common/ok": "OK"})", LanguageCode::FR_FR);
    Core::Services::Localization::LocalizationService localization(texts, store, parse);

    auto& root = RectTransform::Create("Entries");
    auto& stat = root.GetGameObject().AddComponent<StatWidget>();
    Text& statText = Label("Stat", root);
    // Only the label for the percentage is given. Its place differs: first for this widget, second
    // for the rank and grade widgets below. The test calls nothing but SetPercentage() on them.
    stat.SetParts({&statText, nullptr, nullptr});
    stat.Construct(localization);
    auto& rank = root.GetGameObject().AddComponent<RankWidget>();
    Text& rankText = Label("Rank", root);
    rank.SetParts({nullptr, &rankText, nullptr});
    rank.Construct(localization);
    auto& grade = root.GetGameObject().AddComponent<GradeStatWidget>();
    Text& gradeText = Label("Grade", root);
    grade.SetParts({nullptr, &gradeText, nullptr});
    grade.Construct(localization);

    struct Case {
        LanguageCode Language;
        float Value;
        const char* Shown;
    };
    // The cases fix these rules: no trailing zeros (5.0 becomes "5%"), two decimals kept (0.25),
    // no separator for thousands (1234.5), and a decimal comma in French. The values are exact in
    // binary, so no float rounding shows up in the text.
    for (const Case c : {Case{LanguageCode::EN_EN, 12.5f, "12.5%"}, Case{LanguageCode::EN_EN, 5.0f, "5%"},
                         Case{LanguageCode::EN_EN, 0.25f, "0.25%"}, Case{LanguageCode::EN_EN, 1234.5f, "1234.5%"},
                         Case{LanguageCode::FR_FR, 12.5f, "12,5%"}, Case{LanguageCode::FR_FR, 100.0f, "100%"}}) {
        SCOPED_TRACE(c.Shown);
        auto change = localization.ChangeLanguageAsync(c.Language);
        ASSERT_TRUE(loop.RunUntil([&] { return change.IsCompleted(); }, 300));
        // Without this check, a language that failed to load would show up only as a wrong decimal
        // sign.
        ASSERT_EQ(localization.CurrentLanguage(), c.Language);
        stat.SetPercentage(c.Value);
        rank.SetPercentage(c.Value);
        grade.SetPercentage(c.Value);
        EXPECT_EQ(statText.GetText(), c.Shown);
        EXPECT_EQ(rankText.GetText(), c.Shown);
        EXPECT_EQ(gradeText.GetText(), c.Shown);
    }
    // Ends the service while the store, the parser and the texts it was built with are still
    // alive.
    localization.Dispose();
}

}  // namespace
}  // namespace VMR::Tests::InfoReward
