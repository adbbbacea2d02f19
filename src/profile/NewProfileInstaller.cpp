/*
 * Registers the objects of the profile overlay in a container: services and managers that the
 * container builds itself, and views that already exist and are bound as instances. Managers,
 * views and services then reach each other through injection, not through this class.
 * NewProfileService, UserService and the asset services are needed by the services bound here but
 * are not bound in this method, so the container must be able to resolve them by other means.
 */
#include "profile/NewProfileInstaller.h"

#include "account/UserService.h"
#include "assets/AddressablesService.h"
#include "assets/GlobalCardExtrasService.h"
#include "cards/blasts/PlayBlastsLibrary.h"
#include "missions/success/SuccessNetService.h"
#include "net/NetworkSystem.h"
#include "overlays/layout/LayoutService.h"
#include "overlays/webview/WebViewService.h"
#include "profile/EmoteService.h"
#include "profile/MatchHistoryService.h"
#include "profile/NewCollectionStatService.h"
#include "profile/NewProfileCosmeticService.h"
#include "profile/NewProfileDataService.h"
#include "profile/NewProfileNavService.h"
#include "profile/NewProfileNetService.h"
#include "profile/NewProfileService.h"
#include "profile/logic/MatchHistoryManager.h"
#include "profile/logic/NewProfileCollectionStatsManager.h"
#include "profile/logic/NewProfileCosmeticManager.h"
#include "profile/logic/NewProfileEmoteManager.h"
#include "profile/logic/NewProfileManager.h"
#include "profile/rank/RankService.h"
#include "profile/ui/MatchHistoryUIController.h"
#include "profile/ui/NewProfileCosmeticPopupUIController.h"
#include "profile/ui/NewProfileEditionUIController.h"
#include "profile/ui/NewProfileEmotePopupUIController.h"
#include "profile/ui/NewProfileInGameCosmeticPopupUIController.h"
#include "profile/ui/NewProfileSetSelectionUIController.h"
#include "profile/ui/NewProfileSetStatsUIController.h"
#include "profile/ui/NewProfileUIController.h"
#include "shell/assets/AccountAssetsService.h"
#include "shell/back/BackService.h"
#include "shell/localization/LocalizationService.h"
#include "shell/navigation/NavigationService.h"

namespace VMR::Core::Scenes::Transition::Profile {

void NewProfileInstaller::InstallLocalBindings(Platform::DiContainer& container) {
    // The data services run before the managers start, so the first load is under way when the page opens.
    container.BindInterfacesAndSelfTo<Service::NewCollectionStatService>().AsSingle();
    // This service and NewProfileDataService implement IInitializable and IDisposable. Binding
    // their interfaces along with the type is what lets the container start and end them; bound by
    // type alone, the first load would not begin by itself.
    container.BindInterfacesAndSelfTo<Service::NewProfileCosmeticService>().AsSingle();
    // AsSingle matters for services with state: a second instance would have its own published
    // profile and its own tokens, so a refresh on one would be unseen by observers of the other.
    container.BindInterfacesAndSelfTo<Service::NewProfileDataService>().AsSingle();
    container.BindInterfacesAndSelfTo<Service::NewProfileNavService>().AsSingle();
    // One gateway is shared by the cosmetic and the data service, which both name it in their
    // dependencies.
    container.BindInterfacesAndSelfTo<Service::NewProfileNetService>().AsSingle();
    container.BindInterfacesAndSelfTo<Service::EmoteService>().AsSingle();
    // The handles in _views are dereferenced during this call, so the views must have been
    // assigned before the bindings are installed.
    container.Bind<UI::NewProfileUIController>().FromInstance(*_views.Header);
    container.Bind<UI::NewProfileSetSelectionUIController>().FromInstance(*_views.Sets);
    container.Bind<UI::NewProfileCosmeticPopupUIController>().FromInstance(*_views.ProfilePopup);
    container.Bind<UI::NewProfileEditionUIController>().FromInstance(*_views.OptionsUI);
    container.Bind<UI::NewProfileEmotePopupUIController>().FromInstance(*_views.EmotePopup);
    container.Bind<UI::NewProfileInGameCosmeticPopupUIController>().FromInstance(*_views.BoardPopup);
    container.Bind<UI::NewProfileSetStatsUIController>().FromInstance(*_views.StatsUI);
    // Managers follow the data services on purpose; moving one up would change the start order
    // described above.
    container.BindInterfacesAndSelfTo<Logic::NewProfileManager>().AsSingle();
    container.BindInterfacesAndSelfTo<Logic::NewProfileCollectionStatsManager>().AsSingle();
    container.BindInterfacesAndSelfTo<Logic::NewProfileCosmeticManager>().AsSingle();
    container.BindInterfacesAndSelfTo<Logic::NewProfileEmoteManager>().AsSingle();
    container.Bind<UI::MatchHistoryUIController>().FromInstance(*_views.MatchHistory);
    container.BindInterfacesAndSelfTo<Logic::MatchHistoryManager>().AsSingle();
    container.BindInterfacesAndSelfTo<Service::MatchHistoryService>().AsSingle();
    container.BindInterfacesAndSelfTo<Success::Logic::SuccessNetService>().AsSingle();
}

}  // namespace VMR::Core::Scenes::Transition::Profile
