#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/math/AnimationCurve.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

namespace VMR::Core::Scenes::Main::Play::Root::Parameters::Blasts {

// The gravitational wave: its drag, direction orbs, lifted cards and shockwave.
// Read from "data/duel/BlastWaveParameters.json"; every field is authored, none has a default.
struct BlastWaveParameters {
    static constexpr std::string_view LOG = "BlastWaveParameters";

    float BallLerpStrength = 0.0f;
    float BallAltitude = 0.0f;
    float OrbsAltitude = 0.0f;
    Platform::Vector2 OrbsDistance;
    float OrbsDuration = 0.0f;
    Platform::AnimationCurve OrbsEasing;
    float ElevatedAltitude = 0.0f;
    float ElevatedTilt = 0.0f;
    float ShockwaveDelay = 0.0f;
    float ShockwaveDuration = 0.0f;
    Platform::AnimationCurve ShockwaveEasing;
    Platform::Color Level1OrbDefaultColor;
    Platform::Color Level1OrbHoveredColor;
    Platform::Color Level3OrbDefaultColor;
    Platform::Color Level3OrbHoveredColor;

    // Absent, with one error line naming the file, when it is missing or a field is absent or malformed.
    static std::optional<BlastWaveParameters> Load(const std::string& path);
};

}  // namespace VMR::Core::Scenes::Main::Play::Root::Parameters::Blasts
