/*
 * Turns applied attack actions into animations on the defending card. Initialize subscribes to the
 * applier and feeds a queue, whose worker ProcessAsync waits for the cards manager to go idle,
 * looks up the card, chooses a start delay and runs the capture or the failure animation. The
 * power difference is spawned once that animation has returned normally. Cards are held through
 * handles and tested again after waits, because a card can be destroyed while a coroutine is
 * suspended.
 */
#include "duel/board/world/board/attack/PlayBoardAttackManager.h"

#include <exception>
#include <functional>

#include "duel/board/world/board/attack/PlayBoardPowerDiffController.h"
#include "duel/board/world/board/cards/PlayBoardCardsController.h"
#include "duel/board/world/board/cards/PlayBoardCardsManager.h"
#include "duel/board/world/board/slots/PlayBoardSlotsController.h"
#include "duel/client/DuelRole.h"
#include "duel/client/DuelStatusService.h"
#include "duel/client/models/protocol/DuelAction.h"
#include "duel/client/models/protocol/actions/CardAttackAction.h"
#include "duel/scene/gameplay/PlayActionsApplier.h"
#include "duel/scene/helpers/PlayCardDisplayer3D.h"
#include "duel/scene/helpers/PlayCoordinatesService.h"
#include "duel/scene/parameters/PlayBoardParameters.h"
#include "duel/scene/parameters/PlayCaptureParameters.h"
#include "overlays/audio/AudioPlaySounds.h"
#include "overlays/audio/AudioService.h"
#include "overlays/settings/accessibility/PlayGlowParameters.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/loop/Time.h"
#include "platform/math/Mathf.h"
#include "platform/render/Renderer.h"
#include "platform/task/Awaiters.h"
#include "platform/task/WhenAll.h"
#include "utils/extensions/TransformExtensions.h"

namespace VMR::Core::Scenes::Main::Play::Branches::World::Board::Attack::Logic {

PlayBoardAttackManager::PlayBoardAttackManager(Services::Audio::AudioService& audio, Services::Persistance::PersistanceService& persistance,
                                               Services::Duel::DuelStatusService& status, Root::Helpers::PlayCoordinatesService& coordinates,
                                               Root::Gameplay::PlayActionsApplier& applier, Cards::View::PlayBoardCardsController& cards,
                                               Cards::Logic::PlayBoardCardsManager& cardsQueue, Slots::View::PlayBoardSlotsController& slots,
                                               View::PlayBoardPowerDiffController& powerDiff, Root::Parameters::PlayCaptureParameters& capture,
                                               Root::Parameters::PlayBoardParameters& board, Root::Parameters::PlayGlowParameters& glow)
    : _audio(audio),
      _persistance(persistance),
      _status(status),
      _coordinates(coordinates),
      _applier(applier),
      _cards(cards),
      _cardsQueue(cardsQueue),
      _slots(slots),
      _powerDiff(powerDiff),
      _capture(capture),
      _board(board),
      _glow(glow) {}

PlayBoardAttackManager::~PlayBoardAttackManager() = default;

void PlayBoardAttackManager::Initialize() {
    // The handler captures this, so its subscription is kept in _disposables and ends with
    // Dispose.
    _disposables.Add(_applier.ApplyEvent().Subscribe([this](const Root::Gameplay::PlayActionsApplier::ActionPtr& action) {
        if (!action || action->Type != DTO::TcgCommon::ActionTypes::ATTACK) return;
        Attack attack = action->Attack();
        // ProcessAsync dereferences the attack in its first statement, so an empty one must never
        // enter the queue.
        if (!attack) return;
        // Made on the first attack, which is why IsBusy and Dispose both test the pointer.
        if (!_queue)
            _queue = std::make_unique<Core::Utils::AsyncQueue<Attack>>(
                [this](Attack item, Platform::CancellationToken token) { return ProcessAsync(std::move(item), std::move(token)); });
        _queue->Enqueue(std::move(attack));
    }));
}

void PlayBoardAttackManager::Dispose() {
    if (_queue) _queue->Dispose();
    _disposables.Dispose();
}

Platform::Task<> PlayBoardAttackManager::ProcessAsync(Attack attack, Platform::CancellationToken token) {
    const auto cell = attack->DefenderCoordinates;
    // A defender still on its way (a move held by its wave delay, an insert still queued) lands first.
    auto& cardsQueue = _cardsQueue;
    if (cardsQueue.IsBusy()) {
        // Captures the manager itself through the local reference, so the predicate needs no
        // access to this.
        std::function<bool()> settled = [&cardsQueue] { return !cardsQueue.IsBusy(); };
        co_await Platform::WaitUntil(settled, token);
    }
    // Looked up only after the wait, since the card may not be on its cell before then. With no
    // card there, the battle ends here with neither animation nor number.
    const Platform::Handle<Displayer> card(_cards.Get(cell));
    if (!card) co_return;
    float delay = 0.0f;
    // Only the first attack of a message is delayed. If the player's own move brings three
    // attacks, they get TransferDuration, 0 and 0. The role is tested first, so a spectator gets
    // the spline duration whatever IsInitiatedByPlayer says.
    if (attack->IsFirstOfMessage()) {
        if (_status.Role() == Services::Duel::DuelRole::Spectator)
            delay = _board.SplineTotalDuration();
        else if (attack->IsInitiatedByPlayer)
            delay = _board.TransferDuration;
        else
            delay = _board.SplineTotalDuration();
    }
    // A failing battle costs itself only: the next one still plays.
    try {
        if (attack->IsCaptureSuccess)
            co_await JumpAndFlipAsync(attack->NewOwnerIsPlayer, delay, card, attack, token);
        else
            co_await ShakeAsync(delay, card, token);
    } catch (const Platform::OperationCanceledException&) {
        // Caught ahead of std::exception so that a cancellation is passed up to the queue instead
        // of being logged as a failed battle.
        throw;
    } catch (const std::exception& error) {
        // Leaving here skips the power difference, so a battle whose animation failed shows no
        // number.
        _log.Error("Failed to play the attack on " + cell.ToString() + ": " + error.what());
        co_return;
    }
    // Reached after a capture and after a failed one alike. The position comes from the cell, not
    // the card, so it still works if the card vanished during the animation.
    _powerDiff.Spawn(attack->PowerDiff, _coordinates.GetPosition(cell));
}

Platform::Task<> PlayBoardAttackManager::JumpAndFlipAsync(bool isControlledByPlayer, float delay, Platform::Handle<Displayer> card,
                                                          Attack attack, Platform::CancellationToken token) {
    co_await Platform::Delay(delay, token);
    // JumpAsync dereferences the card at once without testing it, so the handle has to be checked
    // after the delay and before that call.
    if (!card) co_return;
    auto jump = JumpAsync(card, token);
    auto flip = FlipAsync(isControlledByPlayer, card, token);
    _audio.PlaySound(Services::Audio::AudioPlaySounds::sfx_play_card_capture_success);
    std::vector<Platform::Task<>> both;
    both.push_back(std::move(jump));
    both.push_back(std::move(flip));
    // Waits for both tasks, so the impact below comes after the slower of the two, whichever that
    // is.
    co_await Platform::WhenAll(std::move(both), token);
    if (card) _slots.Impact(attack->DefenderCoordinates, &card->GetTransform());
}

// Sets the height from the eased progress each frame instead of adding to the last position, so
// errors do not build up. With a board altitude of 0.5, a jump altitude of 2 and an easing value
// of 1, z is -0.5 - 2 = -2.5.
Platform::Task<> PlayBoardAttackManager::JumpAsync(Platform::Handle<Displayer> card, Platform::CancellationToken token) {
    auto anchor = card->GetTransform().LocalPosition();
    // Keeps x and y but resets z to the resting altitude, so a height left over from an earlier
    // movement does not carry into this jump.
    anchor.z = -_board.BoardCardAltitude;
    const float duration = _capture.JumpDuration;
    float elapsed = 0.0f;
    while (true) {
        // A duration of 0.4 with 0.1 elapsed gives 0.25, and 0.5 elapsed is clamped to 1. A zero
        // duration goes straight to 1, which avoids the division and still applies the final pose
        // once.
        const float p = duration > 0.0f ? Platform::Mathf::Clamp01(elapsed / duration) : 1.0f;
        if (!card) co_return;
        card->GetTransform().SetLocalPosition(anchor + Platform::Vector3(0.0f, 0.0f, -_capture.JumpEasing.Evaluate(p) * _capture.JumpAltitude));
        // Tested after the pose is set, so the value for p = 1 is applied before the task ends.
        if (p >= 1.0f) co_return;
        co_await Platform::NextFrame(token);
        elapsed += static_cast<float>(Platform::Time::DeltaTime());
    }
}

Platform::Task<> PlayBoardAttackManager::FlipAsync(bool isControlledByPlayer, Platform::Handle<Displayer> card,
                                                   Platform::CancellationToken token) {
    co_await Platform::Delay(_capture.FlipDelay, token);
    if (!card) co_return;
    // Read after the flip delay, so the blend starts from the colours the card has at that moment.
    const auto [startBase, startHighlight] = card->GetGlowColors();
    const auto [endBase, endHighlight] = _glow.GetColors(isControlledByPlayer, _persistance);
    const float duration = _capture.FlipDuration;
    float elapsed = 0.0f;
    while (true) {
        const float p = duration > 0.0f ? Platform::Mathf::Clamp01(elapsed / duration) : 1.0f;
        if (!card) co_return;
        // Clamped so that an overshooting curve cannot push the turn past 360 degrees or the
        // colours past their end values. At t = 0.5 the card is turned 180 degrees and the glow is
        // halfway; at t = 1 it faces as it would at 0, with the new side's colours.
        const float t = Platform::Mathf::Clamp01(_capture.FlipEasing.Evaluate(p));
        card->GetTransform().SetLocalRotation(Platform::Quaternion::AngleAxis(t * 360.0f, Platform::Vector3::Up()));
        card->SetGlowColors(startBase + (endBase - startBase) * t, startHighlight + (endHighlight - startHighlight) * t);
        if (p >= 1.0f) co_return;
        co_await Platform::NextFrame(token);
        elapsed += static_cast<float>(Platform::Time::DeltaTime());
    }
}

// Awaited by ProcessAsync to its end, so the power difference appears after the shake, not during
// it.
Platform::Task<> PlayBoardAttackManager::ShakeAsync(float delay, Platform::Handle<Displayer> card, Platform::CancellationToken token) {
    co_await Platform::Delay(delay, token);
    if (!card) co_return;
    _audio.PlaySound(Services::Audio::AudioPlaySounds::sfx_play_card_capture_failure);
    co_await Core::Utils::Extensions::TransformExtensions::RawShakeAsync(card->GetTransform(), _capture.ShakeDirection, _capture.ShakeDuration,
                                                                        _capture.ShakeMagnitude, token);
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::World::Board::Attack::Logic
