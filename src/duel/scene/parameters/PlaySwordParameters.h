#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/math/AnimationCurve.h"
#include "platform/math/Vector3.h"

namespace VMR::Core::Scenes::Main::Play::Root::Parameters {

// The sword that flies between the two players' bars when an attack damages a player.
// Read from "data/duel/PlaySwordParameters.json"; every field is authored, none has a default.
struct PlaySwordParameters {
    static constexpr std::string_view LOG = "PlaySwordParameters";

    float HeaderPlaneDistanceDelta = 0.0f;
    float FooterPlaneDistanceDelta = 0.0f;
    int FramesCount = 0;
    float Acceleration = 0.0f;
    Platform::AnimationCurve AccelerationEasing;
    Platform::AnimationCurve RotationEasing;
    float OpponentTravelingLength = 0.0f;
    float OpponentTravelingDuration = 0.0f;
    Platform::AnimationCurve OpponentTravelingEasing;
    Platform::Vector3 CameraShakeDirection;
    float CameraShakeDuration = 0.0f;
    float CameraShakeMagnitude = 0.0f;

    // Absent, with one error line naming the file, when it is missing or a field is absent or malformed.
    static std::optional<PlaySwordParameters> Load(const std::string& path);
};

}  // namespace VMR::Core::Scenes::Main::Play::Root::Parameters
