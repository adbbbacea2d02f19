/*
 * Holds a cap for each direction and the resize subscription that reapplies it.
 */
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"

namespace VMR::Platform {
class RectTransform;
}
namespace VMR::Core::Systems::Device {
class PlatformSystem;
}

namespace VMR::Core::UI {

// Caps the size of its own rectangle within its anchors, again whenever the screen metrics change.
class MaxResizeElement : public Platform::Behaviour {
public:
    MaxResizeElement() = default;
    MaxResizeElement(const MaxResizeElement& other);
    ~MaxResizeElement() override { _resize.Dispose(); }

    // Has to run before Start, which is where the subscription is made. The system is not owned.
    void Construct(Systems::Device::PlatformSystem& platform) { _platform = &platform; }

    // With the clamp on, a maximum left at 0 shrinks the side to nothing.
    bool ClampHeight = false;
    float MaxHeight = 0.0f;
    bool ClampWidth = false;
    float MaxWidth = 0.0f;

protected:
    void Start() override;
    // The subscription's callback captures this, so it is dropped here as well as in the
    // destructor.
    void OnDestroy() override { _resize.Dispose(); }

private:
    void Apply();

    Systems::Device::PlatformSystem* _platform = nullptr;
    Platform::Handle<Platform::RectTransform> _rect;
    Platform::Disposable _resize;
};

}  // namespace VMR::Core::UI
