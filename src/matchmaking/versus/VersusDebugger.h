/*
 * Lets a developer play the versus animations one at a time, outside their normal sequence.
 * Construct has to run first, since the methods act on the three controllers it stores.
 */
#pragma once

#include "platform/di/Di.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace VMR::Core::Scenes::Transition::Versus {

class VersusBackgroundController;
class VersusExplosionController;
class VersusZoomController;

// Developer runs only: starts each of the overlay's large animations by hand, without waiting for it.
class VersusDebugger final : public Platform::MonoBehaviour {
public:
    using InjectMethod = Platform::Deps<VersusZoomController, VersusExplosionController, VersusBackgroundController>;
    // The references become handles, so each method can check that its controller is still alive
    // instead of using a dangling reference.
    void Construct(VersusZoomController& zoom, VersusExplosionController& explosion, VersusBackgroundController& background) {
        _zoom = &zoom;
        _explosion = &explosion;
        _background = &background;
    }

    void ZoomIn();
    void ZoomHide();
    void Explode();
    void ShowBackground();
    void HideBackground();

private:
    Platform::Handle<VersusZoomController> _zoom;
    Platform::Handle<VersusExplosionController> _explosion;
    Platform::Handle<VersusBackgroundController> _background;
};

}  // namespace VMR::Core::Scenes::Transition::Versus
