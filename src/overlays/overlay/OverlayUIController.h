#pragma once

#include "platform/engine/Engine.h"
#include "platform/task/Tasks.h"
#include "platform/ui/CanvasGroup.h"

namespace VMR::Core::Scenes::Context::Overlay {

// The full-screen cover of main-scene changes: its alpha is the opacity, its ray-cast blocking decides
// whether input reaches the scenes below.
class OverlayUIController : public Platform::Behaviour {
public:
    static constexpr float FADE_DURATION = 0.2f;

    void SetCanvasGroup(Platform::CanvasGroup& group) { _canvasGroup = group; }
    Platform::Task<> FadeAsync(bool isVisible, Platform::CancellationToken token);

private:
    Platform::Handle<Platform::CanvasGroup> _canvasGroup;
};

}  // namespace VMR::Core::Scenes::Context::Overlay
