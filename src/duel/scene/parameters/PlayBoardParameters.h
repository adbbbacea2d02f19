#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/math/AnimationCurve.h"

namespace VMR::Core::Scenes::Main::Play::Root::Parameters {

// Card placement and moves on the duel board.
// Read from "data/duel/PlayBoardParameters.json"; every field is authored, none has a default.
struct PlayBoardParameters {
    static constexpr std::string_view LOG = "PlayBoardParameters";

    float BoardCardScale = 0.0f;
    float BoardCardAltitude = 0.0f;
    float BoardSelectorsAltitude = 0.0f;
    float BoardSlotSinking = 0.0f;
    float TransferDuration = 0.0f;
    Platform::AnimationCurve TransferEasing;
    Platform::AnimationCurve TransferWithDiveEasing;
    Platform::AnimationCurve DiveEasing;
    float DiveAltitude = 0.0f;
    float SplineStartDuration = 0.0f;
    Platform::AnimationCurve SplineStartEasing;
    float SplineMiddleDuration = 0.0f;
    Platform::AnimationCurve SplineMiddleEasing;
    float SplineEndDuration = 0.0f;
    Platform::AnimationCurve SplineEndEasing;
    Platform::AnimationCurve SlotImpactEasing;
    float SlotImpactDepth = 0.0f;
    float SlotImpactDuration = 0.0f;

    // Absent, with one error line naming the file, when it is missing or a field is absent or malformed.
    static std::optional<PlayBoardParameters> Load(const std::string& path);

    // The time a played card takes to reach its cell: the turn runs during the second segment.
    float SplineTotalDuration() const { return SplineStartDuration + SplineEndDuration; }
};

}  // namespace VMR::Core::Scenes::Main::Play::Root::Parameters
