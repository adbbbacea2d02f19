/*
 * Builds the whole card details overlay in code and hands back its controller. Build creates the
 * objects from back to front: the backdrop, the scaled stage, the card with its drag area and
 * runes, the runes button and the alterations panel with its scrolling list. Each piece the
 * controller needs is stored in one Parts value along the way, and that value is moved into the
 * controller at the end. The order of creation matters, since a later sibling is drawn over an
 * earlier one and gets the pointer first. The small helpers above Build keep the pictures, labels
 * and list lines uniform.
 */
#include "duel/hud/ui/carddetails/PlayCardDetailsViews.h"

#include <string>

#include "cards/display/CardViewSettings.h"
#include "cards/display/CardViewTemplates.h"
#include "cards/display/NewCardUIDisplayer.h"
#include "duel/hud/ui/carddetails/PlayCardDetailsController.h"
#include "duel/hud/ui/carddetails/PlayCardDetailsWidgets.h"
#include "overlays/common/OverlayElements.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"
#include "ui/Clickable.h"
#include "ui/pointer/Draggable.h"

namespace VMR::Core::Scenes::Main::Play::Branches::UI::CardDetails {

namespace {

using E = Context::OverlayElements;
using Platform::Color;
using Platform::RectTransform;

constexpr Color DETAILS_INK{0.96f, 0.96f, 0.98f, 1.0f};
constexpr Color DETAILS_DIM{0.85f, 0.85f, 0.92f, 1.0f};
// The stage is laid out for a portrait screen and scaled to the screen's height.
constexpr float STAGE_WIDTH = 1080.0f;
constexpr float STAGE_HEIGHT = 1920.0f;
// Twenty units narrower than the stage's 1080 need not be exact: the panel is centred, so 40 units
// stay free on either side.
constexpr float PANEL_WIDTH = 1000.0f;
constexpr float PANEL_HEADER = 140.0f;
constexpr float LINE_HEIGHT = 150.0f;

// Pictures let the pointer through unless the caller asks otherwise, so a decorative picture can't
// swallow a tap or drag meant for what lies behind it.
Platform::Image& DetailsPicture(RectTransform& rect, Color color, bool takesPointer = false) {
    auto& image = rect.GetGameObject().AddComponent<Platform::Image>();
    image.SetColor(color);
    image.SetRaycastTarget(takesPointer);
    return image;
}

// Labels never take the pointer, so a tap on a button's caption reaches the button. They start
// empty, and a fixed caption has to be set on the returned text afterwards.
Platform::Text& DetailsLabel(const char* name, RectTransform& parent, Platform::Vector2 at, Platform::Vector2 size, float fontSize,
                             Color color, Platform::TextAnchor anchor = Platform::TextAnchor::MiddleCenter) {
    Platform::Text& text = E::Label(name, parent, at, size, fontSize, color);
    text.SetAlignment(anchor);
    text.SetRaycastTarget(false);
    text.SetText("");
    return text;
}

// Stretched over the parent's width at a distance from its top.
RectTransform& TopBand(const char* name, RectTransform& parent, float top, float height) {
    RectTransform& band = RectTransform::Create(name, parent);
    band.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    band.SetPivot({0.5f, 1.0f});
    band.SetSizeDelta({0.0f, height});
    band.SetAnchoredPosition({0.0f, -top});
    return band;
}

// Makes the one line that the others are cloned from. Its width of 1000 - 40 = 960 is the panel's
// width less the viewport's inset of 20 on either side, so a change to one of them has to be
// matched in the other.
View::PlayCardDetailsWidget& DetailsLine(RectTransform& container, Color color) {
    RectTransform& line = E::Box("LineTemplate", container, {0.0f, 0.0f}, {PANEL_WIDTH - 40.0f, LINE_HEIGHT});
    auto& element = line.GetGameObject().AddComponent<Platform::LayoutElement>();
    element.SetPreferredWidth(PANEL_WIDTH - 40.0f);
    element.SetPreferredHeight(LINE_HEIGHT);
    DetailsPicture(line, color);
    View::PlayCardDetailsWidget::Parts parts;
    parts.Label = DetailsLabel("Label", line, {-140.0f, 30.0f}, {640.0f, 60.0f}, 40.0f, DETAILS_INK, Platform::TextAnchor::MiddleLeft);
    parts.Value = DetailsLabel("Value", line, {380.0f, 0.0f}, {160.0f, 100.0f}, 64.0f, DETAILS_INK);
    RectTransform& icons = E::Box("Icons", line, {-140.0f, -35.0f}, {640.0f, 60.0f});
    auto& row = icons.GetGameObject().AddComponent<Platform::HorizontalLayoutGroup>();
    row.SetSpacing(12.0f);
    row.SetChildAlignment(Platform::TextAnchor::MiddleLeft);
    // The row only places the icons and leaves their size alone, so each copy keeps the template's
    // 56 by 56.
    row.SetChildControlWidth(false);
    row.SetChildControlHeight(false);
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    parts.Icon = DetailsPicture(E::Box("Icon", icons, {0.0f, 0.0f}, {56.0f, 56.0f}), Color::White());
    auto& widget = line.GetGameObject().AddComponent<View::PlayCardDetailsWidget>();
    widget.SetParts(std::move(parts));
    // Inactive, the template takes no room in the list's layout; a clone has to be activated to be
    // seen.
    line.GetGameObject().SetActive(false);
    return widget;
}

}  // namespace

Platform::Handle<View::PlayCardDetailsController> PlayCardDetailsViews::Build(RectTransform& canvas, const Look& look) {
    RectTransform& root = E::Stretch("CardDetails", canvas);
    View::PlayCardDetailsController::Parts parts;
    parts.Group = root.GetGameObject().AddComponent<Platform::CanvasGroup>();
    // The overlay starts transparent here and inactive at the end of Build, so showing it takes
    // both activating the root and raising this alpha.
    parts.Group->SetAlpha(0.0f);
    // A tap anywhere off the card closes the overlay.
    RectTransform& backdrop = E::Stretch("Backdrop", root);
    // The backdrop comes before the stage, so it only gets the taps that no pointer-taking picture
    // on the stage has caught.
    DetailsPicture(backdrop, {0.0f, 0.0f, 0.0f, 0.7f}, true);
    parts.Clickable = backdrop.GetGameObject().AddComponent<Core::UI::Clickable>();

    RectTransform& stage = E::Box("Stage", root, {0.0f, 0.0f}, {STAGE_WIDTH, STAGE_HEIGHT});
    // 1080 / 1920 = 0.5625, so the stage covers 607.5 by 1080 canvas units. Everything placed
    // under it is measured in unscaled stage units.
    const float fit = 1080.0f / STAGE_HEIGHT;
    stage.SetLocalScale({fit, fit, 1.0f});

    // The zoomed card: its rectangle's bottom follows the panel's height.
    RectTransform& cardRect = RectTransform::Create("Card", stage);
    cardRect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    // With the anchors on the stage's corners the offsets are margins: 1080 - 2 * 140 = 800 wide
    // and 1920 - 500 - 60 = 1360 high to begin with.
    cardRect.SetOffsetMin({140.0f, 500.0f});
    cardRect.SetOffsetMax({-140.0f, -60.0f});
    parts.CardDisplayerRect = cardRect;
    // Static, so that a reference to the settings stays valid after Build has returned.
    static const Core::Services::Cards::CardViewSettings DETAILS_CARD_SETTINGS{};
    auto& card = Core::Services::Cards::CardViewTemplates::BuildNewCard("Displayer", cardRect, DETAILS_CARD_SETTINGS);
    // This multiplies with the stage's scale: the default 2.0 gives 2.0 * 0.5625 = 1.125 on the
    // canvas.
    card.GetTransform().SetLocalScale({look.CardScale, look.CardScale, 1.0f});
    parts.CardDisplayer = card;
    // Drags over the card tilt it.
    RectTransform& dragArea = E::Stretch("DragArea", cardRect);
    // Fully transparent, yet it takes the pointer: the draggable needs a graphic to be hit, and
    // the card below must stay visible.
    DetailsPicture(dragArea, {0.0f, 0.0f, 0.0f, 0.0f}, true);
    parts.Draggable = dragArea.GetGameObject().AddComponent<Core::UI::Draggable>();

    RectTransform& runes = E::Stretch("Runes", cardRect);
    // Created after the drag area and taking the pointer, so while the runes are open a drag over
    // them doesn't tilt the card.
    DetailsPicture(runes, {0.04f, 0.03f, 0.10f, 0.92f}, true);
    auto& runesLayout = runes.GetGameObject().AddComponent<Platform::VerticalLayoutGroup>();
    runesLayout.SetPadding({30, 30, 40, 40});
    runesLayout.SetSpacing(24.0f);
    runesLayout.SetChildAlignment(Platform::TextAnchor::MiddleCenter);
    runesLayout.SetChildControlWidth(false);
    runesLayout.SetChildControlHeight(false);
    runesLayout.SetChildForceExpandWidth(false);
    runesLayout.SetChildForceExpandHeight(false);
    // The entries are made once, and their number is fixed from here on. Three take 3 * 220 + 2 *
    // 24 = 708 of the 1360 units the card's rectangle starts with, while six would need 1440 and
    // run over it.
    for (int i = 0; i < look.RuneEntries; ++i) {
        RectTransform& entry = E::Box("Rune" + std::to_string(i), runes, {0.0f, 0.0f}, {760.0f, 220.0f});
        auto& element = entry.GetGameObject().AddComponent<Platform::LayoutElement>();
        element.SetPreferredWidth(760.0f);
        element.SetPreferredHeight(220.0f);
        View::PlayCardDetailsRuneWidget::Parts runeParts;
        runeParts.Icon = DetailsPicture(E::Box("Icon", entry, {-300.0f, 0.0f}, {120.0f, 120.0f}), Color::White());
        runeParts.Title = DetailsLabel("Title", entry, {80.0f, 70.0f}, {600.0f, 60.0f}, 40.0f, DETAILS_INK, Platform::TextAnchor::MiddleLeft);
        Platform::Text& description =
            DetailsLabel("Description", entry, {80.0f, -30.0f}, {600.0f, 140.0f}, 30.0f, DETAILS_DIM, Platform::TextAnchor::UpperLeft);
        description.SetWrapText(true);
        runeParts.Description = description;
        auto& rune = entry.GetGameObject().AddComponent<View::PlayCardDetailsRuneWidget>();
        rune.SetParts(std::move(runeParts));
        // The order of this list is the order on screen from top to bottom.
        parts.Runes.emplace_back(&rune);
    }
    parts.RunesContainer = runes;
    runes.GetGameObject().SetActive(false);

    RectTransform& button = E::Box("RunesButton", stage, {420.0f, 0.0f}, {140.0f, 90.0f});
    // The anchors move to the stage's top edge, so the position is set anew below; the one given
    // to Box was measured from other anchors.
    button.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    button.SetAnchoredPosition({400.0f, -110.0f});
    // The button is a later sibling of the card, so it stays above the open runes and can still be
    // tapped.
    DetailsPicture(button, look.LineColor, true);
    DetailsLabel("Label", button, {0.0f, 0.0f}, {140.0f, 90.0f}, 36.0f, DETAILS_INK).SetText("Runes");
    parts.RunesButton = button.GetGameObject().AddComponent<Platform::Button>();

    // The alterations panel along the stage's bottom; pivot Y 1 hides it under the screen.
    RectTransform& effects = RectTransform::Create("Effects", stage);
    effects.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    // Both anchors lie on the stage's bottom edge, so the pivot alone decides where the panel is:
    // at Y 1 it hangs below the edge, at Y 0 it would stand on it in full.
    effects.SetPivot({0.5f, 1.0f});
    // The height comes from the controller, so the panel built here and the one resized later
    // follow the same formula.
    effects.SetSizeDelta({PANEL_WIDTH, View::PlayCardDetailsController::PanelHeight(0)});
    effects.SetAnchoredPosition({0.0f, 0.0f});
    DetailsPicture(effects, look.PanelColor, true);
    parts.Effects = effects;
    RectTransform& header = TopBand("Header", effects, 0.0f, PANEL_HEADER);
    parts.CardName = DetailsLabel("Name", header, {-150.0f, 35.0f}, {660.0f, 60.0f}, 48.0f, DETAILS_INK, Platform::TextAnchor::MiddleLeft);
    parts.CardLabel = DetailsLabel("Title", header, {-150.0f, -25.0f}, {660.0f, 44.0f}, 32.0f, DETAILS_DIM, Platform::TextAnchor::MiddleLeft);
    parts.Owner = DetailsLabel("Owner", header, {340.0f, 25.0f}, {280.0f, 44.0f}, 30.0f, DETAILS_DIM, Platform::TextAnchor::MiddleRight);
    parts.Control = DetailsLabel("Control", header, {340.0f, -25.0f}, {280.0f, 44.0f}, 30.0f, DETAILS_DIM, Platform::TextAnchor::MiddleRight);

    RectTransform& viewport = RectTransform::Create("Viewport", effects);
    viewport.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    viewport.SetOffsetMin({20.0f, 10.0f});
    // The top inset equals the header's height, so the scrolling lines are clipped below the
    // card's name and never run over it.
    viewport.SetOffsetMax({-20.0f, -PANEL_HEADER});
    viewport.GetGameObject().AddComponent<Platform::RectMask2D>();
    // An invisible graphic that lets the list be dragged in the gaps between its lines too.
    DetailsPicture(viewport, {0.0f, 0.0f, 0.0f, 0.0f}, true);
    auto& scroll = viewport.GetGameObject().AddComponent<Platform::ScrollRect>();
    scroll.SetHorizontal(false);
    scroll.SetViewport(&viewport);
    // The container starts with no height; the fitter below sets it from the lines, and the scroll
    // range follows from it.
    RectTransform& container = TopBand("Container", viewport, 0.0f, 0.0f);
    auto& layout = container.GetGameObject().AddComponent<Platform::VerticalLayoutGroup>();
    layout.SetSpacing(10.0f);
    layout.SetChildAlignment(Platform::TextAnchor::UpperCenter);
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    container.GetGameObject().AddComponent<Platform::ContentSizeFitter>().SetVerticalFit(Platform::ContentSizeFitter::FitMode::PreferredSize);
    scroll.SetContent(&container);
    parts.Scroll = scroll;
    parts.Container = container;
    parts.Template = DetailsLine(container, look.LineColor);
    parts.NoAlteration = DetailsLabel("NoAlteration", effects, {0.0f, -40.0f}, {900.0f, 60.0f}, 34.0f, DETAILS_DIM);
    parts.NoAlteration->SetText("-");
    // Over the list's foot, a hint that it scrolls on.
    RectTransform& gradient = RectTransform::Create("BottomGradient", viewport);
    gradient.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    gradient.SetPivot({0.5f, 0.0f});
    gradient.SetSizeDelta({0.0f, 120.0f});
    gradient.SetAnchoredPosition({0.0f, 0.0f});
    parts.BottomGradient = DetailsPicture(gradient, {0.02f, 0.02f, 0.06f, 0.85f});

    auto& view = root.GetGameObject().AddComponent<View::PlayCardDetailsController>();
    // The parts are moved out here, so nothing after this line may read them.
    view.SetParts(std::move(parts));
    root.GetGameObject().SetActive(false);
    return view;
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::CardDetails
