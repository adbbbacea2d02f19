/*
 * Plays the home screen's promo popup in a real scene: a pack is put into the promo service, the
 * screen is opened, and the popup's widgets, panel and visibility are read back. The pack has to
 * be in place before Open, because the popup is filled as the screen comes up. Showing it uses the
 * pack up, while a pack without rewards stays held. Leave followed by a second Open builds a new
 * popup on the same services, which is how the once-only rule is checked.
 */
#include <gtest/gtest.h>

#include "cards/rewards/NewRewardWidget.h"
#include "contracts/ContractJson.h"
#include "dashboard/DashboardWorld.h"
#include "dashboard/PromoPopupUIController.h"

namespace VMR::Tests::DashboardTesting {
namespace DashboardPromoTest {

class DashboardPromoTest : public DashboardWorld {
protected:
    // A pack of the shop's catalogue with these rewards, as the announcement would hold it.
    void Announce(const std::string& rewards) {
        Core::Services::Catalogs::Models::CatalogShopItem item;
        item.Sku = "promo_pack";
        // With an empty string the item keeps its default Rewards, which stands for a pack that
        // has nothing to show.
        if (!rewards.empty()) {
            std::vector<DTO::TcgApi::FPotentialReward> read;
            DTO::ContractJson::Read(rewards, read);
            // A failed ASSERT returns from this helper alone, before the pack is set; the calling
            // test goes on with the failure recorded.
            ASSERT_FALSE(read.empty());
            item.Rewards = std::move(read);
        }
        Promo.PromoPack = item;
    }
    // Reduces the live widgets to their kinds in display order. Entries whose object is gone are
    // skipped, and a name without "Separator" in it counts as a tile.
    std::vector<std::string> Sequence() {
        std::vector<std::string> names;
        for (const auto& widget : Popup().Widgets())
            if (auto* live = widget.Get()) names.push_back(live->Name().find("Separator") != std::string::npos ? "separator" : "tile");
        return names;
    }
    // Looked up anew on each call, since the popup belongs to the scene and a reference would not
    // survive Leave. The home screen must be open.
    Core::Scenes::Main::Dashboard::UI::PromoPopupUIController& Popup() {
        return *Get("PromoPopup").GetComponent<Core::Scenes::Main::Dashboard::UI::PromoPopupUIController>();
    }
    // One reward of a single, certain card: both the card and its FIRE element have odds of 100,
    // so nothing is left to chance in what the tile shows.
    static std::string Card(const char* ian) {
        return std::string(R"({"type":"SPECIFIC_CARDS","count":1,"payload":{"potentialSpecificCardOdds":{"cardOdds":[{"ian":")") + ian +
               R"(","odds":100,"elementOdds":[{"element":"FIRE","odds":100}]}]}}})";
    }
};

TEST_F(DashboardPromoTest, PackShowsTilesBetweenSeparatorsAndIsShownOnce) {
    Announce("[" + MissionServicesTesting::CurrencyReward("ARK", 50) + "," + MissionServicesTesting::CurrencyReward("VUDORU", 20) + "," +
             MissionServicesTesting::CurrencyReward("ARK", 5) + "]");
    ASSERT_TRUE(Open());
    ASSERT_TRUE(Loop.RunUntil([&] { return Visible("PromoPopup"); }, 120));
    // Separators stand between tiles and not at the ends, so three rewards give 3 + 2 = 5 widgets.
    // The two ARK rewards are not merged into one tile.
    EXPECT_EQ(Sequence(), (std::vector<std::string>{"tile", "separator", "tile", "separator", "tile"}));
    EXPECT_FALSE(Visible("PromoPopup/Panel/Card/CardDisplayer")) << "no card among the rewards";
    EXPECT_FALSE(Promo.PromoPack.has_value());
    Tap("PromoPopup/Panel/CloseButton");
    EXPECT_FALSE(Visible("PromoPopup"));
    ASSERT_TRUE(Leave());
    ASSERT_TRUE(Open());
    // An absence cannot be waited for, so the test gives the popup 30 frames in which it could
    // have appeared.
    Loop.StepFrames(30);
    EXPECT_FALSE(Visible("PromoPopup")) << "shown once";
}

TEST_F(DashboardPromoTest, PackWithoutRewardsShowsNothingAndStaysHeld) {
    Announce("");
    ASSERT_TRUE(Open());
    Loop.StepFrames(30);
    EXPECT_FALSE(Visible("PromoPopup"));
    EXPECT_TRUE(Promo.PromoPack.has_value());
}

TEST_F(DashboardPromoTest, FirstCardIsShownWholeAndEveryCardTileTakesItsName) {
    Announce("[" + MissionServicesTesting::CurrencyReward("ARK", 50) + "," + Card("1020110001001") + "," +
             Card("1020110001001") + "]");
    ASSERT_TRUE(Open());
    ASSERT_TRUE(Loop.RunUntil([&] { return Visible("PromoPopup"); }, 300));
    // The whole card is painted before the tiles paint their own: the first card, its skeleton first.
    ASSERT_FALSE(Rewards.Painter.Paints.empty());
    // Only the first 13 characters are compared, the length of the ian given to Card, so a longer
    // painted Ian still matches.
    EXPECT_EQ(Rewards.Painter.Paints[0].Ian.substr(0, 13), "1020110001001");
    EXPECT_TRUE(Rewards.Painter.Paints[0].SkeletonFirst);
    // Compared with an optional holding false, so an unset value would fail: the painter has to be
    // told explicitly not to use greyscale.
    EXPECT_EQ(Rewards.Painter.Paints[0].Greyscale, std::optional<bool>(false));
    EXPECT_TRUE(Visible("PromoPopup/Panel/Card/CardDisplayer"));
    std::vector<std::string> titles;
    for (const auto& widget : Popup().Widgets()) {
        auto* live = widget.Get();
        if (!live) continue;
        // Separators carry no NewRewardWidget and drop out here, which leaves three titles for the
        // five widgets.
        if (auto* tile = live->GetComponent<Core::Scenes::Transition::NewReward::UI::NewRewardWidget>()) {
            auto* title = tile->GetParts().Title.Get();
            // A title that is missing or switched off reads as empty, so text left on a hidden
            // label is not taken for a shown name.
            titles.push_back(title && title->GetGameObject().ActiveSelf() ? title->GetText() : "");
        }
    }
    ASSERT_EQ(titles.size(), 3u);
    EXPECT_EQ(titles[0], "") << "a currency keeps its tile untitled";
    EXPECT_FALSE(titles[1].empty()) << "a card tile takes its card's name";
    // Both card rewards use the same ian, so their names must be equal even though only the first
    // is shown whole.
    EXPECT_EQ(titles[2], titles[1]);
}

// The panel is made the first time the popup is filled: a home screen without a pack has none, and a
// popup filled, closed and shown again keeps the one it made.
TEST_F(DashboardPromoTest, PanelIsMadeWhenThePopupIsFirstFilledAndOnce) {
    ASSERT_TRUE(Open());
    Loop.StepFrames(10);
    ASSERT_NE(Find("PromoPopup"), nullptr);
    EXPECT_EQ(Find("PromoPopup/Panel"), nullptr) << "no pack, no panel";
    EXPECT_FALSE(Popup().IsMade());
    ASSERT_TRUE(Leave());

    Announce("[" + MissionServicesTesting::CurrencyReward("ARK", 50) + "]");
    ASSERT_TRUE(Open());
    ASSERT_TRUE(Loop.RunUntil([&] { return Visible("PromoPopup"); }, 120));
    // Kept to compare by address further down. It stays meaningful because the scene is not left
    // in between.
    Platform::GameObject* panel = Find("PromoPopup/Panel");
    ASSERT_NE(panel, nullptr);
    // The title's key is built around the pack's Sku, here promo_pack.
    EXPECT_EQ(TextOf("PromoPopup/Panel/Title"), Rewards.Cards.Localization.Get("entity/shop/item/promo_pack/name"))
        << "filled before it was shown";
    EXPECT_FALSE(Find("PromoPopup/Panel/RewardTemplate")->ActiveSelf()) << "the templates stay hidden";
    // The shade closes it as the close button does.
    Tap("PromoPopup");
    EXPECT_FALSE(Visible("PromoPopup"));
    // Shown again without a new announcement, so what appears must come from the earlier fill.
    Popup().Show(true);
    Loop.Step();
    EXPECT_TRUE(Visible("PromoPopup/Panel/Title"));
    EXPECT_EQ(Find("PromoPopup/Panel"), panel);
    // A single child rules out a second panel beside the one found by path.
    EXPECT_EQ(Get("PromoPopup").GetTransform().ChildCount(), 1);
    Tap("PromoPopup/Panel/CloseButton");
    EXPECT_FALSE(Visible("PromoPopup"));
}

// Made by a look at its parts in the frame the home screen is left, or never made: either goes with the
// scene.
TEST_F(DashboardPromoTest, SceneLeftBeforeOrJustAfterThePanelIsMade) {
    for (const bool look : {false, true}) {
        SCOPED_TRACE(look ? "made as it leaves" : "never made");
        ASSERT_TRUE(Open());
        // GetParts makes the panel when there is none yet, and no frame is stepped between that
        // and Leave.
        if (look) ASSERT_NE(Popup().GetParts().CloseButton.Get(), nullptr);
        ASSERT_TRUE(Leave());
        EXPECT_EQ(Scene(), nullptr);
    }
}

}  // namespace DashboardPromoTest
}  // namespace VMR::Tests::DashboardTesting
