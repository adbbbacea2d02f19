/*
 * Binds the missions view, then adds the manager behind it if the services tested here are all
 * bound. The view is bound first, so the early return still leaves a screen that can be shown.
 */
#include "collection/pages/missions/NewCollectionMissionInstaller.h"

#include "account/UserService.h"
#include "cards/rewards/RewardDisplayService.h"
#include "collection/pages/NewCollectionSetsNetService.h"
#include "collection/pages/missions/NewCollectionMissionsManager.h"
#include "collection/pages/missions/NewCollectionMissionsService.h"
#include "collection/pages/missions/NewCollectionMissionsUIController.h"
#include "collection/shell/NewCollectionConsultationService.h"
#include "collection/shell/NewCollectionNavigationService.h"
#include "missions/inforeward/InfoRewardService.h"
#include "missions/rewards/NewRewardService.h"
#include "overlays/layout/LayoutService.h"
#include "overlays/loading/LoadingService.h"
#include "profile/NewProfileService.h"
#include "shell/localization/LocalizationService.h"

namespace VMR::Core::Scenes::Main::NewCollection::Missions {

// The view handle is dereferenced unchecked and must be set beforehand. A single missing service
// is enough to stop: with everything but LoadingService bound, the view is there and the manager
// is not. A new dependency of the manager belongs in this test as well.
void NewCollectionMissionInstaller::InstallLocalBindings(Platform::DiContainer& container) {
    container.Bind<NewCollectionMissionsUIController>().FromInstance(*_view);
    // A shell without the application's reward, profile and account services (the navigation's own
    // tests) shows the screen without filling it.
    if (!container.HasBinding<Services::Cards::RewardDisplayService>() ||
        !container.HasBinding<Transition::NewReward::Service::NewRewardService>() ||
        !container.HasBinding<Transition::InfoReward::UI::InfoRewardService>() ||
        !container.HasBinding<Transition::Profile::Service::NewProfileService>() || !container.HasBinding<Services::User::UserService>() ||
        !container.HasBinding<Transition::Loading::LoadingService>() || !container.HasBinding<NewCollectionMissionsService>())
        return;
    // One shared instance answers for the manager's own type and for its interfaces.
    container.BindInterfacesAndSelfTo<NewCollectionMissionsManager>().AsSingle();
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Missions
