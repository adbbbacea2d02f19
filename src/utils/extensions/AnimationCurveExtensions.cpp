/*
 * Reads a curve mirrored in time, in value or in both, by changing the progress passed in or the
 * value that comes out.
 */
#include "utils/extensions/AnimationCurveExtensions.h"

#include <algorithm>

namespace VMR::Core::Utils::Extensions {

float AnimationCurveExtensions::Symetrize(const Platform::AnimationCurve* curve, float progress) {
    if (!curve) return progress;
    const float p = std::clamp(progress, 0.0f, 1.0f);
    // Progress 0.25 and 0.75 both read the curve at 0.5; the halves meet at 0.5, which reads its
    // end at 1.
    return p <= 0.5f ? curve->Evaluate(2.0f * p) : curve->Evaluate(2.0f * (1.0f - p));
}

float AnimationCurveExtensions::FlipVertically(const Platform::AnimationCurve* curve, float progress) {
    if (!curve) return progress;
    // Unlike Symetrize, progress is not clamped here.
    return curve->Evaluate(1.0f - progress);
}

float AnimationCurveExtensions::FlipHorizontally(const Platform::AnimationCurve* curve, float progress) {
    if (!curve) return progress;
    return 1.0f - curve->Evaluate(progress);
}

float AnimationCurveExtensions::Opposite(const Platform::AnimationCurve* curve, float progress) {
    if (!curve) return progress;
    return 1.0f - curve->Evaluate(1.0f - progress);
}

}  // namespace VMR::Core::Utils::Extensions
