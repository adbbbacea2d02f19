/*
 * Declares the manager that receives applied attacks, queues them and drives the card, slot, sound
 * and number effects of each battle. Work enters through the subscription made in Initialize and
 * runs in coroutines that share the injected services by reference, so those services must outlive
 * the manager and its running tasks. Dispose stops the queue and drops the subscription. IsBusy
 * lets other code find out whether battles are still outstanding.
 */
#pragma once

#include <memory>
#include <string_view>

#include "platform/di/DiContainer.h"
#include "platform/di/Roles.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"
#include "utils/AsyncQueue.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Audio {
class AudioService;
}
namespace VMR::Core::Services::Persistance {
class PersistanceService;
}
namespace VMR::Core::Services::Duel {
class DuelStatusService;
}
namespace VMR::Core::Services::Duel::Models::Protocol::Actions {
class CardAttackAction;
}
namespace VMR::Core::Scenes::Main::Play::Root::Gameplay {
class PlayActionsApplier;
}
namespace VMR::Core::Scenes::Main::Play::Root::Helpers {
class PlayCardDisplayer3D;
class PlayCoordinatesService;
}  // namespace VMR::Core::Scenes::Main::Play::Root::Helpers
namespace VMR::Core::Scenes::Main::Play::Root::Parameters {
struct PlayBoardParameters;
struct PlayCaptureParameters;
struct PlayGlowParameters;
}  // namespace VMR::Core::Scenes::Main::Play::Root::Parameters
namespace VMR::Core::Scenes::Main::Play::Branches::World::Board::Slots::View {
class PlayBoardSlotsController;
}
namespace VMR::Core::Scenes::Main::Play::Branches::World::Board::Cards::View {
class PlayBoardCardsController;
}
namespace VMR::Core::Scenes::Main::Play::Branches::World::Board::Cards::Logic {
class PlayBoardCardsManager;
}
namespace VMR::Core::Scenes::Main::Play::Branches::World::Board::Attack::View {
class PlayBoardPowerDiffController;
}

namespace VMR::Core::Scenes::Main::Play::Branches::World::Board::Attack::Logic {

// Plays each applied battle on the defending card, one after another: a jump and a full turn that
// blends its glow to its new side's colours on a capture, a shake on a failure; then the power difference.
class PlayBoardAttackManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    // Names this class in its log; _log is built from it by its in-class initializer.
    static constexpr std::string_view LOG = "PlayBoardAttackManager";
    using Attack = std::shared_ptr<const Services::Duel::Models::Protocol::Actions::CardAttackAction>;

    using Inject = Platform::Deps<Services::Audio::AudioService, Services::Persistance::PersistanceService, Services::Duel::DuelStatusService,
                                  Root::Helpers::PlayCoordinatesService, Root::Gameplay::PlayActionsApplier,
                                  Cards::View::PlayBoardCardsController, Cards::Logic::PlayBoardCardsManager,
                                  Slots::View::PlayBoardSlotsController, View::PlayBoardPowerDiffController,
                                  Root::Parameters::PlayCaptureParameters, Root::Parameters::PlayBoardParameters,
                                  Root::Parameters::PlayGlowParameters>;
    // The parameters come in the same order as the Inject list, so change the two together.
    PlayBoardAttackManager(Services::Audio::AudioService& audio, Services::Persistance::PersistanceService& persistance,
                           Services::Duel::DuelStatusService& status, Root::Helpers::PlayCoordinatesService& coordinates,
                           Root::Gameplay::PlayActionsApplier& applier, Cards::View::PlayBoardCardsController& cards,
                           Cards::Logic::PlayBoardCardsManager& cardsQueue, Slots::View::PlayBoardSlotsController& slots,
                           View::PlayBoardPowerDiffController& powerDiff, Root::Parameters::PlayCaptureParameters& capture,
                           Root::Parameters::PlayBoardParameters& board, Root::Parameters::PlayGlowParameters& glow);
    ~PlayBoardAttackManager() override;

    // Only subscribes; the queue is not created until an attack arrives.
    void Initialize() override;
    // Also valid when no attack ever came, as the queue is tested before use.
    void Dispose() override;

    // Battles waiting to start or still running.
    bool IsBusy() const { return _queue && (_queue->IsPending() || _queue->Count() > 0); }

private:
    using Displayer = Root::Helpers::PlayCardDisplayer3D;
    // The worker run by the queue. It takes the attack by value so that the coroutine shares
    // ownership of it across every wait.
    Platform::Task<> ProcessAsync(Attack attack, Platform::CancellationToken token);
    // The flag is the side of the card's new owner, which decides the glow colours the flip ends
    // on. The attack is passed along for the cell that receives the impact.
    Platform::Task<> JumpAndFlipAsync(bool isControlledByPlayer, float delay, Platform::Handle<Displayer> card, Attack attack,
                                      Platform::CancellationToken token);
    // The card must be alive on entry, because its position is read before the first test of the
    // handle.
    Platform::Task<> JumpAsync(Platform::Handle<Displayer> card, Platform::CancellationToken token);
    // Waits for its own FlipDelay first, so the turn can begin while the jump is already under
    // way.
    Platform::Task<> FlipAsync(bool isControlledByPlayer, Platform::Handle<Displayer> card, Platform::CancellationToken token);
    // The delay comes before the sound as well as the movement, so the two start together.
    Platform::Task<> ShakeAsync(float delay, Platform::Handle<Displayer> card, Platform::CancellationToken token);

    Services::Audio::AudioService& _audio;
    // Used only to pass on to the glow parameters when they pick a side's colours.
    Services::Persistance::PersistanceService& _persistance;
    // Asked for the role alone, which affects the start delay.
    Services::Duel::DuelStatusService& _status;
    Root::Helpers::PlayCoordinatesService& _coordinates;
    Root::Gameplay::PlayActionsApplier& _applier;
    Cards::View::PlayBoardCardsController& _cards;
    // Asked only whether it is busy, so that a battle does not start while cards are still being
    // placed.
    Cards::Logic::PlayBoardCardsManager& _cardsQueue;
    Slots::View::PlayBoardSlotsController& _slots;
    View::PlayBoardPowerDiffController& _powerDiff;
    // Supplies the durations, easings and distances of the jump, flip and shake.
    Root::Parameters::PlayCaptureParameters& _capture;
    // Supplies the start delays and the resting altitude of a card on the board.
    Root::Parameters::PlayBoardParameters& _board;
    Root::Parameters::PlayGlowParameters& _glow;
    Core::Utils::Logging::Log _log{LOG};
    Platform::CompositeDisposable _disposables;
    // Null until the first attack arrives. It stays set after Dispose, so a test for null does not
    // tell whether the manager was disposed.
    std::unique_ptr<Core::Utils::AsyncQueue<Attack>> _queue;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::World::Board::Attack::Logic
