/*
 * Supplies the building blocks from which collection pages assemble their interface: painted
 * boxes, labelled keys, a hidden element wheel and a scrolling grid. The larger builders rest on
 * the smaller ones, each of which creates a box under the given parent, paints it and adds what it
 * needs. The functions keep no state; they return references to the created parts, and the caller
 * wires clicks, shows hidden parts and fills the grid.
 */
#include "collection/shell/ui/NewCollectionPageElements.h"

#include <utility>

#include "duel/hud/heptagram/PlayHeptagramViews.h"
#include "overlays/common/OverlayElements.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/localization/Localizable.h"
#include "ui/Clickable.h"
#include "ui/pooling/PoolScrollRect.h"

namespace VMR::Core::Scenes::Main::NewCollection::PageElements {

using namespace Platform;
using E = Context::OverlayElements;

namespace {
// Partly transparent, so the page stays faintly visible behind the open wheel.
constexpr Color WHEEL_SHADE{0.02f, 0.02f, 0.05f, 0.85f};
constexpr Color WHEEL_PANEL{0.11f, 0.14f, 0.20f, 1.0f};
}  // namespace

// Returns the text it was given, so it can wrap a label's creation inside a larger expression, as
// the key builders do.
Text& Still(Text& text) {
    text.SetRaycastTarget(false);
    return text;
}

RectTransform& Painted(const std::string& name, Transform& parent, Vector2 position, Vector2 size, Color color) {
    RectTransform& rect = E::Box(name, parent, position, size);
    E::Paint(rect, color);
    return rect;
}

RectTransform& Mark(const std::string& name, Transform& parent, Vector2 position, Vector2 size, Color color) {
    RectTransform& rect = Painted(name, parent, position, size, color);
    // Relies on Painted having put an Image on the box; the pointer is not checked.
    rect.GetComponent<Image>()->SetRaycastTarget(false);
    rect.GetGameObject().SetActive(false);
    return rect;
}

Button& KeyButton(const std::string& name, Transform& parent, Vector2 position, Vector2 size, std::string key, float fontSize) {
    RectTransform& rect = Painted(name, parent, position, size, KEY);
    // The label is 16 narrower and 8 lower than its key: a 110 by 80 key gets a 94 by 72 text
    // area. Localizable receives the key rather than finished text, unlike SignButton, which sets
    // the text directly.
    Services::Localization::Localizable::Author(Still(E::Label("Label", rect, {0, 0}, {size.x - 16, size.y - 8}, fontSize, INK)),
                                                std::move(key));
    return rect.GetGameObject().AddComponent<Button>();
}

// The shade is the parent of panel and wheel, so its active flag shows or hides them all. The
// caller must subscribe to the returned click for a tap to close the wheel; nothing is wired here.
ElementWheel BuildElementWheel(RectTransform& canvas) {
    RectTransform& shade = E::Stretch("HeptagramContainer", canvas);
    E::Paint(shade, WHEEL_SHADE);
    auto& click = shade.GetGameObject().AddComponent<Core::UI::Clickable>();
    // The panel takes no tap: a tap anywhere off the wheel's own elements closes it.
    RectTransform& panel = E::Box("Panel", shade, {0, -40}, {900, 640});
    E::Paint(panel, WHEEL_PANEL);
    panel.GetComponent<Image>()->SetRaycastTarget(false);
    Services::Localization::Localizable::Author(Still(E::Label("Title", panel, {0, 270}, {800, 60}, 40, INK)), "collection/deck/elements");
    // Room under the title for the wheel grown by a third on wide screens, clear of the bars above the panel.
    RectTransform& wheel = E::Box("Heptagram", panel, {0, -40}, {420, 420});
    auto& view = *Play::Branches::UI::Heptagram::PlayHeptagramViews::BuildWheel(wheel);
    // Hidden last, once the whole tree below it has been built.
    shade.GetGameObject().SetActive(false);
    return {shade.GetGameObject(), click, view};
}

Button& SignButton(const std::string& name, Transform& parent, Vector2 position, Vector2 size, const std::string& sign) {
    RectTransform& rect = Painted(name, parent, position, size, KEY);
    Still(E::Label("Label", rect, {0, 0}, {size.x - 8, size.y - 8}, 30, INK)).SetText(sign);
    return rect.GetGameObject().AddComponent<Button>();
}

// The column count is fixed and not derived from the width, so the caller must choose sizes that
// fit: 4 columns of 200 with spacing 10 need 4 * 200 + 3 * 10 = 830, plus the horizontal padding.
PooledGrid BuildPooledGrid(const std::string& name, Transform& parent, Vector2 position, Vector2 size, Vector2 cell, int columns,
                           Vector2 spacing, const RectOffset& padding) {
    RectTransform& view = E::Box(name, parent, position, size);
    // Draws nothing, but its raycast target stays on, so drags that begin between cells still have
    // a surface to land on.
    view.GetGameObject().AddComponent<Image>().SetColor({0, 0, 0, 0});
    view.GetGameObject().AddComponent<RectMask2D>();
    auto& scroll = view.GetGameObject().AddComponent<Core::UI::PoolScrollRect>();
    scroll.SetHorizontal(false);
    scroll.SetMovementType(ScrollRect::MovementType::Clamped);
    RectTransform& content = RectTransform::Create("Content", view);
    // Anchored and pivoted at the top left, so the first row sits at the top of the view and a
    // taller content extends downwards.
    content.SetAnchors({0, 1}, {0, 1});
    content.SetPivot({0, 1});
    content.SetSizeDelta(size);
    // The scroll view needs both ends: the content it moves and the viewport that bounds the
    // movement. Here the viewport is the masked view itself.
    scroll.SetContent(&content);
    scroll.SetViewport(&view);
    auto& grid = content.GetGameObject().AddComponent<GridLayoutGroup>();
    grid.SetCellSize(cell);
    grid.SetSpacing(spacing);
    grid.SetPadding(padding);
    grid.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid.SetConstraintCount(columns);
    return {view, scroll, content};
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::PageElements
