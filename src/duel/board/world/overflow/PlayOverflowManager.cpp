/*
 * Turns the hand's overflow events into a short show on the overflow card. An event renews the
 * token and starts OverflowAsync, which paints the lost card on the view's displayer and then lets
 * the view fly and dissolve it. There is one displayer for all events, so a newer one cancels the
 * run before it instead of queueing behind it.
 */
#include "duel/board/world/overflow/PlayOverflowManager.h"

#include "cards/DisplayCardsService.h"
#include "duel/board/world/overflow/PlayOverflowController.h"
#include "duel/scene/helpers/CardDisplayer3D.h"
#include "duel/scene/models/PlayCardModel.h"
#include "duel/scene/services/PlayHandService.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::Play::Branches::World::Overflow::Logic {

namespace {
using Core::Utils::Extensions::CancellationTokenSourceExtensions;
}

PlayOverflowManager::PlayOverflowManager(Services::Cards::DisplayCardsService& display, Root::Gameplay::Services::PlayHandService& hand,
                                         View::PlayOverflowController& view)
    : _display(display), _hand(hand), _view(view) {}

PlayOverflowManager::~PlayOverflowManager() { CancellationTokenSourceExtensions::CancelAndDispose(_token); }

void PlayOverflowManager::Initialize() {
    _disposables.Add(_hand.OverflowEvent().Subscribe([this](const std::shared_ptr<Root::Gameplay::Models::PlayCardModel>& card) {
        // Without the renewal two runs would paint and move the same displayer at once.
        _token = CancellationTokenSourceExtensions::Renew(_token);
        OverflowAsync(card, _token->Token()).Forget();
    }));
}

void PlayOverflowManager::Dispose() {
    // Unsubscribed first, so that no overflow can start a run with a new token after the cancel
    // below.
    _disposables.Dispose();
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
    _token.reset();
}

Platform::Task<> PlayOverflowManager::OverflowAsync(std::shared_ptr<Root::Gameplay::Models::PlayCardModel> card, Platform::CancellationToken token) {
    auto* displayer = _view.GetDisplayer();
    // The view has no displayer until its parts are set; an overflow before that is dropped.
    if (!card || !displayer) co_return;
    auto painting = _display.DisplayCardAsync(card->Model(), displayer, true, token, std::nullopt, std::nullopt, std::nullopt, true, false);
    // The flight waits for the painting, or the card would set off with the face of the previous
    // overflow.
    co_await painting;
    // A run replaced during the painting must not start a flight against the newer one.
    if (token.IsCancellationRequested()) co_return;
    auto flight = _view.MoveAndHideAsync(token);
    co_await flight;
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::World::Overflow::Logic
