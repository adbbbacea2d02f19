/*
 * Plays the drone blasts that the blast service reports, one after another through a queue. Each
 * trigger is sent by its level to one of three coroutines, which look up the card or totem at the
 * target cells and hand it to the drone controller with start and end positions. The blast service
 * is told that an animation is running for as long as playback goes on. The _isPlaying flag
 * records that this class raised that signal, so that Dispose can lower it if playback is cut off.
 */
#include "duel/blasts/drone/logic/PlayDroneManager.h"

#include <exception>
#include <string>
#include <utility>

#include "duel/blasts/drone/view/PlayDroneController.h"
#include "duel/board/event/totems/view/PlayTotemWidget.h"
#include "duel/board/event/totems/view/PlayTotemsController.h"
#include "duel/board/world/board/cards/PlayBoardCardsController.h"
#include "duel/scene/helpers/PlayCardDisplayer3D.h"
#include "duel/scene/helpers/PlayCoordinatesService.h"
#include "duel/scene/models/PlayBlastTriggerModel.h"
#include "duel/scene/services/PlayBlastService.h"
#include "overlays/audio/AudioService.h"
#include "platform/engine/Transform.h"
#include "platform/task/Awaiters.h"

namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Drone::Logic {

namespace {
using Core::Services::Audio::AudioPlaySounds;
// How long the level 3 destruction runs before the first target starts to move into the cell.
constexpr double DRONE_DESTROY_LEAD = 2.0;
}  // namespace

PlayDroneManager::PlayDroneManager(Core::Services::Audio::AudioService& audio, Root::Helpers::PlayCoordinatesService& coordinates,
                                   Root::Gameplay::Services::PlayBlastService& blast, View::PlayDroneController& drones,
                                   World::Board::Cards::View::PlayBoardCardsController& boardCards, View::PlayDroneSplineController& spline,
                                   const PlayDroneTotems& totems)
    : _audio(audio), _coordinates(coordinates), _blast(blast), _drones(drones), _boardCards(boardCards), _spline(spline), _totems(totems.Totems) {}

void PlayDroneManager::Initialize() {
    _sub.Add(_blast.BlastEvent().Subscribe([this](const Root::Gameplay::Services::PlayBlastService::BlastValue& blast) {
        if (blast && blast->Name == DTO::TcgCommon::SpecialAttack::SA_DRONE_COMMAND) OnBlast(blast);
    }));
}

void PlayDroneManager::Dispose() {
    _sub.Dispose();
    if (_queue) _queue->Dispose();
    // The exchange reads and clears the flag in one step, so the signal is lowered only if this
    // class still holds it. It comes after the queue is disposed, because a cancelled playback
    // leaves the flag set for this line.
    if (std::exchange(_isPlaying, false)) _blast.SetAnimating(false);
}

void PlayDroneManager::OnBlast(const Trigger& blast) {
    // The queue is made on the first drone blast, so a duel without one creates none. Its callback
    // captures this, which is why Dispose must stop it.
    if (!_queue)
        _queue = std::make_unique<Core::Utils::AsyncQueue<Trigger>>(
            [this](Trigger trigger, Platform::CancellationToken token) { return BlastAsync(std::move(trigger), std::move(token)); });
    _queue->Enqueue(blast);
}

// The level methods take the payload by reference, so it has to outlive them; each is awaited here
// while blast is still held in this frame. A level outside 1 to 3, or a trigger without a drone
// payload, plays nothing and goes straight to the closing steps.
Platform::Task<> PlayDroneManager::BlastAsync(Trigger blast, Platform::CancellationToken token) {
    _blast.SetAnimating(true);
    _isPlaying = true;
    // A failed playback is logged and ends like a finished one: a fault must not hold the board's updates.
    try {
        if (blast->Drone) {
            if (blast->Level == 1) {
                auto play = DroneLevel1Async(*blast->Drone, token);
                co_await play;
            } else if (blast->Level == 2) {
                auto play = DroneLevel2Async(*blast->Drone, token);
                co_await play;
            } else if (blast->Level == 3) {
                auto play = DroneLevel3Async(*blast->Drone, token);
                co_await play;
            }
        }
    } catch (const Platform::OperationCanceledException&) {
        // Cancellation is caught ahead of std::exception so that it isn't logged as a failure. It
        // also skips the closing steps, leaving the signal to Dispose.
        co_return;
    } catch (const std::exception& error) {
        _log.Error(std::string("Drone playback failed: ") + error.what());
    }
    if (token.IsCancellationRequested()) co_return;
    _isPlaying = false;
    // With more blasts waiting, the signal stays up, so it doesn't drop between two playbacks.
    if (!_queue || _queue->Count() == 0) _blast.SetAnimating(false);
}

// A card wins over a totem when a cell has both. An empty handle means that neither was found, and
// the callers treat that as the end of the playback.
Platform::Handle<Platform::Transform> PlayDroneManager::GetTarget(Coordinates position) const {
    if (auto* cards = _boardCards.Get())
        if (auto* card = cards->Get(position)) return Platform::Handle<Platform::Transform>(&card->GetTransform());
    if (auto* totems = _totems.Get())
        if (auto* totem = totems->Get(position)) return Platform::Handle<Platform::Transform>(&totem->GetTransform());
    return {};
}

// Looks only for a totem: a cell with one gives TOTEM_OFFSET straight up, any other cell or a
// missing totem view gives a zero vector.
Platform::Vector3 PlayDroneManager::GetAltitudeOffset(Coordinates coordinates) const {
    auto* totems = _totems.Get();
    return totems && totems->Get(coordinates) ? Platform::Vector3::Up() * TOTEM_OFFSET : Platform::Vector3();
}

// Swaps two targets. Both are resolved before anything moves, so a missing one ends the playback
// with neither of them displaced.
Platform::Task<> PlayDroneManager::DroneLevel1Async(const DronePayload& blast, Platform::CancellationToken token) {
    const auto first = GetTarget(blast.TargetPosition1);
    if (!first) {
        _log.Error("Target 1 not found at " + blast.TargetPosition1.ToString());
        co_return;
    }
    const auto second = GetTarget(blast.TargetPosition2);
    if (!second) {
        _log.Error("Target 2 not found at " + blast.TargetPosition2.ToString());
        co_return;
    }
    auto* drones = _drones.Get();
    if (!drones) co_return;
    // The first cell's offset holds for both ends of both paths.
    const Platform::Vector3 offset = GetAltitudeOffset(blast.TargetPosition1);
    const Platform::Vector3 a = _coordinates.GetPosition(blast.TargetPosition1) + offset;
    const Platform::Vector3 b = _coordinates.GetPosition(blast.TargetPosition2) + offset;
    // The paths mirror each other, a to b and b to a. Both moves are created before the first
    // await, and the method ends only when both are done.
    auto there = drones->MoveToAsync(first, a, b, 1, token);
    auto back = drones->MoveToAsync(second, b, a, 1, token);
    co_await there;
    co_await back;
}

// Moves one target to another cell. The second cell isn't looked up, since it is only a
// destination and its position comes from the coordinates service.
Platform::Task<> PlayDroneManager::DroneLevel2Async(const DronePayload& blast, Platform::CancellationToken token) {
    const auto target = GetTarget(blast.TargetPosition1);
    if (!target) {
        _log.Error("Target not found at " + blast.TargetPosition1.ToString());
        co_return;
    }
    auto* drones = _drones.Get();
    if (!drones) co_return;
    const Platform::Vector3 offset = GetAltitudeOffset(blast.TargetPosition1);
    auto move = drones->MoveToAsync(target, _coordinates.GetPosition(blast.TargetPosition1) + offset,
                                    _coordinates.GetPosition(blast.TargetPosition2) + offset, 2, token);
    co_await move;
}

// Destroys the second target and moves the first into its place. Both lookups come before the
// sound and the intro, so a missing target gives neither.
Platform::Task<> PlayDroneManager::DroneLevel3Async(const DronePayload& blast, Platform::CancellationToken token) {
    const auto first = GetTarget(blast.TargetPosition1);
    if (!first) {
        _log.Error("Target 1 not found at " + blast.TargetPosition1.ToString());
        co_return;
    }
    const auto second = GetTarget(blast.TargetPosition2);
    if (!second) {
        _log.Error("Target 2 not found at " + blast.TargetPosition2.ToString());
        co_return;
    }
    _audio.PlaySound(AudioPlaySounds::sfx_play_blast_drone_intro_3);
    // The intro is optional: without a spline view the destruction follows at once.
    if (auto* spline = _spline.Get()) {
        auto intro = spline->FollowAsync(token);
        co_await intro;
    }
    // Looked up only after the intro, because the view may have gone during that await.
    auto* drones = _drones.Get();
    if (!drones || token.IsCancellationRequested()) co_return;
    const Platform::Vector3 offset = GetAltitudeOffset(blast.TargetPosition1);
    const Platform::Vector3 from = _coordinates.GetPosition(blast.TargetPosition1) + offset;
    const Platform::Vector3 to = _coordinates.GetPosition(blast.TargetPosition2) + offset;
    // The card vanishes at the same position that later serves as the end of the first target's
    // path.
    auto vanish = drones->DestroyCardAsync(second, to, token);
    auto lead = Platform::Delay(DRONE_DESTROY_LEAD, token);
    co_await lead;
    // The handle is tested again after the delay, and the next call goes through it instead of the
    // older raw pointer, which may no longer be valid.
    if (!_drones || token.IsCancellationRequested()) co_return;
    auto move = _drones->MoveToAsync(first, from, to, 3, token);
    // The order of these two awaits doesn't matter for the result: the blast counts as finished
    // only when both the destruction and the move have ended.
    co_await vanish;
    co_await move;
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Drone::Logic
