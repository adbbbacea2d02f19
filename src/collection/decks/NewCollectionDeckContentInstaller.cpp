/*
 * Fills the deck page's container with its views, managers and services. Views already exist and
 * are bound as instances, while managers and services are left for the container to create, one of
 * each. Classes of the page therefore meet through the container and share the same objects.
 */
#include "collection/decks/NewCollectionDeckContentInstaller.h"

#include "assets/GlobalCardExtrasService.h"
#include "cards/DeckNetService.h"
#include "cards/DisplayCardsService.h"
#include "cards/blasts/PlayBlastsLibrary.h"
#include "collection/decks/NewCollectionCardBackController.h"
#include "collection/decks/NewCollectionCardBackManager.h"
#include "collection/decks/NewCollectionCardBackService.h"
#include "collection/decks/NewCollectionDeckBuilderService.h"
#include "collection/decks/NewCollectionDeckContentController.h"
#include "collection/decks/NewCollectionDeckContentManager.h"
#include "collection/decks/NewCollectionDeckContentService.h"
#include "collection/decks/NewCollectionDeckContentSettingsController.h"
#include "collection/decks/NewCollectionDeckContentStatisticsController.h"
#include "collection/decks/NewCollectionDeckSAManager.h"
#include "collection/decks/NewCollectionDeckSAService.h"
#include "collection/decks/NewCollectionDeckSAUIController.h"
#include "collection/shell/NewCollectionConsultationService.h"
#include "collection/shell/NewCollectionHeptagramManager.h"
#include "collection/shell/NewCollectionHeptagramService.h"
#include "collection/shell/NewCollectionNavigationService.h"
#include "duel/hud/heptagram/PlayHeptagramController.h"
#include "overlays/audio/AudioService.h"
#include "overlays/layout/LayoutService.h"
#include "overlays/loading/LoadingService.h"
#include "overlays/popup/PopupService.h"
#include "overlays/toast/ToastService.h"
#include "platform/di/InstantiationService.h"
#include "shell/back/BackService.h"
#include "shell/localization/LocalizationService.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckContent {

// Each view pointer is dereferenced on the spot, so all six used here must be set before this
// runs; a null one is not caught.
void NewCollectionDeckContentInstaller::InstallLocalBindings(Platform::DiContainer& container) {
    container.Bind<NewCollectionDeckContentController>().FromInstance(*_views.View);
    container.Bind<NewCollectionDeckSAUIController>().FromInstance(*_views.ViewSA);
    container.Bind<NewCollectionDeckContentStatisticsController>().FromInstance(*_views.Stats);
    container.Bind<NewCollectionDeckContentSettingsController>().FromInstance(*_views.Settings);
    // Managers are bound under their interfaces as well as their own type, so code that asks the
    // container for an interface reaches them too. The services below are bound under their own
    // type only.
    container.BindInterfacesAndSelfTo<NewCollectionDeckContentManager>().AsSingle();
    container.BindInterfacesAndSelfTo<NewCollectionDeckSAManager>().AsSingle();
    // AsSingle matters for state: everyone who resolves this service gets the same object, so what
    // one class changes in it the others see.
    container.Bind<NewCollectionDeckSAService>().AsSingle();
    container.BindInterfacesAndSelfTo<NewCollectionCardBackManager>().AsSingle();
    container.Bind<NewCollectionCardBackController>().FromInstance(*_views.ViewCardBack);
    container.Bind<NewCollectionCardBackService>().AsSingle();
    container.BindInterfacesAndSelfTo<NewCollectionHeptagramManager>().AsSingle();
    container.Bind<NewCollectionHeptagramService>().AsSingle();
    // This controller comes from the duel's namespace; the page binds its own instance of it for
    // the element wheel.
    container.Bind<Play::Branches::UI::Heptagram::View::PlayHeptagramController>().FromInstance(*_views.Heptagram);
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckContent
