#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/math/AnimationCurve.h"

namespace VMR::Core::Scenes::Main::Play::Root::Parameters::Blasts {

// The draw of fate: the element figure's show, break and join, its card, and the reorder row. The fields marked unread are kept for the authored asset.
// Read from "data/duel/BlastDrawOfFateParameters.json"; every field is authored, none has a default.
struct BlastDrawOfFateParameters {
    static constexpr std::string_view LOG = "BlastDrawOfFateParameters";

    float HeptagramDuration = 0.0f;
    float HeptagramLength = 0.0f;
    Platform::AnimationCurve HeptagramLengthEasing;
    Platform::AnimationCurve HeptagramScaleEasing;
    float HeptagramBreakLength = 0.0f;
    float HeptagramBreakTilt = 0.0f;
    float HeptagramBreakDuration = 0.0f;
    Platform::AnimationCurve HeptagramBreakEasing;
    float HeptagramJoinDuration = 0.0f;
    Platform::AnimationCurve HeptagramJoinEasing;
    float HeptagramCardDefaultScale = 0.0f;
    float HeptagramCardEmphasizedScale = 0.0f;
    float HeptagramCardDefaultAltitude = 0.0f;
    float HeptagramCardEmphasizedAltitude = 0.0f;
    float HeptagramBumpDuration = 0.0f;
    Platform::AnimationCurve HeptagramBumpEasing;
    float HeptagramHideDelay = 0.0f;
    float ReorderItemWidth = 0.0f;
    float ReorderLerpStrength = 0.0f;
    float ReorderDistanceThreshold = 0.0f;

    // Absent, with one error line naming the file, when it is missing or a field is absent or malformed.
    static std::optional<BlastDrawOfFateParameters> Load(const std::string& path);
};

}  // namespace VMR::Core::Scenes::Main::Play::Root::Parameters::Blasts
