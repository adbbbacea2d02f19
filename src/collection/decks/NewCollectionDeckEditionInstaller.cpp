/*
 * Registers the deck editor's placed views as ready instances and its managers and element wheel
 * service as single objects. The views must already be set when the bindings are installed,
 * because their handles are dereferenced on the spot; the other objects are named by type and left
 * to the container to build.
 */
#include "collection/decks/NewCollectionDeckEditionInstaller.h"

#include "assets/GlobalCardExtrasService.h"
#include "cards/CollectionNetService.h"
#include "cards/DisplayCardsService.h"
#include "cards/NetCardService.h"
#include "collection/decks/NewCollectionAutoDeckService.h"
#include "collection/decks/NewCollectionDeckContentStatisticsController.h"
#include "collection/decks/NewCollectionDeckEditionController.h"
#include "collection/decks/NewCollectionDeckEditionManager.h"
#include "collection/decks/NewCollectionDeckEditionService.h"
#include "collection/shell/NewCollectionHeptagramManager.h"
#include "collection/shell/NewCollectionHeptagramService.h"
#include "collection/shell/NewCollectionNavigationService.h"
#include "collection/shell/filters/NewCollectionFiltersService.h"
#include "duel/hud/heptagram/PlayHeptagramController.h"
#include "overlays/audio/AudioService.h"
#include "overlays/layout/LayoutService.h"
#include "overlays/loading/LoadingService.h"
#include "shell/back/BackService.h"
#include "shell/localization/LocalizationService.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckEdition {

void NewCollectionDeckEditionInstaller::InstallLocalBindings(Platform::DiContainer& container) {
    container.Bind<NewCollectionDeckEditionController>().FromInstance(*_views.View);
    container.Bind<NewCollectionDeckContentStatisticsController>().FromInstance(*_views.Stats);
    container.Bind<Play::Branches::UI::Heptagram::View::PlayHeptagramController>().FromInstance(*_views.Heptagram);
    // Both managers are bound under their interfaces as well as their own type, so code that asks
    // the container for an interface reaches the same single object. The wheel's service is found
    // by its own type alone.
    container.BindInterfacesAndSelfTo<NewCollectionDeckEditionManager>().AsSingle();
    container.BindInterfacesAndSelfTo<NewCollectionHeptagramManager>().AsSingle();
    container.Bind<NewCollectionHeptagramService>().AsSingle();
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckEdition
