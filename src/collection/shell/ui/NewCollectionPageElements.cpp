#include "collection/shell/ui/NewCollectionPageElements.h"

#include <utility>

#include "overlays/common/OverlayElements.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/localization/Localizable.h"
#include "ui/pooling/PoolScrollRect.h"

namespace VMR::Core::Scenes::Main::NewCollection::PageElements {

using namespace Platform;
using E = Context::OverlayElements;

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
    rect.GetComponent<Image>()->SetRaycastTarget(false);
    rect.GetGameObject().SetActive(false);
    return rect;
}

Button& KeyButton(const std::string& name, Transform& parent, Vector2 position, Vector2 size, std::string key, float fontSize) {
    RectTransform& rect = Painted(name, parent, position, size, KEY);
    Services::Localization::Localizable::Author(Still(E::Label("Label", rect, {0, 0}, {size.x - 16, size.y - 8}, fontSize, INK)),
                                                std::move(key));
    return rect.GetGameObject().AddComponent<Button>();
}

Button& SignButton(const std::string& name, Transform& parent, Vector2 position, Vector2 size, const std::string& sign) {
    RectTransform& rect = Painted(name, parent, position, size, KEY);
    Still(E::Label("Label", rect, {0, 0}, {size.x - 8, size.y - 8}, 30, INK)).SetText(sign);
    return rect.GetGameObject().AddComponent<Button>();
}

PooledGrid BuildPooledGrid(const std::string& name, Transform& parent, Vector2 position, Vector2 size, Vector2 cell, int columns,
                           Vector2 spacing, const RectOffset& padding) {
    RectTransform& view = E::Box(name, parent, position, size);
    view.GetGameObject().AddComponent<Image>().SetColor({0, 0, 0, 0});
    view.GetGameObject().AddComponent<RectMask2D>();
    auto& scroll = view.GetGameObject().AddComponent<Core::UI::PoolScrollRect>();
    scroll.SetHorizontal(false);
    scroll.SetMovementType(ScrollRect::MovementType::Clamped);
    RectTransform& content = RectTransform::Create("Content", view);
    content.SetAnchors({0, 1}, {0, 1});
    content.SetPivot({0, 1});
    content.SetSizeDelta(size);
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
