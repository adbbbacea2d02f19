#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/math/AnimationCurve.h"
#include "platform/math/Color.h"
#include "platform/math/VertexGradient.h"

namespace VMR::Core::Scenes::Main::Play::Root::Parameters {

// The blast bar's fill and power-change numbers on the duel HUD.
// Read from "data/duel/PlayBlastBarParameters.json"; every field is authored, none has a default.
struct PlayBlastBarParameters {
    static constexpr std::string_view LOG = "PlayBlastBarParameters";

    float FillDelay = 0.0f;
    float FillDuration = 0.0f;
    Platform::AnimationCurve FillEasing;
    float ReflectDuration = 0.0f;
    float PowerDiffHeight = 0.0f;
    float PowerDiffDuration = 0.0f;
    Platform::AnimationCurve PowerDiffPositionEasing;
    Platform::AnimationCurve PowerDiffAlphaEasing;
    Platform::Color PowerDiffPositiveOutline;
    Platform::VertexGradient PowerDiffPositiveGradient;
    Platform::Color PowerDiffNegativeOutline;
    Platform::VertexGradient PowerDiffNegativeGradient;

    // Absent, with one error line naming the file, when it is missing or a field is absent or malformed.
    static std::optional<PlayBlastBarParameters> Load(const std::string& path);

    // A change of 0 takes the negative colours.
    const Platform::Color& PowerDiffOutline(int powerChange) const;
    const Platform::VertexGradient& PowerDiffGradient(int powerChange) const;
};

}  // namespace VMR::Core::Scenes::Main::Play::Root::Parameters
