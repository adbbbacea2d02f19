#pragma once

#include "platform/di/Di.h"
#include "platform/engine/Engine.h"
#include "platform/rx/Disposable.h"

namespace VMR::Platform {
class AspectRatioFitter;
}
namespace VMR::Core::Systems::Device {
class PlatformSystem;
}

namespace VMR::Core::Scenes::Context::Background {

// Sizes the two side panels so that, on a wide screen, they fill what the middle column leaves free.
class BackgroundPanelController : public Platform::Behaviour {
public:
    BackgroundPanelController() = default;
    BackgroundPanelController(const BackgroundPanelController&) = delete;
    ~BackgroundPanelController() override;

    using InjectMethod = Platform::Deps<Systems::Device::PlatformSystem>;
    void Construct(Systems::Device::PlatformSystem& platform) { _platform = &platform; }
    void SetParts(Platform::AspectRatioFitter& leftRatio, Platform::AspectRatioFitter& rightRatio);

    // Each panel's width over the screen's height. One pixel is added to the width so that no seam shows.
    static float PanelRatio(int screenWidth, int screenHeight, float middleRatio);

protected:
    void Start() override;
    void OnDestroy() override { _resize.Dispose(); }

private:
    void OnResize();

    Systems::Device::PlatformSystem* _platform = nullptr;
    Platform::Handle<Platform::AspectRatioFitter> _leftRatio;
    Platform::Handle<Platform::AspectRatioFitter> _rightRatio;
    Platform::Disposable _resize;
};

}  // namespace VMR::Core::Scenes::Context::Background
