/*
 * Registers the craft manager and the scene's three views in the dependency container. The manager
 * is bound by type and left for the container to build, while the views already exist and are
 * bound as instances.
 */
#include "craft/CraftInstaller.h"

// The manager's bindings name every service it is made with: each must be whole here.
#include "account/UserService.h"
#include "assets/GlobalCardExtrasService.h"
#include "assets/libraries/SeasonExtrasService.h"
#include "cards/CollectionNetService.h"
#include "cards/DisplayCardsService.h"
#include "cards/NetCardService.h"
#include "cards/rewards/AcknowledgeNetService.h"
#include "craft/AwakeningAnimationController.h"
#include "craft/CraftController.h"
#include "craft/CraftManager.h"
#include "craft/CraftNetService.h"
#include "craft/CraftService.h"
#include "craft/ICraftCollection.h"
#include "craft/PowerUpAnimationController.h"
#include "overlays/audio/AudioService.h"
#include "overlays/layout/LayoutService.h"
#include "platform/di/DiContainer.h"
#include "shell/localization/LocalizationService.h"
#include "wallet/BlockchainNetService.h"
#include "wallet/MintCardService.h"

namespace VMR::Core::Scenes::Main::Craft {

void CraftInstaller::InstallBindings(Platform::DiContainer& container) const {
    // A single shared manager answers for its own type and its interfaces. NonLazy has it built
    // even if nothing asks for it.
    container.BindInterfacesAndSelfTo<CraftManager>().AsSingle().NonLazy();
    // The handles are dereferenced here, not when the installer is made, so all three views must
    // be alive when this runs.
    container.Bind<Scene::CraftController>().FromInstance(*_controller);
    container.Bind<Scene::PowerUpAnimationController>().FromInstance(*_powerUp);
    container.Bind<Scene::AwakeningAnimationController>().FromInstance(*_awakening);
}

}  // namespace VMR::Core::Scenes::Main::Craft
