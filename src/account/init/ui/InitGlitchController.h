#pragma once

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/render/Material.h"
#include "platform/ui/Image.h"

namespace VMR::Core::Scenes::Main::Init::Logic {
struct InitAnimationKeyFrame;
}

namespace VMR::Core::Scenes::Main::Init::UI {

// The alternative splash: a picture drawn by a glitch material with "_Speed", "_Distortion", "_Power"
// and "_Scale".
class InitGlitchController : public Platform::Behaviour {
public:
    void SetImage(Platform::Image& image);
    Platform::Image* GetImage() const { return _image.Get(); }
    Platform::Material* GetMaterial() const { return _image ? _image->GetMaterial() : nullptr; }

    void SetImageActivated(bool activated);
    void Apply(const Logic::InitAnimationKeyFrame& keyFrame);

    void RemapReferences(const Platform::ReferenceMap& map) override { map.RemapAll(_image); }

private:
    Platform::Handle<Platform::Image> _image;
};

}  // namespace VMR::Core::Scenes::Main::Init::UI
