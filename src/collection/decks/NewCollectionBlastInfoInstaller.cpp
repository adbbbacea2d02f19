/*
 * Wires the blast information screen into its container. The view already exists in the built
 * scene and is bound as an instance, while the manager and the holder of the selected index are
 * made by the container, one of each.
 */
#include "collection/decks/NewCollectionBlastInfoInstaller.h"

#include "assets/libraries/SeasonExtrasService.h"
#include "cards/blasts/PlayBlastsLibrary.h"
#include "collection/decks/NewCollectionBlastInfoDataService.h"
#include "collection/decks/NewCollectionBlastInfoManager.h"
#include "collection/decks/NewCollectionBlastInfoService.h"
#include "collection/decks/NewCollectionBlastInfoUIController.h"
#include "collection/shell/NewCollectionNavigationService.h"
#include "overlays/layout/LayoutService.h"
#include "shell/localization/LocalizationService.h"
#include "systems/video/system/VideosSystem.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::BlastInfo {

// The blast icons are the application's table, which the scene shares rather than holding its own.
void NewCollectionBlastInfoInstaller::InstallLocalBindings(Platform::DiContainer& container) {
    container.Bind<UI::NewCollectionBlastInfoUIController>().FromInstance(*_view);
    // Binding the interfaces as well as the class exposes the manager as IInitializable and
    // IDisposable, the two roles through which its screen work starts and ends.
    container.BindInterfacesAndSelfTo<Logic::NewCollectionBlastInfoManager>().AsSingle();
    container.Bind<Service::NewCollectionBlastInfoDataService>().AsSingle();
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::BlastInfo
