#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/math/Vector2.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"
#include "platform/ui/EventHandlers.h"
#include "ui/pointer/ClickEvent.h"

namespace VMR::Core::UI {

// Presses and releases of its object as typed streams. A left press held still for
// LONG_CLICK_DURATION_MS is reported as a right-button release (a long press), and the release that
// follows it is silent; a press that wandered further than DISTANCE_THRESHOLD is a drag, not a click,
// unless long clicks are disabled.
class Clickable : public Platform::Behaviour, public Platform::IPointerDownHandler, public Platform::IPointerUpHandler {
public:
    static constexpr int LONG_CLICK_DURATION_MS = 500;
    static constexpr float DISTANCE_THRESHOLD = 10.0f;

    Clickable() = default;
    // A copy gets a stream of its own: subscribers of the original stay with the original.
    Clickable(const Clickable& other);
    ~Clickable() override;

    bool IsInteractable = true;
    bool DisableLongClick = false;

    Platform::Observable<UI::ClickEvent> CompleteClickEvent() const;
    Platform::Observable<UI::ClickEvent> LeftClickEvent() const;
    Platform::Observable<UI::ClickEvent> ClickEvent() const { return LeftClickEvent(); }
    Platform::Observable<UI::ClickEvent> RightClickEvent() const;
    Platform::Observable<UI::ClickEvent> MiddleClickEvent() const;
    Platform::Observable<UI::ClickEvent> LeftOrRightClickEvent() const;
    Platform::Observable<Platform::Unit> ObservableClickEvent() const;
    Platform::Observable<Platform::Vector2> ObservablePositionedClickEvent() const;
    Platform::Observable<Platform::Unit> ObservableRightClickEvent() const;
    Platform::Observable<Platform::Unit> ObservableLongPressEvent() const { return ObservableRightClickEvent(); }
    Platform::Observable<Platform::Unit> ObservableRightOrLongEvent() const { return ObservableRightClickEvent(); }

    // A left release at (0, 0), as if the element had been clicked (a click passed on from above).
    void SimulateLeftClick();

    void OnPointerDown(Platform::PointerEventData& eventData) override;
    void OnPointerUp(Platform::PointerEventData& eventData) override;

protected:
    void OnDestroy() override;

private:
    Platform::Task<> LongClickAsync(std::shared_ptr<Platform::PointerEventData> pointer, Platform::CancellationToken token);
    bool TooFarFromStart(Platform::Vector2 position) const;
    void Emit(const UI::ClickEvent& event);

    std::unique_ptr<Platform::Subject<UI::ClickEvent>> _click = std::make_unique<Platform::Subject<UI::ClickEvent>>();
    Platform::Vector2 _startPosition;
    bool _longClickTriggered = false;
    Platform::Task<> _longClickTask;
    std::unique_ptr<Platform::CancellationTokenSource> _longClickToken;
};

}  // namespace VMR::Core::UI
