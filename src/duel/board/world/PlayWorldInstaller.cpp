/*
 * Registers the world sub-scene's objects with the dependency container in three steps: existing
 * views as instances, the transfer service, then the managers that run the logic. Some views are
 * optional, and a manager tied to an optional view is bound under the same condition. The order of
 * the manager bindings matters because it is also their order of initialisation. With every
 * optional view absent, seven views, the transfer service and four managers remain.
 */
#include "duel/board/world/PlayWorldInstaller.h"

#include "cards/DisplayCardsService.h"
#include "cards/blasts/PlayBlastsLibrary.h"
#include "duel/board/world/affinities/logic/PlayAffinitiesManager.h"
#include "duel/board/world/affinities/view/PlayAffinityCrystalsController.h"
#include "duel/board/world/affinities/view/PlayAffinitySlotsController.h"
#include "duel/board/world/affinities/view/PlayAffinityToastsController.h"
#include "duel/board/world/board/attack/PlayBoardAttackManager.h"
#include "duel/board/world/board/attack/PlayBoardPowerDiffController.h"
#include "duel/board/world/board/captures/PlayBoardCapturePreviewManager.h"
#include "duel/board/world/board/captures/PlayBoardCapturesPreviewController.h"
#include "duel/board/world/board/cards/PlayBoardCardsController.h"
#include "duel/board/world/board/cards/PlayBoardCardsManager.h"
#include "duel/board/world/board/cards/PlayBoardSplineController.h"
#include "duel/board/world/board/slots/PlayBoardSlotsController.h"
#include "duel/board/world/board/slots/PlayBoardSlotsManager.h"
#include "duel/board/world/hand/PlayHandController.h"
#include "duel/board/world/hand/PlayHandManager.h"
#include "duel/board/world/helpers/PlayAssetsService.h"
#include "duel/board/world/helpers/PlayCamera.h"
#include "duel/board/world/mulligan/PlayMulliganController.h"
#include "duel/board/world/mulligan/PlayMulliganManager.h"
#include "duel/board/world/overflow/PlayOverflowController.h"
#include "duel/board/world/overflow/PlayOverflowManager.h"
#include "duel/board/world/transfer/PlayTransferHolder.h"
#include "duel/board/world/transfer/PlayTransferService.h"
#include "duel/client/DuelBootstrapService.h"
#include "duel/client/DuelFacade.h"
#include "duel/client/DuelStatusService.h"
#include "duel/hud/cardselection/PlayCardSelectionService.h"
#include "duel/hud/runeinput/PlayRuneInputService.h"
#include "duel/hud/slotselection/PlaySlotSelectionService.h"
#include "duel/scene/gameplay/PlayActionsApplier.h"
#include "duel/scene/helpers/PlayCoordinatesService.h"
#include "duel/scene/helpers/PlayDelayService.h"
#include "duel/scene/helpers/PlayInputService.h"
#include "duel/scene/parameters/PlayBoardParameters.h"
#include "duel/scene/parameters/PlayCaptureParameters.h"
#include "duel/scene/parameters/PlayHandParameters.h"
#include "duel/scene/parameters/PlayMulliganParameters.h"
#include "duel/scene/root/InterfacesOnly.h"
#include "duel/scene/services/PlayAffinitiesService.h"
#include "duel/scene/services/PlayBlastService.h"
#include "duel/scene/services/PlayBoardService.h"
#include "duel/scene/services/PlayHandService.h"
#include "duel/scene/services/PlayParticipantsService.h"
#include "duel/scene/services/PlaySwapTurnService.h"
#include "duel/scene/services/PlayTotemsService.h"
#include "duel/scene/supplement/services/PlayCapturePreviewService.h"
#include "duel/scene/ui/PlayCardDetailsService.h"
#include "duel/scene/ui/PlayUiService.h"
#include "overlays/audio/AudioService.h"
#include "overlays/settings/accessibility/PlayGlowParameters.h"
#include "platform/di/Di.h"
#include "shell/localization/LocalizationService.h"
#include "shell/persistance/PersistanceService.h"

namespace VMR::Core::Scenes::Main::Play::Branches::World {

void PlayWorldInstaller::InstallBindings(Platform::DiContainer& container) {
    // Views are bound from instances, so the container hands out the objects the scene built and
    // constructs none itself. The camera is bound without a check and must be set by whoever fills
    // in the views.
    container.Bind<Helpers::PlayCamera>().FromInstance(_views.Cam.Value());
    // An optional view is left out of the container when its handle is empty, so nothing can
    // resolve it by type in that case.
    if (_views.Hand) container.Bind<Hand::View::PlayHandController>().FromInstance(_views.Hand.Value());
    // This view and the four after it, up to the transfer holder, are required: they are bound
    // with no test of the handle.
    container.Bind<Board::Slots::View::PlayBoardSlotsController>().FromInstance(_views.Slots.Value());
    container.Bind<Board::Cards::View::PlayBoardCardsController>().FromInstance(_views.Cards.Value());
    container.Bind<Board::Cards::View::PlayBoardSplineController>().FromInstance(_views.Splines.Value());
    container.Bind<Board::Captures::View::PlayBoardCapturesPreviewController>().FromInstance(_views.CapturePreview.Value());
    container.Bind<Transfer::PlayTransferHolder>().FromInstance(_views.TransferHolder.Value());
    // The three affinity views are tested one by one, so any subset of them can end up bound.
    if (_views.AffinityCrystals) container.Bind<Affinities::View::PlayAffinityCrystalsController>().FromInstance(_views.AffinityCrystals.Value());
    if (_views.AffinitySlots) container.Bind<Affinities::View::PlayAffinitySlotsController>().FromInstance(_views.AffinitySlots.Value());
    if (_views.AffinityToast) container.Bind<Affinities::View::PlayAffinityToastsController>().FromInstance(_views.AffinityToast.Value());
    if (_views.Overflow) container.Bind<Overflow::View::PlayOverflowController>().FromInstance(_views.Overflow.Value());
    // Required like the board views, although it stands between optional ones.
    container.Bind<Board::Attack::View::PlayBoardPowerDiffController>().FromInstance(_views.PowerDiff.Value());
    if (_views.Mulligan) container.Bind<Mulligan::PlayMulliganController>().FromInstance(_views.Mulligan.Value());

    // Bound by its own type alone, with no interfaces, unlike the managers below. A single
    // instance is shared by everything that asks for it.
    container.Bind<Transfer::PlayTransferService>().AsSingle();

    // Uses the same check as the hand view above, so view and manager are bound together or not at
    // all. It comes first, so when present the hand manager is initialised before the board's
    // managers.
    if (_views.Hand) container.BindInterfacesAndSelfTo<Root::InterfacesOnly<Hand::Logic::PlayHandManager>>().AsSingle();
    // The board cards manager is also resolved by type: a battle waits for its queue to settle.
    container.BindInterfacesAndSelfTo<Board::Cards::Logic::PlayBoardCardsManager>().AsSingle();
    // The InterfacesOnly wrapper stands in for the manager in the binding, so the manager's own
    // type is not registered as a key. To resolve one of these managers by type, bind it directly,
    // as is done for the board cards manager.
    container.BindInterfacesAndSelfTo<Root::InterfacesOnly<Board::Captures::Logic::PlayBoardCapturePreviewManager>>().AsSingle();
    // Falls between the capture preview and the slots in the initialisation order; without a
    // mulligan view the slots manager simply moves up.
    if (_views.Mulligan) container.BindInterfacesAndSelfTo<Root::InterfacesOnly<Mulligan::PlayMulliganManager>>().AsSingle();
    container.BindInterfacesAndSelfTo<Root::InterfacesOnly<Board::Slots::Logic::PlayBoardSlotsManager>>().AsSingle();
    // The affinities manager needs all three views. With crystals and slots but no toast view,
    // those two stay bound above while the manager is left out.
    if (_views.AffinityCrystals && _views.AffinitySlots && _views.AffinityToast)
        container.BindInterfacesAndSelfTo<Root::InterfacesOnly<Affinities::Logic::PlayAffinitiesManager>>().AsSingle();
    // Follows the overflow view's check, so the two are present or absent together.
    if (_views.Overflow) container.BindInterfacesAndSelfTo<Root::InterfacesOnly<Overflow::Logic::PlayOverflowManager>>().AsSingle();
    // Bound unconditionally and last, which makes it the last of these managers to be initialised.
    container.BindInterfacesAndSelfTo<Root::InterfacesOnly<Board::Attack::Logic::PlayBoardAttackManager>>().AsSingle();
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::World
