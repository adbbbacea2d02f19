#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/ui/EventHandlers.h"
#include "ui/pointer/ClickEvent.h"
#include "utils/logging/Log.h"

namespace VMR::Core::UI {

// Press, drag start, drag steps and drag end of the one pointer that holds the element. A tap on a
// draggable that passes clicks on reaches the button or `Clickable` under it.
class Draggable : public Platform::Behaviour,
                  public Platform::IPointerDownHandler,
                  public Platform::IPointerUpHandler,
                  public Platform::IDragHandler {
public:
    static constexpr std::string_view LOG = "Draggable";
    // A release this close to its press is a tap.
    static constexpr float TAP_DISTANCE = 10.0f;

    Draggable() = default;
    Draggable(const Draggable& other);

    Platform::Observable<UI::DragEvent> DragEvent() const { return _drag->AsObservable(); }
    bool IsDragging() const { return _isDragging; }
    void SetIsDragging(bool value) { _isDragging = value; }
    bool TransmitClick() const { return _transmitClick; }
    void SetTransmitClick(bool value) { _transmitClick = value; }

    void OnPointerDown(Platform::PointerEventData& eventData) override;
    void OnDrag(Platform::PointerEventData& eventData) override;
    void OnPointerUp(Platform::PointerEventData& eventData) override;

protected:
    // A disabled component hears no release: holding on would refuse every later press.
    void OnDisable() override;
    void OnDestroy() override { _drag->OnCompleted(); }

private:
    bool _transmitClick = false;
    bool _isDragging = false;
    std::unique_ptr<Platform::Subject<UI::DragEvent>> _drag = std::make_unique<Platform::Subject<UI::DragEvent>>();
    std::optional<int> _pointerId;
    // The pointer that held the element when it was disabled, until its release or the next press.
    std::optional<int> _forgottenPointerId;
    Platform::Vector2 _downPosition;
    Utils::Logging::Log _log{LOG};
};

}  // namespace VMR::Core::UI
