#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "duel/scene/parameters/PlayParticipantAffinityParameters.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/VertexGradient.h"

namespace VMR::Core::Scenes::Main::Play::Root::Parameters {

// Affinity crystals, affinity slot reflections and affinity toasts; one colour set per side.
// Read from "data/duel/PlayAffinityParameters.json"; every field is authored, none has a default.
struct PlayAffinityParameters {
    static constexpr std::string_view LOG = "PlayAffinityParameters";

    Platform::AnimationCurve AppearanceColorEasing;
    float BreakDuration = 0.0f;
    Platform::AnimationCurve BreakEasing;
    float AfterbreakDuration = 0.0f;
    Platform::AnimationCurve AfterbreakEasing;
    Platform::AnimationCurve FadeEasing;
    float ReflectDuration = 0.0f;
    Platform::AnimationCurve ReflectEasing;
    PlayParticipantAffinityParameters Player;
    PlayParticipantAffinityParameters Opponent;
    Platform::VertexGradient ToastCreationGradient;
    Platform::VertexGradient ToastDeletionGradient;
    Platform::Color ToastCreationOutline;
    Platform::Color ToastCreationGlow;
    Platform::Color ToastDeletionOutline;
    Platform::Color ToastDeletionGlow;
    Platform::AnimationCurve ToastMoveEasing;
    Platform::AnimationCurve ToastAlphaEasing;
    float ToastDuration = 0.0f;
    float ToastLength = 0.0f;
    Platform::Vector2 ToastShift;

    // Absent, with one error line naming the file, when it is missing or a field is absent or malformed.
    static std::optional<PlayAffinityParameters> Load(const std::string& path);
};

}  // namespace VMR::Core::Scenes::Main::Play::Root::Parameters
