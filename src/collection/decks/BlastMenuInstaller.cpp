#include "collection/decks/BlastMenuInstaller.h"

#include "assets/libraries/SeasonExtrasService.h"
#include "cards/CollectionNetService.h"
#include "cards/blasts/PlayBlastsLibrary.h"
#include "collection/decks/BlastMenuManager.h"
#include "collection/decks/BlastMenuUIController.h"
#include "collection/decks/NewCollectionBlastInfoService.h"
#include "collection/shell/NewCollectionNavigationService.h"
#include "overlays/layout/LayoutService.h"
#include "shell/localization/LocalizationService.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::Blast {

// The blast icons are the application's table, which the scene shares rather than holding its own.
void BlastMenuInstaller::InstallLocalBindings(Platform::DiContainer& container) {
    container.Bind<UI::BlastMenuUIController>().FromInstance(*_view);
    container.BindInterfacesAndSelfTo<Logic::BlastMenuManager>().AsSingle();
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::Blast
