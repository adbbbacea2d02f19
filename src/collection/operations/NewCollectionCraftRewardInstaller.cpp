/*
 * Binds the craft reward screen's view, and its manager only where the services it checks for are
 * bound.
 */
#include "collection/operations/NewCollectionCraftRewardInstaller.h"

#include "cards/DisplayCardsService.h"
#include "collection/operations/CraftRewardManager.h"
#include "collection/operations/CraftRewardService.h"
#include "collection/operations/CraftRewardUIController.h"
#include "missions/rewards/NewRewardService.h"
#include "overlays/audio/AudioService.h"
#include "overlays/layout/LayoutService.h"
#include "shell/localization/LocalizationService.h"

namespace VMR::Core::Scenes::Main::NewCollection::CraftReward {

void NewCollectionCraftRewardInstaller::InstallLocalBindings(Platform::DiContainer& container) {
    // This comes before the checks, so the view is bound even when the manager is not. The handle
    // is dereferenced here and must point to a live controller.
    container.Bind<CraftRewardUIController>().FromInstance(*_view);
    // A shell without the application's card, text and reward services (the navigation's own tests) shows
    // the screen without filling it.
    if (!container.HasBinding<CraftRewardService>() || !container.HasBinding<Services::Cards::DisplayCardsService>() ||
        !container.HasBinding<Services::Localization::LocalizationService>() ||
        !container.HasBinding<Transition::NewReward::Service::NewRewardService>())
        return;
    // One instance serves both the manager's own type and its interfaces.
    container.BindInterfacesAndSelfTo<CraftRewardManager>().AsSingle();
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::CraftReward
