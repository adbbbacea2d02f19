/*
 * Turns pointer drags into a row's vertical movement and into sibling swaps inside the container.
 * `Start` measures the row pitch and caches the row's rect, without which drags are ignored.
 * `OnDrag` compares the row with a reference height, and `OnEndDrag` rebuilds the layout.
 */
#include "ui/pointer/OrderableElement.h"

#include <algorithm>

#include "platform/render/Camera.h"
#include "platform/ui/EventData.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace VMR::Core::UI {

OrderableElement::OrderableElement(const OrderableElement& other)
    : Platform::Behaviour(other),
      Platform::IPointerDownHandler(other),
      Platform::IDragHandler(other),
      Platform::IEndDragHandler(other),
      IsDraggable(other.IsDraggable),
      _container(other._container),
      _layout(other._layout) {}

void OrderableElement::Start() {
    _myRectTransform = GetGameObject().GetComponent<Platform::RectTransform>();
    const float spacing = _layout ? _layout->Spacing() : 0.0f;
    _height = (_myRectTransform ? _myRectTransform->GetRect().height : 0.0f) + spacing;
}

void OrderableElement::OnDrag(Platform::PointerEventData& eventData) {
    Platform::RectTransform* self = _myRectTransform.Get();
    Platform::RectTransform* container = _container.Get();
    if (!IsDraggable || !self || !container) return;
    if (!_dragHasBegun) {
        _dragHasBegun = true;
        _startHeigt = self->AnchoredPosition().y;
    }
    Platform::Vector2 local;
    if (!Platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(*container, eventData.Position,
                                                                           Platform::Camera::Main(), local)) {
        return;
    }
    // In a container 500 high, a row 100 high stays between −400 and 0.
    const float y = std::clamp(local.y, self->GetRect().height - container->GetRect().height, 0.0f);
    self->SetAnchoredPosition({self->AnchoredPosition().x, y});

    const float delta = y - _startHeigt;
    const int index = self->GetSiblingIndex();
    int neighbour = -1;
    // y grows upwards, so a negative delta leads to a later sibling. With a pitch of 110 and a
    // start of −110, y = −225 gives −115 and picks the next row.
    if (delta < -_height && index < container->ChildCount() - 1) {
        neighbour = index + 1;
    } else if (delta > _height && index > 0) {
        neighbour = index - 1;
    }
    if (neighbour < 0) return;
    Platform::Transform& other = container->GetChild(neighbour);
    // The neighbour's height is read before the swap and becomes the new reference; with the old
    // one, the next drag event would swap again.
    if (auto* otherRect = Platform::RectTransform::Of(&other)) _startHeigt = otherRect->AnchoredPosition().y;
    other.SetSiblingIndex(index);
    _orderChangedEvent.Invoke();
}

void OrderableElement::OnEndDrag(Platform::PointerEventData&) {
    // `IsDraggable` is not asked here, so a drag begun earlier still ends after the flag is
    // cleared.
    if (!_dragHasBegun) return;
    _dragHasBegun = false;
    if (Platform::RectTransform* container = _container.Get()) {
        Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*container);
    }
}

}  // namespace VMR::Core::UI
