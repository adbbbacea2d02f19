#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/math/AnimationCurve.h"

namespace VMR::Core::Scenes::Main::Play::Root::Parameters::Blasts {

// The drone command: its descent, its flight between two cells and its path marker.
// Read from "data/duel/BlastDroneParameters.json"; every field is authored, none has a default.
struct BlastDroneParameters {
    static constexpr std::string_view LOG = "BlastDroneParameters";

    float Delay = 0.0f;
    Platform::AnimationCurve Altitude;
    Platform::AnimationCurve Deviation;
    float DropDuration = 0.0f;
    Platform::AnimationCurve DropEasing;
    float DropHeight = 0.0f;
    float SplineDuration = 0.0f;
    Platform::AnimationCurve SplineEasing;

    // Absent, with one error line naming the file, when it is missing or a field is absent or malformed.
    static std::optional<BlastDroneParameters> Load(const std::string& path);
};

}  // namespace VMR::Core::Scenes::Main::Play::Root::Parameters::Blasts
