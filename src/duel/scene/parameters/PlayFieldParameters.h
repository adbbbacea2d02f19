#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "contracts/common/CommonEnums.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Color.h"

namespace VMR::Core::Scenes::Main::Play::Root::Parameters {

// The element field's show and hide, and the board lights' colour per element.
// Read from "data/duel/PlayFieldParameters.json"; every field is authored, none has a default.
struct PlayFieldParameters {
    static constexpr std::string_view LOG = "PlayFieldParameters";

    float FieldDuration = 0.0f;
    Platform::AnimationCurve FieldShowEasing;
    Platform::AnimationCurve FieldHideEasing;
    float LightDuration = 0.0f;
    Platform::AnimationCurve LightEasing;
    Platform::Color Default;
    Platform::Color Air;
    Platform::Color Dark;
    Platform::Color Earth;
    Platform::Color Fire;
    Platform::Color Life;
    Platform::Color Light;
    Platform::Color Water;

    // Absent, with one error line naming the file, when it is missing or a field is absent or malformed.
    static std::optional<PlayFieldParameters> Load(const std::string& path);

    // Default with no element and for any value outside the seven elements.
    const Platform::Color& GetColor(std::optional<DTO::TcgCommon::CardElement> element) const;
};

}  // namespace VMR::Core::Scenes::Main::Play::Root::Parameters
