#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/math/AnimationCurve.h"

namespace VMR::Core::Scenes::Main::Play::End {

// The end screen's own tuning ("data/PlayEndViewParameters.json"): the banner fill, the avatar pop-in,
// and how long the screen waits for the result before it offers the quit button anyway.
struct PlayEndViewParameters {
    static constexpr std::string_view LOG = "PlayEndViewParameters";
    static constexpr std::string_view FILE = "PlayEndViewParameters.json";

    float AnnouncerDuration = 0.5f;
    Platform::AnimationCurve AnnouncerEasing = Platform::AnimationCurve::Linear(0, 0, 1, 1);
    float AvatarDuration = 0.3f;
    Platform::AnimationCurve AvatarCurve = Platform::AnimationCurve::Linear(0, 0, 1, 1);
    // Seconds of real time.
    float ResultTimeout = 20.0f;

    // Absent, with one error line naming the file, when it is missing, a field is absent, or a duration
    // is negative.
    static std::optional<PlayEndViewParameters> Load(const std::string& path);
};

}  // namespace VMR::Core::Scenes::Main::Play::End
