/*
 * Builds the wheel's object tree in code and hands the finished pieces to the controllers as
 * parts. Build makes the full overlay with backdrop, legend, runes panel and toggle, and leaves it
 * closed; BuildWheel makes only the wheel, fitted into a box the caller supplies. Both lay out the
 * border and the element template through BuildWheelParts, and the copies for the real elements
 * are made later by the controller's Fill.
 */
#include "duel/hud/heptagram/PlayHeptagramViews.h"

#include <string>

#include "duel/hud/heptagram/PlayHeptagramController.h"
#include "duel/hud/heptagram/PlayHeptagramRunesToggleController.h"
#include "duel/hud/heptagram/PlayHeptagramWidget.h"
#include "overlays/common/OverlayElements.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/Clickable.h"

namespace VMR::Core::Scenes::Main::Play::Branches::UI::Heptagram {

namespace {

using E = Context::OverlayElements;
using Platform::Color;
using Platform::RectTransform;

constexpr Color WHEEL_INK{0.96f, 0.96f, 0.98f, 1.0f};
// Distance of a slot's centre from the wheel's centre. With slots 130 wide the outer edge lies at
// 305, inside the 320 that half the box allows.
constexpr float WHEEL_RADIUS = 240.0f;

// Pictures ignore the pointer unless asked, so decoration lying over a slot does not catch the
// taps meant for it.
Platform::Image& WheelPicture(RectTransform& rect, Color color, bool takesPointer = false) {
    auto& image = rect.GetGameObject().AddComponent<Platform::Image>();
    image.SetColor(color);
    image.SetRaycastTarget(takesPointer);
    return image;
}

// The wheel itself inside its 640-unit box: the border and the element template the view fills in.
void BuildWheelParts(RectTransform& wheel, View::PlayHeptagramController::Parts& parts) {
    RectTransform& border = E::Box("Border", wheel, {0.0f, 0.0f}, {600.0f, 600.0f});
    WheelPicture(border, {0.12f, 0.11f, 0.22f, 0.95f});
    parts.Border = border;
    // Its small size does not matter: it is the centre that the opening motion scales and spins
    // with all elements on it.
    RectTransform& elements = E::Box("Elements", wheel, {0.0f, 0.0f}, {10.0f, 10.0f});
    parts.Elements = elements;

    // One element: the pivot at the wheel's centre turns it to its place; its icon is turned back upright.
    RectTransform& element = E::Box("ElementTemplate", elements, {0.0f, 0.0f}, {10.0f, 10.0f});
    // The slot sits off the pivot, so turning the element carries it round the circle; at 180
    // degrees it stands at (-240, 0).
    RectTransform& slot = E::Box("Slot", element, {WHEEL_RADIUS, 0.0f}, {130.0f, 130.0f});
    View::PlayHeptagramWidget::Parts widgetParts;
    widgetParts.Rect = element;
    WheelPicture(slot, {0.2f, 0.19f, 0.32f, 1.0f}, true);
    widgetParts.Button = slot.GetGameObject().AddComponent<Platform::Button>();
    // Holds what must stay upright, the affinity picture and the icon. The arrow hangs on the slot
    // instead and turns with the element, 160 units from the wheel's centre.
    RectTransform& compensated = E::Box("Compensated", slot, {0.0f, 0.0f}, {130.0f, 130.0f});
    widgetParts.Compensated = compensated;
    widgetParts.Affinity = &WheelPicture(E::Box("Affinity", compensated, {0.0f, 0.0f}, {120.0f, 120.0f}), {1.0f, 1.0f, 1.0f, 1.0f});
    widgetParts.Element = &WheelPicture(E::Box("Icon", compensated, {0.0f, 0.0f}, {90.0f, 90.0f}), Color::White());
    widgetParts.Arrow = &WheelPicture(E::Box("Arrow", slot, {-80.0f, 0.0f}, {40.0f, 40.0f}), Color::White());
    auto& widget = element.GetGameObject().AddComponent<View::PlayHeptagramWidget>();
    widget.SetParts(std::move(widgetParts));
    parts.Template = widget;
}

}  // namespace

// This wheel gets no group, quit area or legend. The controller skips those, and SetVisibleAsync
// returns at once for lack of a group.
Platform::Handle<View::PlayHeptagramController> PlayHeptagramViews::BuildWheel(RectTransform& wheel) {
    View::PlayHeptagramController::Parts parts;
    // Laid out at its own size, then shrunk to the box as one: slots, icons and arrows keep their proportions.
    RectTransform& inner = E::Box("Wheel", wheel, {0.0f, 0.0f}, {640.0f, 640.0f});
    // Only the box's width is read: 320 gives a factor of 0.5, so a 130-unit slot is drawn 65
    // wide.
    const float fit = wheel.SizeDelta().x / 640.0f;
    inner.SetLocalScale({fit, fit, 1.0f});
    BuildWheelParts(inner, parts);
    // The outer box is the container, not the inner one: SetScale writes an absolute scale and
    // would overwrite the fit factor.
    parts.Container = wheel;
    auto& view = wheel.GetGameObject().AddComponent<View::PlayHeptagramController>();
    view.SetParts(std::move(parts));
    return view;
}

Platform::Handle<View::PlayHeptagramController> PlayHeptagramViews::Build(RectTransform& canvas) {
    RectTransform& root = E::Stretch("Heptagram", canvas);
    View::PlayHeptagramController::Parts parts;
    parts.Group = root.GetGameObject().AddComponent<Platform::CanvasGroup>();
    // A tap off the wheel closes it.
    WheelPicture(root, {0.0f, 0.0f, 0.0f, 0.6f}, true);
    parts.QuitClickable = root.GetGameObject().AddComponent<Core::UI::Clickable>();
    // SetScale enlarges this container with wheel, legend, runes and toggle together, while the
    // backdrop on the root keeps covering the canvas.
    RectTransform& container = E::Box("Container", root, {0.0f, 0.0f}, {700.0f, 760.0f});
    parts.Container = container;

    RectTransform& wheel = E::Box("Wheel", container, {0.0f, 0.0f}, {640.0f, 640.0f});
    BuildWheelParts(wheel, parts);

    // A sibling of the wheel, so the legend keeps its width while the wheel is flipped.
    RectTransform& legend = E::Box("Legend", container, {0.0f, -350.0f}, {600.0f, 60.0f});
    parts.StrongerArrow = &WheelPicture(E::Box("Stronger", legend, {-200.0f, 0.0f}, {50.0f, 50.0f}), Color::White());
    parts.WeakerArrow = &WheelPicture(E::Box("Weaker", legend, {0.0f, 0.0f}, {50.0f, 50.0f}), Color::White());
    parts.AffinityLine = &WheelPicture(E::Box("AffinityLine", legend, {200.0f, 0.0f}, {120.0f, 12.0f}), Color::White());

    RectTransform& runes = E::Box("Runes", container, {0.0f, 0.0f}, {640.0f, 640.0f});
    WheelPicture(runes, {0.12f, 0.11f, 0.22f, 0.95f});
    E::Label("Text", runes, {0.0f, 0.0f}, {580.0f, 580.0f}, 30.0f, WHEEL_INK)
        .SetText("EXPLOSIVE  FRIENDLY  LOOT\nMAGE  OVERPOWERING");
    // Starts at zero width, matching a toggle that begins untoggled; the dot's position and the
    // alphas of its two pictures below follow the same state.
    runes.SetLocalScale({0.0f, 1.0f, 1.0f});

    RectTransform& toggle = E::Box("RunesToggle", container, {0.0f, 350.0f}, {160.0f, 70.0f});
    WheelPicture(toggle, {0.2f, 0.19f, 0.32f, 1.0f}, true);
    View::PlayHeptagramRunesToggleController::Parts toggleParts;
    // The toggle scales the whole wheel box, the opening motion scales the border and elements
    // inside it, and SetScale the container around it, so no two of them write the same scale.
    toggleParts.Heptagram = wheel;
    toggleParts.Runes = runes;
    toggleParts.Button = toggle.GetGameObject().AddComponent<Platform::Button>();
    RectTransform& dot = E::Box("Dot", toggle, {-View::PlayHeptagramRunesToggleController::KNOB_X, 0.0f}, {60.0f, 60.0f});
    WheelPicture(dot, {0.9f, 0.9f, 0.95f, 1.0f});
    toggleParts.Dot = dot;
    toggleParts.InnerHeptagram = &WheelPicture(E::Box("InnerHeptagram", dot, {0.0f, 0.0f}, {40.0f, 40.0f}), {0.3f, 0.3f, 0.5f, 1.0f});
    toggleParts.InnerRunes = &WheelPicture(E::Box("InnerRunes", dot, {0.0f, 0.0f}, {40.0f, 40.0f}), {0.3f, 0.3f, 0.5f, 0.0f});
    toggle.GetGameObject().AddComponent<View::PlayHeptagramRunesToggleController>().SetParts(std::move(toggleParts));

    auto& view = root.GetGameObject().AddComponent<View::PlayHeptagramController>();
    // The parts are moved away here, so the group is fetched from the object again below.
    view.SetParts(std::move(parts));
    // Closed until the opponent bar's element button opens it.
    auto* group = root.GetGameObject().GetComponent<Platform::CanvasGroup>();
    // Alpha only hides the overlay; interaction and raycasts are switched off too, so that the
    // closed backdrop does not catch taps.
    group->SetAlpha(0.0f);
    group->SetInteractable(false);
    group->SetBlocksRaycasts(false);
    root.GetGameObject().SetActive(false);
    return view;
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::Heptagram
