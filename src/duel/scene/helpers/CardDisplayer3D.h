#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace VMR::Platform {
class Renderer;
class Texture;
class Transform;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Main::Play::Root::Helpers {

// The card drawn as a 3D object. So far only its back face is driven; the painting of its front from a
// card comes with the duel's card views.
class CardDisplayer3D : public Platform::MonoBehaviour {
public:
    static constexpr const char* BACK_TEXTURE = "_BaseMap";

    CardDisplayer3D() = default;
    CardDisplayer3D(const CardDisplayer3D& other) = default;
    void SetParts(Platform::Transform* body, Platform::Renderer* back);

    // The back face's own material shows the texture; copies made afterwards share that material.
    void SetBackSide(std::shared_ptr<Platform::Texture> texture);

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Platform::Handle<Platform::Transform> _body;
    Platform::Handle<Platform::Renderer> _back;
};

}  // namespace VMR::Core::Scenes::Main::Play::Root::Helpers
