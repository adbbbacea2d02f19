/*
 * Checks where the footer's tab selector goes when the selected tab has no widget and when a
 * selection arrives during a move. The fixture builds a bar with two tabs, gives the widgets and
 * the selector to the controller and steps the loop once. Each test then calls Select, advances
 * simulated time and reads the selector's parent, its x and the widgets' selected state. A moving
 * selector hangs from the body; one that has arrived hangs from its tab.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "overlays/layout/footer/LayoutTabFooterController.h"
#include "overlays/layout/footer/LayoutTabFooterWidget.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFixture.h"

using namespace VMR::Platform;
using namespace VMR::Platform::UiTesting;
using VMR::Core::Scenes::Context::Layout::LayoutTabFooterController;
using VMR::Core::Scenes::Context::Layout::LayoutTabFooterWidget;
using VMR::Core::Scenes::Context::Layout::TabBinding;
using VMR::Core::Services::Layout::LayoutFooterTab;

namespace {

// A bar with only two of the tabs, 200 apart, and its selector parked between them.
class TabSelectorTest : public UiFixture {
protected:
    TabSelectorTest() {
        body = &Box("Body", {0, 0}, {600, 150});
        selector = &Box("Selector", {0, 0}, {200, 150}, body);
        // The selector and the tabs share left-middle anchors, so their x values count from the
        // same edge: 300 lies midway between the tabs at 100 and 500.
        selector->SetAnchors({0, 0.5f}, {0, 0.5f});
        selector->SetAnchoredPosition({300, 0});
        std::vector<TabBinding> bindings;
        for (const auto& [tab, x] : {std::pair{LayoutFooterTab::Collection, 100.0f}, std::pair{LayoutFooterTab::Shop, 500.0f}}) {
            RectTransform& rect = Box(std::string(VMR::Core::Utils::Json::EnumToName(tab)), {x, 0}, {200, 150}, body);
            rect.SetAnchors({0, 0.5f}, {0, 0.5f});
            rect.SetAnchoredPosition({x, 0});
            RectTransform& icons = Box("Icons", {0, LayoutTabFooterWidget::POSITION_DEFAULT}, {120, 150}, &rect);
            Image& plain = *Box("Default", {0, 0}, {80, 80}, &icons).GetComponent<Image>();
            Image& chosen = *Box("Selected", {0, 0}, {80, 80}, &icons).GetComponent<Image>();
            RectTransform& dot = Box("Notif", {0, 0}, {20, 20}, &rect);
            Text& label = RectTransform::Create("Label", rect).GetGameObject().AddComponent<Text>();
            auto& widget = rect.GetGameObject().AddComponent<LayoutTabFooterWidget>();
            widget.SetParts(plain, chosen, icons, dot.GetGameObject(), label, rect.GetGameObject().AddComponent<Button>());
            // Filled in the same order as the bindings, so index 0 is Collection and index 1 is
            // Shop in the tests below.
            widgets.push_back(&widget);
            bindings.push_back({tab, widget});
        }
        bar = &canvasRect->GetGameObject().AddComponent<LayoutTabFooterController>();
        bar->SetParts(*body, *selector, std::move(bindings));
        loop.Step();
    }

    RectTransform* body = nullptr;
    RectTransform* selector = nullptr;
    std::vector<LayoutTabFooterWidget*> widgets;
    LayoutTabFooterController* bar = nullptr;
};

TEST_F(TabSelectorTest, ATabWithoutAWidgetHighlightsNothingAndSendsTheSelectorToTheFirstTab) {
    // Arena is not among the bindings, so the fallback is the first binding, Collection.
    bar->Select(LayoutFooterTab::Arena);
    loop.StepSeconds(0.4);
    EXPECT_FALSE(widgets[0]->IsSelected());
    EXPECT_FALSE(widgets[1]->IsSelected());
    EXPECT_EQ(selector->Parent(), &widgets[0]->GetTransform());
}

TEST_F(TabSelectorTest, ANewSelectionStopsTheMoveAndLeavesFromWhereTheSelectorStands) {
    bar->Select(LayoutFooterTab::Shop);
    // Short enough to catch the selector between its start at 300 and Shop at 500; a faster move
    // would need a shorter step here.
    loop.StepSeconds(0.12);
    const float between = selector->AnchoredPosition().x;
    EXPECT_GT(between, 300.0f);
    EXPECT_LT(between, 500.0f);
    bar->Select(LayoutFooterTab::Collection);
    loop.Step();
    EXPECT_EQ(selector->Parent(), body);
    // The step just taken may already have moved the selector a little, hence the tolerance of one
    // unit.
    EXPECT_NEAR(selector->AnchoredPosition().x, between, 1.0f);
    loop.StepSeconds(0.4);
    EXPECT_EQ(selector->Parent(), &widgets[0]->GetTransform());
    // Measured inside the tab now: from the left edge of a 200-wide tab, 100 is the middle.
    EXPECT_FLOAT_EQ(selector->AnchoredPosition().x, 100.0f);
    EXPECT_TRUE(widgets[0]->IsSelected());
    EXPECT_FALSE(widgets[1]->IsSelected());
}

}  // namespace
