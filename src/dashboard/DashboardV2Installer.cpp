#include "dashboard/DashboardV2Installer.h"

#include "account/ClaimableService.h"
#include "account/PromoService.h"
#include "account/SystemInfoService.h"
#include "account/UserService.h"
#include "cards/rewards/RewardDisplayService.h"

#include "dashboard/ArenaManager.h"
#include "dashboard/ArenaUIController.h"
#include "dashboard/DashboardNetService.h"
#include "dashboard/DashboardService.h"
#include "dashboard/DashboardV2Manager.h"
#include "dashboard/DashboardPopupManager.h"
#include "dashboard/DashboardV2UIController.h"
#include "dashboard/EventPatchNotesNewsController.h"
#include "dashboard/IncubatorManager.h"
#include "dashboard/IncubatorUIController.h"
#include "dashboard/MenuBurgerManager.h"
#include "dashboard/MenuBurgerUIController.h"
#include "dashboard/PatchNoteManager.h"
#include "dashboard/PromoPackManager.h"
#include "dashboard/PromoPopupUIController.h"
#include "dashboard/WelcomePopupController.h"
#include "loot/LootUnlockerNetService.h"
#include "overlays/layout/LayoutService.h"
#include "overlays/loading/LoadingService.h"
#include "platform/app/Application.h"
#include "shell/localization/LocalizationService.h"
#include "shell/navigation/NavigationService.h"
#include "profile/leaderboard/LeaderboardNetService.h"
#include "utils/RecordFile.h"

namespace VMR::Core::Scenes::Main::Dashboard {

void DashboardV2Installer::InstallLocalBindings(Platform::DiContainer& container) {
    container.Bind<UI::DashboardV2UIController>().FromInstance(*_views.Ui);
    container.Bind<UI::ArenaUIController>().FromInstance(*_views.Arena);
    container.Bind<UI::MenuBurgerUIController>().FromInstance(*_views.MenuBurger);
    container.Bind<UI::IncubatorUIController>().FromInstance(*_views.Incubator);
    container.Bind<UI::EventPatchNotesNewsController>().FromInstance(*_views.PatchNotes);
    _eventData.Text = Utils::RecordFile::ReadText(Platform::Application::ReadOnlyDataPath() + "/" + DashboardEventData::FILE, "DashboardV2Installer")
                          .value_or("");
    container.Bind<DashboardEventData>().FromInstance(_eventData);
    container.Bind<UI::EventPopupController>().FromInstance(*_views.Event);
    container.Bind<UI::WelcomePopupController>().FromInstance(*_views.Welcome);
    container.Bind<UI::PromoPopupUIController>().FromInstance(*_views.Promo);
    container.BindInterfacesAndSelfTo<Loot::Service::LootUnlockerNetService>().AsSingle();
    container.BindInterfacesAndSelfTo<Leaderboard::Service::LeaderboardNetService>().AsSingle();
    container.BindInterfacesAndSelfTo<DashboardNetService>().AsSingle();
    container.BindInterfacesAndSelfTo<DashboardService>().AsSingle();
    container.BindInterfacesAndSelfTo<ArenaManager>().AsSingle();
    container.BindInterfacesAndSelfTo<MenuBurgerManager>().AsSingle();
    container.BindInterfacesAndSelfTo<DashboardV2Manager>().AsSingle();
    container.BindInterfacesAndSelfTo<PatchNoteManager>().AsSingle();
    container.BindInterfacesAndSelfTo<IncubatorManager>().AsSingle();
    container.BindInterfacesAndSelfTo<PromoPackManager>().AsSingle();
    container.BindInterfacesAndSelfTo<DashboardPopupManager>().AsSingle();
}

}  // namespace VMR::Core::Scenes::Main::Dashboard
