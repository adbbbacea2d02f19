#include "collection/operations/shred/NewCollectionShredInstaller.h"

#include "cards/rewards/RewardDisplayService.h"
#include "collection/operations/shred/NewCollectionShredManager.h"
#include "collection/operations/shred/NewCollectionShredService.h"
#include "collection/operations/shred/view/NewCollectionShredUIController.h"
#include "collection/shell/NewCollectionCardsSelectionService.h"
#include "collection/shell/NewCollectionProductsService.h"
#include "collection/shell/filters/NewCollectionFiltersService.h"
#include "missions/inforeward/InfoRewardService.h"
#include "missions/rewards/NewRewardService.h"
#include "net/SystemInfoService.h"
#include "overlays/loading/LoadingService.h"
#include "shell/back/BackService.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::Shred {

void NewCollectionShredInstaller::InstallLocalBindings(Platform::DiContainer& container) {
    container.Bind<View::NewCollectionShredUIController>().FromInstance(*_view);
    container.Bind<View::NewCollectionUnitShredPopupUIController>().FromInstance(*_popup);
    // A shell without the reward and system services (the navigation's own tests) shows the scene inert.
    if (!container.HasBinding<Services::Cards::RewardDisplayService>() ||
        !container.HasBinding<Transition::NewReward::Service::NewRewardService>() ||
        !container.HasBinding<Transition::InfoReward::UI::InfoRewardService>() ||
        !container.HasBinding<Services::SystemInfo::SystemInfoService>() || !container.HasBinding<Transition::Loading::LoadingService>() ||
        !container.HasBinding<Logic::NewCollectionShredService>())
        return;
    container.BindInterfacesAndSelfTo<Logic::NewCollectionShredManager>().AsSingle();
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::Shred
