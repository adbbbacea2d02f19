/*
 * Declares the coordinator between blast triggers, the draw of fate views and the duel facade.
 * Initialize subscribes, OnBlast then starts a flow for levels 2 and 3, and OnSwapTurn or Dispose
 * cancels what is running. The flows take their token from FlowToken and read the button answers
 * from _isBurn and _isValidated. These two fields are shared by all level-3 flows, so the design
 * relies on one such flow waiting for an answer at a time.
 */
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "contracts/common/CommonEnums.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Roles.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Audio {
// Forward declarations are enough in this header, which uses these types only through references,
// handles, shared pointers and aliases. The source file includes the full definitions it calls
// into.
class AudioService;
}
namespace VMR::Core::Services::Localization {
class LocalizationService;
}
namespace VMR::Core::Services::Duel {
class DuelFacade;
}
namespace VMR::Core::Services::Duel::Models::Protocol::Actions::Blasts {
class DrawOfFatePlayload;
}
namespace VMR::Core::Scenes::Main::Play::Root::Parameters::Blasts {
struct BlastDrawOfFateParameters;
}
namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services {
class PlayBlastService;
class PlaySwapTurnService;
}  // namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services
namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Models {
class PlayBlastTriggerModel;
}
namespace VMR::Core::Scenes::Main::Play::Branches::Helpers::SlotSelection {
class PlaySlotSelectionService;
}
namespace VMR::Core::Scenes::Main::Play::Branches::Helpers::RuneInput {
class PlayRuneInputService;
}
namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::DrawOfFate::View {
class PlayDrawOfFateCardController;
class PlayDrawOfFateHeptagramController;
class PlayDrawOfFateReorderController;
class PlayDrawOfFateUiController;
}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::DrawOfFate::View

namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::DrawOfFate::Logic {

// Plays every draw of fate the server reports, whichever side used it: the level-1 sound, the level-2
// reorder and each level-3 phase with its choice and command. A turn swap ends every flow.
class PlayDrawOfFateManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "PlayDrawOfFateManager";
    // Localization key of the title shown over the level-2 reorder.
    static constexpr const char* REORDER_KEY = "play/hud/blasts/sa-draw-of-fate/reorder";
    // How long a failed pick stays on view before the card is hidden, in the unit Platform::Delay
    // takes.
    static constexpr float FAILURE_DELAY = 1.0f;
    using Payload = Core::Services::Duel::Models::Protocol::Actions::Blasts::DrawOfFatePlayload;

    using Inject = Platform::Deps<Core::Services::Audio::AudioService, Root::Gameplay::Services::PlayBlastService,
                                  Core::Services::Localization::LocalizationService, Core::Services::Duel::DuelFacade,
                                  Helpers::SlotSelection::PlaySlotSelectionService, Root::Gameplay::Services::PlaySwapTurnService,
                                  Helpers::RuneInput::PlayRuneInputService, Root::Parameters::Blasts::BlastDrawOfFateParameters,
                                  View::PlayDrawOfFateReorderController, View::PlayDrawOfFateCardController, View::PlayDrawOfFateUiController,
                                  View::PlayDrawOfFateHeptagramController>;
    // The services and parameters are kept as plain references, so they must outlive the manager.
    // The four views are kept as handles instead.
    PlayDrawOfFateManager(Core::Services::Audio::AudioService& audio, Root::Gameplay::Services::PlayBlastService& blast,
                          Core::Services::Localization::LocalizationService& localization, Core::Services::Duel::DuelFacade& facade,
                          Helpers::SlotSelection::PlaySlotSelectionService& slotSelection,
                          Root::Gameplay::Services::PlaySwapTurnService& swapTurn, Helpers::RuneInput::PlayRuneInputService& runes,
                          const Root::Parameters::Blasts::BlastDrawOfFateParameters& params, View::PlayDrawOfFateReorderController& reorder,
                          View::PlayDrawOfFateCardController& card, View::PlayDrawOfFateUiController& ui,
                          View::PlayDrawOfFateHeptagramController& heptagram);
    ~PlayDrawOfFateManager() override;

    void Initialize() override;
    // The flows are member coroutines that use this after their waits, so they have to be
    // cancelled here before the manager is freed.
    void Dispose() override;

private:
    using Trigger = std::shared_ptr<const Root::Gameplay::Models::PlayBlastTriggerModel>;
    // Levels other than 1, 2 and 3 are ignored.
    void OnBlast(const Trigger& trigger);
    void OnSwapTurn();
    // Never returns the token of a cancelled round, because both places that cancel the source
    // also reset it.
    Platform::CancellationToken FlowToken();
    // The trigger keeps its payload alive while the flow waits.
    Platform::Task<> Level2Async(Trigger trigger, Platform::CancellationToken token);
    // Wraps Level3StepsAsync so that a cancellation thrown at any of its waits ends quietly in one
    // place.
    Platform::Task<> Level3Async(Trigger trigger, Platform::CancellationToken token);
    // Returns early on an empty payload, a failed pick, a cancellation seen after an input, or
    // when no cell is free; otherwise it sends exactly one command.
    Platform::Task<> Level3StepsAsync(Trigger trigger, Platform::CancellationToken token);

    Core::Services::Audio::AudioService& _audio;
    Root::Gameplay::Services::PlayBlastService& _blast;
    Core::Services::Localization::LocalizationService& _localization;
    Core::Services::Duel::DuelFacade& _facade;
    Helpers::SlotSelection::PlaySlotSelectionService& _slotSelection;
    Root::Gameplay::Services::PlaySwapTurnService& _swapTurn;
    Helpers::RuneInput::PlayRuneInputService& _runes;
    const Root::Parameters::Blasts::BlastDrawOfFateParameters& _params;
    // A view can be destroyed while a flow waits, so Get is called, and its result checked, at
    // each new use after a wait.
    Platform::Handle<View::PlayDrawOfFateReorderController> _reorder;
    Platform::Handle<View::PlayDrawOfFateCardController> _card;
    Platform::Handle<View::PlayDrawOfFateUiController> _ui;
    Platform::Handle<View::PlayDrawOfFateHeptagramController> _heptagram;
    Core::Utils::Logging::Log _log{LOG};
    // Holds the blast, turn and button subscriptions from Initialize until Dispose.
    Platform::CompositeDisposable _disposables;
    // Empty until the first level-2 or level-3 blast, and again after each turn swap.
    std::unique_ptr<Platform::CancellationTokenSource> _token;
    // Empty while no answer has come, true for burn and retry, false for free play. A plain bool
    // could not tell waiting from free play.
    std::optional<bool> _isBurn;
    // Set by the validate button and cleared before each wait of phase 2 or later.
    bool _isValidated = false;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::DrawOfFate::Logic
