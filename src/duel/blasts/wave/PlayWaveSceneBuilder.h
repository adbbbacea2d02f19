#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Handle.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

namespace VMR::Platform {
class Transform;
}
namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Wave::View {
class PlayWaveBallController;
class PlayWaveOrbsController;
class PlayWaveSparksController;
class PlayWaveVfxController;
}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Wave::View

namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Wave {

// What the blasts scene's editor would have set for the wave's looks, under the "Wave" keys of its record.
struct PlayWaveSceneSettings {
    float BallRadius = 0.0f;
    float OrbRadius = 0.0f;
    Platform::Color BallColor;
    Platform::Color DistortionColor;
    Platform::Color SparksColor;
    Platform::Color EffectColor;
    // The half extents of the side zones' frame around the board's centre, x across and y along.
    Platform::Vector2 ZonesExtent;
    float ZonesWidth = 0.0f;
    int SparkCount = 0;
    // The width of a spark line along its length.
    Platform::AnimationCurve SparksProfile;
    Platform::Vector2 Level1Offset;
    Platform::Vector2 Level3Offset;
    float EffectAltitude = 0.0f;

    // Absent, with the reader's error line, when a key is missing or out of range.
    static std::optional<PlayWaveSceneSettings> Load(const std::string& path, std::string_view logTag);
};

struct PlayWaveViews {
    Platform::Handle<View::PlayWaveBallController> Ball;
    Platform::Handle<View::PlayWaveOrbsController> Orbs;
    Platform::Handle<View::PlayWaveSparksController> Sparks;
    Platform::Handle<View::PlayWaveVfxController> Vfx;
};

// The wave's views under the scene's root: the ball, the orbs' template and containers, the four side
// zones and the three effect objects.
PlayWaveViews BuildWaveViews(Platform::Transform& root, const PlayWaveSceneSettings& settings);

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Wave
