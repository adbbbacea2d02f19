/*
 * Keeps the intro's record and its three views until the container is set up, then binds them for
 * the manager to be built from.
 */
#include "account/init/InitInstaller.h"

#include "account/init/InitManager.h"
#include "account/init/ui/InitController.h"
#include "account/init/ui/InitGlitchController.h"
#include "account/init/ui/InitVarrowController.h"

namespace VMR::Core::Scenes::Main::Init::Logic {

InitInstaller::InitInstaller(InitAnimationParams initAnimParams, UI::InitController& controller,
                             UI::InitGlitchController& glitchController, UI::InitVarrowController& varrowController)
    : _initAnimParams(std::move(initAnimParams)),
      _controller(controller),
      _glitchController(glitchController),
      _varrowController(varrowController) {}

void InitInstaller::InstallLocalBindings(Platform::DiContainer& container) {
    // Owned by the scene's container: the installer goes once the scene is built.
    container.Bind<InitAnimationParams>().FromMethod(
        [params = _initAnimParams](Platform::DiContainer&) { return std::make_unique<InitAnimationParams>(params); });
    // The views already exist in the scene, so they are bound as instances and not created. The
    // handles are dereferenced here, which means all three must still be alive when the bindings
    // are installed.
    container.Bind<UI::InitController>().FromInstance(*_controller);
    container.Bind<UI::InitGlitchController>().FromInstance(*_glitchController);
    container.Bind<UI::InitVarrowController>().FromInstance(*_varrowController);
    // One manager serves both its interfaces and its own type, so whoever starts it and whoever
    // disposes of it reach the same token.
    container.BindInterfacesAndSelfTo<InitManager>().AsSingle();
}

}  // namespace VMR::Core::Scenes::Main::Init::Logic
