/*
 * Reads the curve p / 2 through each extension and compares the result with values worked out by
 * hand. The curve ends at 0.5 instead of 1, so mirroring the progress and mirroring the value give
 * different numbers and one cannot pass for the other.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/math/AnimationCurve.h"
#include "utils/extensions/AnimationCurveExtensions.h"

using VMR::Core::Utils::Extensions::AnimationCurveExtensions;
using VMR::Platform::AnimationCurve;

TEST(AnimationCurveExtensions, ReadingsOfAnAsymmetricCurve) {
    // curve(p) = p / 2
    const AnimationCurve curve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 0.5f);
    struct Case {
        const char* Name;
        float (*Read)(const AnimationCurve*, float);
        float Progress;
        float Expected;
    };
    // At 0.2 the three flips separate: 0.4 is curve(0.8), 0.9 is 1 - curve(0.2) and 0.6 is 1 -
    // curve(0.8).
    const std::vector<Case> cases{
        {"Symetrize forth", AnimationCurveExtensions::Symetrize, 0.25f, 0.25f},
        {"Symetrize turn", AnimationCurveExtensions::Symetrize, 0.5f, 0.5f},
        {"Symetrize back", AnimationCurveExtensions::Symetrize, 0.75f, 0.25f},
        {"Symetrize clamped", AnimationCurveExtensions::Symetrize, 2.0f, 0.0f},
        {"FlipVertically", AnimationCurveExtensions::FlipVertically, 0.2f, 0.4f},
        {"FlipHorizontally", AnimationCurveExtensions::FlipHorizontally, 0.2f, 0.9f},
        {"Opposite", AnimationCurveExtensions::Opposite, 0.2f, 0.6f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_NEAR(c.Read(&curve, c.Progress), c.Expected, 1e-5f);
        // An absent curve leaves the progress as it is.
        EXPECT_EQ(c.Read(nullptr, c.Progress), c.Progress);
    }
}
