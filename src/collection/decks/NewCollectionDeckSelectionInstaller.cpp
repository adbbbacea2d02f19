/*
 * Binds the deck list's view and its manager in the branch's local container, so that the manager
 * can be built from the view and the services it asks for.
 */
#include "collection/decks/NewCollectionDeckSelectionInstaller.h"

#include "account/UserService.h"
#include "cards/DisplayCardsService.h"
#include "collection/decks/NewCollectionAutoDeckService.h"
#include "collection/decks/NewCollectionDeckBuilderService.h"
#include "collection/decks/NewCollectionDeckSelectionController.h"
#include "collection/decks/NewCollectionDeckSelectionService.h"
#include "collection/shell/NewCollectionConsultationService.h"
#include "collection/shell/NewCollectionDeckBundleService.h"
#include "collection/shell/NewCollectionNavigationService.h"
#include "overlays/layout/LayoutService.h"
#include "overlays/loading/LoadingService.h"
#include "shell/back/BackService.h"
#include "collection/decks/NewCollectionDeckSelectionManager.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckSelection {

void NewCollectionDeckSelectionInstaller::InstallLocalBindings(Platform::DiContainer& container) {
    container.Bind<NewCollectionDeckSelectionController>().FromInstance(*_view);
    // The manager is bound under its interfaces too, so the container can reach its Initialize and
    // Dispose; AsSingle keeps one instance behind all of these bindings.
    container.BindInterfacesAndSelfTo<NewCollectionDeckSelectionManager>().AsSingle();
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckSelection
