#include "craft/CraftInstaller.h"

#include "craft/AwakeningAnimationController.h"
#include "craft/CraftController.h"
#include "craft/CraftManager.h"
#include "craft/PowerUpAnimationController.h"
#include "platform/di/DiContainer.h"

namespace VMR::Core::Scenes::Main::Craft {

void CraftInstaller::InstallBindings(Platform::DiContainer& container) const {
    container.BindInterfacesAndSelfTo<CraftManager>().AsSingle().NonLazy();
    container.Bind<Scene::CraftController>().FromInstance(*_controller);
    container.Bind<Scene::PowerUpAnimationController>().FromInstance(*_powerUp);
    container.Bind<Scene::AwakeningAnimationController>().FromInstance(*_awakening);
}

}  // namespace VMR::Core::Scenes::Main::Craft
