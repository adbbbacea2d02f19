/*
 * Builds the canvas of the three bars in code and registers that builder with the scene manager.
 * Each bar has a stretched root with a body inside it, and the body starts inactive and
 * off-screen. A bar's builder creates the rectangles, adds the controller to the root and passes
 * it the parts through SetParts. Build then gives the three controllers to a LayoutInstaller,
 * which binds them when the scene's container is set up. Creation order matters throughout,
 * because later siblings draw over earlier ones.
 */
#include "overlays/layout/LayoutScene.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "overlays/common/CanvasOrder.h"
#include "overlays/common/OverlayElements.h"
#include "overlays/layout/LayoutCurrencyLook.h"
#include "overlays/layout/LayoutInstaller.h"
#include "overlays/layout/footer/LayoutQuitFooterController.h"
#include "overlays/layout/footer/LayoutTabFooterController.h"
#include "overlays/layout/footer/LayoutTabFooterWidget.h"
#include "overlays/layout/header/LayoutHeaderController.h"
#include "overlays/layout/header/LayoutHeaderStatusController.h"
#include "overlays/layout/header/LayoutHeaderWidget.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "utils/json/EnumTable.h"

namespace VMR::Core::Scenes::Context::Layout {

using namespace Platform;
using Services::Layout::LayoutFooterTab;
using Services::Layout::LayoutHeaderCurrency;
using E = OverlayElements;

namespace {

constexpr Color BAR{0.09f, 0.11f, 0.18f, 0.96f};
constexpr Color REDUCED{0.05f, 0.06f, 0.1f, 0.85f};
constexpr Color COUNTER{0.16f, 0.19f, 0.28f, 1.0f};
constexpr Color MORE{0.2f, 0.7f, 0.3f, 1.0f};
constexpr Color ICON{0.55f, 0.58f, 0.65f, 1.0f};
// Alpha 0: the selected square lies over the default one and must start invisible for the
// cross-fade.
constexpr Color SELECTED_ICON{0.95f, 0.75f, 0.2f, 0.0f};
constexpr Color SELECTOR{0.3f, 0.36f, 0.55f, 1.0f};
constexpr Color DOT{0.9f, 0.15f, 0.15f, 1.0f};
constexpr Color INK{0.95f, 0.95f, 0.95f, 1.0f};
// INK with alpha 0, for the label that stays unseen until its tab is selected.
constexpr Color HIDDEN_INK{0.95f, 0.95f, 0.95f, 0.0f};
constexpr Color SOFT_INK{0.7f, 0.74f, 0.82f, 1.0f};

constexpr float HEADER_HEIGHT = 120.0f;
// Exactly five tabs of TAB_WIDTH, 5 x 200 = 1000; the width, the tab width and the number of tabs
// have to change together.
constexpr float FOOTER_WIDTH = 1000.0f;
constexpr float FOOTER_HEIGHT = 150.0f;
constexpr float TAB_WIDTH = 200.0f;
// A tab's icon: under an unselected tab's name and clear of the screen's bottom edge by a margin.
constexpr float TAB_ICON = 68.0f;
constexpr float COUNTER_WIDTH = 140.0f;
// Ten more than COUNTER_WIDTH, which leaves a gap of 10 between neighbouring counters.
constexpr float COUNTER_STEP = 150.0f;

// A glyph of the default font drawn on a tab's icon, so each tab is known by its picture too.
std::string TabSymbol(LayoutFooterTab tab) {
    // With no default case, a compiler that warns about unhandled enumerators can point at a newly
    // added tab; a value without a case draws "?".
    switch (tab) {
        case LayoutFooterTab::Collection: return "\u2660";  // spade: the cards
        case LayoutFooterTab::Inventory: return "\u25A3";   // a filled box
        case LayoutFooterTab::Adventure: return "\u2691";   // flag
        case LayoutFooterTab::Arena: return "\u2694";       // crossed swords
        case LayoutFooterTab::Shop: return "\u272A";        // a star on a coin
    }
    return "?";
}

// A rectangle hanging from a point of its parent (anchor and pivot alike), at an offset from it.
RectTransform& Pinned(std::string name, Transform& parent, Vector2 anchor, Vector2 position, Vector2 size) {
    RectTransform& rect = E::Box(std::move(name), parent, position, size);
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(anchor);
    // Set again now that anchor and pivot are final, because the position is the distance between
    // the two. With anchor {1, 0.5} and x = -20, the right edge lies 20 inside the parent's right
    // edge.
    rect.SetAnchoredPosition(position);
    return rect;
}

// A bar body along the top or the bottom edge, parked outside the screen (its pivot on the edge's far side).
RectTransform& BarBody(Transform& parent, float anchorY, float hiddenPivotY, float width, float height) {
    // For a footer, anchorY 0 with pivot 1 puts the body's top edge on the screen's bottom edge,
    // so the whole bar hangs below it. Sliding the pivot to 0 brings the bar into view without
    // touching its anchored position.
    RectTransform& body = RectTransform::Create("Body", parent);
    // A positive width gives a centred bar of that width; 0 asks for one as wide as the parent.
    if (width > 0) {
        body.SetAnchors({0.5f, anchorY}, {0.5f, anchorY});
        body.SetSizeDelta({width, height});
    } else {
        body.SetAnchors({0, anchorY}, {1, anchorY});
        // Between anchors 0 and 1 the size delta is added to the parent's width, so 0 means
        // exactly that width.
        body.SetSizeDelta({0, height});
    }
    body.SetPivot({0.5f, hiddenPivotY});
    body.SetAnchoredPosition({0, 0});
    body.GetGameObject().SetActive(false);
    return body;
}

LayoutHeaderController& BuildHeader(Transform& canvas) {
    RectTransform& root = E::Stretch("Header", canvas);
    RectTransform& body = BarBody(root, 1.0f, LayoutHeaderController::HIDDEN_PIVOT_Y, 0, HEADER_HEIGHT);
    RectTransform& reduced = E::Stretch("ReducedBackground", body);
    E::Paint(reduced, REDUCED);
    RectTransform& titleContainer = E::Stretch("TitleContainer", body);
    E::Paint(titleContainer, BAR);
    Text& title = E::Label("Title", titleContainer, {0, 0}, {340, 80}, 40, INK);
    // Anchored and pivoted at the left middle, so a title of any length starts 40 from the bar's
    // left edge.
    RectTransform& titleRect = RectTransform::Ensure(title.GetGameObject());
    titleRect.SetAnchors({0, 0.5f}, {0, 0.5f});
    titleRect.SetPivot({0, 0.5f});
    titleRect.SetAnchoredPosition({40, 0});
    title.SetAlignment(TextAnchor::MiddleLeft);

    // A sibling of the title container, not its child, so hiding the title leaves the counters in
    // place.
    RectTransform& currencies = E::Stretch("Currencies", body);
    std::vector<CurrencyBinding> bindings;
    // Counts on the enum starting at 0, having no gaps and ending with FreeMint; a currency added
    // after FreeMint would get no counter.
    constexpr int COUNT = static_cast<int>(LayoutHeaderCurrency::FreeMint) + 1;
    for (int value = 0; value < COUNT; ++value) {
        const auto currency = static_cast<LayoutHeaderCurrency>(value);
        // Laid out from the right: the last currency's right edge is at -20, the one before it at
        // -170, the next at -320. The order on screen, left to right, is thus the enum's order.
        const float x = -20.0f - COUNTER_STEP * static_cast<float>(COUNT - 1 - value);
        RectTransform& rect = Pinned(std::string(Utils::Json::EnumToName(currency)), currencies, {1, 0.5f}, {x, 0},
                                     {COUNTER_WIDTH, 70});
        E::Paint(rect, COUNTER);
        Button& button = rect.GetGameObject().AddComponent<Button>();
        // A counter that cannot be bought looks like any other, it only takes no click.
        button.SetTransition(Selectable::Transition::None);
        // Each counter says what it counts, and a strip and an icon of its own tell them apart at a glance.
        RectTransform& strip = Pinned("Strip", rect, {0, 0.5f}, {0, 0}, {6, 70});
        E::Paint(strip, LayoutCurrencyLook::Colour(currency));
        LayoutCurrencyLook::BuildIcon(rect, currency, {-48, 18}, 32);
        Text& name = E::Label("Name", rect, {10, 21}, {80, 26}, 19, SOFT_INK);
        name.SetText(LayoutCurrencyLook::Name(currency));
        Text& amount = E::Label("Value", rect, {-12, -9}, {110, 44}, 28, INK);
        amount.SetText("0");
        RectTransform& more = Pinned("More", rect, {1, 0.5f}, {-6, 0}, {30, 30});
        E::Paint(more, MORE);
        E::Label("Label", more, {0, 0}, {30, 30}, 26, INK).SetText("+");
        // Off at the start, so a counter shows no plus until something turns it on.
        more.GetGameObject().SetActive(false);
        LayoutHeaderWidget& widget = rect.GetGameObject().AddComponent<LayoutHeaderWidget>();
        // The Image is dereferenced unchecked, so the badge must have been painted before this
        // line.
        widget.SetParts(amount, *more.GetGameObject().GetComponent<Image>(), button);
        bindings.push_back({currency, widget});
    }

    RectTransform& status = Pinned("Status", body, {1, 1}, {-20, -2}, {220, 26});
    // Two boxes of 100 with centres 120 apart: a gap of 20 between them, and 220 in all, the width
    // of the status box.
    Text& hour = E::Label("Hour", status, {-60, 0}, {100, 26}, 20, INK);
    Text& battery = E::Label("Battery", status, {60, 0}, {100, 26}, 20, INK);
    status.GetGameObject().AddComponent<LayoutHeaderStatusController>().SetParts(hour, battery);

    // Placed on the root, which stays active; on the body it would be switched off together with
    // the bar.
    LayoutHeaderController& controller = root.GetGameObject().AddComponent<LayoutHeaderController>();
    controller.SetParts(body, reduced.GetGameObject(), title, titleContainer.GetGameObject(), std::move(bindings));
    return controller;
}

LayoutTabFooterController& BuildTabFooter(Transform& canvas) {
    RectTransform& root = E::Stretch("TabFooter", canvas);
    RectTransform& body = BarBody(root, 0.0f, LayoutTabFooterController::HIDDEN_PIVOT_Y, FOOTER_WIDTH, FOOTER_HEIGHT);
    E::Paint(body, BAR);
    // Holds sibling index 0, which leaves index 1 to the selector and the rest to the tabs.
    // LayoutTabFooterController puts the selector back at SELECTOR_SIBLING_INDEX, so a child
    // inserted before it here would change what it draws over.
    E::Stretch("Background", body);
    // Parked behind the first tab; the selector's anchors and pivot match the tabs', so its anchored x is
    // the same measure under the body and under a tab.
    RectTransform& selector = Pinned("Selector", body, {0, 0.5f}, {TAB_WIDTH * 0.5f, 0}, {TAB_WIDTH, FOOTER_HEIGHT});
    // Pinned left the pivot on the left edge. Once it is centred, x = 100 marks the selector's
    // middle, and it covers 0 to 200, the first tab's place.
    selector.SetPivot({0.5f, 0.5f});
    E::Paint(selector, SELECTOR);
    // The selector is only a picture; clicks must reach the tab's button.
    selector.GetGameObject().GetComponent<Image>()->SetRaycastTarget(false);

    // Left to right on the bar. The same order becomes the index that Select works with, and the
    // first entry is where the selector goes for an unknown tab.
    constexpr std::array TABS = {LayoutFooterTab::Collection, LayoutFooterTab::Inventory, LayoutFooterTab::Adventure,
                                 LayoutFooterTab::Arena, LayoutFooterTab::Shop};
    std::vector<TabBinding> bindings;
    for (size_t index = 0; index < TABS.size(); ++index) {
        const std::string name(Utils::Json::EnumToName(TABS[index]));
        // The tab's centre, measured from the body's left edge: index 0 gives 100, index 2 gives
        // 500, the middle of the bar, and index 4 gives 900.
        RectTransform& tab = Pinned(name, body, {0, 0.5f}, {TAB_WIDTH * (static_cast<float>(index) + 0.5f), 0},
                                    {TAB_WIDTH, FOOTER_HEIGHT});
        tab.SetPivot({0.5f, 0.5f});
        // Fully transparent, yet it gives the button an area to be hit over the whole tab while
        // the bar and the selector show through.
        E::Paint(tab, {0, 0, 0, 0});
        Button& button = tab.GetGameObject().AddComponent<Button>();
        // Uses the widget's own default position and height, so what is built here agrees with the
        // values the widget works from.
        RectTransform& icons = E::Box("Icons", tab, {0, LayoutTabFooterWidget::POSITION_DEFAULT},
                                      {120, LayoutTabFooterWidget::HEIGHT_DEFAULT});
        RectTransform& defaultIcon = E::Box("Default", icons, {0, 0}, {TAB_ICON, TAB_ICON});
        E::Paint(defaultIcon, ICON);
        RectTransform& selectedIcon = E::Box("Selected", icons, {0, 0}, {TAB_ICON, TAB_ICON});
        E::Paint(selectedIcon, SELECTED_ICON);
        for (RectTransform* icon : {&defaultIcon, &selectedIcon}) icon->GetGameObject().GetComponent<Image>()->SetRaycastTarget(false);
        // Over both squares: it stays while they cross-fade.
        Text& symbol = E::Label("Symbol", icons, {0, 0}, {TAB_ICON, TAB_ICON}, 44, LayoutCurrencyLook::SYMBOL_INK);
        symbol.SetText(TabSymbol(TABS[index]));
        symbol.SetRaycastTarget(false);
        // Carries the same name as the caption; being transparent at first, it does not show the
        // name twice.
        Text& label = E::Label("Label", tab, {0, -50}, {TAB_WIDTH, 40}, 26, HIDDEN_INK);
        label.SetText(name);
        // The unselected tab's name shows above its icon; the selected one's below it.
        Text& caption = E::Label("Caption", tab, {0, 32}, {TAB_WIDTH, 36}, 24, SOFT_INK);
        caption.SetText(name);
        RectTransform& dot = E::Box("Notif", tab, {60, 50}, {24, 24});
        E::Paint(dot, DOT);
        dot.GetGameObject().GetComponent<Image>()->SetRaycastTarget(false);
        // No tab starts with a notification; the dot waits for the widget to enable it.
        dot.GetGameObject().SetActive(false);
        LayoutTabFooterWidget& widget = tab.GetGameObject().AddComponent<LayoutTabFooterWidget>();
        widget.SetParts(*defaultIcon.GetGameObject().GetComponent<Image>(), *selectedIcon.GetGameObject().GetComponent<Image>(),
                        icons, dot.GetGameObject(), label, button);
        widget.SetDefaultCaption(caption);
        bindings.push_back({TABS[index], widget});
    }
    LayoutTabFooterController& controller = root.GetGameObject().AddComponent<LayoutTabFooterController>();
    controller.SetParts(body, selector, std::move(bindings));
    return controller;
}

// Shares the tab bar's edge and width but is 120 high instead of 150. LayoutQuitFooterManager
// shows it only while the footer model is quit-only.
LayoutQuitFooterController& BuildQuitFooter(Transform& canvas) {
    RectTransform& root = E::Stretch("QuitFooter", canvas);
    RectTransform& body = BarBody(root, 0.0f, LayoutQuitFooterController::HIDDEN_PIVOT_Y, FOOTER_WIDTH, 120);
    E::Paint(body, BAR);
    RectTransform& quit = E::Box("QuitButton", body, {0, 0}, {300, 80});
    E::Paint(quit, COUNTER);
    Button& button = quit.GetGameObject().AddComponent<Button>();
    E::Label("Label", quit, {0, 0}, {280, 70}, 30, INK).SetText("Quit");
    LayoutQuitFooterController& controller = root.GetGameObject().AddComponent<LayoutQuitFooterController>();
    controller.SetParts(body, button);
    return controller;
}

void Build(SceneBuildContext& context) {
    RectTransform& canvas = E::CanvasRoot(context, "LayoutCanvas", CanvasOrder::LAYOUT_BARS);
    E::ScaleWithScreen(canvas);
    LayoutTabFooterController& tabFooter = BuildTabFooter(canvas);
    LayoutQuitFooterController& quitFooter = BuildQuitFooter(canvas);
    LayoutHeaderController& header = BuildHeader(canvas);
    // The installer needs all three controllers, so it is made last. The scene installer is a
    // closure holding the shared pointer, which keeps the LayoutInstaller alive after Build
    // returns.
    context.SetInstaller(LayoutInstaller::AsSceneInstaller(std::make_shared<LayoutInstaller>(tabFooter, quitFooter, header)));
}

}  // namespace

void LayoutScene::Register(SceneManager& scenes) {
    // A second call does nothing. The check goes by NAME and the registration by PATH, so both
    // must keep naming the same scene.
    if (!scenes.IsRegistered(NAME)) scenes.Register(std::string(PATH), Build);
}

}  // namespace VMR::Core::Scenes::Context::Layout
