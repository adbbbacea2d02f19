#include "ui/pooling/PoolScrollRect.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/task/Awaiters.h"
#include "platform/ui/EventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::UI {

using Platform::PointerEventData;
using Platform::Vector2;

void PoolScrollRect::ShiftY(float y) {
    if (!_token) _token = std::make_unique<Platform::CancellationTokenSource>();
    SetContentStartPosition(ContentStartPosition() + Vector2(0.0f, y));
    ReapplyVelocityNextFrame(Velocity(), _token->Token()).Forget();
    if (Platform::RectTransform* content = Content()) {
        SetContentAnchoredPosition(content->AnchoredPosition() + Vector2(0.0f, y));
    }
}

Platform::Task<> PoolScrollRect::ReapplyVelocityNextFrame(Vector2 velocity, Platform::CancellationToken token) {
    co_await Platform::NextFrame(token);
    // The shift itself looks like a jump to the drag's velocity estimate; the one from before it holds.
    if (!token.IsCancellationRequested()) SetVelocity(velocity);
}

void PoolScrollRect::DisableScrollBars() {
    if (Platform::Scrollbar* bar = VerticalScrollbar()) {
        SetVerticalScrollbar(nullptr);
        Platform::DestroyImmediate(bar->GetGameObject());
    }
    if (Platform::Scrollbar* bar = HorizontalScrollbar()) {
        SetHorizontalScrollbar(nullptr);
        Platform::DestroyImmediate(bar->GetGameObject());
    }
}

void PoolScrollRect::StopDrag() {
    if (!_lastEvent) return;
    std::shared_ptr<PointerEventData> held = std::move(_lastEvent);
    _lastEvent.reset();
    IsDragStopped = true;
    Platform::ScrollRect::OnEndDrag(*held);
}

void PoolScrollRect::OnBeginDrag(PointerEventData& eventData) {
    IsDragStopped = false;
    // An event made outside the event system has no owner to share with: it is held as a copy.
    _lastEvent = eventData.Share();
    Platform::ScrollRect::OnBeginDrag(eventData);
}

void PoolScrollRect::OnDrag(PointerEventData& eventData) {
    if (IsDragStopped) return;
    _lastEvent = eventData.Share();
    Platform::ScrollRect::OnDrag(eventData);
}

void PoolScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (IsDragStopped) return;
    _lastEvent.reset();
    Platform::ScrollRect::OnEndDrag(eventData);
}

void PoolScrollRect::OnDestroy() {
    Utils::Extensions::CancellationTokenSourceExtensions::CancelAndDispose(_token);
    _token.reset();
    _lastEvent.reset();
    Platform::ScrollRect::OnDestroy();
}

}  // namespace VMR::Core::UI
