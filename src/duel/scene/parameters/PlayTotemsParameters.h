#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/math/AnimationCurve.h"

namespace VMR::Core::Scenes::Main::Play::Root::Parameters {

// Totems and roots on the board.
// Read from "data/duel/PlayTotemsParameters.json"; every field is authored, none has a default.
struct PlayTotemsParameters {
    static constexpr std::string_view LOG = "PlayTotemsParameters";

    float TotemDuration = 0.0f;
    Platform::AnimationCurve TotemEasing;
    float TotemHaloScale = 0.0f;
    Platform::AnimationCurve TotemBumpEasing;
    float TotemMoveDuration = 0.0f;
    float RootDuration = 0.0f;
    Platform::AnimationCurve RootEasing;

    // Absent, with one error line naming the file, when it is missing or a field is absent or malformed.
    static std::optional<PlayTotemsParameters> Load(const std::string& path);
};

}  // namespace VMR::Core::Scenes::Main::Play::Root::Parameters
