#pragma once

#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace VMR::Platform {
class Renderer;
}
namespace VMR::Core::Scenes::Main::Play::Root::Parameters::Blasts {
struct BlastWaveParameters;
}

namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Wave::View {

// The orb in the middle of a side zone's sparks; it glows while its zone is the level-3 target.
class PlayWaveSparksOrbWidget : public Platform::Behaviour {
public:
    static constexpr std::string_view COLOR = "_Color";

    void SetGlow(Platform::Renderer& glow) { _glow = glow; }
    Platform::Renderer* GetGlow() const { return _glow.Get(); }
    void SetGlowing(bool isGlowing, const Root::Parameters::Blasts::BlastWaveParameters& parameters);

private:
    Platform::Handle<Platform::Renderer> _glow;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Wave::View
