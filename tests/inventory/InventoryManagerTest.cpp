#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <string>
#include <utility>
#include <vector>

#include "assets/libraries/IconLibrary.h"
#include "inventory/InventoryWorld.h"
#include "inventory/screen/InventoryService.h"
#include "inventory/screen/InventoryUIController.h"
#include "inventory/screen/WheelSelectorWidget.h"
#include "platform/loop/TestLoop.h"
#include "platform/ui/Text.h"

namespace VMR::Tests::Inventory {
namespace InventoryManagerTest {

using Core::Services::Addressables::IconType;
using Core::Scenes::Main::Inventory::Service::InventoryService;
using Core::Scenes::Main::Inventory::UI::InventoryUIController;

// The filters of a loot request, as the stand-in received them.
struct Filters {
    // The type list as JSON text, such as ["CARD_CHEST"], or "none" when it is absent or null.
    std::string Types;
    // The bare state name, such as MINTABLE, or "none" when it is absent or null.
    std::string State;
};

// Separates a request whose filters are empty ("none") from one that has no filters object at all
// ("(no filters)"), so a test for "none" also proves that the object was sent.
Filters FiltersOf(const boost::json::value& variables) {
    Filters filters;
    const auto* input = variables.is_object() ? variables.as_object().if_contains("input") : nullptr;
    const auto* object = input && input->is_object() ? input->as_object().if_contains("filters") : nullptr;
    if (!object || !object->is_object()) return {"(no filters)", "(no filters)"};
    const auto* types = object->as_object().if_contains("type");
    // The key has to be spelt exactly as the request spells it, and the items in the answers below
    // use the same spelling. Any other spelling would read as "none".
    const auto* state = object->as_object().if_contains("blockchainSate");
    filters.Types = types && !types->is_null() ? boost::json::serialize(*types) : "none";
    filters.State = state && !state->is_null() ? std::string(state->as_string()) : "none";
    return filters;
}

class InventoryManagerTest : public ::testing::Test {
protected:
    // The first fetch is over when Open returns, so every test starts from a filled list and one
    // request already sent.
    void SetUp() override { ASSERT_TRUE(World.Open()); }

    // Call it after Settle, as it reads whichever request was sent last. With no request it
    // returns empty strings, which match neither "none" nor a filter value.
    Filters LastFilters() {
        const auto requests = World.LootRequests();
        EXPECT_FALSE(requests.empty());
        return requests.empty() ? Filters{} : FiltersOf(requests.back());
    }
    Platform::Color ColorOf(const std::string& path) { return World.Get(path).GetComponent<Platform::Image>()->GetColor(); }
    // The widgets of a container, by their count texts.
    std::vector<std::string> Counts(const std::string& container) {
        std::vector<std::string> counts;
        for (auto* child : World.Children("InventoryList/" + container))
            counts.push_back(Platform::UiTreeQuery::FindByPath(*child, "Count")->GetComponent<Platform::Text>()->GetText());
        return counts;
    }
    // Returns the first tile with that count, so where two tiles share one, as the flex tiles do
    // with "1", the second has to be taken by position. Throws when none matches, which fails the
    // test with a message that names the count and the container.
    Platform::GameObject& Widget(const std::string& container, const std::string& count) {
        for (auto* child : World.Children("InventoryList/" + container))
            if (Platform::UiTreeQuery::FindByPath(*child, "Count")->GetComponent<Platform::Text>()->GetText() == count) return *child;
        throw std::runtime_error("no widget counting " + count + " in " + container);
    }
    // Replaces the answer to the next inventory request only. The items are pasted in as they are,
    // so they must be a JSON array; the three closing braces end the inventory, the data and the
    // reply.
    void Answer(const std::string& items) {
        World.Loot.Cards.Standin.Api().AnswerOnce("LootFindManyInventory", R"({"data":{"lootFindManyInventory":{"items":)" + items + "}}}");
    }

    Platform::TestLoop Loop;
    InventoryWorld World{Loop};
};

// The unfiltered list is the baseline for the other tests, which refer to its tiles by these
// counts.
TEST_F(InventoryManagerTest, FirstFetchAsksEverythingAndGroupsByState) {
    const auto requests = World.LootRequests();
    // Exactly one request: opening the screen must not fetch twice.
    ASSERT_EQ(requests.size(), 1u);
    const Filters first = FiltersOf(requests[0]);
    EXPECT_EQ(first.Types, "none");
    EXPECT_EQ(first.State, "none");
    // Static: the starter pack (3), the empty season-two pack (0), the booster pack (2). Flex: season three (1), the pass (1).
    EXPECT_EQ(Counts("StaticContainer"), (std::vector<std::string>{"3", "0", "2"}));
    EXPECT_EQ(Counts("FlexContainer"), (std::vector<std::string>{"1", "1"}));
    // Eternal: minted, frozen, pending and physical alike.
    EXPECT_EQ(Counts("EternalContainer"), (std::vector<std::string>{"2", "5", "12", "4"}));
    EXPECT_TRUE(World.Shown("InventoryList/StaticBanner"));
    EXPECT_TRUE(World.Shown("InventoryList/FlexBanner"));
    EXPECT_TRUE(World.Shown("InventoryList/EternalBanner"));
    EXPECT_FALSE(World.Shown("InventoryList/EmptyPanel"));
    auto& icons = World.Loot.Cards.Extras->Icons;
    // Tiles in different blockchain states share the one Eternal icon.
    for (const char* count : {"5", "12", "4"}) {
        SCOPED_TRACE(count);
        auto* state = Platform::UiTreeQuery::FindByPath(Widget("EternalContainer", count), "State")->GetComponent<Platform::Image>();
        EXPECT_EQ(state->GetSprite(), icons.GetIconSprite(IconType::Eternal));
    }
    // Both flex tiles count 1, so this is the first of them.
    auto* flexState = Platform::UiTreeQuery::FindByPath(Widget("FlexContainer", "1"), "State")->GetComponent<Platform::Image>();
    EXPECT_EQ(flexState->GetSprite(), icons.GetIconSprite(IconType::Flex));
    // The chest the catalogue lacks was named in a warning while its icon was looked for.
    const auto warnings = World.Loot.Warnings();
    // Searched for among all warnings, as others may be logged beside it.
    EXPECT_NE(std::find_if(warnings.begin(), warnings.end(), [](const std::string& line) { return line.find("catalogChest is null") != std::string::npos; }),
              warnings.end());
}

// The physical chest (4) is not in the catalogue: no picture or name can be shown, so its tile carries
// the unknown mark in the picture's place, and the warning names it.
TEST_F(InventoryManagerTest, AChestTheCatalogueLacksShowsTheUnknownMark_OthersDoNot) {
    // The mark counts only when it is active and reads "?". A tile without such an object counts
    // as unmarked.
    const auto marked = [&](const std::string& container, const std::string& count) {
        auto* mark = Platform::UiTreeQuery::FindByPath(Widget(container, count), "UnknownMark");
        return mark && mark->ActiveInHierarchy() && mark->GetComponent<Platform::Text>()->GetText() == "?";
    };
    EXPECT_TRUE(marked("EternalContainer", "4"));
    // Includes the tile with a count of 0: owning none of a chest is not the same as its being
    // absent from the catalogue.
    for (const auto& [container, count] : std::vector<std::pair<std::string, std::string>>{
             {"StaticContainer", "3"}, {"StaticContainer", "0"}, {"FlexContainer", "1"}, {"EternalContainer", "2"}, {"EternalContainer", "5"}}) {
        SCOPED_TRACE(container + " " + count);
        EXPECT_FALSE(marked(container, count));
    }
    const auto warnings = World.Loot.Warnings();
    // Looks for the chest's number as well, so that the warning can be traced to one item.
    EXPECT_NE(std::find_if(warnings.begin(), warnings.end(),
                           [](const std::string& line) { return line.find("catalogChest is null: the chest '2019999999999'") != std::string::npos; }),
              warnings.end());
}

// The shard (12) has no picture: its tile shows a drawn shard and its name in the picture's place, and
// only its tile does.
TEST_F(InventoryManagerTest, TheShardsTileShowsTheShardMarkWithItsName_NoOtherTileDoes) {
    struct Case {
        const char* Container;
        const char* Count;
        bool Shard;
    };
    for (const Case c : {Case{"EternalContainer", "12", true}, Case{"EternalContainer", "4", false}, Case{"EternalContainer", "2", false},
                         Case{"StaticContainer", "3", false}, Case{"FlexContainer", "1", false}}) {
        SCOPED_TRACE(std::string(c.Container) + " " + c.Count);
        auto* mark = Platform::UiTreeQuery::FindByPath(Widget(c.Container, c.Count), "ShardMark");
        // The object is expected on every tile and merely switched on for the shard, so a missing
        // one is a failure and not a "no".
        ASSERT_NE(mark, nullptr);
        // The chest counting 4 has no picture either, but it has to show the unknown mark and not
        // this one.
        EXPECT_EQ(mark->ActiveInHierarchy(), c.Shard);
        if (c.Shard) EXPECT_EQ(Platform::UiTreeQuery::FindByPath(*mark, "Name")->GetComponent<Platform::Text>()->GetText(), "Card shard");
    }
}

TEST_F(InventoryManagerTest, EmptyOwnedItemIsGreyscaleOthersPlain) {
    auto* empty = Platform::UiTreeQuery::FindByPath(Widget("StaticContainer", "0"), "Icon")->GetComponent<Platform::Image>();
    auto* owned = Platform::UiTreeQuery::FindByPath(Widget("StaticContainer", "3"), "Icon")->GetComponent<Platform::Image>();
    // Without this check a material that failed to load would be null, and a tile with no material
    // would pass as greyscale.
    ASSERT_TRUE(World.Materials.Greyscale);
    EXPECT_EQ(empty->GetMaterial(), World.Materials.Greyscale.get());
    EXPECT_NE(owned->GetMaterial(), World.Materials.Greyscale.get());
    // The owned tile shows the pack's real picture, so "not greyscale" is not just an empty image.
    EXPECT_EQ(KeyOf(owned->GetSprite()), "starter-pack-transparency");
}

// The two filters add up: the button sets the type, the wheel sets the state, and picking one
// leaves the other in place.
TEST_F(InventoryManagerTest, ChestFilterThenWheelOptionTwoAsksMintableChests) {
    World.Tap("InventoryList/ChestFilter");
    ASSERT_TRUE(World.Settle());
    EXPECT_EQ(LastFilters().Types, R"(["CARD_CHEST"])");
    EXPECT_EQ(LastFilters().State, "none");
    World.Tap("InventoryList/Wheel/MainOption");
    // The options have to be open before one can be tapped, and the blocker has to be up behind
    // them.
    ASSERT_TRUE(World.Shown("InventoryList/Wheel/Options"));
    ASSERT_TRUE(World.Shown("InventoryList/WheelBlocker"));
    World.Tap("InventoryList/Wheel/Options/Option2");
    ASSERT_TRUE(World.Settle());
    EXPECT_EQ(LastFilters().Types, R"(["CARD_CHEST"])");
    EXPECT_EQ(LastFilters().State, "MINTABLE");
    EXPECT_FALSE(World.Shown("InventoryList/Wheel/Options")) << "a pick closes the wheel";
    EXPECT_EQ(ColorOf("InventoryList/ChestFilter"), InventoryUIController::SELECTED_FILTER);
    EXPECT_EQ(ColorOf("InventoryList/AllFilter"), InventoryUIController::UNSELECTED_FILTER);
    EXPECT_EQ(ColorOf("InventoryList/PassFilter"), InventoryUIController::UNSELECTED_FILTER);
    // Found by its path under the chest button, which works only if the marker became that
    // button's child.
    EXPECT_NE(World.Find("InventoryList/ChestFilter/Marker"), nullptr) << "the marker moved under the selected filter";
    // The stand-in answered by both filters: the one mintable chest.
    EXPECT_EQ(Counts("FlexContainer"), (std::vector<std::string>{"1"}));
    // Tiles of the earlier list are removed, not just added to.
    EXPECT_TRUE(Counts("StaticContainer").empty());
}

// After a pick the two slots exchange icon and meaning, so the same slot, tapped again, undoes the
// choice.
TEST_F(InventoryManagerTest, WheelSwapsThePickedOptionWithTheMainOne) {
    auto& icons = World.Loot.Cards.Extras->Icons;
    auto icon = [&](const std::string& path) { return World.Get(path + "/Icon").GetComponent<Platform::Image>()->GetSprite(); };
    ASSERT_EQ(icon("InventoryList/Wheel/MainOption"), icons.GetIconSprite(IconType::Info));
    ASSERT_EQ(icon("InventoryList/Wheel/Options/Option2"), icons.GetIconSprite(IconType::Flex));
    World.Tap("InventoryList/Wheel/MainOption");
    World.Tap("InventoryList/Wheel/Options/Option2");
    // Checked before Settle: the icons swap at the tap and do not wait for the answer.
    EXPECT_EQ(icon("InventoryList/Wheel/MainOption"), icons.GetIconSprite(IconType::Flex));
    EXPECT_EQ(icon("InventoryList/Wheel/Options/Option2"), icons.GetIconSprite(IconType::Info));
    ASSERT_TRUE(World.Settle());
    EXPECT_EQ(LastFilters().State, "MINTABLE");
    // The slot now holds the main option's number, 0: no state filter.
    World.Tap("InventoryList/Wheel/MainOption");
    // Same slot as before, but it now carries what the main option carried at the start.
    World.Tap("InventoryList/Wheel/Options/Option2");
    ASSERT_TRUE(World.Settle());
    EXPECT_EQ(LastFilters().State, "none");
    EXPECT_EQ(icon("InventoryList/Wheel/MainOption"), icons.GetIconSprite(IconType::Info));
    // The blocker closes an open wheel without a pick.
    const size_t sent = World.LootRequests().size();
    World.Tap("InventoryList/Wheel/MainOption");
    ASSERT_TRUE(World.Shown("InventoryList/Wheel/Options"));
    // A point near the screen's corner, away from the options, so the tap lands on the blocker.
    Platform::TestInput::Tap({5, 5});
    Loop.Step();
    EXPECT_FALSE(World.Shown("InventoryList/Wheel/Options"));
    // No new request means that closing the wheel this way is not treated as a pick.
    EXPECT_EQ(World.LootRequests().size(), sent);
}

TEST_F(InventoryManagerTest, WheelOptionTintsItsIconWhileHovered) {
    World.Tap("InventoryList/Wheel/MainOption");
    auto& option = World.Get("InventoryList/Wheel/Options/Option1");
    // Hover only moves the pointer; the option reacts in the frame stepped after it.
    Platform::TestInput::Hover(InventoryWorld::Centre(option));
    Loop.Step();
    EXPECT_TRUE(World.Shown("InventoryList/Wheel/Options/Option1/Hover"));
    EXPECT_EQ(World.Get("InventoryList/Wheel/Options/Option1/Icon").GetComponent<Platform::Image>()->GetColor(),
              Core::Scenes::Main::Inventory::UI::WheelSelectorWidget::HOVER_TINT);
    // Far from the wheel, so the option sees the pointer leave, and white restores its untinted
    // icon.
    Platform::TestInput::Hover({1900, 1000});
    Loop.Step();
    EXPECT_FALSE(World.Shown("InventoryList/Wheel/Options/Option1/Hover"));
    EXPECT_EQ(World.Get("InventoryList/Wheel/Options/Option1/Icon").GetComponent<Platform::Image>()->GetColor(), Platform::Color::White());
}

// A refresh drops the filters from the request but leaves the buttons as they were, so the
// highlighted filter and the list shown differ afterwards.
TEST_F(InventoryManagerTest, RefreshAsksEverythingWhileTheChestFilterStaysSelected) {
    World.Tap("InventoryList/ChestFilter");
    ASSERT_TRUE(World.Settle());
    World.Resolve<InventoryService>().RequireRefresh();
    ASSERT_TRUE(World.Settle());
    EXPECT_EQ(LastFilters().Types, "none");
    EXPECT_EQ(LastFilters().State, "none");
    EXPECT_EQ(ColorOf("InventoryList/ChestFilter"), InventoryUIController::SELECTED_FILTER);
    EXPECT_EQ(ColorOf("InventoryList/AllFilter"), InventoryUIController::UNSELECTED_FILTER);
    EXPECT_EQ(Counts("EternalContainer").size(), 4u) << "the whole list again";
}

// Each banner depends on the items in the answer. The last case has one static and one flex item,
// so both of those banners show and the eternal one does not.
TEST_F(InventoryManagerTest, BannersFollowTheStatesPresent) {
    struct Case {
        const char* name;
        std::string items;
        bool empty, staticBanner, flexBanner, eternalBanner;
    };
    // Frozen items alone bring up no banner, yet the list is not empty, so the empty panel stays
    // hidden too. Minted items do bring up the eternal banner.
    const Case cases[] = {
        {"no items", "[]", true, false, false, false},
        {"frozen only", R"([{"type":"FREE_MINT","count":2,"blockchainSate":"FROZEN"}])", false, false, false, false},
        {"minted only", R"([{"type":"FREE_MINT","count":2,"blockchainSate":"MINTED"}])", false, false, false, true},
        {"static and flex", R"([{"type":"FREE_MINT","count":1,"blockchainSate":"NOT_MINTABLE"},
                                {"type":"FREE_MINT","count":1,"blockchainSate":"MINTABLE"}])", false, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        World.Tap("InventoryList/PassFilter");
        // The pass fetch has to finish before the answer is queued. Otherwise it could use up the
        // one-time answer meant for the All fetch.
        ASSERT_TRUE(World.Settle());
        Answer(c.items);
        World.Tap("InventoryList/AllFilter");
        ASSERT_TRUE(World.Settle());
        EXPECT_EQ(World.Shown("InventoryList/EmptyPanel"), c.empty);
        EXPECT_EQ(World.Shown("InventoryList/StaticBanner"), c.staticBanner);
        EXPECT_EQ(World.Shown("InventoryList/FlexBanner"), c.flexBanner);
        EXPECT_EQ(World.Shown("InventoryList/EternalBanner"), c.eternalBanner);
    }
}

// The list changes only through a successful answer to the latest request. An error reply and an
// answer that was overtaken both leave it alone.
TEST_F(InventoryManagerTest, FailedOrSupersededFetchLeavesTheList) {
    auto& service = World.Resolve<InventoryService>();
    int lists = 0;
    auto subscription = service.ItemsRx().Subscribe([&](const InventoryService::Items&) { ++lists; });
    // Reset after subscribing, so a value handed over at once on subscription is not counted.
    lists = 0;
    // A reply with an errors member and no data, given to the next request only.
    World.Loot.Cards.Standin.Api().AnswerOnce("LootFindManyInventory", R"({"errors":[{"message":"LOOT_UNAVAILABLE"}]})");
    World.Tap("InventoryList/PassFilter");
    ASSERT_TRUE(World.Settle());
    // Nothing was published, not even an empty list, which would have cleared the tiles.
    EXPECT_EQ(lists, 0);
    EXPECT_EQ(Counts("EternalContainer").size(), 4u) << "the first list is still shown";

    // A slow answer to the chest filter is overtaken by the pass filter: only the passes are shown.
    World.Loot.Cards.Standin.Api().DelayFrames("LootFindManyInventory", 20);
    World.Tap("InventoryList/ChestFilter");
    // Two of the twenty frames of delay: the chest request has gone out and its answer is still
    // pending when the pass filter is tapped.
    Loop.StepFrames(2);
    World.Tap("InventoryList/PassFilter");
    ASSERT_TRUE(World.Settle());
    // One list for two requests, so the answer to the chest filter was never published.
    EXPECT_EQ(lists, 1);
    EXPECT_EQ(Counts("FlexContainer"), (std::vector<std::string>{"1"}));
    EXPECT_TRUE(Counts("StaticContainer").empty());
    // The callback writes to a local of this test, so the subscription has to end before that
    // local does.
    subscription.Dispose();
}

// The details panel shows rows by kind of item: a single mint pass has its number and a
// marketplace button, a free mint its count and a collection button, a shard its count alone.
TEST_F(InventoryManagerTest, DetailsOfAMintPassAFreeMintAndAShard) {
    World.Tap(Widget("FlexContainer", "1"));  // the season-three chest comes first
    // A chest opens the boosters panel, not the details panel.
    EXPECT_TRUE(World.Shown("BoostersPanel"));
    World.Resolve<InventoryService>().ShowInventory();
    Loop.Step();
    // Taken by position, as Widget would return the chest, which has the same count of 1.
    auto& pass = *World.Children("InventoryList/FlexContainer")[1];
    World.Tap(pass);
    ASSERT_TRUE(World.Shown("DetailsPanel"));
    EXPECT_FALSE(World.Shown("InventoryList"));
    EXPECT_EQ(World.TextOf("DetailsPanel/Name"), "Blue mint pass");
    EXPECT_EQ(World.TextOf("DetailsPanel/Description"), "Mints one blue card");
    EXPECT_EQ(World.TextOf("DetailsPanel/NumberingRow/Value"), "#42");
    EXPECT_TRUE(World.Shown("DetailsPanel/NumberingRow"));
    EXPECT_TRUE(World.Shown("DetailsPanel/MarketplaceButton"));
    EXPECT_FALSE(World.Shown("DetailsPanel/CollectionButton"));
    EXPECT_FALSE(World.Shown("DetailsPanel/CountRow"));
    auto& layout = World.App.Resolve<Core::Services::Layout::LayoutService>();
    ASSERT_TRUE(layout.Footer().Value());
    // The quit footer is recognised by having no tab, in contrast to the footer of the list.
    EXPECT_FALSE(layout.Footer().Value()->Tab) << "the quit footer";
    ASSERT_TRUE(layout.Header().Value());
    EXPECT_EQ(layout.Header().Value()->Title.value_or(""), "Inventory");

    // Quit goes through the layout service, like the button in the footer, and must restore both
    // the list and its tab.
    layout.TriggerClick(Core::Services::Layout::LayoutClickType::Quit);
    Loop.Step();
    EXPECT_FALSE(World.Shown("DetailsPanel"));
    EXPECT_TRUE(World.Shown("InventoryList"));
    // Tests the footer before its tab, and the assertion stops the test before the next line reads
    // an absent tab.
    ASSERT_TRUE(layout.Footer().Value() && layout.Footer().Value()->Tab);
    EXPECT_EQ(*layout.Footer().Value()->Tab, Core::Services::Layout::LayoutFooterTab::Inventory);

    World.Tap(Widget("EternalContainer", "5"));
    EXPECT_EQ(World.TextOf("DetailsPanel/Name"), "Free mint");
    EXPECT_EQ(World.TextOf("DetailsPanel/CountRow/Value"), "5");
    EXPECT_TRUE(World.Shown("DetailsPanel/CollectionButton"));
    EXPECT_FALSE(World.Shown("DetailsPanel/NumberingRow"));
    layout.TriggerClick(Core::Services::Layout::LayoutClickType::Quit);
    Loop.Step();

    // A shard shows its count alone.
    World.Tap(Widget("EternalContainer", "12"));
    // Name and description must be blank, so the texts of the free mint opened just before must
    // not remain.
    EXPECT_EQ(World.TextOf("DetailsPanel/Name"), "");
    EXPECT_EQ(World.TextOf("DetailsPanel/Description"), "");
    EXPECT_EQ(World.TextOf("DetailsPanel/CountRow/Value"), "12");
    EXPECT_TRUE(World.Shown("DetailsPanel/CountRow"));
    EXPECT_FALSE(World.Shown("DetailsPanel/CollectionButton"));
    EXPECT_FALSE(World.Shown("DetailsPanel/MarketplaceButton"));
}

TEST_F(InventoryManagerTest, ShowsTheInventoryBarsAndOpensTheShop) {
    auto& layout = World.App.Resolve<Core::Services::Layout::LayoutService>();
    ASSERT_TRUE(layout.Header().Value());
    using Core::Services::Layout::LayoutHeaderCurrency;
    // Compared as a list, so the order of the currencies in the header counts as well as their
    // presence.
    EXPECT_EQ(layout.Header().Value()->VisibleCurrencies,
              (std::optional<std::vector<LayoutHeaderCurrency>>{{LayoutHeaderCurrency::Rir, LayoutHeaderCurrency::StaticStones,
                                                                 LayoutHeaderCurrency::EternalStones, LayoutHeaderCurrency::Vudoru}}));
    World.Tap("InventoryList/ShopButton");
    // Tapping the shop button is judged by the footer's tab, which has to change to Shop.
    ASSERT_TRUE(layout.Footer().Value() && layout.Footer().Value()->Tab);
    EXPECT_EQ(*layout.Footer().Value()->Tab, Core::Services::Layout::LayoutFooterTab::Shop);
}

}  // namespace InventoryManagerTest
}  // namespace VMR::Tests::Inventory
