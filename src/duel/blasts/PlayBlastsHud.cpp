/*
 * Builds three pieces of blast interface in code under a given canvas: the bar of three slots, the
 * hint and the details panel. Each build method creates the objects from the outside in, collects
 * references to them in a Parts value, and hands that to a controller added at the end, which it
 * returns. All three start unseen through a canvas group with alpha 0, and the hint and the
 * details are also switched off. Creation order matters too, as later siblings are drawn over
 * earlier ones.
 */
#include "duel/blasts/PlayBlastsHud.h"

#include <string>

#include "duel/blasts/bar/PlayBlastWidget.h"
#include "duel/blasts/bar/PlayBlastsController.h"
#include "duel/blasts/details/PlayBlastDetailsWidget.h"
#include "duel/blasts/details/PlayBlastsDetailsController.h"
#include "duel/blasts/hint/PlayBlastHintController.h"
#include "duel/hud/ui/common/PlayBumper.h"
#include "overlays/common/OverlayElements.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/Clickable.h"
#include "ui/pointer/Draggable.h"
#include "ui/widgets/BlastWidget.h"

namespace VMR::Core::Scenes::Main::Play::Branches::UI::Blasts {

namespace {

using E = Context::OverlayElements;
constexpr Platform::Color BLASTS_INK{0.96f, 0.96f, 0.98f, 1.0f};
// Slightly see-through for the bar and the hint; the details panel takes the same colour with
// alpha 1.
constexpr Platform::Color BLASTS_PANEL{0.08f, 0.07f, 0.16f, 0.94f};
constexpr Platform::Color BLASTS_SLOT{0.16f, 0.14f, 0.28f, 1.0f};
constexpr Platform::Color BLASTS_COST{0.25f, 0.55f, 0.95f, 1.0f};
constexpr Platform::Color BLASTS_BADGE{0.85f, 0.25f, 0.2f, 1.0f};

// Pictures ignore the pointer unless asked not to, so icons and badges laid over a button do not
// take its presses.
Platform::Image& BlastsPicture(Platform::RectTransform& rect, Platform::Color color, bool isRaycastTarget = false) {
    auto& image = rect.GetGameObject().AddComponent<Platform::Image>();
    image.SetColor(color);
    image.SetRaycastTarget(isRaycastTarget);
    return image;
}

// The slot's own picture is the one hit area of its button and its drag.
View::PlayBlastWidget& BlastsSlot(const char* name, Platform::RectTransform& parent, float x) {
    Platform::RectTransform& root = E::Box(name, parent, {x, 0.0f}, {170.0f, 170.0f});
    auto& hit = BlastsPicture(root, BLASTS_SLOT, true);
    View::PlayBlastWidget::Parts parts;
    auto& button = root.GetGameObject().AddComponent<Platform::Button>();
    // The button shows its states on the same picture that catches the pointer.
    button.SetTargetGraphic(&hit);
    parts.Button = button;
    auto& drag = root.GetGameObject().AddComponent<Core::UI::Draggable>();
    drag.SetTransmitClick(true);
    parts.Drag = drag;
    parts.Bumper = root.GetGameObject().AddComponent<Common::PlayBumper>();
    parts.Icon = BlastsPicture(E::Box("Icon", root, {0.0f, 8.0f}, {130.0f, 130.0f}), Platform::Color::White());
    // The number is a child of its background, so the two move together and hiding the
    // background's object hides both. The count below is built the same way.
    Platform::RectTransform& cost = E::Box("Cost", root, {-62.0f, -62.0f}, {54.0f, 54.0f});
    parts.CostBackground = BlastsPicture(cost, BLASTS_COST);
    parts.CostText = E::Label("Value", cost, {0.0f, 0.0f}, {54.0f, 50.0f}, 34.0f, BLASTS_INK);
    parts.LevelText = E::Label("Level", root, {0.0f, -66.0f}, {60.0f, 40.0f}, 30.0f, BLASTS_INK);
    parts.LockIcon = BlastsPicture(E::Box("Lock", root, {0.0f, 8.0f}, {64.0f, 64.0f}), BLASTS_INK);
    Platform::RectTransform& count = E::Box("Count", root, {62.0f, 62.0f}, {50.0f, 50.0f});
    parts.CountBackground = BlastsPicture(count, BLASTS_BADGE);
    parts.CountText = E::Label("Value", count, {0.0f, 0.0f}, {50.0f, 46.0f}, 30.0f, BLASTS_INK);
    auto& widget = root.GetGameObject().AddComponent<View::PlayBlastWidget>();
    widget.SetParts(std::move(parts));
    // The state is set after SetParts, because before it the widget holds no parts to show the
    // state on. A new slot starts locked, with a count of -1.
    widget.SetLocked(true);
    widget.SetCount(-1);
    return widget;
}

// A smaller relative of the slot: it can be pressed but not dragged, and has a selection mark in
// place of cost, lock and count.
BlastsDetails::View::PlayBlastDetailsWidget& BlastsEntry(const char* name, Platform::RectTransform& parent, float x) {
    Platform::RectTransform& root = E::Box(name, parent, {x, 0.0f}, {150.0f, 150.0f});
    auto& hit = BlastsPicture(root, BLASTS_SLOT, true);
    BlastsDetails::View::PlayBlastDetailsWidget::Parts parts;
    auto& button = root.GetGameObject().AddComponent<Platform::Button>();
    button.SetTargetGraphic(&hit);
    parts.Button = button;
    // Made before the artwork so that it lies behind it. It is as large as the entry, 150 against
    // the artwork's 116, so it shows as a border round the picture.
    parts.Selection = BlastsPicture(E::Box("Selection", root, {0.0f, 0.0f}, {150.0f, 150.0f}), {0.98f, 0.74f, 0.2f, 0.45f});
    parts.Artwork = BlastsPicture(E::Box("Artwork", root, {0.0f, 6.0f}, {116.0f, 116.0f}), Platform::Color::White());
    parts.LevelText = E::Label("Level", root, {0.0f, -58.0f}, {60.0f, 34.0f}, 28.0f, BLASTS_INK);
    auto& widget = root.GetGameObject().AddComponent<BlastsDetails::View::PlayBlastDetailsWidget>();
    widget.SetParts(std::move(parts));
    widget.SetSelected(false);
    return widget;
}

// A label that wraps, for descriptions that may run over several lines.
Platform::Text& BlastsParagraph(const char* name, Platform::RectTransform& parent, Platform::Vector2 position, Platform::Vector2 size,
                                float fontSize) {
    auto& text = E::Label(name, parent, position, size, fontSize, BLASTS_INK);
    text.SetWrapText(true);
    return text;
}

}  // namespace

View::PlayBlastsController& PlayBlastsHud::BuildBar(Platform::RectTransform& canvas) {
    Platform::RectTransform& root = E::Stretch("Blasts", canvas);
    auto& group = root.GetGameObject().AddComponent<Platform::CanvasGroup>();
    // The bar stays active and is merely transparent at first, unlike the hint and the details,
    // whose objects are switched off.
    group.SetAlpha(0.0f);
    Platform::RectTransform& container = Platform::RectTransform::Create("Container", root);
    // Anchored to the middle of the canvas's bottom edge with the pivot at its own top: at y 240
    // with a height of 200, the container covers 40 to 240 above that edge.
    container.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    container.SetPivot({0.5f, 1.0f});
    container.SetSizeDelta({620.0f, 200.0f});
    container.SetAnchoredPosition({0.0f, 240.0f});
    // The background comes first so that the slots are drawn over it.
    BlastsPicture(E::Stretch("Background", container), BLASTS_PANEL);
    View::PlayBlastsController::Parts parts;
    parts.Group = group;
    parts.Container = container;
    // Slots 170 wide at steps of 200 leave gaps of 30 between them.
    parts.First = BlastsSlot("First", container, -200.0f);
    parts.Second = BlastsSlot("Second", container, 0.0f);
    parts.Third = BlastsSlot("Third", container, 200.0f);
    auto& view = root.GetGameObject().AddComponent<View::PlayBlastsController>();
    view.SetParts(std::move(parts));
    return view;
}

// The controller goes on the holder, which stays active, while the panel under it is the object
// switched off. On the panel itself, it would be inactive together with what it has to show.
BlastHint::View::PlayBlastHintController& PlayBlastsHud::BuildHint(Platform::RectTransform& canvas) {
    Platform::RectTransform& holder = E::Stretch("BlastHint", canvas);
    Platform::RectTransform& panel = Platform::RectTransform::Create("Panel", holder);
    panel.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    panel.SetPivot({0.5f, 1.0f});
    panel.SetSizeDelta({760.0f, 640.0f});
    // With the pivot at the top and y at 0, the whole 640 of the panel hangs below the canvas's
    // bottom edge, so it starts out of view and has to be moved up to be seen.
    panel.SetAnchoredPosition({0.0f, 0.0f});
    BlastHint::View::PlayBlastHintController::Parts parts;
    parts.Rect = panel;
    auto& group = panel.GetGameObject().AddComponent<Platform::CanvasGroup>();
    group.SetAlpha(0.0f);
    // Even when visible the hint lets the pointer through to what lies under it.
    group.SetBlocksRaycasts(false);
    parts.Group = group;
    auto& layout = panel.GetGameObject().AddComponent<Platform::VerticalLayoutGroup>();
    // The bottom padding of 220 starts the stack 20 above the lower edge of the band, which stands
    // at 200.
    layout.SetPadding({20, 20, 20, 220});
    layout.SetSpacing(8.0f);
    layout.SetChildAlignment(Platform::TextAnchor::LowerCenter);
    // The layout places the children but neither resizes nor stretches them, so the sizes given
    // below hold. Icon, title, subtitle and description are 130, 56, 40 and 120 high, and with
    // three gaps of 8 they take 370, reaching from 220 to 590.
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandHeight(false);
    layout.SetChildControlWidth(false);
    layout.SetChildForceExpandWidth(false);
    parts.VLayout = layout;
    // The band behind the texts, out of the layout.
    Platform::RectTransform& band = Platform::RectTransform::Create("Band", panel);
    band.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    band.SetPivot({0.5f, 0.0f});
    // The anchors span the panel's width, so an x of 0 means exactly as wide as the panel. In
    // height the band covers 200 to 620, enough for the stack of texts and icon.
    band.SetSizeDelta({0.0f, 420.0f});
    band.SetAnchoredPosition({0.0f, 200.0f});
    // Without this the layout would stack the band as one more row and push the texts away.
    band.GetGameObject().AddComponent<Platform::LayoutElement>().SetIgnoreLayout(true);
    BlastsPicture(band, BLASTS_PANEL);
    // The icon's position is left at zero because the layout sets it; it is created before the
    // texts and so stands on top of them.
    Platform::RectTransform& icon = E::Box("Blast", panel, {0.0f, 0.0f}, {130.0f, 130.0f});
    auto& iconImage = BlastsPicture(E::Box("Icon", icon, {0.0f, 8.0f}, {110.0f, 110.0f}), Platform::Color::White());
    auto& level = E::Label("Level", icon, {0.0f, -56.0f}, {60.0f, 34.0f}, 28.0f, BLASTS_INK);
    auto& blast = icon.GetGameObject().AddComponent<Core::Scenes::Common::UI::Gameplay::BlastWidget>();
    // This widget gets just a picture and a level; its other three parts are not built for the
    // hint.
    blast.SetParts(&iconImage, &level, nullptr, nullptr, nullptr);
    parts.Widget = blast;
    parts.Title = E::Label("Title", panel, {0.0f, 0.0f}, {720.0f, 56.0f}, 42.0f, BLASTS_INK);
    parts.Subtitle = E::Label("Subtitle", panel, {0.0f, 0.0f}, {720.0f, 40.0f}, 30.0f, {0.98f, 0.74f, 0.2f, 1.0f});
    parts.Description = BlastsParagraph("Description", panel, {0.0f, 0.0f}, {720.0f, 120.0f}, 28.0f);
    // Listed top to bottom; the layout stacks them from the bottom padding up.
    for (auto* text : {parts.Title.Get(), parts.Subtitle.Get(), parts.Description.Get()}) text->SetText("");
    panel.GetGameObject().SetActive(false);
    auto& view = holder.GetGameObject().AddComponent<BlastHint::View::PlayBlastHintController>();
    view.SetParts(std::move(parts));
    return view;
}

// Builds a dimmed backdrop over the whole canvas and a panel on it with three entries to choose
// from and the texts of the selected one. Here the controller sits on the root, the same object
// that is switched off.
BlastsDetails::View::PlayBlastsDetailsController& PlayBlastsHud::BuildDetails(Platform::RectTransform& canvas) {
    Platform::RectTransform& root = E::Stretch("BlastsDetails", canvas);
    BlastsDetails::View::PlayBlastsDetailsController::Parts parts;
    auto& group = root.GetGameObject().AddComponent<Platform::CanvasGroup>();
    group.SetAlpha(0.0f);
    // Alpha 0 hides the group but does not stop input, so raycasts and interaction are turned off
    // as well.
    group.SetBlocksRaycasts(false);
    group.SetInteractable(false);
    parts.Group = group;
    Platform::RectTransform& background = E::Stretch("Background", root);
    // A raycast target, so that presses beside the panel land on the backdrop's Clickable and not
    // on the interface below.
    BlastsPicture(background, {0.0f, 0.0f, 0.0f, 0.55f}, true);
    parts.Background = background.GetGameObject().AddComponent<Core::UI::Clickable>();
    // The panel's own picture also catches the pointer; otherwise a press on an empty part of it
    // would go through to the backdrop.
    Platform::RectTransform& panel = E::Box("Panel", root, {0.0f, 0.0f}, {820.0f, 640.0f});
    // Opaque: the bar may stay open under it.
    BlastsPicture(panel, {BLASTS_PANEL.r, BLASTS_PANEL.g, BLASTS_PANEL.b, 1.0f}, true);
    parts.Rect = panel;
    Platform::RectTransform& list = E::Box("List", panel, {0.0f, 210.0f}, {560.0f, 160.0f});
    // Entries 150 wide at steps of 180 take up 510 of the list's 560, with gaps of 30.
    parts.First = BlastsEntry("First", list, -180.0f);
    parts.Second = BlastsEntry("Second", list, 0.0f);
    parts.Third = BlastsEntry("Third", list, 180.0f);
    parts.SelectedIcon = BlastsPicture(E::Box("SelectedIcon", panel, {-300.0f, 10.0f}, {140.0f, 140.0f}), Platform::Color::White());
    parts.NameText = E::Label("Name", panel, {80.0f, 50.0f}, {560.0f, 56.0f}, 42.0f, BLASTS_INK);
    parts.LevelText = E::Label("Level", panel, {80.0f, -2.0f}, {560.0f, 40.0f}, 30.0f, {0.98f, 0.74f, 0.2f, 1.0f});
    parts.CostText = E::Label("Cost", panel, {-200.0f, -80.0f}, {340.0f, 40.0f}, 30.0f, {0.7f, 0.7f, 0.8f, 1.0f});
    parts.UsesText = E::Label("Uses", panel, {200.0f, -80.0f}, {340.0f, 40.0f}, 30.0f, {0.7f, 0.7f, 0.8f, 1.0f});
    parts.DescriptionText = BlastsParagraph("Description", panel, {0.0f, -190.0f}, {740.0f, 160.0f}, 28.0f);
    Platform::RectTransform& close = E::Box("Close", panel, {380.0f, 290.0f}, {64.0f, 64.0f});
    auto& closeImage = BlastsPicture(close, {0.85f, 0.25f, 0.2f, 1.0f}, true);
    auto& closeButton = close.GetGameObject().AddComponent<Platform::Button>();
    closeButton.SetTargetGraphic(&closeImage);
    E::Label("Cross", close, {0.0f, 0.0f}, {64.0f, 60.0f}, 40.0f, BLASTS_INK).SetText("x");
    parts.CloseButton = closeButton;
    // The texts start empty, so nothing stands in them before the controller fills them in.
    for (auto* text : {parts.NameText.Get(), parts.LevelText.Get(), parts.CostText.Get(), parts.UsesText.Get(), parts.DescriptionText.Get()})
        text->SetText("");
    root.GetGameObject().SetActive(false);
    // Added after the children exist, so one SetParts call can hand over the complete set.
    auto& view = root.GetGameObject().AddComponent<BlastsDetails::View::PlayBlastsDetailsController>();
    view.SetParts(std::move(parts));
    return view;
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::Blasts
