/*
 * Registers the inbox's services, managers and views in the container so that they can be injected
 * into one another. Logic classes are created by the container as single instances, while the
 * views are objects that already exist and are only made known to it.
 */
#include "missions/inbox/NewInboxInstaller.h"

#include "cards/rewards/AcknowledgeNetService.h"
#include "cards/rewards/RewardDisplayService.h"
#include "missions/inbox/NewInboxNavManager.h"
#include "missions/inbox/NewInboxNetService.h"
#include "missions/inbox/NewInboxPreviewManager.h"
#include "missions/inbox/NewInboxPreviewsController.h"
#include "missions/inbox/NewInboxService.h"
#include "missions/inbox/NewInboxSingleMailController.h"
#include "missions/inbox/NewInboxSingleMailManager.h"
#include "missions/rewards/NewRewardService.h"
#include "net/NetworkSystem.h"
#include "overlays/layout/LayoutService.h"
#include "overlays/popup/PopupService.h"
#include "shell/localization/LocalizationService.h"
#include "shell/navigation/NavigationService.h"
#include "ui/widgets/LoadingSpinnerWidget.h"

namespace VMR::Core::Scenes::Transition::NewInbox::Scene {

void NewInboxInstaller::InstallLocalBindings(Platform::DiContainer& container) {
    // NonLazy has the service created even if nothing asks for it.
    container.Bind<Service::NewInboxService>().AsSingle().NonLazy();
    container.Bind<Service::NewInboxNetService>().AsSingle();
    // The managers are bound under their interfaces as well as their own type, so both lead to the
    // same instance.
    container.BindInterfacesAndSelfTo<Logic::NewInboxNavManager>().AsSingle();
    container.BindInterfacesAndSelfTo<Logic::NewInboxPreviewManager>().AsSingle();
    container.BindInterfacesAndSelfTo<Logic::NewInboxSingleMailManager>().AsSingle();
    // The view pointers are dereferenced right here, so _views has to be filled before this runs.
    container.Bind<NewInboxPreviewsController>().FromInstance(*_views.PreviewsController);
    container.Bind<NewInboxSingleMailController>().FromInstance(*_views.SingleMailController);
    container.Bind<Common::UI::LoadingSpinnerWidget>().FromInstance(*_views.LoadingSpinner);
}

}  // namespace VMR::Core::Scenes::Transition::NewInbox::Scene
