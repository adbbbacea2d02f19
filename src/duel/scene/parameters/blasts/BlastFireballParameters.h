#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/math/AnimationCurve.h"

namespace VMR::Core::Scenes::Main::Play::Root::Parameters::Blasts {

// The fireball: its drag, fall, impact shake, glowing cell edges and the dissolve of the cards it destroys. The fields marked unread are kept for the authored asset.
// Read from "data/duel/BlastFireballParameters.json"; every field is authored, none has a default.
struct BlastFireballParameters {
    static constexpr std::string_view LOG = "BlastFireballParameters";

    float BallLerpStrength = 0.0f;
    float BallAltitude = 0.0f;
    float ImpactAltitude = 0.0f;
    float Level1EdgeHeight = 0.0f;
    float Level2EdgeHeight = 0.0f;
    float ImpactHeight = 0.0f;
    float ImpactDuration = 0.0f;
    Platform::AnimationCurve ImpactEasing;
    float ImpactShakeDuration = 0.0f;
    float ImpactShakeMagnitude = 0.0f;
    float SlotsEdgesHoverHeight = 0.0f;
    float BoardEdgesHoverHeight = 0.0f;
    float EdgesImpactHeight = 0.0f;
    float EdgesImpactDuration = 0.0f;
    Platform::AnimationCurve EdgesImpactEasing;
    float DissolveDelay = 0.0f;
    float DissolveDuration = 0.0f;
    float DropSoundDelay = 0.0f;

    // Absent, with one error line naming the file, when it is missing or a field is absent or malformed.
    static std::optional<BlastFireballParameters> Load(const std::string& path);

    // The camera shakes along (1, 0, 1) by this much per blast level.
    float ImpactShakeMagnitudeAt(int level) const { return ImpactShakeMagnitude * static_cast<float>(level); }
};

}  // namespace VMR::Core::Scenes::Main::Play::Root::Parameters::Blasts
