/*
 * Checks an opening's animation from three sides: the pure choice of cards to show, the service
 * that plays an overlay scene over the navigation, and the loading of the display library from
 * JSON. The choice is a static function, so its test needs no world around it. The service tests
 * share a fixture, templated on whether the overlay scene exists, that binds two small hand-filled
 * libraries and starts the shell. They request a play, step the loop until the overlay appears or
 * the call ends, and then check that the service has returned to its idle state.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "cards/CardModel.h"
#include "contracts/LogCapture.h"
#include "inventory/opening/BoosterAnimationLibrary.h"
#include "inventory/opening/DisplayAnimationLibrary.h"
#include "inventory/opening/OpeningAnimationService.h"
#include "platform/engine/Scene.h"
#include "platform/loop/TestLoop.h"
#include "platform/task/CancellationToken.h"
#include "shell/NavigationWorld.h"
#include "support/TempDirectory.h"
#include "support/TestPaths.h"

namespace VMR::Tests::Inventory {
namespace OpeningAnimationServiceTesting {

using Core::Scenes::Transition::DisplayAnimation::Asset::DisplayAnimationLibrary;
using Core::Scenes::Transition::DisplayAnimation::Asset::DisplayAnimationModel;
using Core::Scenes::Transition::DisplayAnimation::Asset::DisplayAnimationType;
using Core::Scenes::Transition::DisplayAnimation::Service::OpeningAnimationService;
using DTO::TcgCommon::CardRarity;
using CardPtr = std::shared_ptr<Core::Services::Cards::CardModel>;
constexpr const char* SCENE = "NewDisplayAnimationScene";

// Sets only the fields that the cases vary; the rest keep the model's defaults.
CardPtr Card(int season, const std::string& ian, CardRarity rarity, int power) {
    auto card = std::make_shared<Core::Services::Cards::CardModel>();
    card->Season = season;
    card->IAN = ian;
    card->Rarity = rarity;
    card->BasePower = power;
    return card;
}

// "ian power" per card, in order.
std::vector<std::string> Shown(const std::vector<CardPtr>& cards) {
    std::vector<std::string> shown;
    // IAN is optional, so a card without one prints as "?" where reading it directly would throw.
    for (const auto& card : cards) shown.push_back(card->IAN.value_or("?") + " " + std::to_string(card->BasePower));
    return shown;
}

TEST(OpeningCardChoiceTest, FiveCardsOfTheMainSeason_OnePerIan_NeverExclusive_WeakestFirst_InputUntouched) {
    using R = CardRarity;
    struct Case {
        const char* name;
        std::vector<CardPtr> input;
        std::vector<std::string> shown;
    };
    // In the first case season 3 holds eight of nine cards, so "w" of season 2 drops out, and so
    // does the exclusive "z". "x" keeps 70 over 50. That leaves six IANs for five places, and "v"
    // with 10, the weakest, is left out; the rest are listed upwards from 20 to 70. In the second
    // case seasons 2 and 4 have two cards each, and season 2 wins because its card comes first.
    const Case cases[] = {
        {"the worked example",
         {Card(3, "x", R::RARE, 50), Card(3, "x", R::RARE, 70), Card(3, "y", R::MYTHIC, 40), Card(3, "z", R::EXCLUSIVE, 99),
          Card(2, "w", R::UNIQUE, 90), Card(3, "v", R::COMMON, 10), Card(3, "u", R::UNCOMMON, 20), Card(3, "t", R::COMMON, 30),
          Card(3, "s", R::RARE, 60)},
         {"u 20", "t 30", "y 40", "s 60", "x 70"}},
        {"equal seasons: the one seen first",
         {Card(2, "a", R::COMMON, 10), Card(4, "b", R::DIVINE, 90), Card(4, "c", R::RARE, 30), Card(2, "d", R::RARE, 20)},
         {"a 10", "d 20"}},
        {"all exclusive", {Card(1, "a", R::EXCLUSIVE, 10), Card(1, "b", R::EXCLUSIVE, 20)}, {}},
        {"seven IANs and a repeat: five, one each",
         {Card(1, "a", R::COMMON, 10), Card(1, "b", R::COMMON, 11), Card(1, "c", R::RARE, 12), Card(1, "d", R::RARE, 13),
          Card(1, "e", R::MYTHIC, 14), Card(1, "f", R::COMMON, 15), Card(1, "g", R::UNCOMMON, 16), Card(1, "c", R::RARE, 12)},
         {"c 12", "d 13", "e 14", "f 15", "g 16"}},
        {"equal power in one IAN keeps the first; equal power across rarities puts the rarer first",
         {Card(1, "a", R::COMMON, 30), Card(1, "a", R::RARE, 30), Card(1, "b", R::MYTHIC, 30)},
         {"b 30", "a 30"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Copies the pointers, not the cards, so the comparison below notices a card added,
        // removed or moved but not a change to a card's fields.
        const auto before = c.input;
        const auto chosen = OpeningAnimationService::ExtractCardToDisplay(c.input);
        EXPECT_EQ(Shown(chosen), c.shown);
        EXPECT_EQ(c.input, before) << "the input keeps its cards and order";
    }
    // The first "a" is the common one: its group keeps it.
    const auto kept = OpeningAnimationService::ExtractCardToDisplay(
        {Card(1, "a", R::COMMON, 30), Card(1, "a", R::RARE, 30), Card(1, "b", R::MYTHIC, 30)});
    ASSERT_EQ(kept.size(), 2u);
    // Both "a" cards print as "a 30", so the table above can't tell which one was kept; the rarity
    // can.
    EXPECT_EQ(kept[1]->Rarity, R::COMMON);
}

// The service on the real navigation; the overlay is an empty scene unless the fixture leaves it out.
template <bool WithOverlay>
class OpeningServiceWorld : public ::testing::Test {
protected:
    // Sets up three kinds of key for the tests: "both" is in the two libraries, "booster-only" in
    // one, and anything else in neither. The libraries are filled and bound before the shell
    // starts, and the service is resolved later from the same container.
    OpeningServiceWorld() {
        DisplayAnimationModel display;
        display.Key = "both";
        display.AnimationType = DisplayAnimationType::DISPLAY_48;
        Displays._models.push_back(display);
        Core::Scenes::Transition::BoosterAnimation::Logic::BoosterAnimationParameters booster;
        booster.Key = "both";
        Boosters._boosterAnimations.push_back(booster);
        // push_back stores a copy, so the same local can be renamed and pushed again without
        // changing the first entry.
        booster.Key = "booster-only";
        Boosters._boosterAnimations.push_back(booster);
        Shell.Container.Bind<DisplayAnimationLibrary>().FromInstance(Displays);
        Shell.Container.Bind<Core::Scenes::Transition::BoosterAnimation::Asset::BoosterAnimationLibrary>().FromInstance(Boosters);
        Shell.Container.BindInterfacesAndSelfTo<OpeningAnimationService>().AsSingle();
        Shell.Start("InitScene");
    }
    // Static and without use of members, so that it can feed Shell's initialiser while the fixture
    // is still being built.
    static std::vector<std::string> Scenes() {
        if (WithOverlay) return {"InitScene", SCENE};
        return {"InitScene"};
    }
    OpeningAnimationService& Service() { return Shell.Container.Resolve<OpeningAnimationService>(); }
    bool OverlayLoaded() { return Shell.Nav().IsTransitionSceneLoaded(SCENE); }
    // After a request: the service idle again.
    void ExpectIdle() {
        // A service that has played nothing reports 0, as the next test checks; 1 is the count
        // after a request has ended, so call this only after one.
        EXPECT_EQ(Service().BoosterCount(), 1);
        EXPECT_FALSE(Service().CurrentDisplayModel());
        EXPECT_FALSE(Service().CurrentBoosterModel());
        EXPECT_FALSE(Service().CardModels());
    }

    // Members are built from top to bottom and destroyed in reverse. The loop therefore exists
    // when Shell takes it, and the two libraries outlive the container they are bound in.
    Platform::TestLoop Loop;
    LogCapture Logs;
    DisplayAnimationLibrary Displays;
    Core::Scenes::Transition::BoosterAnimation::Asset::BoosterAnimationLibrary Boosters;
    NavigationWorld Shell{Loop, Scenes()};
};
using OpeningAnimationServiceTest = OpeningServiceWorld<true>;
using OpeningAnimationServiceWithoutOverlayTest = OpeningServiceWorld<false>;

TEST_F(OpeningAnimationServiceTest, EachRequestHoldsItsModelAndCardsWhileTheOverlayRuns_UntilClosed_ThenTheServiceIsIdle) {
    using R = CardRarity;
    const std::vector<CardPtr> opened = {Card(1, "a", R::RARE, 20), Card(1, "b", R::COMMON, 10), Card(1, "c", R::EXCLUSIVE, 5)};
    struct Case {
        const char* name;
        std::string key;
        std::vector<CardPtr> cards;
        bool display;
        int boosterCount;
        std::vector<std::string> shown;
    };
    // The -1 is never compared, because a display leaves the count as it was. Of the opened cards
    // the exclusive "c" is dropped and the others come weakest first, hence "b 10" before "a 20".
    const Case cases[] = {
        {"a key of both libraries plays the display", "both", opened, true, -1, {"b 10", "a 20"}},
        {"a booster look", "booster-only", opened, false, 4, {"b 10", "a 20"}},
        {"no cards: the overlay opens without a choice", "booster-only", {}, false, 4, {}},
    };
    EXPECT_EQ(Service().BoosterCount(), 0) << "before any request";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // In the first case this is 0 and must stay 0 while the display runs, although the request
        // passes 4.
        const int countBefore = Service().BoosterCount();
        auto play = Service().PlayOpeningAnimation(c.key, c.cards, 4, {});
        ASSERT_TRUE(Loop.RunUntil([&] { return OverlayLoaded(); }, 60));
        EXPECT_EQ(static_cast<bool>(Service().CurrentDisplayModel()), c.display);
        EXPECT_EQ(static_cast<bool>(Service().CurrentBoosterModel()), !c.display);
        if (c.display) {
            EXPECT_EQ(Service().CurrentDisplayModel()->AnimationType, DisplayAnimationType::DISPLAY_48);
        }
        EXPECT_EQ(Service().BoosterCount(), c.display ? countBefore : c.boosterCount) << "the count is a booster look's alone";
        // With no cards the list is present but empty; having no list at all is the mark of an
        // idle service.
        ASSERT_TRUE(Service().CardModels());
        EXPECT_EQ(Shown(*Service().CardModels()), c.shown);
        Loop.StepFrames(10);
        EXPECT_FALSE(play.IsCompleted()) << "the overlay runs until its manager closes it";
        Service().Close();
        // Waits for both, since the end of the call and the removal of the scene need not fall in
        // the same frame.
        ASSERT_TRUE(Loop.RunUntil([&] { return play.IsCompleted() && !OverlayLoaded(); }, 60));
        EXPECT_TRUE(play.IsSucceeded());
        ExpectIdle();
    }
}

TEST_F(OpeningAnimationServiceTest, AKeyOfNeitherLibraryLogsAndOpensNothing_ACancelledCallerRemovesTheOverlay) {
    auto unknown = Service().PlayOpeningAnimation("unknown-chest", {Card(1, "a", CardRarity::RARE, 1)}, 3, {});
    EXPECT_TRUE(unknown.IsSucceeded()) << "at once";
    // Gives an overlay requested by mistake a few frames to appear before its absence is checked.
    Loop.StepFrames(5);
    EXPECT_FALSE(OverlayLoaded());
    EXPECT_EQ(Logs.LinesAt(Platform::LogLevel::Error),
              std::vector<std::string>{"No display or booster animation found associated with key unknown-chest"});
    ExpectIdle();

    Platform::CancellationTokenSource source;
    auto play = Service().PlayOpeningAnimation("both", {}, 2, source.Token());
    ASSERT_TRUE(Loop.RunUntil([&] { return OverlayLoaded(); }, 60));
    // Close is not called in this half: the token alone must take the overlay down and finish the
    // call.
    source.Cancel();
    ASSERT_TRUE(Loop.RunUntil([&] { return play.IsCompleted() && !OverlayLoaded(); }, 60));
    EXPECT_TRUE(play.IsSucceeded()) << "a cancellation ends the call normally";
    ExpectIdle();
}

TEST_F(OpeningAnimationServiceWithoutOverlayTest, AnOverlayTheNavigationCannotAddEndsTheCall) {
    auto play = Service().PlayOpeningAnimation("booster-only", {Card(1, "a", CardRarity::RARE, 1)}, 2, {});
    ASSERT_TRUE(Loop.RunUntil([&] { return play.IsCompleted(); }, 120)) << "nothing would ever close it";
    EXPECT_TRUE(play.IsSucceeded());
    EXPECT_FALSE(OverlayLoaded());
    ExpectIdle();
}

TEST(DisplayAnimationLibraryTest, TheShippedRecordHoldsADisplayOfEachVariant_AndAnUnsoundRecordIsRefusedWithOneLine) {
    LogCapture logs;
    // Reads the record from the source tree, so an edit to the data that drops a variant, changes
    // their order or renames a display texture fails here.
    const auto shipped = DisplayAnimationLibrary::Load(SourceDir() + "/data/DisplayAnimationLibrary.json");
    ASSERT_TRUE(shipped);
    std::vector<DisplayAnimationType> variants;
    for (const auto& model : shipped->Models()) {
        variants.push_back(model.AnimationType);
        // Must stop the test on a missing texture, as the next line dereferences one.
        ASSERT_TRUE(model.DisplayTexture && model.Booster1Texture && model.CardBackTexture) << model.Key;
        EXPECT_EQ(model.DisplayTexture->Name, "display-" + model.Key);
    }
    EXPECT_EQ(variants, (std::vector{DisplayAnimationType::DISPLAY_24, DisplayAnimationType::DISPLAY_48, DisplayAnimationType::DISPLAY_96}));
    EXPECT_TRUE(logs.LinesAt(Platform::LogLevel::Error).empty());

    struct Case {
        const char* name;
        const char* text;
    };
    // Only the first text is broken JSON. The other three parse, so refusing them depends on
    // checking the values: the variant's name, the number of colour channels and the presence of a
    // key.
    const Case cases[] = {
        {"not JSON", "{"},
        {"an unknown variant", R"({"Models":[{"Key":"k","AnimationType":"DISPLAY_12"}]})"},
        {"a colour of two channels", R"({"Models":[{"Key":"k","AnimationType":"DISPLAY_24","DisplayTexture":{"Name":"d","Color":[1,0]}}]})"},
        {"a model without key", R"({"Models":[{"AnimationType":"DISPLAY_24"}]})"},
    };
    TempDirectory temp;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto file = (temp.Path() / "DisplayAnimationLibrary.json").string();
        // The temporary stream is destroyed at the end of the statement, which flushes and closes
        // the file before Load reads it. Opening it again truncates the previous case's text.
        std::ofstream(file) << c.text;
        // Without this the error lines would add up over the cases and the count of one would fail
        // from the second case on.
        logs.Lines.clear();
        EXPECT_FALSE(DisplayAnimationLibrary::Load(file));
        EXPECT_EQ(logs.LinesAt(Platform::LogLevel::Error).size(), 1u);
    }
    // A path with no file gives an empty result too; the number of lines it logs is left open.
    EXPECT_FALSE(DisplayAnimationLibrary::Load((temp.Path() / "missing.json").string()));
}

}  // namespace OpeningAnimationServiceTesting
}  // namespace VMR::Tests::Inventory
