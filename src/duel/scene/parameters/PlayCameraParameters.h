#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/math/AnimationCurve.h"

namespace VMR::Core::Scenes::Main::Play::Root::Parameters {

// The duel camera's pose by screen shape, its blast view and its intro zoom.
// Read from "data/duel/PlayCameraParameters.json"; every field is authored, none has a default.
struct PlayCameraParameters {
    static constexpr std::string_view LOG = "PlayCameraParameters";

    float WideAltitude = 0.0f;
    float WideShift = 0.0f;
    float WideTilt = 0.0f;
    float TallAltitude = 0.0f;
    float TallShift = 0.0f;
    float TallTilt = 0.0f;
    float BlastAltitude = 0.0f;
    float BlastShift = 0.0f;
    float BlastTilt = 0.0f;
    float BlastDuration = 0.0f;
    Platform::AnimationCurve BlastEasing;
    float AnimWideAltitude = 0.0f;
    float AnimTallAltitude = 0.0f;
    float AnimShift = 0.0f;
    float AnimTilt = 0.0f;
    float AnimDelay = 0.0f;
    float AnimDuration = 0.0f;
    Platform::AnimationCurve AnimEasing;

    // Absent, with one error line naming the file, when it is missing or a field is absent or malformed.
    static std::optional<PlayCameraParameters> Load(const std::string& path);

    // Tall + clamp01(factor) x (wide - tall), factor being the screen-shape factor (0 tall, 1 wide).
    float GetAltitude(float factor) const;
    float GetShift(float factor) const;
    float GetTilt(float factor) const;
    float GetAnimAltitude(float factor) const;
};

}  // namespace VMR::Core::Scenes::Main::Play::Root::Parameters
