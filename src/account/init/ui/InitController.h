#pragma once

#include "platform/engine/Engine.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"
#include "platform/ui/Image.h"

namespace VMR::Core::Scenes::Main::Init::Logic {
struct InitAnimationParams;
}

namespace VMR::Core::Scenes::Main::Init::UI {

// The still logo, and the intro's sound-cue time span (no sound is started for it).
class InitController : public Platform::Behaviour {
public:
    void SetImage(Platform::Image& image) { _image = image; }
    Platform::Image* GetImage() const { return _image.Get(); }

    void SetImageActivated(bool activated);
    Platform::Task<> PlayAudioAsync(const Logic::InitAnimationParams& initParam, Platform::CancellationToken token);

    void RemapReferences(const Platform::ReferenceMap& map) override { map.RemapAll(_image); }

private:
    Platform::Handle<Platform::Image> _image;
};

}  // namespace VMR::Core::Scenes::Main::Init::UI
