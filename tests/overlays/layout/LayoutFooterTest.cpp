/*
 * Taps the tabs and the quit button of the layout scene and publishes footer models, then reads
 * the outcome from the scene tree, the navigation service and the journal. Most tests begin with
 * Settle, which brings one tab to rest and empties the journal, so that later comparisons with the
 * journal cover just the clicks under test. A tap travels from the bar to the layout service's
 * footer model, to navigation or to the shop, and the recording doubles note sounds and shop calls
 * in the order they come. Since slides and scene changes take time, the tests step the loop before
 * they look.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "LayoutWorld.h"
#include "overlays/layout/footer/LayoutTabFooterWidget.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/navigation/NavigationService.h"

using namespace VMR;
using namespace VMR::Platform;
using Core::Scenes::Context::Layout::LayoutTabFooterWidget;
using Core::Services::Layout::LayoutFooterModel;
using Core::Services::Layout::LayoutFooterTab;
using Strings = std::vector<std::string>;

namespace {

class LayoutFooterTest : public Tests::Overlays::LayoutWorld {
protected:
    void SetUp() override {
        StartLayout();
        JournalClicks();
    }

    // An empty optional publishes the quit-only footer, which is still a model. Hiding both bars
    // takes ShowFooter(nullptr) instead.
    void Publish(std::optional<LayoutFooterTab> tab) { Layout().ShowFooter(std::make_shared<const LayoutFooterModel>(tab)); }
    // Publishes the tab and waits for the navigation it starts, and the bar's slide, to end.
    void Settle(std::optional<LayoutFooterTab> tab) {
        Publish(tab);
        // Gives a navigation that begins a little after the publish time to start. Polling IsBusy
        // at once could find it idle and end the wait too early.
        Loop.StepSeconds(0.3);
        ASSERT_TRUE(Loop.RunUntil([&] { return !Nav().IsBusy(); }, 600));
        Loop.StepSeconds(0.3);
        // Drops whatever the setup itself caused, because the tests compare the whole journal for
        // equality.
        Journal.Calls.clear();
    }
    Core::Services::Navigation::NavigationService& Nav() { return World.Nav(); }
    LayoutTabFooterWidget& Tab(const std::string& name) { return Part<LayoutTabFooterWidget>("TabFooter/Body/" + name); }
    bool Dot(const std::string& name) { return Bar("TabFooter/Body/" + name + "/Notif").ActiveSelf(); }
    bool TabBarShown() { return Bar("TabFooter/Body").ActiveSelf(); }
    bool QuitShown() { return Bar("QuitFooter/Body").ActiveSelf(); }
    // The step after the tap lets the loop act on it, so callers can check IsBusy or the footer
    // model straight away.
    void Click(const std::string& tab) {
        TapBar("TabFooter/Body/" + tab);
        Loop.Step();
    }
};

TEST_F(LayoutFooterTest, ATabClickReplacesTheMainSceneOnlyWhileNavigationIsIdle) {
    Settle(LayoutFooterTab::Arena);
    EXPECT_EQ(Nav().CurrentSceneName(), "DashboardV2Scene");
    EXPECT_TRUE(TabBarShown());
    EXPECT_TRUE(Tab("Arena").IsSelected());

    Click("Collection");
    EXPECT_TRUE(Nav().IsBusy());
    ASSERT_TRUE(Loop.RunUntil([&] { return !Nav().IsBusy(); }, 600));
    EXPECT_EQ(Nav().CurrentSceneName(), "NewCollectionRootScene");
    // The footer sound stands alone: a tab raises no layout click, which JournalClicks would have
    // added as a "click" entry.
    EXPECT_EQ(Journal.Calls, Strings{"sound sfx-ui-footer"});

    // While a change runs, a click selects its tab and goes nowhere.
    Loop.StepSeconds(0.5);
    // "Second" belongs to no tab, so the scene name at the end tells whether the Inventory click
    // was followed. It is read after navigation has gone idle and another half second has passed,
    // so a click merely put off would show up too.
    Nav().Replace("Second");
    Loop.Step();
    ASSERT_TRUE(Nav().IsBusy());
    Click("Inventory");
    EXPECT_EQ(Layout().Footer().Value()->Tab, LayoutFooterTab::Inventory);
    ASSERT_TRUE(Loop.RunUntil([&] { return !Nav().IsBusy(); }, 600));
    Loop.StepSeconds(0.5);
    EXPECT_EQ(Nav().CurrentSceneName(), "Second");
    EXPECT_TRUE(Tab("Inventory").IsSelected());
    EXPECT_FALSE(Tab("Collection").IsSelected());
}

TEST_F(LayoutFooterTest, AdventureSelectsItselfAndShopOpensTheShopWithoutAReplace) {
    Settle(LayoutFooterTab::Arena);
    Click("Adventure");
    // Adventure changes the selection but starts no navigation, so the dashboard opened by Arena
    // stays the current scene.
    EXPECT_FALSE(Nav().IsBusy());
    Loop.StepSeconds(0.5);
    EXPECT_EQ(Nav().CurrentSceneName(), "DashboardV2Scene");
    EXPECT_TRUE(Tab("Adventure").IsSelected());
    EXPECT_FALSE(Tab("Arena").IsSelected());
    EXPECT_EQ(Journal.Calls, Strings{"sound sfx-ui-footer"});

    Journal.Calls.clear();
    Click("Shop");
    EXPECT_FALSE(Nav().IsBusy());
    // The comparison is ordered: the shop is opened before the footer sound is requested.
    EXPECT_EQ(Journal.Calls, (Strings{"shop", "sound sfx-ui-footer"}));
}

TEST_F(LayoutFooterTest, TheSelectedTabClickedAgainPlaysTheFooterSoundAndNothingElse) {
    Settle(LayoutFooterTab::Arena);
    int published = 0;
    // Subscribing delivers the current footer at once. Skip(1) drops that value, so the counter
    // sees only what is published afterwards.
    auto footers = Layout().Footer().AsObservable().Skip(1).Subscribe([&](const auto&) { ++published; });
    Click("Arena");
    Loop.StepSeconds(0.5);
    EXPECT_EQ(Journal.Calls, Strings{"sound sfx-ui-footer"});
    EXPECT_EQ(published, 0);
    EXPECT_FALSE(Nav().IsBusy());
    EXPECT_EQ(Nav().CurrentSceneName(), "DashboardV2Scene");
    EXPECT_TRUE(Tab("Arena").IsSelected());
    // Ends the subscription while the counter it holds by reference still exists.
    footers.Dispose();
}

TEST_F(LayoutFooterTest, TheSelectorGlidesToTheSelectedTabAndSettlesBehindItsContent) {
    Settle(LayoutFooterTab::Collection);
    // The selector is looked up once and kept by reference, because it changes parent during the
    // glide and this path then no longer leads to it.
    RectTransform& selector = Rect("TabFooter/Body/Collection/Selector");
    EXPECT_EQ(selector.GetSiblingIndex(), 0);
    const float startX = selector.GetWorldCorners()[0].x;

    Publish(LayoutFooterTab::Adventure);
    // The glide is caught part way at 0.1 s; with the 0.3 s further down, 0.4 s in total, it has
    // to be over.
    Loop.StepSeconds(0.1);
    // On its way, under the bar body, between the two tabs.
    EXPECT_EQ(selector.Parent(), &Bar("TabFooter/Body").GetTransform());
    EXPECT_EQ(selector.GetSiblingIndex(), 1);
    // Corner 0 is the lower left one, so the x values compare left edges. World positions are used
    // because the selector's parent differs before, during and after the glide.
    const float midX = selector.GetWorldCorners()[0].x;
    const float targetX = Rect("TabFooter/Body/Adventure").GetWorldCorners()[0].x;
    EXPECT_GT(midX, startX);
    EXPECT_LT(midX, targetX);

    Loop.StepSeconds(0.3);
    EXPECT_EQ(selector.Parent(), &Bar("TabFooter/Body/Adventure").GetTransform());
    EXPECT_EQ(selector.GetSiblingIndex(), 0);
    EXPECT_NEAR(selector.GetWorldCorners()[0].x, targetX, 0.01f);
    EXPECT_FLOAT_EQ(selector.AnchoredPosition().x, 100.0f);

    // The selected tab's icons rise and its caption shows; the others fade back.
    const auto& icons = Rect("TabFooter/Body/Adventure/Icons");
    EXPECT_FLOAT_EQ(icons.AnchoredPosition().y, LayoutTabFooterWidget::POSITION_SELECTED);
    EXPECT_FLOAT_EQ(icons.SizeDelta().y, LayoutTabFooterWidget::HEIGHT_SELECTED);
    EXPECT_FLOAT_EQ(Part<Text>("TabFooter/Body/Adventure/Label").GetColor().a, 1.0f);
    EXPECT_FLOAT_EQ(Part<Image>("TabFooter/Body/Collection/Icons/Default").GetColor().a, 1.0f);
    EXPECT_FLOAT_EQ(Part<Image>("TabFooter/Body/Collection/Icons/Selected").GetColor().a, 0.0f);
    EXPECT_FLOAT_EQ(Rect("TabFooter/Body/Collection/Icons").AnchoredPosition().y, LayoutTabFooterWidget::POSITION_DEFAULT);
}

// An unselected tab shows its name over its icon, both wholly on the bar: the bar's bottom is the screen's.
TEST_F(LayoutFooterTest, AnUnselectedTabsIconLiesOnTheBarUnderItsName) {
    Settle(LayoutFooterTab::Arena);
    const auto body = Rect("TabFooter/Body").GetWorldCorners();
    // Arena is left out because it is the selected tab, whose icons are raised and would not fit
    // these limits.
    for (const std::string tab : {"Collection", "Inventory", "Adventure", "Shop"}) {
        SCOPED_TRACE(tab);
        const auto icon = Rect("TabFooter/Body/" + tab + "/Icons/Default").GetWorldCorners();
        const auto caption = Rect("TabFooter/Body/" + tab + "/Caption").GetWorldCorners();
        EXPECT_GE(icon[0].y, body[0].y);
        // Clear of the screen's bottom edge, which the bar's lies on, by a margin.
        EXPECT_GE(icon[0].y - body[0].y, 0.1f * (icon[1].y - icon[0].y));
        EXPECT_LE(icon[1].y, body[1].y);
        // The name's box starts above the icon's top.
        EXPECT_LE(icon[1].y, caption[0].y);
    }
}

TEST_F(LayoutFooterTest, QuitOnlyShowsTheQuitFooterAndAQuitClickIsHeardBeforeItIsRaised) {
    Settle(LayoutFooterTab::Arena);
    Publish(std::nullopt);
    Loop.StepSeconds(0.3);
    EXPECT_TRUE(QuitShown());
    EXPECT_FALSE(TabBarShown());
    EXPECT_FALSE(Nav().IsBusy());

    TapBar("QuitFooter/Body/QuitButton");
    EXPECT_EQ(Journal.Calls, (Strings{"sound sfx-ui-click", "click Quit"}));

    // No model at all hides the quit bar as well, unlike the model without a tab published above.
    Layout().ShowFooter(nullptr);
    Loop.StepSeconds(0.3);
    EXPECT_FALSE(QuitShown());
    EXPECT_FALSE(TabBarShown());
}

TEST_F(LayoutFooterTest, TheShopDotShowsWhileEitherDailyClaimIsOpenAndTheArenaDotFollowsTheIncubator) {
    struct Step {
        bool Ark;
        bool Stone;
        bool ShopDot;
    };
    // One flag changes from step to step, so the dot has to follow both claims separately. Going
    // from {true, true} to {false, true} closes one claim and must keep the dot lit.
    const std::vector<Step> steps = {
        {false, false, false}, {true, false, true}, {true, true, true}, {false, true, true}, {false, false, false},
    };
    for (const Step& step : steps) {
        Claims().SetCanClaimDailyArk(step.Ark);
        Claims().SetCanClaimDailyStone(step.Stone);
        EXPECT_EQ(Dot("Shop"), step.ShopDot) << "ark " << step.Ark << ", stone " << step.Stone;
        // The shop claims must not leak into the Arena dot; the checks after the loop test the
        // same separation the other way round.
        EXPECT_FALSE(Dot("Arena"));
    }
    Claims().SetCanClaimIncubator(true);
    EXPECT_TRUE(Dot("Arena"));
    EXPECT_FALSE(Dot("Shop"));
    Claims().SetCanClaimIncubator(false);
    EXPECT_FALSE(Dot("Arena"));
}

}  // namespace
