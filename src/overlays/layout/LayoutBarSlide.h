#pragma once

#include "platform/engine/Handle.h"
#include "platform/task/Tasks.h"

namespace VMR::Platform {
class RectTransform;
}

namespace VMR::Core::Scenes::Context::Layout {

// The slide every bar shares: the body's vertical pivot goes from where it stands to the shown or the
// hidden value in 0.25 s. The body is active while it shows or moves; a slide that is cut short by the next
// one leaves it where it stands, active.
class LayoutBarSlide {
public:
    static constexpr float DURATION = 0.25f;

    static Platform::Task<> RunAsync(Platform::Handle<Platform::RectTransform> body, bool isVisible, float shownPivotY,
                                     float hiddenPivotY, Platform::CancellationToken token);
};

}  // namespace VMR::Core::Scenes::Context::Layout
