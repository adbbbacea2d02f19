#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/math/AnimationCurve.h"
#include "platform/math/Vector3.h"

namespace VMR::Core::Scenes::Main::Play::Root::Parameters {

// Hand layout, drag, discard vortex and draw animation of the duel hand.
// Read from "data/duel/PlayHandParameters.json"; every field is authored, none has a default.
struct PlayHandParameters {
    static constexpr std::string_view LOG = "PlayHandParameters";

    float HandCardScale = 0.0f;
    float HandAltitudeWide = 0.0f;
    float HandAltitudeTall = 0.0f;
    float HandSpacing = 0.0f;
    float HandRotation = 0.0f;
    float HandScaleMin = 0.0f;
    Platform::AnimationCurve HandScaleDistribution;
    float HandCompensation = 0.0f;
    float HandMargin = 0.0f;
    float HandSwipeFactor = 0.0f;
    float HandSwipeLerpStrength = 0.0f;
    float HandDragLerpStrength = 0.0f;
    float HandDragCardAltitude = 0.0f;
    float HandEmphasizeAltitude = 0.0f;
    float HandEmphasizeDepth = 0.0f;
    float HandHoverScaleGain = 0.0f;
    float HandHoverDepth = 0.0f;
    float VortexMinDistance = 0.0f;
    float VortexMaxDistance = 0.0f;
    float VortexMinStrength = 0.0f;
    float VortexMaxStrength = 0.0f;
    float VortexPowerAlphaSinking = 0.0f;
    Platform::AnimationCurve VortexCompleteCardEasing;
    Platform::AnimationCurve VortexCompletePowerAndGlowEasing;
    float VortexCompleteDuration = 0.0f;
    float ShowDelay = 0.0f;
    float ShowDuration = 0.0f;
    Platform::AnimationCurve ShowEasing;
    Platform::Vector3 DrawPositionStart;
    Platform::Vector3 DrawPositionEnd;
    Platform::Vector3 DrawScaleStart;
    Platform::Vector3 DrawScaleEnd;
    float DrawEntranceDuration = 0.0f;
    Platform::AnimationCurve DrawEntranceEasing;
    float DrawRotationDelay = 0.0f;
    float DrawRotationDuration = 0.0f;
    Platform::AnimationCurve DrawRotationEasing;
    float DrawEndDelay = 0.0f;

    // Absent, with one error line naming the file, when it is missing or a field is absent or malformed.
    static std::optional<PlayHandParameters> Load(const std::string& path);

    // The hand's height for a screen-shape factor, clamped to 0..1 (0 tall, 1 wide).
    float GetAltitude(float factor) const;
};

}  // namespace VMR::Core::Scenes::Main::Play::Root::Parameters
