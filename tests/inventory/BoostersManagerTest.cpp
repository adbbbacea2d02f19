/*
 * Runs the booster selection screen inside a complete inventory world and checks which chest is
 * selected, where the panels rest and which controls show. Most tests pick a chest by its IAN,
 * wait for the slides to end, and then act through taps or direct calls on the manager. The
 * manager holds the selected index and the amount, while the UI controller holds the panels, so
 * many checks use the manager's index to find the panel. Tests that need another chest list queue
 * an answer for the inventory request and then force a refresh.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "inventory/InventoryWorld.h"
#include "inventory/screen/BoostersManager.h"
#include "inventory/screen/BoostersUIController.h"
#include "inventory/screen/InventoryBoosterWidget.h"
#include "inventory/screen/InventoryService.h"
#include "platform/loop/TestLoop.h"
#include "ui/pointer/ClickEvent.h"

namespace VMR::Tests::Inventory {
namespace BoostersManagerTest {

using Core::Scenes::Main::Inventory::Logic::BoostersManager;
using Core::Scenes::Main::Inventory::Service::InventoryService;
using Core::Scenes::Main::Inventory::UI::BoostersUIController;

// The stand-in's chests in list order: the starter pack (3 owned, limit 10), the season-two pack (none
// left), the season-three chest (1), the season-four chest (2, no odds here) and a chest the catalogue lacks (4).
constexpr const char* STARTER = "2010100000001";
constexpr const char* SEASON_TWO = "2010200000002";
constexpr const char* SEASON_THREE = "2010300000003";
constexpr const char* SEASON_FOUR = "2010400000004";
constexpr const char* UNKNOWN = "2019999999999";

class BoostersManagerTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps googletest from running the test body, so the tests can rely
    // on an opened world.
    void SetUp() override { ASSERT_TRUE(World.Open()); }

    BoostersManager& Manager() { return World.Resolve<BoostersManager>(); }
    BoostersUIController& Ui() { return World.Resolve<BoostersUIController>(); }
    // Selects through the service instead of a tap, so a test can name a chest, or an IAN nobody
    // owns, without knowing its place in the list.
    void Pick(const std::string& ian) {
        World.Resolve<InventoryService>().ShowBooster(ian);
        // Slides wait for the ones before them: the re-selection of the last list may still be running.
        Loop.StepSeconds(1.0);
    }
    // Compares the pivots with the controller's own RestingPivot formula, so it proves that the
    // panels have settled around the given index, not that the formula is right. With no panels it
    // checks nothing.
    void ExpectResting(int selected) {
        const auto pivots = Ui().PanelPivots();
        for (size_t i = 0; i < pivots.size(); ++i)
            EXPECT_NEAR(pivots[i], BoostersUIController::RestingPivot(static_cast<int>(i), selected), 1e-4) << "panel " << i;
    }
    bool Shown(const std::string& path) { return World.Shown("BoostersPanel/" + path); }

    // World keeps working on this loop, so the loop is declared before it and outlives it.
    Platform::TestLoop Loop;
    InventoryWorld World{Loop};
};

TEST_F(BoostersManagerTest, PickedChestSelectsItsPanelAndAnUnknownOneTheFirst) {
    ASSERT_EQ(Ui().Panels().size(), 6u);
    ExpectResting(0);
    // The list and the panels are ordered differently: the first entry in the list leads to the
    // panel at index 2.
    World.Tap(*World.Children("InventoryList/FlexContainer")[0]);
    Loop.StepSeconds(1.0);
    EXPECT_TRUE(World.Shown("BoostersPanel"));
    EXPECT_FALSE(World.Shown("InventoryList"));
    EXPECT_EQ(Manager().SelectedIndex(), 2);
    ExpectResting(2);
    // The path leads to the panel of the first chest, although the chest at index 2 is selected.
    EXPECT_EQ(World.TextOf("BoostersPanel/BoostersViewport/BoostersContainer/PanelTemplate(Clone)/Name"), "Starter pack");

    // Unlike the UNKNOWN chest, which is owned and has a panel, this IAN matches no panel, and the
    // selection falls back to index 0.
    Pick("no-such-chest");
    EXPECT_EQ(Manager().SelectedIndex(), 0);
    ExpectResting(0);
}

// A chest the catalogue lacks is named as unknown and marked in its picture's place; the others are not.
TEST_F(BoostersManagerTest, AChestTheCatalogueLacksIsNamedUnknownAndMarked) {
    struct Case {
        const char* ian;
        const char* name;
        bool marked;
    };
    for (const Case c : {Case{UNKNOWN, "Unknown chest", true}, Case{STARTER, "Starter pack", false}, Case{SEASON_THREE, "Season three chest", false}}) {
        SCOPED_TRACE(c.ian);
        Pick(c.ian);
        const auto& parts = Ui().Panels()[static_cast<size_t>(Manager().SelectedIndex())]->GetParts();
        EXPECT_EQ(parts.Name.Get()->GetText(), c.name);
        // The mark has to exist on the ordinary panels too; there it is merely inactive.
        ASSERT_TRUE(parts.UnknownMark.Get());
        EXPECT_EQ(parts.UnknownMark.Get()->GetGameObject().ActiveSelf(), c.marked);
    }
}

TEST_F(BoostersManagerTest, ButtonsFollowTheSelectedChestsCount) {
    struct Case {
        const char* ian;
        bool open, shop, amount, greyscale;
    };
    // One row for each kind of count. None owned offers the shop and a grey icon, a single chest
    // can be opened but has no amount to choose, and three owned bring up the amount controls.
    const Case cases[] = {
        {SEASON_TWO, false, true, false, true},
        {SEASON_THREE, true, false, false, false},
        {STARTER, true, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ian);
        Pick(c.ian);
        EXPECT_EQ(Shown("OpenButton"), c.open);
        EXPECT_EQ(Shown("ShopButton"), c.shop);
        EXPECT_EQ(Shown("AmountContainer"), c.amount);
        EXPECT_EQ(Manager().Amount(), 1);
        const auto& panel = *Ui().Panels()[static_cast<size_t>(Manager().SelectedIndex())];
        const auto* icon = panel.GetParts().Icon.Get();
        ASSERT_TRUE(icon);
        // Compares material pointers, so the icon must use the shared greyscale material itself
        // and not a copy of it.
        EXPECT_EQ(icon->GetMaterial() == World.Materials.Greyscale.get(), c.greyscale);
    }
    World.Tap("BoostersPanel/ShopButton");
    // The shop button shows for the chest with none left, so that chest has to be selected before
    // the tap that leads to the shop tab.
    Pick(SEASON_TWO);
    World.Tap("BoostersPanel/ShopButton");
    auto& layout = World.App.Resolve<Core::Services::Layout::LayoutService>();
    ASSERT_TRUE(layout.Footer().Value() && layout.Footer().Value()->Tab);
    EXPECT_EQ(*layout.Footer().Value()->Tab, Core::Services::Layout::LayoutFooterTab::Shop);
}

TEST_F(BoostersManagerTest, SwipesClampAtBothEnds) {
    struct Case {
        const char* ian;
        Platform::Vector2 dir;
        int expected;
    };
    // A swipe to the left moves to the next chest and one to the right to the previous. The
    // starter pack is at index 0 and the unknown chest at 5, so the first and third rows push
    // against an end and stay put.
    const Case cases[] = {
        {STARTER, {1, 0}, 0},
        {STARTER, {-1, 0}, 1},
        {UNKNOWN, {-1, 0}, 5},
        {UNKNOWN, {1, 0}, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.ian) + (c.dir.x > 0 ? " right" : " left"));
        Pick(c.ian);
        Manager().OnSwipe(c.dir);
        Loop.StepSeconds(1.0);
        EXPECT_EQ(Manager().SelectedIndex(), c.expected);
        ExpectResting(c.expected);
    }
}

TEST_F(BoostersManagerTest, DragMovesEveryPanelAndAReleaseSlidesBack) {
    Pick(SEASON_THREE);
    const auto before = Ui().PanelPivots();
    Core::UI::DragEvent drag;
    drag.Phase = Core::UI::DragPhase::Dragging;
    // Dragging to the right lowers the pivots, by 0.1 for a step of 112, which is 112 / 1120. The
    // panels must move by the same amount, whether selected or not.
    drag.Step = {112, 0};
    Manager().OnDrag(drag);
    const auto moved = Ui().PanelPivots();
    ASSERT_EQ(moved.size(), before.size());
    for (size_t i = 0; i < moved.size(); ++i) EXPECT_NEAR(moved[i] - before[i], -0.1f, 1e-5) << "panel " << i;

    drag.Phase = Core::UI::DragPhase::End;
    // The release carries no step of its own, so whatever moves from here on is the slide back.
    drag.Step = {0, 0};
    Manager().OnDrag(drag);
    // The slide back is caught in the middle: after 0.2 s the first panel must have left the
    // dragged position without reaching the old one, and after 0.45 s in total it must rest.
    Loop.StepSeconds(0.2);
    const auto halfway = Ui().PanelPivots();
    EXPECT_GT(halfway[0], moved[0] + 0.01f) << "still on its way";
    EXPECT_LT(halfway[0], before[0] - 0.01f);
    Loop.StepSeconds(0.25);
    ExpectResting(2);
}

// The largest amount is the smaller of the owned count and the bulk limit: for the starter pack
// min(3, 10) = 3.
TEST_F(BoostersManagerTest, AmountStaysWithinCountAndBulkLimit) {
    struct Case {
        const char* ian;
        int mostAmount;
    };
    // The unknown chest opens at most what is owned.
    for (const Case c : {Case{STARTER, 3}, Case{SEASON_FOUR, 2}, Case{UNKNOWN, 4}}) {
        SCOPED_TRACE(c.ian);
        Pick(c.ian);
        // Six taps are more than any of these chests allows, so the last ones have to be ignored.
        for (int i = 0; i < 6; ++i) World.Tap("BoostersPanel/AmountContainer/More");
        EXPECT_EQ(Manager().Amount(), c.mostAmount);
        EXPECT_EQ(World.TextOf("BoostersPanel/AmountContainer/Count"), std::to_string(c.mostAmount));
        World.Tap("BoostersPanel/AmountContainer/Less");
        EXPECT_EQ(Manager().Amount(), c.mostAmount - 1);
        World.Tap("BoostersPanel/AmountContainer/Min");
        EXPECT_EQ(Manager().Amount(), 1);
        // Amount is already 1 here, and a further Less must not bring it to zero.
        World.Tap("BoostersPanel/AmountContainer/Less");
        EXPECT_EQ(Manager().Amount(), 1);
        World.Tap("BoostersPanel/AmountContainer/Max");
        EXPECT_EQ(Manager().Amount(), c.mostAmount);
    }
}

TEST_F(BoostersManagerTest, MoreAndMaxWithoutAChestDoNothing) {
    // The empty answer has to be queued before RequireRefresh, because the refresh is what sends
    // the request.
    World.Loot.Cards.Standin.Api().AnswerOnce("LootFindManyInventory", R"({"data":{"lootFindManyInventory":{"items":[]}}})");
    World.Resolve<InventoryService>().RequireRefresh();
    ASSERT_TRUE(World.Settle());
    EXPECT_TRUE(Ui().Panels().empty());
    // The handlers are called directly, so they have to cope on their own with a list that has no
    // selected chest.
    Manager().OnMore();
    Manager().OnMax();
    EXPECT_EQ(Manager().Amount(), 1);
    Manager().OnInfo();
    EXPECT_FALSE(World.Shown("ChestRatePopup"));
}

TEST_F(BoostersManagerTest, ReloadThatShrinksTheListSettlesOnTheLastChest) {
    Pick(UNKNOWN);
    ASSERT_EQ(Manager().SelectedIndex(), 5);
    // Leaves two chests, so the old index 5 has to come down to 2 - 1 = 1. That chest has a count
    // of zero, and the buttons must switch from open to shop although nobody picked it.
    World.Loot.Cards.Standin.Api().AnswerOnce(
        "LootFindManyInventory",
        R"({"data":{"lootFindManyInventory":{"items":[
            {"type":"CARD_CHEST","count":2,"blockchainSate":"NOT_MINTABLE","cardChest":{"uuid":"a","ian":"2010100000001"}},
            {"type":"CARD_CHEST","count":0,"blockchainSate":"NOT_MINTABLE","cardChest":{"uuid":"b","ian":"2010200000002"}}]}}})");
    World.Resolve<InventoryService>().RequireRefresh();
    ASSERT_TRUE(World.Settle());
    Loop.StepSeconds(1.0);
    EXPECT_EQ(Manager().SelectedIndex(), 1);
    EXPECT_TRUE(Shown("ShopButton")) << "the buttons of the chest now selected";
    EXPECT_FALSE(Shown("OpenButton"));
    ExpectResting(1);
}

TEST_F(BoostersManagerTest, DropRatePopupShowsTheFixedRatesAndTheOdds) {
    Pick(SEASON_THREE);
    World.Tap("BoostersPanel/InfoButton");
    ASSERT_TRUE(World.Shown("ChestRatePopup"));
    EXPECT_EQ(World.TextOf("ChestRatePopup/Container/Title"), "Season three chest");
    EXPECT_EQ(World.TextOf("ChestRatePopup/Container/Description"), "Three packs of the third season");
    EXPECT_EQ(World.TextOf("ChestRatePopup/Container/FoilRate"), "10%");
    EXPECT_EQ(World.TextOf("ChestRatePopup/Container/StandardRate"), "100%");
    EXPECT_EQ(World.TextOf("ChestRatePopup/Container/AlternativeRate"), "0%");
    // The rows of the odds are read a frame after the popup opens.
    Loop.Step();
    std::vector<std::string> odds;
    for (auto* rate : World.Children("ChestRatePopup/Container/RateContainer"))
        odds.push_back(Platform::UiTreeQuery::FindByPath(*rate, "Percentage")->GetComponent<Platform::Text>()->GetText());
    EXPECT_EQ(odds, (std::vector<std::string>{"45%", "30%", "15%", "7%", "3%"}));
    World.Tap("ChestRatePopup/Container/CloseButton");
    EXPECT_FALSE(World.Shown("ChestRatePopup"));
    // Opened again, the old rate widgets are gone.
    World.Tap("BoostersPanel/InfoButton");
    // After this frame exactly five rows may remain; ten would mean that the second opening added
    // to the first.
    Loop.Step();
    EXPECT_EQ(World.Children("ChestRatePopup/Container/RateContainer").size(), 5u);
    // A point close to the corner, which meets the background and not the popup's container.
    Platform::TestInput::Tap({20, 20});
    Loop.Step();
    EXPECT_FALSE(World.Shown("ChestRatePopup")) << "the background closes it";
}

TEST_F(BoostersManagerTest, ChestWithoutOddsOrCatalogueEntryLogsAndShowsNoPopup) {
    struct Case {
        const char* ian;
        const char* logged;
    };
    // The two chests fail for different reasons: one is in the catalogue without odds, the other
    // is not in the catalogue at all.
    for (const Case c : {Case{SEASON_FOUR, "catalogChest.RarityOdds is null ! catalogChest.Ian :2010400000004"},
                         Case{UNKNOWN, "2019999999999"}}) {
        SCOPED_TRACE(c.ian);
        Pick(c.ian);
        // Counted after the pick, so the one extra line must come from the tap on the info button.
        const size_t before = World.Loot.Cards.Lines(Platform::LogLevel::Error).size();
        World.Tap("BoostersPanel/InfoButton");
        EXPECT_FALSE(World.Shown("ChestRatePopup"));
        const auto errors = World.Loot.Cards.Lines(Platform::LogLevel::Error);
        ASSERT_EQ(errors.size(), before + 1);
        EXPECT_NE(errors.back().find(c.logged), std::string::npos) << errors.back();
    }
}

TEST_F(BoostersManagerTest, QuitFooterReturnsToTheList) {
    Pick(STARTER);
    auto& layout = World.App.Resolve<Core::Services::Layout::LayoutService>();
    ASSERT_TRUE(layout.Footer().Value());
    // The footer is present but names no tab while the chests are shown, which sets it apart from
    // the footer the shop button leads to.
    EXPECT_FALSE(layout.Footer().Value()->Tab);
    layout.TriggerClick(Core::Services::Layout::LayoutClickType::Quit);
    Loop.Step();
    EXPECT_FALSE(World.Shown("BoostersPanel"));
    EXPECT_TRUE(World.Shown("InventoryList"));
}

}  // namespace BoostersManagerTest
}  // namespace VMR::Tests::Inventory
