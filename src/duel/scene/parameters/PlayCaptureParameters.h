#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/math/AnimationCurve.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/VertexGradient.h"

namespace VMR::Core::Scenes::Main::Play::Root::Parameters {

// The capture jump, flip and failure shake of board cards, and the floating power difference of a battle.
// Read from "data/duel/PlayCaptureParameters.json"; every field is authored, none has a default.
struct PlayCaptureParameters {
    static constexpr std::string_view LOG = "PlayCaptureParameters";

    float JumpDuration = 0.0f;
    float JumpAltitude = 0.0f;
    Platform::AnimationCurve JumpEasing;
    float FlipDelay = 0.0f;
    float FlipDuration = 0.0f;
    Platform::AnimationCurve FlipEasing;
    Platform::Vector3 ShakeDirection;
    float ShakeMagnitude = 0.0f;
    float ShakeDuration = 0.0f;
    Platform::Color PowerDiffPositiveColor;
    Platform::VertexGradient PowerDiffPositiveGradient;
    Platform::Color PowerDiffNegativeColor;
    Platform::VertexGradient PowerDiffNegativeGradient;
    Platform::AnimationCurve PowerDiffMoveEasing;
    Platform::AnimationCurve PowerDiffAlphaEasing;
    float PowerDiffDuration = 0.0f;
    float PowerDiffLength = 0.0f;
    Platform::Vector2 PowerDiffShift;

    // Absent, with one error line naming the file, when it is missing or a field is absent or malformed.
    static std::optional<PlayCaptureParameters> Load(const std::string& path);

    // "+3" from 1 up, the plain number ("0", "-2") otherwise.
    static std::string PowerDiffText(int powerDiff);
    // A difference of 0 takes the negative colours.
    const Platform::Color& PowerDiffOutline(int powerDiff) const;
    const Platform::VertexGradient& PowerDiffGradient(int powerDiff) const;
};

}  // namespace VMR::Core::Scenes::Main::Play::Root::Parameters
