#pragma once

#include <memory>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace VMR::Platform {
class Material;
class ParticleSystem;
class Renderer;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Fireball::View {

// A glowing outline whose glow rises with its material's height; at 0 the object is off and draws nothing.
class PlayFireballEdgesWidget : public Platform::Behaviour {
public:
    static constexpr std::string_view HEIGHT = "_Height";

    PlayFireballEdgesWidget() = default;
    PlayFireballEdgesWidget(const PlayFireballEdgesWidget&) = default;

    void SetParts(Platform::Renderer& renderer, Platform::ParticleSystem* particles);

    void SetHeight(float height);
    float GetHeight() const;
    std::shared_ptr<Platform::Material> GetMaterial() const;
    void SetMaterial(std::shared_ptr<Platform::Material> material);

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Platform::Handle<Platform::ParticleSystem> _particles;
    Platform::Handle<Platform::Renderer> _renderer;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Fireball::View
