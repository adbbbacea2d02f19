#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/di/Di.h"
#include "platform/math/Vector2.h"
#include "platform/rx/Disposable.h"

namespace VMR::Platform {
class RectTransform;
}
namespace VMR::Core::Systems::Device {
class PlatformSystem;
}

namespace VMR::Core::Scenes::Main::Play::Branches::UI::Common {

// Moves its element between a tall-screen and a wide-screen anchored position by the screen's shape.
class PlayPositioner : public Platform::Behaviour {
public:
    using InjectMethod = Platform::Deps<Core::Systems::Device::PlatformSystem>;
    void Construct(Core::Systems::Device::PlatformSystem& platform) { _platform = &platform; }

    Platform::Vector2 TallPosition;
    Platform::Vector2 WidePosition;
    // Empty: the element's own rectangle.
    Platform::Handle<Platform::RectTransform> Rect;

    void OnResize();

protected:
    void Start() override;
    void OnDestroy() override { _sub.Dispose(); }

private:
    Core::Systems::Device::PlatformSystem* _platform = nullptr;
    Platform::Disposable _sub;
};

// Scales its targets from 0.8 on the tallest screens to 1 on the widest.
class PlayResizer : public Platform::Behaviour {
public:
    using InjectMethod = Platform::Deps<Core::Systems::Device::PlatformSystem>;
    void Construct(Core::Systems::Device::PlatformSystem& platform) { _platform = &platform; }

    std::vector<Platform::Handle<Platform::RectTransform>> Targets;

    void OnResize();
    static float ScaleFor(float middleNormalized);

protected:
    void Start() override;
    void OnDestroy() override { _sub.Dispose(); }

private:
    Core::Systems::Device::PlatformSystem* _platform = nullptr;
    Platform::Disposable _sub;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::Common
