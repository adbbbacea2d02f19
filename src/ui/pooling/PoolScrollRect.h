#pragma once

#include <memory>

#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"
#include "platform/ui/ScrollRect.h"

namespace VMR::Platform {
class RectTransform;
}  // namespace VMR::Platform

namespace VMR::Core::UI {

// The scroll view a pooled list drives: it can shift its content by a row without breaking the drag in
// progress or the inertia, and a drag can be stopped from code.
class PoolScrollRect : public Platform::ScrollRect {
public:
    PoolScrollRect() = default;
    PoolScrollRect(const PoolScrollRect& other) : Platform::ScrollRect(other) {}

    struct Built {
        PoolScrollRect& Scroll;
        Platform::RectTransform& Content;
    };
    // Makes `view` the masked viewport of a vertical pooled list whose content hangs from the top: `size`
    // from the top-left corner, or as wide as the view and `height` tall.
    static Built BuildVertical(Platform::RectTransform& view, Platform::Vector2 size);
    static Built BuildVerticalFullWidth(Platform::RectTransform& view, float height);

    bool IsDragStopped = false;

    void ShiftY(float y);
    void DisableScrollBars();
    // Ends the drag in progress as if the pointer had been released; its later steps are ignored.
    void StopDrag();

    void OnBeginDrag(Platform::PointerEventData& eventData) override;
    void OnDrag(Platform::PointerEventData& eventData) override;
    void OnEndDrag(Platform::PointerEventData& eventData) override;

protected:
    void OnDestroy() override;

private:
    Platform::Task<> ReapplyVelocityNextFrame(Platform::Vector2 velocity, Platform::CancellationToken token);

    std::unique_ptr<Platform::CancellationTokenSource> _token;
    std::shared_ptr<Platform::PointerEventData> _lastEvent;
};

}  // namespace VMR::Core::UI
