/*
 * Feeds three reactive properties from two sources: the initialise step of the duel status and,
 * through Set, the turn swaps. The stored turn doubles as the marker that a swap has happened,
 * which is what the subscription tests.
 */
#include "duel/scene/services/PlaySwapTurnService.h"

#include "duel/client/DuelStatusService.h"

namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services {

// Both flags start as false, so until the first step or swap it is nobody's known turn and play is
// not allowed.
PlaySwapTurnService::PlaySwapTurnService(Core::Services::Duel::DuelStatusService& status)
    : _status(status),
      _swapTurn(std::make_unique<Platform::ReactiveProperty<Turn>>()),
      _isPlayersTurn(std::make_unique<Platform::ReactiveProperty<bool>>(false)),
      _isPlayerAllowedToPlay(std::make_unique<Platform::ReactiveProperty<bool>>(false)) {}

PlaySwapTurnService::~PlaySwapTurnService() = default;

void PlaySwapTurnService::Initialize() {
    _subscriptions.Add(
        _status.Init().Subscribe([this](const Core::Services::Duel::DuelStatusService::InitValue& step) {
            // After the first turn swap, an initialise step that comes again no longer says whose turn it is.
            if (!step || _swapTurn->Value())
                return;
            _isPlayersTurn->SetValue(step->YouStart);
            _isPlayerAllowedToPlay->SetValue(step->PlayerAllowedToPlay);
        }));
}

void PlaySwapTurnService::Dispose() {
    // Ended first, so that a late step can't reach disposed properties.
    _subscriptions.Dispose();
    _swapTurn->Dispose();
    _isPlayersTurn->Dispose();
    _isPlayerAllowedToPlay->Dispose();
}

void PlaySwapTurnService::Set(Turn swapTurn) {
    // Refused before anything is written: the flags and the previous turn stay.
    if (!swapTurn) {
        _log.Error("Cannot set a null turn!");
        return;
    }
    _isPlayersTurn->SetValue(swapTurn->IsPlayersTurn);
    _isPlayerAllowedToPlay->SetValue(swapTurn->IsPlayerAllowedToPlay);
    // Moving the pointer also has to come last because the flags above are read through it.
    _swapTurn->SetValue(std::move(swapTurn));
}

}  // namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services
