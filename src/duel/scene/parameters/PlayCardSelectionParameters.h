#pragma once

#include <optional>
#include <string>
#include <string_view>


namespace VMR::Core::Scenes::Main::Play::Root::Parameters {

// The card-selection overlay of the mulligan and the blasts: a fan of cards to pick from.
// Read from "data/duel/PlayCardSelectionParameters.json"; every field is authored, none has a default.
struct PlayCardSelectionParameters {
    static constexpr std::string_view LOG = "PlayCardSelectionParameters";

    float CardSelectionShowDelay = 0.0f;
    float CardSelectionShowDuration = 0.0f;
    float CardSelectionRevealDelay = 0.0f;
    float CardSelectionRevealDuration = 0.0f;
    float CardSelectionHideDelay = 0.0f;
    float CardSelectionHideDuration = 0.0f;
    float CardSelectionAngleDeltaMin = 0.0f;
    float CardSelectionAngleDeltaMax = 0.0f;
    float CardSelectionIconRotationSpeed = 0.0f;
    float CardSelectionEmphasizeScale = 0.0f;

    // Absent, with one error line naming the file, when it is missing or a field is absent or malformed.
    static std::optional<PlayCardSelectionParameters> Load(const std::string& path);

    // Min + clamp01(factor) x (max - min), factor being the screen-shape factor.
    float GetAngleDelta(float factor) const;
};

}  // namespace VMR::Core::Scenes::Main::Play::Root::Parameters
