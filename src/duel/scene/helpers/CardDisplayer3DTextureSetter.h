#pragma once

#include <memory>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace VMR::Platform {
class Renderer;
class Texture;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Main::Play::Root::Helpers {

// Gives one renderer of a card template its own material showing a fixed texture, when it wakes.
class CardDisplayer3DTextureSetter : public Platform::MonoBehaviour {
public:
    static constexpr std::string_view TEXTURE = "_MainTex";

    CardDisplayer3DTextureSetter() = default;
    CardDisplayer3DTextureSetter(const CardDisplayer3DTextureSetter& other) = default;
    // A renderer not given is the one on the same object.
    void SetParts(Platform::Renderer* renderer, std::shared_ptr<Platform::Texture> texture);

protected:
    void Awake() override;
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Platform::Handle<Platform::Renderer> _renderer;
    std::shared_ptr<Platform::Texture> _texture;
};

}  // namespace VMR::Core::Scenes::Main::Play::Root::Helpers
