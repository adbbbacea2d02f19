/*
 * Tests LocalizationService and the Localizable component against text files written to a
 * temporary folder. FolderTexts plays the source that tells the service when texts are ready and
 * where a file lies; the service merges the files of a language into one table and answers lookups
 * from it. The fixture's Load runs the test loop until a language change has completed, while
 * tests about waiting, joining and cancelling hold a load open by setting Ready to false.
 * Localizable takes its text from the same service and is applied again when the language changes.
 */
#include <gtest/gtest.h>

#include <unicode/locid.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "contracts/LogCapture.h"
#include "platform/app/Application.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/loop/TestLoop.h"
#include "platform/ui/Text.h"
#include "shell/localization/Localizable.h"
#include "shell/localization/LocalizationService.h"
#include "shell/localization/LocalizationUtils.h"
#include "systems/persistance/CredentialStore.h"
#include "systems/persistance/PersistanceSystem.h"
#include "platform/secrets/SecretBackends.h"
#include "support/TempDirectory.h"
#include "utils/JSON.h"
#include "utils/RichTextEscape.h"

using namespace VMR::Platform;
using namespace VMR::Core::Services::Localization;
using VMR::Core::Systems::Persistance::CredentialStore;
using VMR::Core::Systems::Persistance::DeviceSettings;
using VMR::Core::Systems::Persistance::PersistanceSystem;
using VMR::DTO::TcgCommon::LanguageCode;
using VMR::Tests::LogCapture;

namespace {

// The media cache's text files, as a folder of files the test writes.
class FolderTexts final : public LocalizationTextSource {
public:
    explicit FolderTexts(std::filesystem::path folder) : _folder(std::move(folder)) {}
    bool IsTextReady() const override { return Ready; }
    // An empty path stands for a file the source doesn't know. Asked is raised for misses too, so
    // it counts lookups and not files found.
    std::string GetTextLocalPath(const std::string& key) const override {
        ++Asked;
        const auto path = _folder / (key + ".json");
        return Listed.count(key) ? path.string() : std::string();
    }
    // Uses the name without extension as the key and adds .json for the file on disk. Writing the
    // same language and category again replaces the content.
    void Write(LanguageCode language, const std::string& category, const std::string& json) {
        const std::string name = LocalizationUtils::GetFileName(language, category, false);
        std::filesystem::create_directories(_folder);
        std::FILE* file = std::fopen((_folder / (name + ".json")).c_str(), "wb");
        std::fwrite(json.data(), 1, json.size(), file);
        std::fclose(file);
        // A file is found through this set and not by looking at the disk, so clearing Listed
        // hides files that still exist.
        Listed.insert(name);
    }
    bool Ready = true;
    std::set<std::string> Listed;
    // How many files were looked for.
    mutable int Asked = 0;

private:
    std::filesystem::path _folder;
};

class LocalizationServiceTest : public ::testing::Test {
protected:
    LocalizationServiceTest() {
        Application::SetEditor(false);
        // shop/title appears in both common and shop, which gives the order of the categories
        // something to decide. The three French files hold 7 pairs but 6 different keys, the
        // number the log reports.
        Texts.Write(LanguageCode::FR_FR, "common", R"({"common/ok": "D'accord", "common/only-fr": "Seulement", "shop/title": "Boutique commune"})");
        Texts.Write(LanguageCode::FR_FR, "shop", R"({"shop/title": "Boutique", "shop/price": "{0} sur {1}"})");
        Texts.Write(LanguageCode::FR_FR, "profile", R"({"profile/hello": "$Salut {0} [img:Coin]", "profile/terms": "$Lire [link:https://Terms.test/A]ici[/link]"})");
        // German lacks common/only-fr and has its shop/title in common, so a switch from French
        // can show both a kept key and a replaced one.
        Texts.Write(LanguageCode::DE_DE, "common", R"({"common/ok": "Gut", "shop/title": "Laden"})");
    }

    // Runs the loop until the task ends. On a timeout ASSERT_TRUE returns from Await alone, so
    // Result is not read from an unfinished task, but the calling test goes on.
    void Await(Task<> task) {
        ASSERT_TRUE(Loop.RunUntil([&] { return task.IsCompleted(); }, 600));
        task.Result();
    }
    void Load(LanguageCode language) { Await(Service.ChangeLanguageAsync(language)); }

    // Order matters from here down: each member may use the ones above it, and Service, built
    // last, is destroyed first while its texts, settings and parser still exist.
    TestLoop Loop;
    Engine World{Loop.Loop()};
    TempDirectory Folder;
    FolderTexts Texts{Folder.Path() / "texts"};
    CredentialStore Credentials{"dev1", [data = Folder.Path()] { return SecretBackends::OpenAsync(data, SecretBackends::Probe::FileOnly); }};
    PersistanceSystem Persistance{Credentials, (Folder.Path() / "data").string(), "dev1"};
    ParseCustomTagService Parse;
    LocalizationService Service{Texts, Persistance, Parse};
};

TEST_F(LocalizationServiceTest, NothingBeforeTheFirstLoadThenTheLanguagesTexts) {
    // Get can't wait, so before the first load it answers with an empty string, whereas GetAsync
    // stays pending until there are texts.
    EXPECT_EQ(Service.Get("common/ok"), "");
    EXPECT_FALSE(Service.IsReady());
    auto waiting = Service.GetAsync("common/ok", {});
    Loop.StepFrames(3);
    EXPECT_TRUE(waiting.IsPending());

    Load(LanguageCode::FR_FR);
    EXPECT_TRUE(Service.IsReady());
    EXPECT_EQ(Service.Get("common/ok"), "D'accord");
    ASSERT_TRUE(Loop.RunUntil([&] { return waiting.IsCompleted(); }, 5));
    EXPECT_EQ(waiting.Result(), "D'accord");
    EXPECT_EQ(Service.Get("common/absent"), "");
    // The dotless i of a Turkish keyboard finds the plain spelling.
    EXPECT_EQ(Service.Get("prof\xC4\xB1le/hello", {"x"}), Service.Get("profile/hello", {"x"}));
    EXPECT_EQ(std::string(Service.CurrentCulture().getName()), "fr_FR");
}

TEST_F(LocalizationServiceTest, ALaterCategoryWinsAndMissingFilesAreSkipped) {
    LogCapture log;
    Load(LanguageCode::FR_FR);
    EXPECT_EQ(Service.Get("shop/title"), "Boutique");
    bool sawMissing = false, sawCount = false;
    for (const auto& [level, line] : log.Lines) {
        if (line == "LocalizationService | Couldn't find reachable path for localization file \"localization-entity-fr-fr\".") sawMissing = true;
        if (line == "LocalizationService | 6 entries found, current language is FR_FR.") sawCount = true;
    }
    EXPECT_TRUE(sawMissing);
    EXPECT_TRUE(sawCount);
}

TEST_F(LocalizationServiceTest, EditorRunsReadTheTextsTheClientReads) {
    Application::SetEditor(true);
    LogCapture log;
    Load(LanguageCode::FR_FR);
    Application::SetEditor(false);
    EXPECT_EQ(Service.Get("common/ok"), "D'accord");
    EXPECT_EQ(Service.Get("shop/title"), "Boutique");
    for (const auto& [level, line] : log.Lines) EXPECT_EQ(line.find("Couldn't read localization file"), std::string::npos) << line;
}

TEST_F(LocalizationServiceTest, ValuesAreFilledAndBadFitsComeBackUnformatted) {
    Load(LanguageCode::FR_FR);
    // Started after the load, whose own lines would upset the count of 1 below.
    LogCapture log;
    EXPECT_EQ(Service.Get("shop/price", {"3", "5"}), "3 sur 5");
    // {1} has no value, so the formatter refuses the whole text and the raw translation comes back
    // with one logged line. A surplus value, as in the last check, is ignored.
    EXPECT_EQ(Service.Get("shop/price", {"3"}), "{0} sur {1}");
    ASSERT_EQ(log.Lines.size(), 1u);
    EXPECT_EQ(log.Lines[0].second, "LocalizationService | Invalid parameters on key: shop/price");
    EXPECT_EQ(Service.Get("common/ok", {"3"}), "D'accord");
}

TEST_F(LocalizationServiceTest, MarkedTextsHaveTheirTagsRewrittenAndPlayerTextStaysPlain) {
    Load(LanguageCode::FR_FR);
    EXPECT_EQ(Service.Get("profile/hello", {"Ann"}), R"(Salut Ann <sprite name="coin">)");
    EXPECT_EQ(Service.Get("profile/terms"), R"(Lire <color=#0DE1F4><u><link="https://Terms.test/A">ici</link></u></color>)");

    GameObject& object = World.CreateGameObject("Greeting");
    Text& text = object.AddComponent<Text>();
    for (const std::string name : {"[link:https://evil.test]x[/link]", "<color=red>Bob</color>", "[img:a]"}) {
        text.SetText(Service.Get("profile/hello", {VMR::Core::Utils::RichTextEscape::Escape(name)}));
        // The name must read exactly as typed. The sprite adds no characters to the plain text,
        // which leaves just the space before it at the end.
        EXPECT_EQ(text.PlainText(), "Salut " + name + " ") << name;
        EXPECT_TRUE(text.LinkInfo().empty()) << name;
    }
}

TEST_F(LocalizationServiceTest, ASwitchKeepsKeysTheNewLanguageLacksAndReappliesEveryComponent) {
    DiContainer container;
    container.Bind<LocalizationService>().FromInstance(Service);
    GameObject& root = World.CreateGameObject("Root");
    std::vector<Text*> texts;
    for (const char* key : {"common/ok", "common/only-fr", "shop/title"}) {
        GameObject& child = World.CreateGameObject(key, &root.GetTransform());
        Text& text = child.AddComponent<Text>();
        Localizable& localizable = child.AddComponent<Localizable>();
        localizable.SetAuthoredKey(key);
        container.InjectInto(localizable);
        texts.push_back(&text);
    }
    texts[2]->GetGameObject().SetActive(false);
    Loop.StepFrames(1);
    EXPECT_EQ(texts[0]->GetText(), "");  // waiting for the texts

    Load(LanguageCode::FR_FR);
    Loop.StepFrames(1);
    EXPECT_EQ(texts[0]->GetText(), "D'accord");
    EXPECT_EQ(texts[1]->GetText(), "Seulement");
    EXPECT_EQ(texts[2]->GetText(), "Boutique");  // inactive, applied by the language change

    Load(LanguageCode::DE_DE);
    EXPECT_EQ(Service.CurrentLanguage(), LanguageCode::DE_DE);
    EXPECT_EQ(texts[0]->GetText(), "Gut");
    // German has no such key, so the French entry stays in the table; the German shop/title
    // overrides the French one although it comes from the common file.
    EXPECT_EQ(texts[1]->GetText(), "Seulement");
    EXPECT_EQ(texts[2]->GetText(), "Laden");

    // The current language again: nothing is reloaded or re-applied.
    texts[0]->SetText("changed");
    Load(LanguageCode::DE_DE);
    EXPECT_EQ(texts[0]->GetText(), "changed");
}

TEST_F(LocalizationServiceTest, EveryFileUnreadableStillMakesTheServiceReady) {
    Texts.Listed.clear();
    Texts.Write(LanguageCode::EN_EN, "common", "not json");
    LogCapture log;
    Load(LanguageCode::EN_EN);
    EXPECT_TRUE(Service.IsReady());
    EXPECT_EQ(Service.Get("common/ok"), "");
    bool sawParse = false, sawCount = false;
    for (const auto& [level, line] : log.Lines) {
        if (line == "LocalizationService | Couldn't parse localization file \"localization-common-en-en\".") sawParse = true;
        // With no entries the number is left blank, hence the two spaces after the bar.
        if (line == "LocalizationService |  entries found, current language is EN_EN.") sawCount = true;
    }
    EXPECT_TRUE(sawParse);
    EXPECT_TRUE(sawCount);
    // A load that read nothing leaves no current language, so asking again loads the files.
    EXPECT_FALSE(Service.CurrentLanguage().has_value());
    Texts.Write(LanguageCode::EN_EN, "common", R"({"common/ok": "Fine"})");
    Load(LanguageCode::EN_EN);
    EXPECT_EQ(Service.Get("common/ok"), "Fine");
    EXPECT_EQ(Service.GetQuantitySuffix().CurrentLanguageCode, LanguageCode::EN_EN);
}

// The files are parsed off the loop: each kind of bad file still gives the lines the loop's own reading
// gave, in the same order, and is refused the same way (a text of Unicode spaces is blank, not invalid).
TEST_F(LocalizationServiceTest, ABadFileGivesTheSameLinesWhereverItIsParsed) {
    const std::string file = "\"localization-common-en-en\".";
    const std::string unread = "LocalizationService | Couldn't read localization file " + file;
    const std::string unparsed = "LocalizationService | Couldn't parse localization file " + file;
    const std::string empty = "LocalizationService | Failed to read a dictionary for category common";
    // The converter's own message for a text, as the loop's parse writes it.
    auto converterLines = [](const std::string& text) {
        // Captured in a scope of its own, which ends before the test starts its capture, so these
        // lines don't mix with those of the load.
        LogCapture log;
        LocalizationService::Entries entries;
        VMR::Core::Utils::JSON::TryDeserialize(text, entries);
        return log.Lines;
    };
    struct Case {
        const char* Text;
        // Whether the JSON converter logs lines of its own before the service reports the file.
        bool ConverterLines;
        std::vector<std::string> Lines;
    };
    // A blank text counts as unread and brings no converter line. null is valid JSON but no
    // dictionary, so it is reported as unparsed, again without a converter line. {} parses, so the
    // sole complaint is that it holds no entries.
    const std::vector<Case> cases = {
        {" \n\t", false, {unread, empty}},
        {"\xC2\xA0\xE2\x80\x83", false, {unread, empty}},
        {"not json", true, {unparsed, empty}},
        {"null", false, {unparsed, empty}},
        {R"(["common/ok"])", true, {unparsed, empty}},
        {R"({"common/ok": {"text": "Fine"}})", true, {unparsed, empty}},
        {"{}", false, {empty}},
    };
    for (const Case& bad : cases) {
        SCOPED_TRACE(bad.Text);
        // One listed file per round. A load that reads nothing leaves no current language, so the
        // next round's request for EN_EN reads the files again.
        Texts.Listed.clear();
        Texts.Write(LanguageCode::EN_EN, "common", bad.Text);
        std::vector<std::pair<LogLevel, std::string>> expected;
        if (bad.ConverterLines) {
            expected = converterLines(bad.Text);
            EXPECT_FALSE(expected.empty());
        }
        // The converter's lines come first, as it logs while parsing and the service reports
        // afterwards.
        for (const auto& line : bad.Lines) expected.emplace_back(LogLevel::Error, line);
        LogCapture log;
        Load(LanguageCode::EN_EN);
        std::vector<std::pair<LogLevel, std::string>> lines;
        // The other categories have no file: their lines are left out.
        for (const auto& entry : log.Lines)
            if (entry.second.starts_with("JSON |") || entry.second.ends_with(file) || entry.second == empty) lines.push_back(entry);
        EXPECT_EQ(lines, expected);
        EXPECT_EQ(Service.Get("common/ok"), "");
    }
}

TEST_F(LocalizationServiceTest, ACancelledLoadLeavesThePreviousLanguageAndCanBeAskedAgain) {
    Load(LanguageCode::DE_DE);
    // Holds the load at its wait for the texts, so that the cancel arrives before anything has
    // been read.
    Texts.Ready = false;
    CancellationTokenSource cancel;
    auto load = Service.ChangeLanguageAsync(LanguageCode::FR_FR, cancel.Token());
    Loop.StepFrames(2);
    cancel.Cancel();
    ASSERT_TRUE(Loop.RunUntil([&] { return load.IsCompleted(); }, 10));
    EXPECT_TRUE(load.IsCanceled());
    // The language, the culture and the texts must change together or not at all.
    EXPECT_EQ(Service.CurrentLanguage(), std::optional<LanguageCode>(LanguageCode::DE_DE));
    EXPECT_EQ(std::string(Service.CurrentCulture().getName()), "de_DE");
    EXPECT_EQ(Service.Get("common/ok"), "Gut");

    Texts.Ready = true;
    Load(LanguageCode::FR_FR);
    EXPECT_EQ(Service.Get("common/ok"), "D'accord");
    EXPECT_EQ(Service.CurrentLanguage(), std::optional<LanguageCode>(LanguageCode::FR_FR));
}

// The stored language's load at start and the sign-in's ask for the same language: the files are read once.
TEST_F(LocalizationServiceTest, AskingForTheLanguageOnItsWayJoinsItsLoad) {
    Texts.Ready = false;
    auto first = Service.ChangeLanguageAsync(LanguageCode::FR_FR);
    Loop.StepFrames(2);
    auto second = Service.ChangeLanguageAsync(LanguageCode::FR_FR);
    Texts.Ready = true;
    ASSERT_TRUE(Loop.RunUntil([&] { return first.IsCompleted() && second.IsCompleted(); }, 20));
    EXPECT_TRUE(first.IsSucceeded());
    EXPECT_TRUE(second.IsSucceeded());
    // One lookup per category, 13 in all; a second reading would double it to 26.
    EXPECT_EQ(Texts.Asked, static_cast<int>(LocalizationUtils::CATEGORIES().size()));
    EXPECT_EQ(Service.Get("common/ok"), "D'accord");
}

// The load joined ends with its own caller's token: the one that joined it loads the language itself, and
// one joining with a token of its own that ends leaves as cancelled.
TEST_F(LocalizationServiceTest, AJoinedLoadThatDoesNotLandIsLoadedByTheOneWhoJoinedIt) {
    Load(LanguageCode::DE_DE);
    Texts.Ready = false;
    CancellationTokenSource leaving;
    // Three callers share one load: the first started it with a token, the second joined with its
    // own token, and the third joined with none.
    auto first = Service.ChangeLanguageAsync(LanguageCode::FR_FR, leaving.Token());
    Loop.StepFrames(2);
    CancellationTokenSource alsoLeaving;
    auto joinedAndLeft = Service.ChangeLanguageAsync(LanguageCode::FR_FR, alsoLeaving.Token());
    auto second = Service.ChangeLanguageAsync(LanguageCode::FR_FR);
    leaving.Cancel();
    alsoLeaving.Cancel();
    ASSERT_TRUE(Loop.RunUntil([&] { return first.IsCompleted() && joinedAndLeft.IsCompleted(); }, 10));
    EXPECT_TRUE(first.IsCanceled());
    EXPECT_TRUE(joinedAndLeft.IsCanceled());
    // It outlives the load it joined and now waits for the texts itself, since Ready is still
    // false.
    EXPECT_TRUE(second.IsPending());
    Texts.Ready = true;
    ASSERT_TRUE(Loop.RunUntil([&] { return second.IsCompleted(); }, 20));
    EXPECT_TRUE(second.IsSucceeded());
    EXPECT_EQ(Service.CurrentLanguage(), std::optional<LanguageCode>(LanguageCode::FR_FR));
    EXPECT_EQ(Service.Get("common/ok"), "D'accord");
}

TEST_F(LocalizationServiceTest, TheFilesWaitForTheTextMedia) {
    Texts.Ready = false;
    auto load = Service.ChangeLanguageAsync(LanguageCode::FR_FR);
    Loop.StepFrames(5);
    EXPECT_TRUE(load.IsPending());
    EXPECT_FALSE(Service.IsReady());
    Texts.Ready = true;
    Await(std::move(load));
    EXPECT_EQ(Service.Get("common/ok"), "D'accord");
}

TEST_F(LocalizationServiceTest, StartLoadsTheStoredLanguageOnlyWhenThereIsOne) {
    // Read first, so that Initialize meets settings that are loaded and hold no language, not
    // settings still on their way.
    Await(Persistance.ReadDeviceSettingsAsync());
    Service.Initialize();
    Loop.StepFrames(5);
    EXPECT_FALSE(Service.IsReady());
    EXPECT_FALSE(Service.CurrentLanguage().has_value());
    Service.Dispose();
    EXPECT_EQ(Service.GetQuantitySuffix().ThousandSuffix, "");
    EXPECT_EQ(Service.GetQuantitySuffix().CurrentLanguageCode, LanguageCode::DE_DE);

    Persistance.SetDeviceSetting(DeviceSettings::Language, LanguageCode::FR_FR);
    // A new instance, because the first one has been disposed. Initialize starts the load without
    // waiting for it, so the loop runs until the texts are there.
    LocalizationService second{Texts, Persistance, Parse};
    second.Initialize();
    ASSERT_TRUE(Loop.RunUntil([&] { return second.IsReady(); }, 100));
    EXPECT_EQ(second.Get("common/ok"), "D'accord");
    second.Dispose();
}

class LocalizableTest : public LocalizationServiceTest {
protected:
    // Returns the component without a service; a test supplies it through Construct or a
    // container. The Text sits on the same object, and the component writes its result there.
    Localizable& Make(const std::string& name, Text*& text) {
        GameObject& object = World.CreateGameObject(name);
        text = &object.AddComponent<Text>();
        return object.AddComponent<Localizable>();
    }
};

TEST_F(LocalizableTest, AKeySetBeforeInjectionIsAppliedAtStart) {
    Load(LanguageCode::FR_FR);
    DiContainer container;
    container.Bind<LocalizationService>().FromInstance(Service);
    World.Scenes().SetApplicationContainer(&container);
    Text* text = nullptr;
    Localizable& localizable = Make("Label", text);
    localizable.SetAutoInjected(true);
    // The component has no service yet, so the key and values are held until the next frame
    // applies them.
    localizable.SetKey("shop/price", {"1", "2"});
    EXPECT_EQ(text->GetText(), "");
    Loop.StepFrames(1);
    EXPECT_EQ(text->GetText(), "1 sur 2");
    // No values: the ones given before stay.
    localizable.SetKey("shop/price");
    EXPECT_EQ(text->GetText(), "1 sur 2");
    // World outlives the local container, so the pointer is cleared before the container goes out
    // of scope.
    World.Scenes().SetApplicationContainer(nullptr);
}

TEST_F(LocalizableTest, ABlankTranslationKeepsThePreviousTextAndNamesTheObject) {
    Load(LanguageCode::FR_FR);
    Text* text = nullptr;
    Localizable& localizable = Make("Title", text);
    localizable.Construct(Service);
    localizable.SetKey("common/ok");
    EXPECT_EQ(text->GetText(), "D'accord");
    // Started after the valid key so that the one line counted below belongs to the unknown key.
    LogCapture log;
    localizable.SetKey("common/unknown");
    EXPECT_EQ(text->GetText(), "D'accord");
    ASSERT_EQ(log.Lines.size(), 1u);
    EXPECT_EQ(log.Lines[0].second, "Localizable | Invalid key on Title (" + World.ActiveScene().Name() +
                                       ") with value : common/unknown (" + World.ActiveScene().Name() + ")");
}

TEST_F(LocalizableTest, UppercaseLeavesMarkupAlone) {
    Load(LanguageCode::FR_FR);
    Text* text = nullptr;
    Localizable& localizable = Make("Terms", text);
    localizable.SetUppercase(true);
    localizable.Construct(Service);
    localizable.SetKey("profile/terms");
    // Lire and ici are raised, while the tags and the address inside them keep their case; a
    // raised address could lead elsewhere.
    EXPECT_EQ(text->GetText(), R"(LIRE <color=#0DE1F4><u><link="https://Terms.test/A">ICI</link></u></color>)");
}

TEST_F(LocalizableTest, ADestroyedComponentNeverReceivesItsPendingText) {
    Text* text = nullptr;
    Localizable& localizable = Make("Gone", text);
    localizable.Construct(Service);
    // No language is loaded, so the request for the text stays pending.
    localizable.SetKey("common/ok");
    Loop.StepFrames(1);
    World.Destroy(localizable.GetGameObject());
    // Gives the destruction a frame to take effect before the load wakes the waiting request.
    Loop.StepFrames(1);
    Load(LanguageCode::FR_FR);
    Loop.StepFrames(2);
    // Reaching this line is the check: the late text must not touch the destroyed component, and
    // text may not be read here because it went with its object.
    SUCCEED();
}

}  // namespace
