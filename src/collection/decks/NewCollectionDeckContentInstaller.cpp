#include "collection/decks/NewCollectionDeckContentInstaller.h"

#include "collection/decks/NewCollectionDeckContentController.h"
#include "collection/decks/NewCollectionDeckContentManager.h"
#include "collection/decks/NewCollectionDeckContentService.h"
#include "collection/decks/NewCollectionDeckContentStatisticsController.h"
#include "collection/shell/NewCollectionNavigationService.h"
#include "overlays/layout/LayoutService.h"
#include "overlays/loading/LoadingService.h"
#include "shell/back/BackService.h"
#include "shell/localization/LocalizationService.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckContent {

void NewCollectionDeckContentInstaller::InstallLocalBindings(Platform::DiContainer& container) {
    container.Bind<NewCollectionDeckContentController>().FromInstance(*_view);
    container.Bind<NewCollectionDeckContentStatisticsController>().FromInstance(*_stats);
    container.BindInterfacesAndSelfTo<NewCollectionDeckContentManager>().AsSingle();
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckContent
