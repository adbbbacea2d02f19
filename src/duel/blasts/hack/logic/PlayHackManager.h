/*
 * Ties the sound, text, light, selection and effect services a hack needs into one flow with a
 * start and an end. OnBlast receives a trigger and OnSwapTurn takes a turn swap, while the awaited
 * work is split between BlastAsync and PickAsync, which share the same signature of trigger and
 * token. What has to last between calls sits in the token source, the hide sound and the swap
 * counter. The services are plain references, so they have to outlive the manager.
 */
#pragma once

#include <memory>
#include <string_view>

#include "overlays/audio/AudioPlaySounds.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Roles.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Audio {
class AudioService;
}
namespace VMR::Core::Services::Localization {
class LocalizationService;
}
namespace VMR::Core::Services::Duel {
class DuelFacade;
class DuelStatusService;
}  // namespace VMR::Core::Services::Duel
namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services {
class PlayBlastService;
class PlaySwapTurnService;
}  // namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services
namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Models {
class PlayBlastTriggerModel;
}
namespace VMR::Core::Scenes::Main::Play::Root::Helpers {
class PlayLightsService;
}
namespace VMR::Core::Scenes::Main::Play::Branches::Helpers::SlotSelection {
class PlaySlotSelectionService;
}
namespace VMR::Core::Scenes::Main::Play::Branches::Helpers::CardSelection {
class PlayCardSelectionService;
}
namespace VMR::Core::Scenes::Main::Play::Branches::Helpers::RuneInput {
class PlayRuneInputService;
}
namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Hack::View {
class PlayHackEffectsController;
}

namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Hack::Logic {

// Plays every hack report, whoever hacked; for the player's own it shows the revealed hand and, at
// levels 2 and 3, takes the pick and sends phase 2.
class PlayHackManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "PlayHackManager";
    using Trigger = std::shared_ptr<const Root::Gameplay::Models::PlayBlastTriggerModel>;

    using Inject = Platform::Deps<Core::Services::Audio::AudioService, Core::Services::Localization::LocalizationService,
                                  Core::Services::Duel::DuelStatusService, Root::Gameplay::Services::PlayBlastService,
                                  Root::Helpers::PlayLightsService, Core::Services::Duel::DuelFacade,
                                  Helpers::SlotSelection::PlaySlotSelectionService, Helpers::CardSelection::PlayCardSelectionService,
                                  Root::Gameplay::Services::PlaySwapTurnService, Helpers::RuneInput::PlayRuneInputService,
                                  View::PlayHackEffectsController>;
    // The parameters stand in the same order as the types in Inject; a service added to one list
    // belongs at the same place in the other.
    PlayHackManager(Core::Services::Audio::AudioService& audio, Core::Services::Localization::LocalizationService& localization,
                    Core::Services::Duel::DuelStatusService& status, Root::Gameplay::Services::PlayBlastService& blast,
                    Root::Helpers::PlayLightsService& lights, Core::Services::Duel::DuelFacade& facade,
                    Helpers::SlotSelection::PlaySlotSelectionService& slotSelection,
                    Helpers::CardSelection::PlayCardSelectionService& cardSelection, Root::Gameplay::Services::PlaySwapTurnService& swapTurn,
                    Helpers::RuneInput::PlayRuneInputService& runes, View::PlayHackEffectsController& effects);
    ~PlayHackManager() override;

    void Initialize() override;
    void Dispose() override;

    // Static, as is its hide twin, so a sound can be looked up from the level alone, without a
    // manager at hand.
    static Core::Services::Audio::AudioPlaySounds GetShowCardsSound(int level);
    static Core::Services::Audio::AudioPlaySounds GetHideCardsSound(int level);

private:
    // Takes the trigger by reference because a plain call ends before its argument does; the
    // coroutines below cannot rely on that.
    void OnBlast(const Trigger& blast);
    void OnSwapTurn();
    // Trigger and token come by value, so the coroutine frame holds its own share of the trigger
    // across every wait, even after the caller's copy is gone. The trigger points to const data:
    // the flow can read the report but not change it.
    Platform::Task<> BlastAsync(Trigger blast, Platform::CancellationToken token);
    // The pick and phase 2, the board's lights down meanwhile; false when the flow was cancelled.
    Platform::Task<bool> PickAsync(Trigger blast, Platform::CancellationToken token);

    Core::Services::Audio::AudioService& _audio;
    Core::Services::Localization::LocalizationService& _localization;
    Core::Services::Duel::DuelStatusService& _status;
    Root::Gameplay::Services::PlayBlastService& _blast;
    Root::Helpers::PlayLightsService& _lights;
    Core::Services::Duel::DuelFacade& _facade;
    Helpers::SlotSelection::PlaySlotSelectionService& _slotSelection;
    Helpers::CardSelection::PlayCardSelectionService& _cardSelection;
    Root::Gameplay::Services::PlaySwapTurnService& _swapTurn;
    Helpers::RuneInput::PlayRuneInputService& _runes;
    // Kept as a handle, unlike the services, because the controller is a scene behaviour that may
    // be destroyed first; a handle can be tested before use, a reference cannot.
    Platform::Handle<View::PlayHackEffectsController> _effects;
    Core::Utils::Logging::Log _log{LOG};
    Platform::CompositeDisposable _disposables;
    // Empty until a source is put in, so code that reaches for the token has to allow for null.
    std::unique_ptr<Platform::CancellationTokenSource> _token;
    // Value-initialised, so it holds the enumerator with value zero until a sound is stored.
    Core::Services::Audio::AudioPlaySounds _hideSound{};
    // Bumped by each turn swap: a cell pick that a swap ended does not ask again.
    int _swapCount = 0;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Hack::Logic
