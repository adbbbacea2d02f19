/*
 * Sets up the duel's slot selection, card selection and rune input in the container. It first
 * gives the card selection view its two icons, then binds the controllers that already exist and
 * the services that the container makes. The icons come from EditorAssets, so that type must be
 * resolvable before InstallBindings runs for them to be set.
 */
#include "duel/hud/PlayHelpersInstaller.h"

#include "account/TimeService.h"
#include "assets/libraries/EditorAssets.h"
#include "cards/DisplayCardsService.h"
#include "duel/board/world/helpers/PlayAssetsService.h"
#include "duel/scene/parameters/PlayCardSelectionParameters.h"
#include "overlays/audio/AudioService.h"
#include "shell/localization/LocalizationService.h"
#include "systems/device/PlatformSystem.h"
#include "duel/hud/cardselection/PlayCardSelectionController.h"
#include "duel/hud/cardselection/PlayCardSelectionService.h"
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
#include "utils/logging/Log.h"

namespace VMR::Core::Scenes::Main::Play::Branches::Helpers {

// Gives up quietly without a view or an asset library, leaving the look as it was.
void PlayHelpersInstaller::ApplyIcons(Platform::DiContainer& container) {
    auto* view = _cardSelection.Get();
    if (!view) return;
    auto* assets = container.TryResolve<Core::Services::Addressables::EditorAssets>();
    if (!assets) return;
    // Works on a copy of the look and sets it back whole, so the settings other than the icons are
    // kept.
    auto look = view->GetLook();
    look.PositiveSelectionIcon = assets->FindSprite(_record.PositiveSelectionIcon);
    look.NegativeSelectionIcon = assets->FindSprite(_record.NegativeSelectionIcon);
    // A missing sprite is logged by name but does not stop the step: the look is still set, with
    // whatever the search returned.
    for (const auto* name : {&_record.PositiveSelectionIcon, &_record.NegativeSelectionIcon})
        if (!assets->FindSprite(*name))
            Core::Utils::Logging::Log::Error("The selection icon " + *name + " is not in the sprite sheet", PlayHelpersSceneRecord::LOG);
    view->SetLook(std::move(look));
}

void PlayHelpersInstaller::InstallBindings(Platform::DiContainer& container) {
    ApplyIcons(container);
    container.Bind<SlotSelection::PlaySlotSelectionController>().FromInstance(_slotSelection.Value());
    container.Bind<CardSelection::PlayCardSelectionController>().FromInstance(_cardSelection.Value());
    // The services are bound under their interfaces as well as their own type, each as a single
    // instance.
    container.BindInterfacesAndSelfTo<SlotSelection::PlaySlotSelectionService>().AsSingle();
    container.BindInterfacesAndSelfTo<CardSelection::PlayCardSelectionService>().AsSingle();
    container.BindInterfacesAndSelfTo<RuneInput::PlayRuneInputService>().AsSingle();
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Helpers
