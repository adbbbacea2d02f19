/*
 * Runs the shop scene against a test server and checks its header and footer, VIP block, showcase
 * carousel, buy popup and the purchase flow behind it. The free helpers read the carousel and the
 * loaded content, while ShopSceneWorld taps, counts the requests sent and records popups, loading
 * cover calls and errors. Opening the shop sends the first ShopGetContent, so the tests take a
 * second one as the sign of a refresh or of the reload that ends a purchase. Countdown tests set
 * world.Clock.Now by hand and step the loop separately. Answers, delays and faults must be set
 * before the request or call they concern.
 */
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "contracts/helpers/StringUtils.h"
#include "overlays/layout/LayoutFooterModel.h"
#include "overlays/layout/LayoutHeaderModel.h"
#include "platform/loop/TestLoop.h"
#include "platform/ui/Button.h"
#include "shop/ShopSceneWorld.h"
#include "shop/purchase/NewShopBuyPopupManager.h"
#include "shop/vip/NewShopVipController.h"

namespace VMR::Tests::Shop {
namespace {

using namespace Platform;
using Core::Services::Layout::LayoutFooterTab;
using Core::Services::Layout::LayoutHeaderCurrency;
using Core::Services::Layout::LayoutService;
using Core::Scenes::Main::NewShop::Common::Models::NewShopItemModel;
using Core::Scenes::Main::NewShop::Services::NewShopBuyService;

constexpr const char* SHOWCASE = "Body/List/Top/Showcase/ShowcaseContainer";
constexpr const char* POPUP = "BuyPopup/BuyPanel";

// A text that does not parse fails the test but does not stop it: the caller goes on with whatever
// time holds then.
Core::Utils::DateTime At(const char* iso) {
    Core::Utils::DateTime time{};
    EXPECT_TRUE(Core::Utils::DateTimeFormat::TryParseIso8601(iso, time)) << iso;
    return time;
}

// The bundle copies of the carousel, in order (the hidden template first among the children is skipped).
std::vector<GameObject*> Bundles(ShopSceneWorld& world) {
    // The pointers lead to live scene objects. A refresh of the content replaces the copies, so
    // fetch the list again after one.
    std::vector<GameObject*> bundles;
    auto& container = world.Get(SHOWCASE);
    for (int i = 0; i < container.GetTransform().ChildCount(); ++i) {
        auto& child = container.GetTransform().GetChild(i).GetGameObject();
        if (child.Name() != "BundleTemplate") bundles.push_back(&child);
    }
    return bundles;
}
// Gives the index of the first active copy in carousel order, or -1 when none is active.
int ShownBundle(ShopSceneWorld& world) {
    const auto bundles = Bundles(world);
    for (size_t i = 0; i < bundles.size(); ++i)
        if (bundles[i]->ActiveSelf()) return static_cast<int>(i);
    return -1;
}
// A missing part or one without a Text gives "(none)", so a wrong path shows up as a readable
// mismatch instead of a null access. The text is read whether or not the part is shown.
std::string BundleText(GameObject& bundle, const std::string& path) {
    auto* found = UiTreeQuery::FindByPath(bundle, path);
    auto* text = found ? found->GetComponent<Text>() : nullptr;
    return text ? text->GetText() : "(none)";
}
// A missing part reads as hidden, the same as an inactive one.
bool BundleShows(GameObject& bundle, const std::string& path) {
    auto* found = UiTreeQuery::FindByPath(bundle, path);
    return found && found->ActiveSelf();
}

// The content must be loaded, and the reference points into it: copy the item before changing it
// or refreshing the shop. An unknown sku throws, which ends the test at once instead of letting it
// go on with a wrong item.
const NewShopItemModel& ContentItem(ShopSceneWorld& world, const std::string& sku) {
    for (const auto& section : world.Content()->Content().Value()->Sections)
        for (const auto& row : section.Rows)
            for (const auto& item : row)
                if (item.Sku == sku) return item;
    throw std::runtime_error("no item " + sku);
}

TEST(NewShopSceneTest, ShowsItsBarsAndLeavingTakesTheHeaderAway) {
    TestLoop loop;
    ShopSceneWorld world(loop);
    ASSERT_TRUE(world.Open());
    auto& layout = world.App.Resolve<LayoutService>();
    ASSERT_NE(layout.Footer().Value(), nullptr);
    EXPECT_EQ(layout.Footer().Value()->Tab, LayoutFooterTab::Shop);
    ASSERT_NE(layout.Header().Value(), nullptr);
    // The vectors are compared in order, so this fixes the sequence of the currencies as well as
    // the set.
    EXPECT_EQ(layout.Header().Value()->VisibleCurrencies,
              (std::vector<LayoutHeaderCurrency>{LayoutHeaderCurrency::Rir, LayoutHeaderCurrency::Vudoru, LayoutHeaderCurrency::StaticStones,
                                                 LayoutHeaderCurrency::EternalStones}));
    EXPECT_FALSE(layout.Header().Value()->IsArkBuyable);
    // The content service starts the one load before the managers follow it.
    EXPECT_EQ(world.Sent("ShopGetContent"), 1u);
    // Leaving clears the header but keeps the Shop footer, so the two are checked apart.
    world.Unload();
    EXPECT_EQ(layout.Header().Value(), nullptr);
    ASSERT_NE(layout.Footer().Value(), nullptr);
    EXPECT_EQ(layout.Footer().Value()->Tab, LayoutFooterTab::Shop);
}

TEST(NewShopSceneTest, TheVipBlockShowsOneLookItsLevelAndATappablePortalButton) {
    TestLoop loop;
    ShopSceneWorld world(loop);
    ASSERT_TRUE(world.Open());
    auto& vip = world.Resolve<Core::Scenes::Main::NewShop::Content::Vip::View::NewShopVipController>();
    // The content's level 2 is a member's.
    EXPECT_TRUE(world.Shown("Body/List/Top/Vip/Gold"));
    EXPECT_FALSE(world.Shown("Body/List/Top/Vip/Grey"));
    EXPECT_EQ(world.TextOf("Body/List/Top/Vip/Level"), world.Rewards.Cards.Localization.Get("shop/vip/level", {"2"}));
    struct LookCase {
        bool gold;
        const char* level;
    };
    // The shop opens on gold, so the cases keep gold, turn to grey and turn back, which covers
    // both directions of the switch. SetLevel takes finished text and shows it unchanged, unlike
    // the localized level above.
    for (const LookCase& look : {LookCase{true, "Level 3"}, LookCase{false, "Level 0"}, LookCase{true, "Level 12"}}) {
        SCOPED_TRACE(look.level);
        vip.EnableGold(look.gold);
        vip.SetLevel(look.level);
        EXPECT_EQ(world.Shown("Body/List/Top/Vip/Gold"), look.gold);
        EXPECT_EQ(world.Shown("Body/List/Top/Vip/Grey"), !look.gold);
        EXPECT_EQ(world.TextOf("Body/List/Top/Vip/Level"), look.level);
    }
    // The looks lie under the button and must not take its taps.
    int portal = 0;
    // The handler holds a reference to the local counter, so the subscription is disposed before
    // the test ends.
    auto subscription = vip.PortalEvent().Subscribe([&](const Unit&) { ++portal; });
    world.Tap("Body/List/Top/Vip/PortalButton");
    EXPECT_EQ(portal, 1);
    // The label is not part of the button: the count has to stay at 1.
    world.Tap("Body/List/Top/Vip/Level");
    EXPECT_EQ(portal, 1);
    subscription.Dispose();
}

// World corners of a part: {left, bottom, right, top}.
std::array<float, 4> ShopBox(GameObject& object) {
    // Corners 0 and 2 lie opposite each other, lower left and upper right, and so give the whole
    // box. The cast to a reference throws if the object has no RectTransform.
    const auto corners = dynamic_cast<const RectTransform&>(object.GetTransform()).GetWorldCorners();
    return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
}

TEST(NewShopSceneTest, PartsShownTogetherDoNotOverlapAndThePopupStaysBetweenTheBars) {
    TestLoop loop;
    ShopSceneWorld world(loop);
    ASSERT_TRUE(world.Open());
    GameObject& bundle = *Bundles(world).at(0);
    // Only the layout is compared, so a part counts even while it is hidden. The first bundle
    // shows neither BasePrice nor AlreadyPurchased, yet both have a box to measure.
    const std::pair<const char*, const char*> apart[] = {
        {"Banner", "DateContainer"},
        {"BasePrice", "AlreadyPurchased"},
        {"BasePrice", "BuyButton"},
        {"Subtitle", "Rewards"},
    };
    for (const auto& [first, second] : apart) {
        SCOPED_TRACE(std::string(first) + " / " + second);
        const auto a = ShopBox(*UiTreeQuery::FindByPath(bundle, first));
        const auto b = ShopBox(*UiTreeQuery::FindByPath(bundle, second));
        // Two boxes overlap when they do so on both axes. The comparisons are strict, so boxes
        // that merely touch pass: with a from 0 to 10 and b from 10 to 20 across, b[0] < a[2] is
        // 10 < 10, which is false.
        const bool overlap = a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3];
        EXPECT_FALSE(overlap);
    }
    // The header (120 of 1080) and the footer (150) are drawn over the shop's popups.
    // The popup's root is stretched over the whole canvas.
    const auto canvas = ShopBox(world.Get("BuyPopup"));
    // World size of one layout unit, taken from the canvas height so that the check holds at any
    // resolution. For a canvas 540 high it is 0.5, and the footer's 150 units become 75.
    const float unit = (canvas[3] - canvas[1]) / 1080.0f;
    const auto panel = ShopBox(world.Get(POPUP));
    EXPECT_GE(panel[1], canvas[1] + 150 * unit);
    EXPECT_LE(panel[3], canvas[3] - 120 * unit);
    const auto close = ShopBox(world.Get(std::string(POPUP) + "/CloseButton"));
    // The close button may not stick out over the panel's upper right corner; its other two edges
    // are not checked.
    EXPECT_LE(close[3], panel[3]);
    EXPECT_LE(close[2], panel[2]);
}

TEST(NewShopSceneTest, TheShowcaseWrapsBothWaysAndShowsLimitsAndFormerPrices) {
    TestLoop loop;
    ShopSceneWorld world(loop);
    ASSERT_TRUE(world.Open());
    const auto bundles = Bundles(world);
    ASSERT_EQ(bundles.size(), 3u);
    EXPECT_EQ(ShownBundle(world), 0);
    EXPECT_TRUE(world.Shown("Body/List/Top/Showcase/NextButton"));
    EXPECT_TRUE(world.Shown("Body/List/Top/Showcase/PreviousButton"));

    // The three steps cross both ends: back from 0 wraps to 2, forward from 2 wraps to 0, and one
    // more gives the plain step to 1.
    world.Tap("Body/List/Top/Showcase/PreviousButton");
    EXPECT_EQ(ShownBundle(world), 2);
    world.Tap("Body/List/Top/Showcase/NextButton");
    EXPECT_EQ(ShownBundle(world), 0);
    world.Tap("Body/List/Top/Showcase/NextButton");
    EXPECT_EQ(ShownBundle(world), 1);

    // FormerPrice tells whether the BasePrice part is shown, and Rewards is the number of visible
    // reward tiles.
    struct BundleCase {
        size_t Index;
        bool Buy;
        bool Purchased;
        bool FormerPrice;
        std::string Price;
        size_t Rewards;
    };
    // The last bundle is already purchased: its buy button is hidden, but the label in it still
    // carries the price, which BundleText can read.
    const BundleCase cases[] = {
        {0, true, false, false, "<sprite name=ark>50", 2},
        {1, true, false, true, "$6.99", 1},
        {2, false, true, false, "$1.99", 1},
    };
    for (const auto& c : cases) {
        GameObject& bundle = *bundles[c.Index];
        EXPECT_EQ(BundleShows(bundle, "BuyButton"), c.Buy) << c.Index;
        EXPECT_EQ(BundleShows(bundle, "AlreadyPurchased"), c.Purchased) << c.Index;
        EXPECT_EQ(BundleShows(bundle, "BasePrice"), c.FormerPrice) << c.Index;
        EXPECT_EQ(BundleText(bundle, "BuyButton/Label"), c.Price) << c.Index;
        size_t tiles = 0, separators = 0;
        auto* rewards = UiTreeQuery::FindByPath(bundle, "Rewards");
        ASSERT_NE(rewards, nullptr);
        for (int i = 0; i < rewards->GetTransform().ChildCount(); ++i) {
            auto& child = rewards->GetTransform().GetChild(i).GetGameObject();
            // Inactive children are skipped so that hidden ones do not add to either count. What
            // is left is a reward tile by its name, or else a separator.
            if (!child.ActiveSelf()) continue;
            (child.Name().starts_with("RewardTemplate") ? tiles : separators)++;
        }
        EXPECT_EQ(tiles, c.Rewards) << c.Index;
        // Separators stand between tiles: two tiles have one, a single tile has none. A case needs
        // at least one reward, because 0 - 1 would wrap round in size_t.
        EXPECT_EQ(separators, c.Rewards - 1) << c.Index;
    }
    EXPECT_EQ(BundleText(*bundles[1], "BasePrice"), "$9.99");
}

TEST(NewShopSceneTest, OneBundleHidesTheCarouselButtonsAndNoShowcaseHidesTheCarousel) {
    TestLoop loop;
    ShopSceneWorld world(loop);
    // Ready comes before Open so that the server's answer can be replaced before the scene asks
    // for the content.
    ASSERT_TRUE(world.Ready());
    // The fixture's showcase cut to its first bundle.
    std::ifstream in(::VMR::Standin::FixturesDir() / "api" / "graphql" / "ShopGetContent.json");
    auto reply = boost::json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
    // These are references into reply, so the cuts below change the document that is serialized.
    // The showcase is taken by position, as the first section.
    auto& sections = reply.at("data").at("shopGetContent").at("sections").as_array();
    auto& row = sections[0].at("items").as_array()[0].as_array();
    row.erase(row.begin() + 1, row.end());
    world.Server().Api().Answer("ShopGetContent", boost::json::serialize(reply));
    ASSERT_TRUE(world.Open());
    EXPECT_EQ(Bundles(world).size(), 1u);
    EXPECT_FALSE(world.Shown("Body/List/Top/Showcase/NextButton"));
    EXPECT_FALSE(world.Shown("Body/List/Top/Showcase/PreviousButton"));

    // Without a showcase section the carousel goes; the shop still shows.
    sections.erase(sections.begin());
    world.Server().Api().Answer("ShopGetContent", boost::json::serialize(reply));
    world.Content()->Refresh();
    // The first request came from Open and the second from Refresh. Waiting for the count first
    // makes sure that Settle does not return before the refresh has even asked.
    ASSERT_TRUE(loop.RunUntil([&] { return world.Sent("ShopGetContent") == 2; }, 600));
    ASSERT_TRUE(world.Settle());
    loop.StepFrames(3);
    EXPECT_FALSE(world.Shown(SHOWCASE));
}

TEST(NewShopSceneTest, CountdownsShowLongSalesShortAndStopAfterTheEnd) {
    TestLoop loop;
    ShopSceneWorld world(loop);
    // 61 days, 5 days and 2 hours before the three sales end.
    world.Clock.Now = At("2026-12-29T22:00:00Z");
    ASSERT_TRUE(world.Open());
    const auto bundles = Bundles(world);
    ASSERT_EQ(bundles.size(), 3u);
    auto& localization = world.Rewards.Cards.Localization;
    EXPECT_EQ(BundleText(*bundles[0], "DateContainer/TimeRemaining"), "30+ " + localization.Get("common/time/days"));
    // Formats a span with the world's own culture and suffixes, so the expected texts hold in
    // whatever language the test runs.
    const auto shortForm = [&](std::chrono::seconds span) {
        return Core::Utils::StringUtils::FormatTimeShortened(span, localization.CurrentCulture(), localization.GetDurationShortenedSuffix());
    };
    EXPECT_EQ(BundleText(*bundles[2], "DateContainer/TimeRemaining"), shortForm(std::chrono::hours(2)));

    // Each text comes from the span measured a second before.
    world.Clock.Now += std::chrono::minutes(30);
    // The first tick still writes two hours, as its span was measured before the clock moved. The
    // next one writes the 90 minutes from 22:30 to midnight.
    loop.StepSeconds(1.05);
    EXPECT_EQ(BundleText(*bundles[2], "DateContainer/TimeRemaining"), shortForm(std::chrono::hours(2)));
    loop.StepSeconds(1.0);
    EXPECT_EQ(BundleText(*bundles[2], "DateContainer/TimeRemaining"), shortForm(std::chrono::minutes(90)));
    world.Clock.Now = At("2026-12-30T00:00:05Z");
    // Long enough for two ticks: one for the span left from before the jump and one for the span
    // measured five seconds past the end.
    loop.StepSeconds(2.1);
    // The wording for a passed end is left open; it only has to exist and then stay as it is.
    const std::string last = BundleText(*bundles[2], "DateContainer/TimeRemaining");
    EXPECT_FALSE(last.empty());
    world.Clock.Now += std::chrono::minutes(1);
    loop.StepSeconds(3.0);
    EXPECT_EQ(BundleText(*bundles[2], "DateContainer/TimeRemaining"), last);

    // A new content stops the old countdowns: the old bundles are gone and only the new ones count.
    world.Content()->Refresh();
    ASSERT_TRUE(loop.RunUntil([&] { return world.Sent("ShopGetContent") == 2; }, 600));
    ASSERT_TRUE(world.Settle());
    loop.StepFrames(5);
    // Still three and not six: the new copies replace the old ones instead of joining them.
    EXPECT_EQ(Bundles(world).size(), 3u);
}

// Rir is the player's balance when the shop opens, Price the price put on the item, and After the
// text expected for what would remain.
struct BalanceCase {
    int Rir;
    int Price;
    std::string After;
    bool Warning;
    bool Buyable;
};

TEST(NewShopBuyPopupTest, TheRirBalanceAfterThePurchaseWarnsWhenNegative) {
    // 250 - 300 gives -50, coloured and with the button locked. 250 - 250 is the edge: nothing
    // remains, but there is no warning and the item can be bought.
    const BalanceCase cases[] = {
        {250, 300, "<color=#C02380>-50</color>", true, false},
        {250, 250, "0", false, true},
        {250, 50, "200", false, true},
    };
    for (const auto& c : cases) {
        TestLoop loop;
        ShopSceneWorld world(loop);
        ASSERT_TRUE(world.Open(c.Rir));
        // A copy, so the price can be changed without touching the loaded content.
        NewShopItemModel item = ContentItem(world, "showcase_rir_bundle");
        item.Price.ArkPrice = c.Price;
        // The service opens the popup directly, with no tap on a tile, so the changed copy is what
        // it shows.
        world.Resolve<NewShopBuyService>().PreviewItem(item);
        loop.StepFrames(2);
        ASSERT_TRUE(world.Shown(POPUP));
        EXPECT_EQ(world.TextOf(std::string(POPUP) + "/CurrencyContainer/StartAmount"), "250");
        EXPECT_EQ(world.TextOf(std::string(POPUP) + "/CurrencyContainer/EndAmount"), c.After) << c.Price;
        EXPECT_EQ(world.Shown(std::string(POPUP) + "/WarningText"), c.Warning) << c.Price;
        EXPECT_EQ(world.Get(std::string(POPUP) + "/BuyButton").GetComponent<Button>()->IsInteractable(), c.Buyable) << c.Price;
    }
}

TEST(NewShopBuyPopupTest, StockTilesAndReopeningForAnotherItem) {
    TestLoop loop;
    ShopSceneWorld world(loop);
    ASSERT_TRUE(world.Open());
    auto& buy = world.Resolve<NewShopBuyService>();
    const std::string bundle = std::string(POPUP) + "/BundleRewardContainer";

    buy.PreviewItem(ContentItem(world, "showcase_rir_bundle"));
    loop.StepFrames(2);
    // The amount left comes first, then the limit: 1/1 is an untouched single item.
    EXPECT_EQ(world.TextOf(std::string(POPUP) + "/StockContainer/StockAmount"), "1/1");
    EXPECT_EQ(world.Children(bundle).size(), 2u);
    EXPECT_TRUE(world.Shown(bundle));
    EXPECT_FALSE(world.Shown(std::string(POPUP) + "/RewardContainer"));
    EXPECT_EQ(world.TextOf(std::string(POPUP) + "/BuyButton/Label"), "<sprite name=ark>50");

    // The popup is not closed in between, so whatever the first item left behind would show up
    // here.
    buy.PreviewItem(ContentItem(world, "showcase_money_bundle"));
    loop.StepFrames(2);
    EXPECT_EQ(world.TextOf(std::string(POPUP) + "/StockContainer/StockAmount"), "2/5");
    // The previous item's tiles are gone; one reward shows in the single tile.
    EXPECT_TRUE(world.Children(bundle).empty());
    EXPECT_TRUE(world.Shown(std::string(POPUP) + "/RewardContainer"));
    EXPECT_TRUE(world.Shown(std::string(POPUP) + "/PromoContainer"));
    EXPECT_FALSE(world.Shown(std::string(POPUP) + "/WarningText"));

    // An item without a limit has no stock to show, so the whole container goes instead of keeping
    // the last 2/5.
    buy.PreviewItem(ContentItem(world, "ark_pack_small"));
    loop.StepFrames(2);
    EXPECT_FALSE(world.Shown(std::string(POPUP) + "/StockContainer"));
    EXPECT_FALSE(world.Shown(std::string(POPUP) + "/ThumbnailContainer"));
    world.Tap(std::string(POPUP) + "/CloseButton");
    EXPECT_FALSE(world.Shown(POPUP));
}

class NewShopPurchaseFlowTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(World.Open()); }
    // From the showcase's first bundle to the confirmation's confirm button.
    void BuyFirstBundle() {
        // The copies share one name, and this path leads to the first of them, the bundle sold for
        // Rir.
        World.Tap("Body/List/Top/Showcase/ShowcaseContainer/BundleTemplate(Clone)/BuyButton");
        ASSERT_TRUE(World.Shown(POPUP));
        // Popups are recorded over the whole life of the world, so the confirmation is recognised
        // by the list growing by one.
        const size_t popups = World.Popups.size();
        World.Tap(std::string(POPUP) + "/BuyButton");
        ASSERT_EQ(World.Popups.size(), popups + 1);
        ASSERT_TRUE(World.Confirm(1));
    }
    TestLoop Loop;
    ShopSceneWorld World{Loop};
};

TEST_F(NewShopPurchaseFlowTest, ARirBundleIsCheckedBoughtRewardedAndTheShopReloaded) {
    // Opening the shop may already have fetched the user, so the later check counts from here.
    const size_t users = World.Sent("UserFindCurrent");
    BuyFirstBundle();
    // The reload comes at the end of the flow, so reaching it means that the check, the purchase
    // and the rewards are behind.
    ASSERT_TRUE(Loop.RunUntil([&] { return World.Sent("ShopGetContent") == 2; }, 600));
    ASSERT_TRUE(World.Settle());
    EXPECT_EQ(World.Sent("ShopCanBuy"), 1u);
    EXPECT_EQ(World.Sent("ShopBuyWithArk"), 1u);
    EXPECT_EQ(World.Server().Api().Last("ShopBuyWithArk")->Variables.at("input").at("sku"), "showcase_rir_bundle");
    EXPECT_EQ(World.Sent("UserFindCurrent"), users + 1);
    ASSERT_NE(World.RewardOverlay().RewardsRx().Value(), nullptr);
    EXPECT_EQ(World.RewardOverlay().RewardsRx().Value()->size(), 1u);
    EXPECT_FALSE(World.Shown(POPUP));
    EXPECT_FALSE(World.Shown("PendingPaymentPopup"));
    // The exact list proves that one cover spans the whole purchase, with no second "on" between
    // the check and the buying.
    EXPECT_EQ(World.Loading.Calls, (std::vector<std::string>{"on", "off"}));
}

TEST_F(NewShopPurchaseFlowTest, AnItemNoLongerBuyableShowsItsPopupAndBuysNothing) {
    // Set before the purchase starts, so the check itself is answered normally but says no. The
    // shop is still reloaded afterwards.
    World.Server().Api().AnswerData("ShopCanBuy", boost::json::parse(R"({"shopCanBuy": {"canBuy": false}})"));
    BuyFirstBundle();
    ASSERT_TRUE(Loop.RunUntil([&] { return World.Sent("ShopGetContent") == 2; }, 600));
    EXPECT_EQ(World.Sent("ShopBuyWithArk"), 0u);
    ASSERT_FALSE(World.Popups.empty());
    EXPECT_EQ(World.Popups.back()->Message, "You can no longer purchase this item");
    EXPECT_FALSE(World.Loading.On);
}

TEST_F(NewShopPurchaseFlowTest, ACancelDuringTheCanBuyCheckShowsNothing) {
    // The cancel comes 3 frames after the confirmation, well inside the 20 frames of the delay.
    // The 60 frames that follow let the held answer arrive and be ignored.
    World.Server().Api().DelayFrames("ShopCanBuy", 20);
    // The one extra popup is the confirmation that BuyFirstBundle goes through.
    const size_t popups = World.Popups.size() + 1;
    BuyFirstBundle();
    Loop.StepFrames(3);
    World.Resolve<Core::Scenes::Main::NewShop::Popups::Buy::NewShopBuyPopupManager>().OnCancelPayement();
    Loop.StepFrames(60);
    EXPECT_EQ(World.Popups.size(), popups);
    EXPECT_EQ(World.Sent("ShopBuyWithArk"), 0u);
    EXPECT_FALSE(World.Loading.On);
    EXPECT_FALSE(World.Shown(POPUP));
}

TEST_F(NewShopPurchaseFlowTest, APurchaseWhoseAnswerIsLostIsNeverRepeatedAndRefreshesThePlayer) {
    const size_t users = World.Sent("UserFindCurrent");
    // The server takes the purchase but its answer never arrives, so the client cannot know
    // whether it was paid. Sending it again could charge twice; fetching the player and the shop
    // anew shows the real state.
    World.Server().Api().DropNext("ShopBuyWithArk");
    BuyFirstBundle();
    ASSERT_TRUE(Loop.RunUntil([&] { return World.Sent("ShopGetContent") == 2; }, 600));
    ASSERT_TRUE(World.Settle());
    // Leaves time for a repeated request to show itself before the count is taken.
    Loop.StepSeconds(2.0);
    EXPECT_EQ(World.Sent("ShopBuyWithArk"), 1u);
    EXPECT_EQ(World.RewardOverlay().RewardsRx().Value(), nullptr);
    EXPECT_EQ(World.Sent("UserFindCurrent"), users + 1);
    const auto errors = World.Errors();
    EXPECT_NE(std::find(errors.begin(), errors.end(), "NewShopBuyPopupManager | Purchase outcome unknown for showcase_rir_bundle"),
              errors.end());
    EXPECT_FALSE(World.Loading.On);
}

TEST_F(NewShopPurchaseFlowTest, AMoneyBundleIsPaidOnTheStandinsCheckout) {
    World.Tap("Body/List/Top/Showcase/NextButton");
    auto bundles = Bundles(World);
    ASSERT_EQ(ShownBundle(World), 1);
    // A path would lead to the first copy, since all have the same name. The second bundle's
    // button is therefore tapped by its position.
    TestInput::Tap(ShopSceneWorld::Centre(*UiTreeQuery::FindByPath(*bundles[1], "BuyButton")));
    Loop.StepFrames(2);
    World.Tap(std::string(POPUP) + "/BuyButton");
    ASSERT_TRUE(World.Confirm(1));
    // The first status request shows that the order exists and that the flow is now waiting for
    // the payment, so the pending panel can be checked before the checkout is passed.
    ASSERT_TRUE(Loop.RunUntil([&] { return World.Sent("PaymentOrderStatus") == 1; }, 600));
    EXPECT_TRUE(World.Shown("PendingPaymentPopup"));
    ASSERT_EQ(World.Pages.Opened.size(), 1u);
    ASSERT_TRUE(World.Server().Checkout().Pass());
    ASSERT_TRUE(Loop.RunUntil([&] { return World.Sent("ShopGetContent") == 2; }, 600));
    EXPECT_EQ(World.Server().Checkout().Orders().at(0).Sku, "showcase_money_bundle");
    ASSERT_NE(World.RewardOverlay().RewardsRx().Value(), nullptr);
    EXPECT_FALSE(World.Shown("PendingPaymentPopup"));
    EXPECT_FALSE(World.Shown(POPUP));
}

// The shop left while a request of the purchase is held: the popup's manager is gone when the answer
// comes, and the cover it opened goes all the same.
TEST(NewShopPurchaseLeaveTest, TheShopLeftWhileAPurchaseRequestIsHeldLeavesNoCover) {
    // With the check held, nothing has been bought when the shop closes; with the purchase held,
    // the check has already passed and the order is on its way.
    for (const char* held : {"ShopCanBuy", "ShopBuyWithArk"}) {
        SCOPED_TRACE(held);
        TestLoop loop;
        ShopSceneWorld world(loop);
        ASSERT_TRUE(world.Open());
        world.Server().Api().DelayFrames(held, 200);
        world.Tap("Body/List/Top/Showcase/ShowcaseContainer/BundleTemplate(Clone)/BuyButton");
        ASSERT_TRUE(world.Shown(POPUP));
        world.Tap(std::string(POPUP) + "/BuyButton");
        ASSERT_TRUE(world.Confirm(1));
        // The shop may be left only once the request is out, or the test would not reach the held
        // state. The later wait of 600 frames outlasts the delay of 200.
        ASSERT_TRUE(loop.RunUntil([&] { return world.Sent(held) == 1; }, 600));
        ASSERT_TRUE(world.Loading.On);
        world.Unload();
        ASSERT_EQ(world.Scene(), nullptr);
        EXPECT_TRUE(loop.RunUntil([&] { return !world.Loading.On; }, 600));
        EXPECT_EQ(world.Loading.Calls.back(), "off");
    }
}

// A fault inside the purchase ends it: the cover and the pending panel go, the failure reaches the log
// of unobserved failures, and what the server received is not sent again.
TEST(NewShopPurchaseFaultTest, AFaultEndsThePurchaseWithTheCoversOffAndNothingSentTwice) {
    // sentOnce is the request that must reach the server a single time, neverSent one that must
    // not be sent at all, and rewarded tells whether rewards had been handed over before the
    // fault.
    struct FaultCase {
        const char* name;
        bool moneyBundle;
        const char* fault;
        const char* sentOnce;
        const char* neverSent;
        bool rewarded;
    };
    const FaultCase cases[] = {
        // The cover's "off" after the Rir purchase's rewards were handed to the overlay.
        {"rir", false, "loading cover fault", "ShopBuyWithArk", "PaymentCreateStripeOrder", true},
        // The checkout page's opener, with the pending panel up and the order created.
        {"money", true, "page opener fault", "PaymentCreateStripeOrder", "PaymentOrderStatus", false},
    };
    for (const FaultCase& fault : cases) {
        SCOPED_TRACE(fault.name);
        TestLoop loop;
        ShopSceneWorld world(loop);
        ASSERT_TRUE(world.Open());
        if (fault.moneyBundle) {
            // Set after the shop is open, so the fault hits the purchase and not the opening.
            world.Pages.Fail = true;
            world.Tap("Body/List/Top/Showcase/NextButton");
            TestInput::Tap(ShopSceneWorld::Centre(*UiTreeQuery::FindByPath(*Bundles(world).at(1), "BuyButton")));
            loop.StepFrames(2);
        } else {
            // Calls are counted from zero: 0 is the "on" and 1 is the "off" that follows the
            // rewards.
            world.Loading.FailAt = 1;
            world.Tap("Body/List/Top/Showcase/ShowcaseContainer/BundleTemplate(Clone)/BuyButton");
        }
        ASSERT_TRUE(world.Shown(POPUP));
        // Taken just before the purchase, so that a reload by the flow would show as one more.
        const size_t contents = world.Sent("ShopGetContent");
        world.Tap(std::string(POPUP) + "/BuyButton");
        ASSERT_TRUE(world.Confirm(1));
        ASSERT_TRUE(loop.RunUntil([&] { return world.Sent(fault.sentOnce) == 1; }, 600));
        ASSERT_TRUE(world.Settle());
        // Three more seconds give a repeat or a late reload the chance to appear.
        loop.StepSeconds(3.0);
        EXPECT_EQ(world.Sent(fault.sentOnce), 1u);
        EXPECT_EQ(world.Sent(fault.neverSent), 0u);
        EXPECT_EQ(world.Sent("ShopCanBuy"), 1u);
        EXPECT_FALSE(world.Loading.On);
        EXPECT_EQ(world.Loading.Calls.back(), "off");
        EXPECT_FALSE(world.Shown("PendingPaymentPopup"));
        // The flow stopped at the fault: no reward it had not shown yet and no reload of its own.
        EXPECT_EQ(world.RewardOverlay().RewardsRx().Value() != nullptr, fault.rewarded);
        EXPECT_EQ(world.Sent("ShopGetContent"), contents);
        const auto errors = world.Errors();
        EXPECT_NE(std::find(errors.begin(), errors.end(), std::string("Unobserved task failure: ") + fault.fault), errors.end());
    }
}

}  // namespace
}  // namespace VMR::Tests::Shop

namespace VMR::Tests::Shop {
namespace {

// Without a product the phone's purchase service receives no SKU and logs it. The flow must still
// run to its end: reload the shop, close the popup and lower the cover, without falling back to a
// Stripe order.
TEST(NewShopPhonePurchaseFlowTest, AMoneyItemWithoutAStoreProductFailsAndTheFlowStillEnds) {
    TestLoop loop;
    // The store never started: no item carries a product.
    ShopSceneWorld world(loop, PlatformKind::Phone);
    ASSERT_TRUE(world.Open());
    EXPECT_FALSE(ContentItem(world, "showcase_money_bundle").Product.has_value());
    world.Resolve<NewShopBuyService>().PreviewItem(ContentItem(world, "showcase_money_bundle"));
    loop.StepFrames(2);
    world.Tap(std::string(POPUP) + "/BuyButton");
    ASSERT_TRUE(world.Confirm(1));
    ASSERT_TRUE(loop.RunUntil([&] { return world.Sent("ShopGetContent") == 2; }, 600));
    EXPECT_EQ(world.Sent("PaymentCreateStripeOrder"), 0u);
    const auto errors = world.Errors();
    EXPECT_NE(std::find(errors.begin(), errors.end(), "NewShopMobilePurchaseService | Given SKU is null or empty!"), errors.end());
    EXPECT_FALSE(world.Shown("PendingPaymentPopup"));
    EXPECT_FALSE(world.Shown(POPUP));
    EXPECT_FALSE(world.Loading.On);
}

}  // namespace
}  // namespace VMR::Tests::Shop
