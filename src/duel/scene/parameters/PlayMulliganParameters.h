#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/math/AnimationCurve.h"

namespace VMR::Core::Scenes::Main::Play::Root::Parameters {

// The mulligan screen's entrance.
// Read from "data/duel/PlayMulliganParameters.json"; every field is authored, none has a default.
struct PlayMulliganParameters {
    static constexpr std::string_view LOG = "PlayMulliganParameters";

    float MulliganShowDelay = 0.0f;
    float MulliganBlastsDelay = 0.0f;
    float MulliganBlastsDuration = 0.0f;
    float MulliganBlastsInterval = 0.0f;
    Platform::AnimationCurve MulliganBlastsEasing;

    // Absent, with one error line naming the file, when it is missing or a field is absent or malformed.
    static std::optional<PlayMulliganParameters> Load(const std::string& path);
};

}  // namespace VMR::Core::Scenes::Main::Play::Root::Parameters
