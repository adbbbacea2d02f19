/*
 * Registers the home screen's objects in the dependency container. Views that already exist in the
 * scene are bound as instances, while services and managers are bound as singles for the container
 * to build from their declared dependencies. Two data files are read on the way: one gives the
 * event text, the other names the mission popup's background sprites. Some dependencies, such as
 * the persistance service the popup manager asks for, are not bound here and must be available to
 * the container from elsewhere.
 */
#include "dashboard/DashboardV2Installer.h"

#include "account/ClaimableService.h"
#include "account/PromoService.h"
#include "account/UserService.h"
#include "cards/rewards/RewardDisplayService.h"
#include "net/SystemInfoService.h"

#include "assets/libraries/EditorAssets.h"
#include "dashboard/ArenaManager.h"
#include "dashboard/ArenaUIController.h"
#include "dashboard/DashboardNetService.h"
#include "dashboard/DashboardPopupManager.h"
#include "dashboard/DashboardService.h"
#include "dashboard/DashboardV2Manager.h"
#include "dashboard/DashboardV2UIController.h"
#include "dashboard/EventPatchNotesNewsController.h"
#include "dashboard/IncubatorManager.h"
#include "dashboard/IncubatorUIController.h"
#include "dashboard/MenuBurgerManager.h"
#include "dashboard/MenuBurgerUIController.h"
#include "dashboard/MissionEventManager.h"
#include "dashboard/MissionEventPopupUIController.h"
#include "dashboard/PatchNoteManager.h"
#include "dashboard/PromoPackManager.h"
#include "dashboard/PromoPopupUIController.h"
#include "dashboard/WelcomePopupController.h"
#include "loot/LootUnlockerNetService.h"
#include "missions/daily/MissionsNetService.h"
#include "missions/daily/NewMissionSceneRecord.h"
#include "missions/daily/NewMissionService.h"
#include "missions/event/HappeningEventService.h"
#include "missions/inforeward/InfoRewardService.h"
#include "missions/rewards/NewRewardService.h"
#include "overlays/layout/LayoutService.h"
#include "overlays/loading/LoadingService.h"
#include "overlays/popup/PopupService.h"
#include "platform/app/Application.h"
#include "platform/di/InstantiationService.h"
#include "profile/leaderboard/LeaderboardNetService.h"
#include "shell/back/BackService.h"
#include "shell/localization/LocalizationService.h"
#include "shell/navigation/NavigationService.h"
#include "utils/RecordFile.h"

namespace VMR::Core::Scenes::Main::Dashboard {

// Fills the three backgrounds of the mission popup from a record that holds their sprite names. It
// works on the view directly and binds nothing.
void DashboardV2Installer::FillMissionBackgrounds(Platform::DiContainer& container) {
    auto* view = _views.MissionEvent.Get();
    if (!view) return;
    const std::string path = Platform::Application::ReadOnlyDataPath() + "/" + Mission::NewMissionSceneRecord::FILE;
    const auto record = Utils::RecordFile::Read<Mission::NewMissionSceneRecord>(path, MissionEventManager::LOG);
    // Looked up with TryResolve because the sprite library may not be bound; it has to be
    // available to the container by the time this runs.
    auto* assets = container.TryResolve<Services::Addressables::EditorAssets>();
    // All or nothing: if either the record or the library is missing, the view keeps the three
    // backgrounds it had, and the installation goes on.
    if (!record || !assets) return;
    view->DefaultBg = assets->FindSprite(record->DefaultBg);
    view->ClaimableBg = assets->FindSprite(record->ClaimableBg);
    view->ClaimedBg = assets->FindSprite(record->ClaimedBg);
}

// Binds views and data first, then the classes that use them. A new manager that takes a view in
// its constructor needs that view bound here as well, or it cannot be resolved.
void DashboardV2Installer::InstallLocalBindings(Platform::DiContainer& container) {
    // The handles in _views are dereferenced straight away, so the scene must have filled them in
    // before installation.
    container.Bind<UI::DashboardV2UIController>().FromInstance(*_views.Ui);
    container.Bind<UI::ArenaUIController>().FromInstance(*_views.Arena);
    container.Bind<UI::MenuBurgerUIController>().FromInstance(*_views.MenuBurger);
    container.Bind<UI::IncubatorUIController>().FromInstance(*_views.Incubator);
    container.Bind<UI::EventPatchNotesNewsController>().FromInstance(*_views.PatchNotes);
    // The text is put in place before the data is bound, so nobody can resolve it half filled. If
    // the file cannot be read, value_or leaves an empty text instead of stopping the installation.
    _eventData.Text = Utils::RecordFile::ReadText(Platform::Application::ReadOnlyDataPath() + "/" + DashboardEventData::FILE, "DashboardV2Installer")
                          .value_or("");
    container.Bind<DashboardEventData>().FromInstance(_eventData);
    container.Bind<UI::EventPopupController>().FromInstance(*_views.Event);
    container.Bind<UI::WelcomePopupController>().FromInstance(*_views.Welcome);
    container.Bind<UI::PromoPopupUIController>().FromInstance(*_views.Promo);
    // Done before the view is bound, so whoever resolves it finds the backgrounds already chosen.
    FillMissionBackgrounds(container);
    container.Bind<UI::MissionEventPopupUIController>().FromInstance(*_views.MissionEvent);
    container.BindInterfacesAndSelfTo<Loot::Service::LootUnlockerNetService>().AsSingle();
    container.BindInterfacesAndSelfTo<Leaderboard::Service::LeaderboardNetService>().AsSingle();
    // Bound by its own type, which DashboardService names in its dependency list; without this
    // line the service could not be built.
    container.BindInterfacesAndSelfTo<DashboardNetService>().AsSingle();
    // One shared instance matters here: the popup manager listens to the same show event that
    // other parts send through. With separate instances a News request would never reach it.
    container.BindInterfacesAndSelfTo<DashboardService>().AsSingle();
    container.BindInterfacesAndSelfTo<ArenaManager>().AsSingle();
    container.BindInterfacesAndSelfTo<MenuBurgerManager>().AsSingle();
    container.BindInterfacesAndSelfTo<DashboardV2Manager>().AsSingle();
    container.BindInterfacesAndSelfTo<PatchNoteManager>().AsSingle();
    container.BindInterfacesAndSelfTo<IncubatorManager>().AsSingle();
    container.BindInterfacesAndSelfTo<PromoPackManager>().AsSingle();
    container.BindInterfacesAndSelfTo<MissionEventManager>().AsSingle();
    // Binding the interfaces along with the class lets the container find it as an IInitializable
    // and an IDisposable; the popup queue is created in Initialize and ended in Dispose.
    container.BindInterfacesAndSelfTo<DashboardPopupManager>().AsSingle();
}

}  // namespace VMR::Core::Scenes::Main::Dashboard
