/*
 * Binds the picker's placed view and a single manager, so that the container can hand the view to
 * the manager's constructor.
 */
#include "matchmaking/DeckSelectionInstaller.h"

#include "matchmaking/DeckSelectionController.h"
#include "cards/DisplayCardsService.h"
#include "matchmaking/DeckSelectionManager.h"
#include "matchmaking/DeckSelectionService.h"
#include "overlays/layout/LayoutService.h"

namespace VMR::Core::Scenes::Transition::DeckSelection {

void DeckSelectionInstaller::InstallBindings(Platform::DiContainer& container) {
    container.Bind<DeckSelectionController>().FromInstance(*_view);
    // Binding the interfaces too lets the container run Initialize and Dispose on the manager.
    container.BindInterfacesAndSelfTo<DeckSelectionManager>().AsSingle();
}

}  // namespace VMR::Core::Scenes::Transition::DeckSelection
