/*
 * Checks the shop's list of sections: headers, rows of tiles, countdowns, opening at a chosen
 * section and the daily claims. Several tests change the ShopGetContent fixture and hand it to the
 * test server, which has to happen after Ready and before Open, or else be followed by a Refresh.
 * Tiles are found by sku through NewShopSectionsController and their parts by path. Expected
 * countdowns are worked out from world.Clock.Now, which the tests move by hand. Tiles and claim
 * blocks are tapped at screen positions, so the list must be scrolled to them first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "account/ClaimableService.h"
#include "contracts/helpers/StringUtils.h"
#include "net/SystemInfoService.h"
#include "platform/loop/TestLoop.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "shop/ShopSceneWorld.h"
#include "shop/sections/NewShopSectionHeaderWidget.h"
#include "shop/sections/NewShopSectionsController.h"

namespace VMR::Tests::Shop {
namespace {

using namespace Platform;
using Core::Scenes::Main::NewShop::Content::Sections::View::NewShopSectionsController;

constexpr const char* LIST = "Body/List";

Core::Utils::DateTime SectionsAt(const char* iso) {
    Core::Utils::DateTime time{};
    EXPECT_TRUE(Core::Utils::DateTimeFormat::TryParseIso8601(iso, time)) << iso;
    return time;
}

// The stand-in's content document, to be cut or changed by a test before it is answered.
boost::json::value ShopFixture() {
    std::ifstream in(::VMR::Standin::FixturesDir() / "api" / "graphql" / "ShopGetContent.json");
    return boost::json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
}
// These accessors return references into the document, so writing through them changes what
// AnswerShop sends. The document has to outlive them, and a missing key throws.
boost::json::object& ShopContentOf(boost::json::value& document) { return document.at("data").at("shopGetContent").as_object(); }
boost::json::array& SectionsOf(boost::json::value& document) { return ShopContentOf(document).at("sections").as_array(); }
boost::json::object& SectionOf(boost::json::value& document, const char* kind) {
    for (auto& section : SectionsOf(document))
        if (section.at("section") == kind) return section.as_object();
    throw std::runtime_error(std::string("no section ") + kind);
}
// Changes the answers from now on. A shop that is already open keeps its old content until it is
// refreshed.
void AnswerShop(ShopSceneWorld& world, const boost::json::value& document) {
    world.Server().Api().Answer("ShopGetContent", boost::json::serialize(document));
}

GameObject& Tile(ShopSceneWorld& world, const std::string& sku) {
    // The widget is looked up again at each call, because a new content builds new tiles. A sku
    // without a tile throws here.
    auto* tile = world.Resolve<NewShopSectionsController>().GetItemWidget(sku);
    if (!tile) throw std::runtime_error("no tile " + sku);
    return tile->GetGameObject();
}
GameObject& TilePart(ShopSceneWorld& world, const std::string& sku, const std::string& path) {
    auto* part = UiTreeQuery::FindByPath(Tile(world, sku), path);
    if (!part) throw std::runtime_error("no part " + path + " in " + sku);
    return *part;
}
std::string TileText(ShopSceneWorld& world, const std::string& sku, const std::string& path) {
    return TilePart(world, sku, path).GetComponent<Text>()->GetText();
}
// A missing part throws in TilePart, so false means that the part is there but hidden.
bool TileShows(ShopSceneWorld& world, const std::string& sku, const std::string& path) { return TilePart(world, sku, path).ActiveSelf(); }

// The list's shown children by name, the headers by their title.
std::vector<std::string> ListOrder(ShopSceneWorld& world) {
    std::vector<std::string> order;
    for (GameObject* child : world.Children(LIST)) {
        // Both signs are needed: another child might have a part called Title, and only headers
        // are listed by it.
        if (auto* title = UiTreeQuery::FindByPath(*child, "Title"); title && child->Name().starts_with("HeaderTemplate"))
            order.push_back("header " + title->GetComponent<Text>()->GetText());
        else
            order.push_back(child->Name());
    }
    return order;
}

// Uses the clock as it stands at the call, so call it before moving the clock on. An end that has
// passed gives a negative span, which is formatted the same way.
std::string ShortCountdown(ShopSceneWorld& world, Core::Utils::DateTime end) {
    auto& localization = world.Rewards.Cards.Localization;
    return Core::Utils::StringUtils::FormatTimeShortened(std::chrono::duration_cast<std::chrono::milliseconds>(end - world.Clock.Now),
                                                         localization.CurrentCulture(), localization.GetDurationShortenedSuffix());
}
Core::Utils::DateTime DailyReset(ShopSceneWorld& world) {
    return world.App.Resolve<Core::Services::SystemInfo::SystemInfoService>().GetSystemInfos()->DailyMissionReset;
}
// A tap near a tile's lower left corner, clear of its reward tiles.
void TapTile(ShopSceneWorld& world, const std::string& sku) {
    // The tap goes to a point on the screen and not to the object, so the tile must be in view and
    // uncovered.
    const auto corners = dynamic_cast<const RectTransform&>(Tile(world, sku).GetTransform()).GetWorldCorners();
    TestInput::Tap({corners[0].x + 20, corners[0].y + 20});
    world.Loop.StepFrames(2);
}
// Compares the end of a line only, so whatever the log puts in front of the message does not
// matter.
bool Logged(const std::vector<std::string>& lines, const std::string& message) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return line.ends_with(message); });
}

TEST(NewShopSectionsTest, EachSectionButTheShowcaseHasItsHeaderRowsAndBlockInServerOrder) {
    TestLoop loop;
    ShopSceneWorld world(loop);
    ASSERT_TRUE(world.Ready());
    auto document = ShopFixture();
    // The three sections are copied by value, since the array they come from is overwritten just
    // below.
    auto showcase = SectionOf(document, "SHOWCASE");
    auto rir = SectionOf(document, "CURRENCY_ARK");
    auto pack = SectionOf(document, "PERMA_PACK");
    // The showcase is put in the middle to show that it leaves no gap in the list: the pack's
    // header follows directly on the block after the Rir row.
    SectionsOf(document) = boost::json::array{rir, showcase, pack};
    AnswerShop(world, document);
    ASSERT_TRUE(world.Open());
    auto& localization = world.Rewards.Cards.Localization;
    EXPECT_EQ(ListOrder(world), (std::vector<std::string>{"Top", "header " + localization.Get("shop/sub-sections/currency-ark"),
                                                          "RowTemplate(Clone)", "ArksBlock",
                                                          "header " + localization.Get("shop/sub-sections/perma-pack"),
                                                          "RowTemplate(Clone)"}));
    // The stone section was left out of the answer, so its block has to be hidden too.
    EXPECT_FALSE(world.Shown("Body/List/StonesBlock"));
    // Only the series' section has an info button; the icon comes from the library.
    auto& sections = world.Resolve<NewShopSectionsController>();
    auto* rirHeader = sections.GetHeader(DTO::TcgApi::EShopSection::CURRENCY_ARK);
    auto* packHeader = sections.GetHeader(DTO::TcgApi::EShopSection::PERMA_PACK);
    ASSERT_TRUE(rirHeader && packHeader);
    EXPECT_FALSE(UiTreeQuery::FindByPath(rirHeader->GetGameObject(), "InfoButton")->ActiveSelf());
    EXPECT_TRUE(UiTreeQuery::FindByPath(packHeader->GetGameObject(), "InfoButton")->ActiveSelf());
    // The showcase is drawn in the Top part and gets no header, so the lookup gives null.
    EXPECT_EQ(sections.GetHeader(DTO::TcgApi::EShopSection::SHOWCASE), nullptr);
}

TEST(NewShopSectionsTest, ARowOfFourShowsThreeTilesAndNamesTheFourthInTheErrorLog) {
    TestLoop loop;
    ShopSceneWorld world(loop);
    ASSERT_TRUE(world.Ready());
    auto document = ShopFixture();
    auto& row = SectionOf(document, "CURRENCY_ARK").at("items").as_array().at(0).as_array();
    ASSERT_EQ(row.size(), 3u);
    // A copy of the first item under a new sku, so that the two can be told apart in the lookups
    // and in the log.
    auto fourth = row.at(0).as_object();
    fourth["sku"] = "ark_pack_fourth";
    row.push_back(fourth);
    AnswerShop(world, document);
    ASSERT_TRUE(world.Open());
    auto& sections = world.Resolve<NewShopSectionsController>();
    EXPECT_NE(sections.GetItemWidget("ark_daily_deal"), nullptr);
    EXPECT_EQ(sections.GetItemWidget("ark_pack_fourth"), nullptr);
    const auto rows = world.Children(LIST);
    ASSERT_GT(rows.size(), 2u);
    // Child 0 is Top and child 1 the first header, which makes child 2 the first row. It keeps
    // three tiles although four items were sent.
    EXPECT_EQ(world.Children(std::string(LIST) + "/" + rows[2]->Name() + "/Tiles").size(), 3u);
    EXPECT_TRUE(Logged(world.Errors(), "ShopSectionRowWidget can only show 3 items at a time! ark_pack_fourth will be ignored!"));
}

TEST(NewShopSectionsTest, TilesShowTheirPriceCapSoldOutOverlayAndRestockCountdown) {
    TestLoop loop;
    ShopSceneWorld world(loop);
    ASSERT_TRUE(world.Open());
    // Worked out right after opening, while the clock still stands where the tiles read it.
    const std::string restock = world.Rewards.Cards.Localization.Get("shop/restock") + ": " + ShortCountdown(world, DailyReset(world));
    // soldOut and restocks are separate because an item limited to one purchase for good can be
    // sold out without ever coming back. A null capText means that there is no cap to read.
    struct CapCase {
        const char* sku;
        bool cap;
        const char* capText;
        bool soldOut;
        bool restocks;
    };
    const CapCase cases[] = {
        {"ark_daily_deal", true, "<color=#C02380>0/5</color>", true, true},
        {"stone_pack_monthly", true, "<color=#C02380>0/2</color>", true, true},
        {"stone_pack_once", true, "<color=#C02380>0/1</color>", true, false},
        {"limited_rir_offer", true, "2/5", false, false},
        // No limit: no cap, and the overlay as the template has it.
        {"ark_pack_small", false, nullptr, false, false},
    };
    for (const CapCase& c : cases) {
        SCOPED_TRACE(c.sku);
        EXPECT_EQ(TileShows(world, c.sku, "CapContainer"), c.cap);
        if (c.capText) {
            EXPECT_EQ(TileText(world, c.sku, "CapContainer/Cap"), c.capText);
        }
        EXPECT_EQ(TileShows(world, c.sku, "ClaimedContainer"), c.soldOut);
        // The text is read even where the overlay is hidden: an item that does not restock must
        // leave it empty.
        EXPECT_EQ(TileText(world, c.sku, "ClaimedContainer/RefillTimeRemaining"), c.restocks ? restock : "");
    }
    // Every tile: its price and never a footer button.
    for (const auto& section : world.Content()->Content().Value()->Sections) {
        // Showcase items have no tile here, and looking one up would throw.
        if (section.Type == DTO::TcgApi::EShopSection::SHOWCASE) continue;
        for (const auto& row : section.Rows)
            for (const auto& item : row) {
                SCOPED_TRACE(item.Sku);
                EXPECT_EQ(TileText(world, item.Sku, "Padding/PriceTag/Price"), item.Price.LocalizedPrice);
                EXPECT_FALSE(TileShows(world, item.Sku, "Padding/FooterButton"));
            }
    }
}

TEST(NewShopSectionsTest, LimitedOfferCountdownsShowLongEndsShortAndStopOnceThePassedEndIsWritten) {
    TestLoop loop;
    ShopSceneWorld world(loop);
    const auto end = SectionsAt("2027-01-04T00:00:00Z");
    // Forty days lie beyond the thirty that are counted out, so the tile shows "30+" and not the
    // number.
    world.Clock.Now = end - std::chrono::days(40);
    ASSERT_TRUE(world.Open());
    const char* offer = "limited_rir_offer";
    EXPECT_TRUE(TileShows(world, offer, "Padding/TimeContainer"));
    EXPECT_EQ(TileText(world, offer, "Padding/TimeContainer/Time"), "30+ " + world.Rewards.Cards.Localization.Get("common/time/days"));
    // Items of other sections get no end countdown.
    EXPECT_FALSE(TileShows(world, "ark_pack_small", "Padding/TimeContainer"));

    // An end just passed: one text, then nothing, even once the clock is moved back before the end.
    world.Clock.Now = end + std::chrono::seconds(1);
    world.Content()->Refresh();
    ASSERT_TRUE(loop.RunUntil([&] { return world.Sent("ShopGetContent") == 2; }, 600));
    ASSERT_TRUE(world.Settle());
    const std::string written = TileText(world, offer, "Padding/TimeContainer/Time");
    EXPECT_EQ(written, ShortCountdown(world, end));
    // With three hours left again, a countdown still running would write a new text within the
    // three seconds stepped.
    world.Clock.Now = end - std::chrono::hours(3);
    loop.StepSeconds(3.0);
    EXPECT_EQ(TileText(world, offer, "Padding/TimeContainer/Time"), written);
}

TEST(NewShopSectionsTest, ANewContentStopsTheCountdownsOfTheOldOne) {
    TestLoop loop;
    ShopSceneWorld world(loop);
    // The fixture's Rir claim is open and its stone claim used: only the stones block counts down.
    ASSERT_TRUE(world.Open());
    const std::string stones = "Body/List/StonesBlock/Claim/ClaimedContainer/TimeRemaining";
    EXPECT_EQ(world.TextOf(stones), ShortCountdown(world, DailyReset(world)));
    auto document = ShopFixture();
    // An open claim needs no countdown, so after the refresh nothing should write this text any
    // more.
    ShopContentOf(document)["dailyCraftingStoneStaticClaim"].as_object()["canClaim"] = true;
    AnswerShop(world, document);
    world.Content()->Refresh();
    ASSERT_TRUE(loop.RunUntil([&] { return world.Sent("ShopGetContent") == 2; }, 600));
    ASSERT_TRUE(world.Settle());
    const std::string left = world.TextOf(stones);
    // The four minutes make a leftover countdown visible: it would write a shorter time than the
    // one kept in left.
    world.Clock.Now += std::chrono::minutes(4);
    loop.StepSeconds(3.0);
    EXPECT_EQ(world.TextOf(stones), left);
}

// Opened on a section, the list stands there one frame after it is built, and only then shows.
TEST(NewShopSectionsTest, AnAnchorScrollsOneFrameLaterThenShowsTheListAndIsCleared) {
    TestLoop loop;
    ShopSceneWorld world(loop);
    // The anchor is set before the shop opens, because the scene reads it when the list is built.
    world.Entry.OpenShop(DTO::TcgApi::EShopSection::CURRENCY_STONE);
    ASSERT_TRUE(world.Open());
    auto& sections = world.Resolve<NewShopSectionsController>();
    auto* header = sections.GetHeader(DTO::TcgApi::EShopSection::CURRENCY_STONE);
    ASSERT_NE(header, nullptr);
    const auto& rect = dynamic_cast<const RectTransform&>(header->GetTransform());
    const auto& list = dynamic_cast<const RectTransform&>(world.Get(LIST).GetTransform());
    // The list moves up by the header's depth, less two header heights. A header at y = -900 and
    // 60 high gives -(-900 + 120) = 780, so it stands a little below the upper edge.
    EXPECT_FLOAT_EQ(list.AnchoredPosition().y, -(rect.AnchoredPosition().y + 2 * rect.SizeDelta().y));
    EXPECT_GT(list.AnchoredPosition().y, 0);
    EXPECT_FLOAT_EQ(world.Get("Body").GetComponent<CanvasGroup>()->Alpha(), 1);
    EXPECT_FALSE(world.Entry.Anchor().has_value());
}

TEST(NewShopSectionsTest, TheAnchorWaitsAFrameBeforeScrolling) {
    TestLoop loop;
    ShopSceneWorld world(loop);
    world.Entry.OpenShop(DTO::TcgApi::EShopSection::CURRENCY_STONE);
    ASSERT_TRUE(world.Ready());
    // The shop is opened step by step here, because Open runs on past the frame this test has to
    // see. The user and the system infos are loaded before the scene is.
    world.Rewards.Net->SetAccessToken("standin-token");
    auto refresh = world.Users().RefreshAsync({});
    ASSERT_TRUE(loop.RunUntil([&] { return refresh.IsCompleted(); }, 600));
    auto& infos = world.App.Resolve<Core::Services::SystemInfo::SystemInfoService>();
    ASSERT_TRUE(loop.RunUntil([&] { return infos.IsReady(); }, 600));
    auto load = world.Scenes().LoadSceneAsync(std::string(Core::Scenes::Main::NewShop::NewShopScene::NAME));
    ASSERT_TRUE(loop.RunUntil([&] { return load.IsCompleted(); }, 20));
    // Stops in the very frame in which the content arrives. Any further step would already scroll
    // the list.
    ASSERT_TRUE(loop.RunUntil([&] { return world.Content() && world.Content()->Content().Value() != nullptr; }, 1200));
    // The frame that built the list: still transparent, unscrolled, the anchor kept.
    const auto& list = dynamic_cast<const RectTransform&>(world.Get(LIST).GetTransform());
    EXPECT_FLOAT_EQ(world.Get("Body").GetComponent<CanvasGroup>()->Alpha(), 0);
    EXPECT_FLOAT_EQ(list.AnchoredPosition().y, 0);
    EXPECT_TRUE(world.Entry.Anchor().has_value());
    // Exactly one frame brings all three changes: the list scrolls, becomes visible and drops the
    // anchor.
    loop.Step();
    EXPECT_GT(list.AnchoredPosition().y, 0);
    EXPECT_FLOAT_EQ(world.Get("Body").GetComponent<CanvasGroup>()->Alpha(), 1);
    EXPECT_FALSE(world.Entry.Anchor().has_value());
}

TEST(NewShopSectionsTest, AShowcaseAnchorLeavesTheListAtItsTopUntilTheShopCloses) {
    TestLoop loop;
    ShopSceneWorld world(loop);
    // The showcase has no header to scroll to, so nothing uses up the anchor; it stays until
    // unloading clears it.
    world.Entry.OpenShop(DTO::TcgApi::EShopSection::SHOWCASE);
    ASSERT_TRUE(world.Open());
    const auto& list = dynamic_cast<const RectTransform&>(world.Get(LIST).GetTransform());
    EXPECT_FLOAT_EQ(list.AnchoredPosition().y, 0);
    EXPECT_FLOAT_EQ(world.Get("Body").GetComponent<CanvasGroup>()->Alpha(), 1);
    EXPECT_TRUE(world.Entry.Anchor().has_value());
    world.Unload();
    EXPECT_FALSE(world.Entry.Anchor().has_value());
}

TEST(NewShopSectionsTest, ATappedTileOpensItsBuyPopupAndASoldOutOneDoesNot) {
    TestLoop loop;
    ShopSceneWorld world(loop);
    // The anchor brings the tiles into view for TapTile.
    world.Entry.OpenShop(DTO::TcgApi::EShopSection::CURRENCY_ARK);
    ASSERT_TRUE(world.Open());
    // The sold out tile goes first: after the other one, an open popup would say nothing about
    // this tap.
    TapTile(world, "ark_daily_deal");
    EXPECT_FALSE(world.Shown("BuyPopup/BuyPanel"));
    TapTile(world, "stones_for_rir");
    ASSERT_TRUE(world.Shown("BuyPopup/BuyPanel"));
    EXPECT_EQ(world.TextOf("BuyPopup/BuyPanel/Title"), world.Rewards.Cards.Localization.Get("entity/shop/item/stones_for_rir/name"));
}

class NewShopClaimsTest : public ::testing::Test {
protected:
    // Writes both claims and the Rir amount into the fixture, then opens the shop with it. It
    // gives false when the world does not get ready or the shop does not open, so callers must
    // assert on it.
    bool Open(bool arks, bool stones, int arkAmount = 20) {
        if (!World.Ready()) return false;
        auto document = ShopFixture();
        auto& content = ShopContentOf(document);
        content["dailyGoldClaim"].as_object()["canClaim"] = arks;
        // The amount lies deep in the document: the first possible currency of the claim's first
        // reward.
        content["dailyGoldClaim"].at("rewards").as_array()[0].at("payload").at("potentialCurrencies").as_array()[0].as_object()["amount"] = arkAmount;
        content["dailyCraftingStoneStaticClaim"].as_object()["canClaim"] = stones;
        AnswerShop(World, document);
        return World.Open();
    }
    // All three signs must agree: the claim button shown, the claimed overlay hidden and the block
    // open to taps. False therefore does not tell which one failed, and a test that needs to know
    // checks the overlay itself.
    bool Claimable(const std::string& block) {
        return World.Shown(block + "/Claim/ClaimFooterButton") && !World.Shown(block + "/Claim/ClaimedContainer") &&
               World.Get(block + "/Claim").GetComponent<Button>()->IsInteractable();
    }
    Core::Services::Claimable::ClaimableService& Flags() { return World.App.Resolve<Core::Services::Claimable::ClaimableService>(); }
    // Declared before World, which keeps a reference to it from its construction on.
    TestLoop Loop;
    ShopSceneWorld World{Loop};
};

TEST_F(NewShopClaimsTest, AUsedClaimShowsItsAmountTheTimeToTheResetAndClearsItsFlag) {
    // A reset two hours away, as the server would tell it in the morning.
    World.Server().SetDailyResetMinutes(125.0);
    ASSERT_TRUE(Open(false, true, 500));
    EXPECT_FALSE(Claimable("Body/List/ArksBlock"));
    EXPECT_TRUE(World.Shown("Body/List/ArksBlock/Claim/ClaimedContainer"));
    EXPECT_EQ(World.TextOf("Body/List/ArksBlock/Claim/Quantity"), "500");
    EXPECT_EQ(World.TextOf("Body/List/ArksBlock/Claim/ClaimedContainer/TimeRemaining"), ShortCountdown(World, DailyReset(World)));
    EXPECT_GT(DailyReset(World) - World.Clock.Now, std::chrono::minutes(120));
    // The flags follow the two claims separately: the used Rir claim is cleared while the stone
    // claim stays set.
    EXPECT_FALSE(Flags().CanClaimDailyArk().Value());
    EXPECT_TRUE(Flags().CanClaimDailyStone().Value());
    EXPECT_TRUE(Claimable("Body/List/StonesBlock"));
    // The Rir header counts to the daily reset as well.
    EXPECT_FALSE(World.TextOf("Body/List/HeaderTemplate(Clone)/TimeRemaining").empty());
}

TEST_F(NewShopClaimsTest, ASuccessfulClaimTurnsItsBlockClaimedAtOnceReloadsAndShowsTheRewards) {
    ASSERT_TRUE(Open(true, false));
    // The claim is tapped by position, so the list is scrolled until the block is on the screen.
    World.Resolve<NewShopSectionsController>().SetScrollRectVerticalPos(1000);
    Loop.StepFrames(2);
    ASSERT_TRUE(Claimable("Body/List/ArksBlock"));
    // Set after opening, so it holds the reload only. These 30 frames are the gap in which the
    // block must already look claimed.
    World.Server().Api().DelayFrames("ShopGetContent", 30);
    TestInput::Tap(ShopSceneWorld::Centre(World.Get("Body/List/ArksBlock/Claim")));
    // Both counts are awaited: the claim has been answered and the reload is out, but its answer
    // is still held.
    ASSERT_TRUE(Loop.RunUntil([&] { return World.Sent("ShopClaimDailyGoldRewards") == 1 && World.Sent("ShopGetContent") == 2; }, 600));
    // Claimed before the reload has answered.
    EXPECT_FALSE(Claimable("Body/List/ArksBlock"));
    ASSERT_TRUE(World.Settle());
    ASSERT_NE(World.RewardOverlay().RewardsRx().Value(), nullptr);
    EXPECT_EQ(World.RewardOverlay().RewardsRx().Value()->size(), 1u);
    // Claiming in one block must not send the other block's request.
    EXPECT_EQ(World.Sent("ShopClaimDailyCraftingStoneStaticRewards"), 0u);
    EXPECT_EQ(World.Loading.Calls, (std::vector<std::string>{"on", "off"}));
}

TEST_F(NewShopClaimsTest, AFailedClaimShowsItsFixedTextAndLeavesTheBlockClaimable) {
    ASSERT_TRUE(Open(false, true));
    // The server's error code must not reach the player: the popup checked below carries its own
    // fixed sentence.
    World.Server().Api().AnswerErrors("ShopClaimDailyCraftingStoneStaticRewards", {"SHOP_CLAIM_ALREADY_DONE"});
    World.Resolve<NewShopSectionsController>().SetScrollRectVerticalPos(1600);
    Loop.StepFrames(2);
    ASSERT_TRUE(Claimable("Body/List/StonesBlock"));
    TestInput::Tap(ShopSceneWorld::Centre(World.Get("Body/List/StonesBlock/Claim")));
    ASSERT_TRUE(Loop.RunUntil([&] { return World.Sent("ShopClaimDailyCraftingStoneStaticRewards") == 1; }, 600));
    ASSERT_TRUE(World.Settle());
    ASSERT_FALSE(World.Popups.empty());
    EXPECT_EQ(World.Popups.back()->Message, "Failed to claim daily static stones!");
    EXPECT_EQ(World.Popups.back()->Title, "");
    ASSERT_TRUE(World.Popups.back()->Buttons.has_value());
    ASSERT_EQ(World.Popups.back()->Buttons->size(), 1u);
    EXPECT_EQ(World.Popups.back()->Buttons->at(0).Name, "Ok");
    EXPECT_TRUE(Claimable("Body/List/StonesBlock"));
    // Still the single request from opening: a failed claim does not reload the shop, and the
    // block stays open for another try.
    EXPECT_EQ(World.Sent("ShopGetContent"), 1u);
    EXPECT_FALSE(World.Loading.On);
}

}  // namespace
}  // namespace VMR::Tests::Shop
