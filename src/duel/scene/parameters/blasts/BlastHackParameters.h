#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/math/AnimationCurve.h"

namespace VMR::Core::Scenes::Main::Play::Root::Parameters::Blasts {

// The hack's effect panel per level: two geometry layers and a download bar for levels 1 and 2, one display value for level 3.
// Read from "data/duel/BlastHackParameters.json"; every field is authored, none has a default.
struct BlastHackParameters {
    static constexpr std::string_view LOG = "BlastHackParameters";

    float Level1ShowDuration = 0.0f;
    Platform::AnimationCurve Level1ShowGeometry1Easing;
    Platform::AnimationCurve Level1ShowGeometry2Easing;
    Platform::AnimationCurve Level1ShowBarEasing;
    float Level1HideDuration = 0.0f;
    Platform::AnimationCurve Level1HideEasing;
    float Level2ShowDuration = 0.0f;
    Platform::AnimationCurve Level2ShowGeometry1Easing;
    Platform::AnimationCurve Level2ShowGeometry2Easing;
    Platform::AnimationCurve Level2ShowBarEasing;
    float Level2HideDuration = 0.0f;
    Platform::AnimationCurve Level2HideEasing;
    float Level3ShowDuration = 0.0f;
    Platform::AnimationCurve Level3ShowEasing;
    float Level3HideDuration = 0.0f;
    Platform::AnimationCurve Level3HideEasing;

    // Absent, with one error line naming the file, when it is missing or a field is absent or malformed.
    static std::optional<BlastHackParameters> Load(const std::string& path);
};

}  // namespace VMR::Core::Scenes::Main::Play::Root::Parameters::Blasts
