#include "matchmaking/DeckSelectionInstaller.h"

#include "matchmaking/DeckSelectionController.h"
#include "matchmaking/DeckSelectionManager.h"

namespace VMR::Core::Scenes::Transition::DeckSelection {

void DeckSelectionInstaller::InstallBindings(Platform::DiContainer& container) {
    container.Bind<DeckSelectionController>().FromInstance(*_view);
    container.BindInterfacesAndSelfTo<DeckSelectionManager>().AsSingle();
}

}  // namespace VMR::Core::Scenes::Transition::DeckSelection
