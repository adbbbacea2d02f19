#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/math/AnimationCurve.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

namespace VMR::Core::Scenes::Main::Play::Root::Parameters {

// The attack button and the avatar's damage and edge-hit animations of the duel HUD. The fields marked unread are kept for the authored asset.
// Read from "data/duel/PlayAttackParameters.json"; every field is authored, none has a default.
struct PlayAttackParameters {
    static constexpr std::string_view LOG = "PlayAttackParameters";

    Platform::Color AttackEnabledColor;
    Platform::Color AttackDisabledColor;
    float AttackDelayAfterRotation = 0.0f;
    float AttackDelayAfterTranslation = 0.0f;
    float AttackFill = 0.0f;
    float AttackDuration = 0.0f;
    Platform::Vector2 AttackShakeDirection;
    float AttackShakeDuration = 0.0f;
    float AttackShakeMagnitude = 0.0f;
    Platform::AnimationCurve AttackEasing;
    float EdgeHitDuration = 0.0f;
    Platform::AnimationCurve EdgeHitEasing;
    float DamageStartY = 0.0f;
    float DamageEndY = 0.0f;
    float DamageDelay = 0.0f;
    float DamageDuration = 0.0f;
    Platform::AnimationCurve DamageMoveEasing;
    Platform::AnimationCurve DamageAlphaEasing;

    // Absent, with one error line naming the file, when it is missing or a field is absent or malformed.
    static std::optional<PlayAttackParameters> Load(const std::string& path);
};

}  // namespace VMR::Core::Scenes::Main::Play::Root::Parameters
