#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/math/AnimationCurve.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace VMR::Core::Scenes::Transition::Versus {

// The versus overlay's tuning records, one file each under data/ ("<type>.json"). Times are seconds of
// scaled game time; curves are lists of keys [time, value] or [time, value, in tangent, out tangent] read
// on 0..1; colours are [r, g, b, a]. A field the file leaves out is 0, an empty curve or transparent black.

struct VersusBackgroundParameters {
    static constexpr std::string_view FILE_NAME = "VersusBackgroundParameters.json";
    float ForegroundShowDelay = 0, ForegroundHideDelay = 0, ForegroundDuration = 0;
    Platform::AnimationCurve ForegroundEasing;
    float BackgroundShowDelay = 0, BackgroundHideDelay = 0, BackgroundShowDuration = 0, BackgroundHideDuration = 0;
    Platform::AnimationCurve BackgroundEasing;
    float CenterShowDelay = 0, CenterHideDelay = 0, CenterDuration = 0;
    Platform::AnimationCurve CenterEasing;

    float ShowTime() const;
    float HideTime() const;
    static std::optional<VersusBackgroundParameters> Parse(std::string_view json, const std::string& origin);
};

struct VersusExplosionParameters {
    static constexpr std::string_view FILE_NAME = "VersusExplosionParameters.json";
    float ExplosionDuration = 0;
    Platform::AnimationCurve ExplosionEasing;
    float JumpDelay = 0, JumpDuration = 0, JumpHeight = 0;
    Platform::AnimationCurve JumpCurve;
    Platform::Vector3 ShakeDirection{0, 0, 0};
    float ShakeDelay = 0, ShakeDuration = 0, ShakeMagnitude = 0;
    float BoardDelay = 0, BoardDuration = 0;
    Platform::AnimationCurve BoardEasing;

    float Time() const;
    static std::optional<VersusExplosionParameters> Parse(std::string_view json, const std::string& origin);
};

struct VersusZoomParameters {
    static constexpr std::string_view FILE_NAME = "VersusZoomParameters.json";
    float ZoomScale = 0, ZoomDelay = 0, ZoomDuration = 0;
    Platform::AnimationCurve ZoomEasing;
    float AlphaDelay = 0, AlphaDuration = 0;
    Platform::AnimationCurve AlphaEasing;
    float RadialZoomDelay = 0, RadialZoomDuration = 0;
    Platform::AnimationCurve RadialZoomEasing;

    float Time() const;
    static std::optional<VersusZoomParameters> Parse(std::string_view json, const std::string& origin);
};

struct VersusParticipantsParameters {
    static constexpr std::string_view FILE_NAME = "VersusParticipantsParameters.json";
    float SearchingDeltaTime = 0, SearchingDuration = 0;
    Platform::AnimationCurve SearchingShowEasing;
    Platform::AnimationCurve SearchingHideEasing;

    static std::optional<VersusParticipantsParameters> Parse(std::string_view json, const std::string& origin);
};

struct VersusLightningParameters {
    static constexpr std::string_view FILE_NAME = "VersusLightningParameters.json";
    float TimeBeforeStart = 0, MinDelay = 0, MaxDelay = 0, AppearanceDuration = 0, FadeDuration = 0;
    Platform::Color StartColor{0, 0, 0, 0};
    Platform::Color EndColor{0, 0, 0, 0};

    static std::optional<VersusLightningParameters> Parse(std::string_view json, const std::string& origin);
};

struct VersusWiggleParameters {
    static constexpr std::string_view FILE_NAME = "VersusWiggleParameters.json";
    float Rotation = 0, AltitudeMin = 0, AltitudeMax = 0, Duration = 0, Shift = 0;

    static std::optional<VersusWiggleParameters> Parse(std::string_view json, const std::string& origin);
};

// The six records as the overlay binds them.
struct VersusRecords {
    VersusBackgroundParameters Background;
    VersusExplosionParameters Explosion;
    VersusLightningParameters Lightning;
    VersusParticipantsParameters Participants;
    VersusWiggleParameters Wiggle;
    VersusZoomParameters Zoom;

    // Each file of the folder read; absent, after one error line naming the file, when one is missing or
    // invalid.
    static std::optional<VersusRecords> Load(const std::string& folder);
};

}  // namespace VMR::Core::Scenes::Transition::Versus
