#include "duel/blasts/PlayBlastsInstaller.h"

#include "duel/blasts/drawoffate/logic/PlayDrawOfFateInputManager.h"
#include "duel/blasts/drawoffate/logic/PlayDrawOfFateManager.h"
#include "duel/blasts/drawoffate/view/PlayDrawOfFateCardController.h"
#include "duel/blasts/drawoffate/view/PlayDrawOfFateHeptagramController.h"
#include "duel/blasts/drawoffate/view/PlayDrawOfFateReorderController.h"
#include "duel/blasts/drawoffate/view/PlayDrawOfFateUiController.h"
#include "duel/blasts/fireball/logic/PlayFireballInputManager.h"
#include "duel/blasts/fireball/logic/PlayFireballManager.h"
#include "duel/blasts/fireball/view/PlayFireballBallController.h"
#include "duel/blasts/fireball/view/PlayFireballEdgesController.h"
#include "duel/client/DuelFacade.h"
#include "duel/client/DuelStatusService.h"
#include "duel/hud/runeinput/PlayRuneInputService.h"
#include "duel/hud/slotselection/PlaySlotSelectionService.h"
#include "duel/scene/helpers/PlayCoordinatesService.h"
#include "duel/scene/helpers/PlayInputService.h"
#include "duel/scene/parameters/blasts/BlastDrawOfFateParameters.h"
#include "duel/scene/parameters/blasts/BlastFireballParameters.h"
#include "duel/scene/root/InterfacesOnly.h"
#include "duel/scene/services/PlayBlastService.h"
#include "duel/scene/services/PlayBoardService.h"
#include "duel/scene/services/PlayRuneService.h"
#include "duel/scene/services/PlaySwapTurnService.h"
#include "duel/scene/ui/PlayUiService.h"
#include "overlays/audio/AudioService.h"
#include "cards/DisplayCardsService.h"
#include "assets/GlobalCardExtrasService.h"
#include "shell/localization/LocalizationService.h"
#include "platform/di/Di.h"

namespace VMR::Core::Scenes::Main::Play::Branches::Blasts {

void PlayBlastsInstaller::InstallBindings(Platform::DiContainer& container) {
    // The views, in the scene's table order: the fireball's ball and edges come first; the drones, the
    // wave, the hack and the draw of fate follow them.
    container.Bind<Fireball::View::PlayFireballBallController>().FromInstance(_views.FireballBall.Value());
    container.Bind<Fireball::View::PlayFireballEdgesController>().FromInstance(_views.FireballEdges.Value());
    if (_views.DrawOfFateHeptagram) {
        container.Bind<DrawOfFate::View::PlayDrawOfFateHeptagramController>().FromInstance(_views.DrawOfFateHeptagram.Value());
        _views.DrawOfFateHeptagram->SetExtras(container.TryResolve<Core::Services::Addressables::GlobalCardExtrasService>());
        container.Bind<DrawOfFate::View::PlayDrawOfFateCardController>().FromInstance(_views.DrawOfFateCard.Value());
        container.Bind<DrawOfFate::View::PlayDrawOfFateReorderController>().FromInstance(_views.DrawOfFateReorder.Value());
        container.Bind<DrawOfFate::View::PlayDrawOfFateUiController>().FromInstance(_views.DrawOfFateUi.Value());
    }
    // Each blast's input manager, then its playback; nothing else of the duel receives them.
    container.BindInterfacesAndSelfTo<Root::InterfacesOnly<Fireball::Logic::PlayFireballInputManager>>().AsSingle();
    container.BindInterfacesAndSelfTo<Root::InterfacesOnly<Fireball::Logic::PlayFireballManager>>().AsSingle();
    if (_views.DrawOfFateHeptagram) {
        container.BindInterfacesAndSelfTo<Root::InterfacesOnly<DrawOfFate::Logic::PlayDrawOfFateInputManager>>().AsSingle();
        container.BindInterfacesAndSelfTo<Root::InterfacesOnly<DrawOfFate::Logic::PlayDrawOfFateManager>>().AsSingle();
    }
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts
