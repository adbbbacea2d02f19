/*
 * Builds vertical pooled scroll views and keeps drag and inertia steady while the content is
 * shifted under the pointer. The drag handlers hold the latest pointer event for as long as a drag
 * runs, which lets StopDrag end it from code; a flag then mutes that drag until the next one
 * begins. Shifts start a task that outlives the call, so destruction cancels it through the shared
 * token source.
 */
#include "ui/pooling/PoolScrollRect.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/task/Awaiters.h"
#include "platform/ui/EventData.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::UI {

using Platform::PointerEventData;
using Platform::Vector2;

namespace {

PoolScrollRect::Built BuildVerticalPoolScroll(Platform::RectTransform& view, bool fullWidth, Vector2 size) {
    view.GetGameObject().AddComponent<Platform::RectMask2D>();
    auto& scroll = view.GetGameObject().AddComponent<PoolScrollRect>();
    scroll.SetHorizontal(false);
    scroll.SetMovementType(Platform::ScrollRect::MovementType::Clamped);
    Platform::RectTransform& content = Platform::RectTransform::Create("Content", view);
    // Full width stretches the anchors across the view, so the size delta's x of 0 means exactly
    // as wide as the view. Otherwise both anchors sit in the top-left corner and the size delta is
    // the size itself.
    content.SetAnchors({0, 1}, {fullWidth ? 1.0f : 0.0f, 1});
    content.SetPivot({fullWidth ? 0.5f : 0.0f, 1});
    content.SetSizeDelta(size);
    scroll.SetContent(&content);
    scroll.SetViewport(&view);
    return {scroll, content};
}

}  // namespace

PoolScrollRect::Built PoolScrollRect::BuildVertical(Platform::RectTransform& view, Vector2 size) {
    return BuildVerticalPoolScroll(view, false, size);
}

PoolScrollRect::Built PoolScrollRect::BuildVerticalFullWidth(Platform::RectTransform& view, float height) {
    return BuildVerticalPoolScroll(view, true, {0, height});
}

// Moves the drag's start position and the content by the same amount, so their difference
// survives: start 40 and content 100 shifted by -60 become -20 and 40, still 60 apart. The
// velocity is read before the content moves.
void PoolScrollRect::ShiftY(float y) {
    if (!_token) _token = std::make_unique<Platform::CancellationTokenSource>();
    SetContentStartPosition(ContentStartPosition() + Vector2(0.0f, y));
    ReapplyVelocityNextFrame(Velocity(), _token->Token()).Forget();
    if (Platform::RectTransform* content = Content()) {
        SetContentAnchoredPosition(content->AnchoredPosition() + Vector2(0.0f, y));
    }
}

// Both parameters are taken by value because the coroutine resumes after the caller's arguments
// are gone. The token is checked after the wait, since OnDestroy may have cancelled it meanwhile.
Platform::Task<> PoolScrollRect::ReapplyVelocityNextFrame(Vector2 velocity, Platform::CancellationToken token) {
    co_await Platform::NextFrame(token);
    // The shift itself looks like a jump to the drag's velocity estimate; the one from before it holds.
    if (!token.IsCancellationRequested()) SetVelocity(velocity);
}

// Each bar is detached before it is destroyed, so the scroll view is not left pointing at a dead
// object. A repeated call finds no bar and does nothing.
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

// Without a held event no drag is running, and the flag stays as it was. The base handler is
// called directly because the override below returns early once the flag is set.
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

// Refreshes the held event at each step, so StopDrag ends the drag with the latest one.
void PoolScrollRect::OnDrag(PointerEventData& eventData) {
    if (IsDragStopped) return;
    _lastEvent = eventData.Share();
    Platform::ScrollRect::OnDrag(eventData);
}

// The real release after StopDrag is dropped here, so the base class sees one end per drag.
void PoolScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (IsDragStopped) return;
    _lastEvent.reset();
    Platform::ScrollRect::OnEndDrag(eventData);
}

// Cancels before the base teardown, so a pending velocity task does not write to this view
// afterwards.
void PoolScrollRect::OnDestroy() {
    Utils::Extensions::CancellationTokenSourceExtensions::CancelAndDispose(_token);
    _token.reset();
    _lastEvent.reset();
    Platform::ScrollRect::OnDestroy();
}

}  // namespace VMR::Core::UI
