#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace VMR::Platform {
class ParticleSystem;
}

namespace VMR::Core::Scenes::Main::Play::Branches::Event::Explosions {

// A one-shot burst where a totem disappeared.
class PlayExplosionWidget : public Platform::Behaviour {
public:
    PlayExplosionWidget() = default;
    PlayExplosionWidget(const PlayExplosionWidget&) = default;

    void SetParticles(std::vector<Platform::Handle<Platform::ParticleSystem>> particles) { _particles = std::move(particles); }
    // While any of its particle effects plays.
    bool IsPlaying() const;

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    std::vector<Platform::Handle<Platform::ParticleSystem>> _particles;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Event::Explosions
