#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "cards/chests/ChestModel.h"
#include "cards/chests/OpeningResultBundle.h"
#include "cards/display/NewCardUIDisplayer.h"
#include "inventory/ResultWorld.h"
#include "inventory/result/OpeningPoolContainer.h"
#include "inventory/result/OpeningResultSummary.h"
#include "inventory/result/OpeningResultUIController.h"
#include "platform/loop/TestLoop.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TestInput.h"
#include "platform/ui/Text.h"
#include "shell/navigation/NavigationService.h"
#include "support/OverlayReopen.h"

namespace VMR::Tests::Inventory {
namespace OpeningResultTesting {

using Core::Scenes::Main::Loot::Models::ChestModel;
using Core::Scenes::Main::Loot::Models::OpeningResultBundle;
using Core::Scenes::Transition::OpeningResult::OpeningResultSummary;
using Core::Scenes::Transition::OpeningResult::OpeningResultUIController;
using DTO::TcgCommon::CardRarity;
using DTO::TcgCommon::CardType;
using DTO::TcgCommon::RewardType;

constexpr const char* RESULT_SCENE = "OpeningResultScene";
// Root object of the screen, under which the paths passed to Visible, Tap and TextAt are looked
// up.
constexpr const char* ROOT = "OpeningResultCanvas";
// Given to bundles that have a chest and expected back in the acknowledgement request.
constexpr const char* UUID = "opening-0f3c";

// The smallest label a card shows, in the canvas's reference pixels: 18 of them draw 12 on the smallest window.
float SmallestLabel(const Platform::GameObject& card) {
    // Climbs to the topmost parent, so that dividing by its scale below gives sizes in the
    // canvas's own pixels, whatever the window's size.
    const Platform::Transform* canvas = &card.GetTransform();
    while (canvas->Parent()) canvas = canvas->Parent();
    // With no visible label the result stays at this largest float, so a caller should also check
    // that a label is shown.
    float smallest = std::numeric_limits<float>::max();
    for (const Platform::Text* text : card.GetComponentsInChildren<Platform::Text>()) {
        // A hidden label is not read by the player, so its size must not lower the result.
        if (!text->GetGameObject().ActiveInHierarchy()) continue;
        // The scale covers the whole chain of parents: a label of size 36 on a card drawn at half
        // size counts as 18.
        const float scale = text->GetTransform().LossyScale().y / canvas->LossyScale().y;
        smallest = std::min(smallest, text->FontSize() * scale);
    }
    return smallest;
}

// The name is what the recorder prints for a shown list, so two rewards "pack" and "bonus-card"
// give the line "list pack bonus-card".
Core::Services::Cards::NewRewardModelPtr Reward(RewardType type, const std::string& name) {
    auto reward = std::make_shared<Core::Services::Cards::NewRewardModel>();
    reward->Type = type;
    reward->Name = name;
    reward->Amount = 1;
    return reward;
}

class OpeningResultTest : public ResultWorld {
protected:
    // A fatal failure here keeps the test's body from running, so no test compares labels before
    // the texts are available.
    void SetUp() override { ASSERT_TRUE(TextsReady()); }

    // Without a chest the bundle stands for a screen that has no opening to acknowledge. With
    // statistics, the collection progress screen opens once this one has gone.
    std::shared_ptr<OpeningResultBundle> Bundle(std::vector<CardPtr> cards, std::vector<Core::Services::Cards::NewRewardModelPtr> rewards = {},
                                                bool withChest = true, bool withStats = false) {
        auto chest = std::make_shared<ChestModel>();
        auto bundle = withChest ? OpeningResultBundle::ForOpening(chest, UUID) : std::make_shared<OpeningResultBundle>();
        if (!withChest) bundle->Rewards.emplace();
        bundle->Rewards = std::move(rewards);
        bundle->AllCardModels = std::move(cards);
        if (withStats) {
            Core::Scenes::Main::Loot::Models::CardChestOpeningStatsModel stats;
            stats.Season = 1, stats.Set = 1, stats.CountBefore = 3, stats.CountAfter = 5, stats.Total = 120, stats.FoilTotal = 40;
            bundle->CollectionsStats = std::vector{stats};
        }
        return bundle;
    }
    // Takes a std::any so that a test can also hand over something that is not a bundle. The
    // result is false if the scene is not loaded within the 60 steps allowed, and callers assert
    // on it.
    bool Open(std::any bundle) {
        auto add = Shell().Nav().AddTransitionSceneAsync(RESULT_SCENE, std::move(bundle));
        return Loop.RunUntil([&] { return add.IsCompleted() && Loaded(RESULT_SCENE); }, 60);
    }
    // Resolved from the loaded scene's own container on each call, because every opening of the
    // screen has a new one. Call it only after Open has succeeded.
    OpeningResultUIController& Ui() { return SceneNamed(RESULT_SCENE)->Container()->Resolve<OpeningResultUIController>(); }
    bool SummaryShown() { return Loaded(RESULT_SCENE) && Visible(RESULT_SCENE, ROOT, "SummaryContainer"); }
    // The player going through the screen: each reward list is tapped through, the summary's button
    // pressed; one line per step, until the scene has gone.
    std::vector<std::string> Walk(int frames = 1200) {
        std::vector<std::string> steps;
        // Lines recorded by earlier steps or cases are skipped; only those that appear during this
        // walk become steps.
        size_t seen = Shown.Lines.size();
        bool summarised = false;
        // The limit keeps a screen that never closes from hanging the test; the check after the
        // loop then reports it.
        for (int frame = 0; frame < frames && Loaded(RESULT_SCENE); ++frame) {
            Loop.Step();
            if (Shown.Lines.size() > seen) {
                // The overlay's old scene, still going, and its new one both read a list shown once.
                if (steps.empty() || steps.back() != Shown.Lines.back()) steps.push_back(Shown.Lines.back());
                seen = Shown.Lines.size();
                Loop.StepFrames(2);
                // Stands for the player's tap that moves past the list.
                Service().Next();
            } else if (!summarised && SummaryShown()) {
                // The summary can stay visible for some frames after the press, so the flag keeps
                // it from being recorded and tapped again.
                summarised = true;
                steps.push_back("summary");
                Tap(RESULT_SCENE, ROOT, "SummaryContainer/OpenButton");
            }
        }
        EXPECT_FALSE(Loaded(RESULT_SCENE)) << "the screen removes itself";
        return steps;
    }
    // Counts over the whole test, so compare it with a value taken before the step of interest.
    size_t Acknowledgements() { return Server().Api().Count("CardChestBulkAcknowledgeContent"); }
};

TEST_F(OpeningResultTest, CardRewardsComeBeforeTheSummaryAndOtherRewardsAfterItsButton) {
    const auto cards = std::vector{Card(CardRarity::RARE)};
    struct Case {
        const char* name;
        std::shared_ptr<OpeningResultBundle> bundle;
        std::vector<std::string> steps;
        bool progress;
    };
    auto summaryOnly = Bundle(cards, {Reward(RewardType::SPECIFIC_CARDS, "bonus-card"), Reward(RewardType::CURRENCIES, "rir")});
    // The flag outweighs the rewards in the bundle: neither the card reward nor the currency gets
    // a list.
    summaryOnly->ShowSummaryOnly = true;
    // In the second case the card rewards "pack" and "bonus-card" share one list ahead of the
    // summary. The others share a second list after it, where "chest" comes before "rir" although
    // it was given later. With no cards there is no summary, and the walk starts at the reward
    // list. Progress opens in the two cases that carry statistics.
    const Case cases[] = {
        {"cards only, with statistics", Bundle(cards, {}, true, true), {"summary"}, true},
        {"card and other rewards",
         Bundle(cards, {Reward(RewardType::CURRENCIES, "rir"), Reward(RewardType::RANDOM_CARDS, "pack"),
                        Reward(RewardType::SPECIFIC_CARDS, "bonus-card"), Reward(RewardType::CHESTS, "chest")}),
         {"list pack bonus-card", "summary", "list chest rir"},
         false},
        {"summary only", summaryOnly, {"summary"}, false},
        {"no cards", Bundle({}, {Reward(RewardType::CURRENCIES, "rir")}, true, true), {"list rir"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Open(c.bundle));
        EXPECT_EQ(Walk(), c.steps);
        EXPECT_EQ(Progress().IsOpen(), c.progress);
        if (Progress().IsOpen()) {
            // The progress screen outlasts the walk, so it is closed and its scene awaited before
            // the next case opens a screen.
            Progress().Next();
            ASSERT_TRUE(Loop.RunUntil([&] { return !Progress().IsOpen() && !Loaded("CollectionProgressScene"); }, 120));
        }
    }
}

TEST_F(OpeningResultTest, TheSummaryCountsRowsAndTotal_ShowsTheSeparatorForFoilOrField_AndOpensTheClickedCard) {
    struct Case {
        const char* name;
        std::vector<CardPtr> cards;
        std::vector<std::string> rows;  // the rows shown, "Name=count"
        bool separator;
        int total;
    };
    // A card can count in two rows but only once in the total: the foil exclusive gives
    // ExclusiveRow=1 and FoilRow=1 with a total of 1. Divine and unique cards have no row of their
    // own, so the last case shows no rows and still totals 2.
    const Case cases[] = {
        {"rarities only", {Card(CardRarity::COMMON), Card(CardRarity::COMMON), Card(CardRarity::MYTHIC)}, {"CommonRow=2", "MythicRow=1"}, false, 3},
        {"one field card",
         {Card(CardRarity::UNCOMMON, 10, "f", false, 1, CardType::FIELD), Card(CardRarity::RARE)},
         {"UncommonRow=1", "RareRow=1", "FieldRow=1"},
         true,
         2},
        {"a foil", {Card(CardRarity::EXCLUSIVE, 10, "e", true)}, {"ExclusiveRow=1", "FoilRow=1"}, true, 1},
        {"divine and unique only", {Card(CardRarity::UNIQUE), Card(CardRarity::DIVINE)}, {}, false, 2},
    };
    // Names the rows with no card in these cases as well, such as UltraRareRow, so that a row
    // shown by mistake fails the comparison.
    const char* const rowNames[] = {"CommonRow", "UncommonRow", "RareRow", "UltraRareRow", "MythicRow", "SpecialRareRow", "ExclusiveRow", "FoilRow", "FieldRow"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Open(Bundle(c.cards)));
        ASSERT_TRUE(Loop.RunUntil([&] { return SummaryShown(); }, 120));
        std::vector<std::string> rows;
        for (const char* row : rowNames)
            if (Visible(RESULT_SCENE, ROOT, std::string("SummaryContainer/Rows/") + row))
                rows.push_back(std::string(row) + "=" + TextAt(RESULT_SCENE, ROOT, std::string("SummaryContainer/Rows/") + row + "/Count"));
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(Visible(RESULT_SCENE, ROOT, "SummaryContainer/Rows/Separator"), c.separator);
        EXPECT_EQ(TextAt(RESULT_SCENE, ROOT, "SummaryContainer/Total"), "<color=#0DE1F4>+" + std::to_string(c.total) + "</color> cards");
        EXPECT_EQ(TextAt(RESULT_SCENE, ROOT, "SummaryContainer/OpenButton/Label"), "Add to collection");
        EXPECT_FALSE(Visible(RESULT_SCENE, ROOT, "CardsContainer"));
        EXPECT_FALSE(Visible(RESULT_SCENE, ROOT, "BoosterPanel"));
        EXPECT_EQ(Find(RESULT_SCENE, ROOT, "SummaryContainer")->GetComponent<Platform::Image>()->GetColor().a, 1.0f)
            << "nothing of the inventory below shows through";
        // The grid's cells, painted in the compact form.
        auto* pooler = Ui().Pooler();
        ASSERT_TRUE(pooler && pooler->Models);
        // Compares the models, not the cells, since a pooled grid need not hold a cell for each
        // model.
        ASSERT_EQ(pooler->Models->size(), c.cards.size());
        const auto& entries = pooler->GetEntries();
        ASSERT_FALSE(entries.empty());
        auto* first = entries.front().Get();
        ASSERT_TRUE(first && first->Model);
        EXPECT_EQ(first->Model, pooler->Models->front());
        // The recorder keeps the paints of all cells, so the first cell's one is found by the
        // displayer it was painted on.
        const auto paint = std::find_if(Paints.Paints.begin(), Paints.Paints.end(),
                                        [&](const RecordingCardPaints::Paint& p) { return p.Displayer == first->Card.Get(); });
        ASSERT_NE(paint, Paints.Paints.end());
        EXPECT_FALSE(paint->IsFull);
        // At half size its four lines of small print drew 6 pixels high on the smallest window.
        const auto& card = first->Card->GetParts();
        EXPECT_TRUE(card.Name->GetGameObject().ActiveInHierarchy()) << "the grid names its cards";
        EXPECT_GE(SmallestLabel(first->Card->GetGameObject()), 18.0f);
        // Once the grid has laid its cells out, a tap where the player sees the card.
        Loop.StepFrames(3);
        // Taps by screen position, so the hit has to pass through the event system and anything
        // lying on top of the card would take it.
        Platform::TestInput::Tap(Centre(first->Card->GetGameObject()));
        ASSERT_TRUE(Loop.RunUntil([&] { return Loaded("CardSingleOverviewScene"); }, 30));
        EXPECT_EQ(Overview().CardModel(), first->Model);
        Overview().Close();
        ASSERT_TRUE(Loop.RunUntil([&] { return !Loaded("CardSingleOverviewScene"); }, 30));
        // Walks the screen to its end, which also leaves no result scene behind for the next case.
        EXPECT_EQ(Walk(), std::vector<std::string>{"summary"}) << "the summary waits on under the enlarged card";
    }
}

TEST_F(OpeningResultTest, TheGridPutsTheRarestFirst_ThenPower_ThenTheGreaterIan_ThenFoil_ThenTheLowerNumbering) {
    // In the order the grid must show them; given shuffled.
    const std::vector<CardPtr> expected = {
        Card(CardRarity::DIVINE, 1, "a"),
        Card(CardRarity::UNIQUE, 1, "a"),
        Card(CardRarity::EXCLUSIVE, 5, "a"),
        Card(CardRarity::MYTHIC, 900, "a"),
        Card(CardRarity::MYTHIC, 300, "z"),
        Card(CardRarity::MYTHIC, 300, "m", true, 9),
        Card(CardRarity::MYTHIC, 300, "m", false, 2),
        Card(CardRarity::MYTHIC, 300, "m", false, 7),
        Card(CardRarity::ULTRA_RARE, 1, "a"),
        Card(CardRarity::SPECIAL_RARE, 1, "a"),
        Card(CardRarity::RARE, 1, "a"),
        Card(CardRarity::UNCOMMON, 1, "a"),
        Card(CardRarity::COMMON, 1, "a"),
    };
    // Holds each index from 0 to 12 once. Among the mythic cards, power 900 leads 300, then "z"
    // leads "m". The foil numbered 9 precedes the plain card numbered 2, because foil is compared
    // before numbering, and 2 then precedes 7.
    const std::vector<CardPtr> given = {expected[12], expected[7], expected[0], expected[4], expected[10], expected[6], expected[2],
                                        expected[11], expected[5], expected[9],  expected[3], expected[1], expected[8]};
    ASSERT_TRUE(Open(Bundle(given)));
    ASSERT_TRUE(Loop.RunUntil([&] { return SummaryShown(); }, 120));
    auto* pooler = Ui().Pooler();
    ASSERT_TRUE(pooler && pooler->Models);
    // Compares pointers, so the very cards given must come back, not merely equal ones.
    EXPECT_EQ(*pooler->Models, expected);
    // Two cards equal on every key keep the bundle's order.
    const auto twinA = Card(CardRarity::RARE, 5, "t");
    // Same fields as twinA but another object. Passing twinB first and getting it back first shows
    // that the sort keeps the given order of equals.
    const auto twinB = Card(CardRarity::RARE, 5, "t");
    EXPECT_EQ(OpeningResultSummary::Sort({twinB, twinA}), (std::vector{twinB, twinA}));
    Walk();
}

TEST_F(OpeningResultTest, SeveralTapsOnTheButtonMoveOnOnce) {
    // Both rewards are of the other kind and share one list, so a single move past the button
    // records exactly one line.
    ASSERT_TRUE(Open(Bundle({Card(CardRarity::RARE)}, {Reward(RewardType::CURRENCIES, "rir"), Reward(RewardType::CHESTS, "chest")})));
    ASSERT_TRUE(Loop.RunUntil([&] { return SummaryShown(); }, 120));
    const size_t before = Shown.Lines.size();
    // If each tap counted, the list after the summary would be shown more than once and the final
    // count would exceed before + 1.
    for (int i = 0; i < 3; ++i) Tap(RESULT_SCENE, ROOT, "SummaryContainer/OpenButton");
    ASSERT_TRUE(Loop.RunUntil([&] { return Shown.Lines.size() > before; }, 120));
    Service().Next();
    ASSERT_TRUE(Loop.RunUntil([&] { return !Loaded(RESULT_SCENE); }, 240));
    EXPECT_EQ(Shown.Lines.size(), before + 1);
}

TEST_F(OpeningResultTest, TheUnloadAcknowledgesTheOpeningOnceWithItsUuid_NothingWithoutAChest_AndPlaysTheMenuMusic) {
    struct Case {
        const char* name;
        bool withChest;
        size_t acknowledgements;
    };
    for (const Case c : {Case{"chest", true, 1}, Case{"mail recap", false, 0}}) {
        SCOPED_TRACE(c.name);
        const size_t before = Acknowledgements();
        // Cleared so that the comparison below sees only the music asked for during this case.
        Music.Musics.clear();
        ASSERT_TRUE(Open(Bundle({Card(CardRarity::RARE)}, {}, c.withChest)));
        EXPECT_EQ(Walk(), std::vector<std::string>{"summary"});
        // Leaves time after the screen's removal for the request to go out, and for a second one,
        // if there were any, to be counted.
        Loop.StepFrames(60);
        EXPECT_EQ(Acknowledgements() - before, c.acknowledgements);
        EXPECT_EQ(Music.Musics, std::vector<std::string>{"bgm-hl-menu fade"});
    }
    std::vector<std::string> uuids;
    // Reads the requests of both cases together. Only the chest case sends one, so a single uuid
    // is expected; its quotes come from serialising a JSON string.
    for (const auto& request : Server().Api().Requests())
        if (request.OperationName == "CardChestBulkAcknowledgeContent")
            uuids.push_back(boost::json::serialize(request.Variables.at("input").at("openingResultUuid")));
    EXPECT_EQ(uuids, std::vector<std::string>{"\"" + std::string(UUID) + "\""});
}

TEST_F(OpeningResultTest, WithoutABundleTheScreenLogsAndRemovesItself) {
    const size_t before = Rewards.Cards.Lines(Platform::LogLevel::Error).size();
    // The std::any holds a string, so the screen finds no bundle in it. Open still succeeds,
    // because the scene loads first and removes itself afterwards.
    ASSERT_TRUE(Open(std::string("not a bundle")));
    // The scene manager and the navigation each keep track of the scene, and both must have let go
    // of it.
    ASSERT_TRUE(Loop.RunUntil([&] { return !Loaded(RESULT_SCENE) && !Shell().Nav().IsTransitionSceneLoaded(RESULT_SCENE); }, 60));
    const auto errors = Rewards.Cards.Lines(Platform::LogLevel::Error);
    ASSERT_EQ(errors.size(), before + 1);
    EXPECT_EQ(errors.back(), "Opening | Error no bundle received");
    EXPECT_TRUE(Shown.Lines.empty());
}

// The summary's button pressed in the last frames of a screen being replaced by a copy: the old screen's
// end removes only itself, and the copy waits for its own button.
TEST_F(OpeningResultTest, TheEndOfAReplacedScreenInItsLastFramesLeavesTheFreshCopy) {
    // Kept in a variable because the same bundle opens the first screen and its copy.
    const auto bundle = Bundle({Card(CardRarity::RARE)});
    ASSERT_TRUE(Open(bundle));
    ASSERT_TRUE(Loop.RunUntil([&] { return SummaryShown(); }, 120));
    auto* button = Ui().OpenBtn();
    ASSERT_NE(button, nullptr);
    // Measured while the first screen is still whole. The tap below then needs only coordinates
    // and no pointer to a button that may be gone by the time it runs.
    const auto centre = Centre(button->GetGameObject());
    ExpectTheCopyStays(Loop, Shell().Nav(), Shell().World.Scenes(), RESULT_SCENE, [centre] { Platform::TestInput::Tap(centre); }, 1,
                       std::any(bundle));
    EXPECT_TRUE(SummaryShown()) << "the copy waits for its own button";
    Walk();
}

}  // namespace OpeningResultTesting
}  // namespace VMR::Tests::Inventory
