#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/UiEvent.h"

namespace VMR::Platform {
class RectTransform;
class VerticalLayoutGroup;
}  // namespace VMR::Platform

namespace VMR::Core::UI {

// A row of a vertical list that follows the pointer up and down while `IsDraggable` is set and swaps
// with its neighbour each time it passes a row pitch; on release the layout puts it back into its row.
class OrderableElement : public Platform::Behaviour,
                         public Platform::IPointerDownHandler,
                         public Platform::IDragHandler,
                         public Platform::IEndDragHandler {
public:
    OrderableElement() = default;
    OrderableElement(const OrderableElement& other);

    bool IsDraggable = false;
    Platform::UiEvent<>& OrderChangedEvent() { return _orderChangedEvent; }

    void SetContainer(Platform::RectTransform* container) { _container = container; }
    void SetLayout(Platform::VerticalLayoutGroup* layout) { _layout = layout; }

    // Taken only so that the release comes back here.
    void OnPointerDown(Platform::PointerEventData&) override {}
    void OnDrag(Platform::PointerEventData& eventData) override;
    void OnEndDrag(Platform::PointerEventData& eventData) override;

protected:
    void Start() override;
    void RemapReferences(const Platform::ReferenceMap& map) override { map.RemapAll(_container, _layout); }

private:
    Platform::Handle<Platform::RectTransform> _container;
    Platform::Handle<Platform::VerticalLayoutGroup> _layout;
    bool _dragHasBegun = false;
    float _startHeigt = 0.0f;
    float _height = 0.0f;
    Platform::Handle<Platform::RectTransform> _myRectTransform;
    Platform::UiEvent<> _orderChangedEvent;
};

}  // namespace VMR::Core::UI
