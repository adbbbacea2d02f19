/*
 * Fades a graphic by handing a per-step colour setter to the shared interpolation, which runs it
 * from 0 to 1 with easing until the duration ends.
 */
#pragma once

#include "platform/engine/Handle.h"
#include "platform/math/Color.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"
#include "platform/ui/Graphic.h"
#include "utils/Interpolation.h"

namespace VMR::Core::UI {

// A graphic's colour tweened from where it stands to `to`; a graphic destroyed meanwhile is left alone.
class ColorTween {
public:
    static Platform::Task<> FadeAsync(Platform::Handle<Platform::Graphic> graphic, Platform::Color to, float duration,
                                      Platform::CancellationToken token) {
        // Read once, at the call, so later colour changes do not shift the starting point.
        const Platform::Color from = graphic ? graphic->GetColor() : to;
        // Captures copies because the step outlives this call. Half way from alpha 0 to 1 gives
        // 0.5; from progress 1 on, `to` itself is set, free of rounding.
        Utils::Interpolation::Progress step = [graphic, from, to](float progress) {
            if (Platform::Graphic* target = graphic.Get())
                target->SetColor(progress >= 1.0f ? to : Platform::Color::LerpUnclamped(from, to, progress));
        };
        return Utils::Interpolation::Async(std::move(step), 0.0f, 1.0f, duration,
                                           Utils::Easing::EasingFunction::EaseInOutCubic, std::move(token));
    }
};

}  // namespace VMR::Core::UI
