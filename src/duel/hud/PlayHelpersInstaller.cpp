#include "duel/hud/PlayHelpersInstaller.h"

#include "duel/hud/runeinput/PlayRuneInputService.h"
#include "duel/hud/slotselection/PlaySlotSelectionController.h"
#include "duel/hud/slotselection/PlaySlotSelectionService.h"
#include "duel/client/DuelStatusService.h"
#include "duel/scene/helpers/PlayCoordinatesService.h"
#include "duel/scene/helpers/PlayInputService.h"
#include "duel/scene/parameters/PlayBlastSlotsParameters.h"
#include "duel/scene/parameters/PlayBoardParameters.h"
#include "duel/scene/services/PlayBoardService.h"
#include "duel/scene/services/PlaySwapTurnService.h"
#include "duel/scene/services/PlayTotemsService.h"
#include "platform/di/Di.h"

namespace VMR::Core::Scenes::Main::Play::Branches::Helpers {

void PlayHelpersInstaller::InstallBindings(Platform::DiContainer& container) {
    container.Bind<SlotSelection::PlaySlotSelectionController>().FromInstance(_slotSelection.Value());
    container.BindInterfacesAndSelfTo<SlotSelection::PlaySlotSelectionService>().AsSingle();
    container.BindInterfacesAndSelfTo<RuneInput::PlayRuneInputService>().AsSingle();
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Helpers
