/*
 * Registers what the wizard's scene needs in its container: the placed views as existing instances
 * and the logic as single ones. Sharing one instance matters, because the wizard's manager listens
 * to events of the blast panel service and the wheel service, and a second instance would fire
 * them unheard.
 */
#include "collection/decks/NewCollectionAutoDeckInstaller.h"

#include "assets/GlobalCardExtrasService.h"
#include "cards/DeckNetService.h"
#include "cards/DisplayCardsService.h"
#include "cards/blasts/PlayBlastsLibrary.h"
#include "collection/decks/NewCollectionAutoDeckController.h"
#include "collection/decks/NewCollectionAutoDeckManager.h"
#include "collection/decks/NewCollectionAutoDeckService.h"
#include "collection/decks/NewCollectionDeckBuilderService.h"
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
#include "platform/di/InstantiationService.h"
#include "shell/back/BackService.h"
#include "shell/localization/LocalizationService.h"
#include "systems/device/PlatformSystem.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::AutoDeck {

void NewCollectionAutoDeckInstaller::InstallLocalBindings(Platform::DiContainer& container) {
    // The handles are dereferenced here without a check, so all three views have to be set and
    // alive before the bindings are installed.
    container.Bind<NewCollectionAutoDeckController>().FromInstance(*_views.View);
    container.Bind<NewCollectionDeckSAUIController>().FromInstance(*_views.ViewSA);
    // Bound by its interfaces as well as its own type. The services its constructor takes beyond
    // those bound here, such as the deck builder and the navigation, have to be available to the
    // container from elsewhere.
    container.BindInterfacesAndSelfTo<NewCollectionAutoDeckManager>().AsSingle();
    container.BindInterfacesAndSelfTo<NewCollectionDeckSAManager>().AsSingle();
    container.Bind<NewCollectionDeckSAService>().AsSingle();
    container.BindInterfacesAndSelfTo<NewCollectionHeptagramManager>().AsSingle();
    container.Bind<NewCollectionHeptagramService>().AsSingle();
    container.Bind<Play::Branches::UI::Heptagram::View::PlayHeptagramController>().FromInstance(*_views.Heptagram);
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::AutoDeck
