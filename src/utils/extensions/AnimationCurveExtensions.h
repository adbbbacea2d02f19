#pragma once

#include "platform/math/AnimationCurve.h"

namespace VMR::Core::Utils::Extensions {

// Ways of reading an editor-set curve; an absent curve returns the progress unchanged.
class AnimationCurveExtensions {
public:
    // Plays the curve forth over the first half of the progress and back over the second.
    static float Symetrize(const Platform::AnimationCurve* curve, float progress);
    // The curve at 1 - progress.
    static float FlipVertically(const Platform::AnimationCurve* curve, float progress);
    // 1 - the curve at progress.
    static float FlipHorizontally(const Platform::AnimationCurve* curve, float progress);
    // 1 - the curve at 1 - progress.
    static float Opposite(const Platform::AnimationCurve* curve, float progress);

    static float Symetrize(const Platform::AnimationCurve& curve, float progress) { return Symetrize(&curve, progress); }
    static float FlipVertically(const Platform::AnimationCurve& curve, float progress) {
        return FlipVertically(&curve, progress);
    }
    static float FlipHorizontally(const Platform::AnimationCurve& curve, float progress) {
        return FlipHorizontally(&curve, progress);
    }
    static float Opposite(const Platform::AnimationCurve& curve, float progress) { return Opposite(&curve, progress); }
};

}  // namespace VMR::Core::Utils::Extensions
