/*
 * Declares the installer that carries the intro's record and views from the building of the scene
 * to its container. The record is held by value and needs its full type here, while the views are
 * held through handles and are merely forward-declared.
 */
#pragma once

#include <memory>

#include "account/init/InitAnimationParams.h"
#include "platform/engine/Handle.h"
#include "shell/injection/BaseLocalInstaller.h"

namespace VMR::Core::Scenes::Main::Init::UI {
class InitController;
class InitGlitchController;
class InitVarrowController;
}  // namespace VMR::Core::Scenes::Main::Init::UI

namespace VMR::Core::Scenes::Main::Init::Logic {

// The splash's bindings: the intro's record, its three pictures, then its manager.
class InitInstaller : public Injection::BaseLocalInstaller {
public:
    // The record is taken by value, so later changes to the caller's own do not reach the intro.
    InitInstaller(InitAnimationParams initAnimParams, UI::InitController& controller, UI::InitGlitchController& glitchController,
                  UI::InitVarrowController& varrowController);
    void InstallLocalBindings(Platform::DiContainer& container) override;

private:
    InitAnimationParams _initAnimParams;
    Platform::Handle<UI::InitController> _controller;
    Platform::Handle<UI::InitGlitchController> _glitchController;
    Platform::Handle<UI::InitVarrowController> _varrowController;
};

}  // namespace VMR::Core::Scenes::Main::Init::Logic
