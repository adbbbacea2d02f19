/*
 * Takes actions from the facade and writes them into the scene's state services in the order they
 * came. OnAction puts them on an async queue, whose handler ApplyAsync waits until the duel has
 * started and then calls ApplyByType, which changes the matching service and sends the action on
 * through Publish. A hand insert with a delay is the exception to the order: it waits outside the
 * queue, and _pendingInserts keeps later updates and removals of that card back until ReleaseHeld
 * replays them.
 */
#include "duel/scene/gameplay/PlayActionsApplier.h"

#include <exception>
#include <utility>

#include "duel/client/DuelFacade.h"
#include "duel/client/DuelStatusService.h"
#include "duel/client/models/protocol/DuelAction.h"
#include "duel/scene/models/PlayBlastTriggerModel.h"
#include "duel/scene/models/PlayFieldModel.h"
#include "duel/scene/models/PlayRuneTriggerModel.h"
#include "duel/scene/models/PlaySwapTurnModel.h"
#include "duel/scene/services/PlayAffinitiesService.h"
#include "duel/scene/services/PlayBlastService.h"
#include "duel/scene/services/PlayBoardService.h"
#include "duel/scene/services/PlayFieldService.h"
#include "duel/scene/services/PlayGraveyardService.h"
#include "duel/scene/services/PlayHandService.h"
#include "duel/scene/services/PlayParticipantsService.h"
#include "duel/scene/services/PlayRuneService.h"
#include "duel/scene/services/PlaySwapTurnService.h"
#include "duel/scene/services/PlayTotemsService.h"
#include "platform/task/Awaiters.h"
#include "utils/json/Json.h"

namespace VMR::Core::Scenes::Main::Play::Root::Gameplay {

using DTO::TcgCommon::ActionTypes;

namespace {

// Gives the type a readable name for the log, or its number when the enum lookup finds no name, so
// that an unknown type can still be told apart.
std::string ApplierTypeName(ActionTypes type) {
    const auto name = Core::Utils::Json::EnumToName(type);
    return name.empty() ? std::to_string(static_cast<int32_t>(type)) : std::string(name);
}

}  // namespace

PlayActionsApplier::PlayActionsApplier(Core::Services::Duel::DuelFacade& facade,
                                       Core::Services::Duel::DuelStatusService& status,
                                       Services::PlayParticipantsService& participants,
                                       Services::PlaySwapTurnService& swapTurn, Services::PlayHandService& hand,
                                       Services::PlayBoardService& board, Services::PlayFieldService& field,
                                       Services::PlayBlastService& blast, Services::PlayAffinitiesService& affinities,
                                       Services::PlayRuneService& rune, Services::PlayGraveyardService& graveyard,
                                       Services::PlayTotemsService& totems)
    : _facade(facade),
      _status(status),
      _participants(participants),
      _swapTurn(swapTurn),
      _hand(hand),
      _board(board),
      _field(field),
      _blast(blast),
      _affinities(affinities),
      _rune(rune),
      _graveyard(graveyard),
      _totems(totems),
      _applyEvent(std::make_unique<Platform::Subject<ActionPtr>>()) {}

// Ends the subscription and the queue even when Dispose was not called, since both hold callbacks
// that capture this.
PlayActionsApplier::~PlayActionsApplier() {
    _sub.Dispose();
    if (_queue) _queue->Dispose();
}

void PlayActionsApplier::Initialize() {
    _sub = _facade.ActionEvent().Subscribe([this](const ActionPtr& action) { OnAction(action); });
}

void PlayActionsApplier::Dispose() {
    _applyEvent->Dispose();
    _sub.Dispose();
    if (_queue) _queue->Dispose();
    // Drops the held actions unapplied: a delayed insert that resumes later finds no entry in
    // ReleaseHeld and replays nothing.
    _pendingInserts.clear();
}

void PlayActionsApplier::OnAction(const ActionPtr& action) {
    if (!action) {
        _log.Error("Action given to the applier is null!");
        return;
    }
    // Made on the first action and reused afterwards: a second queue would drain beside the first
    // and break the arrival order.
    if (!_queue) {
        _queue = std::make_unique<Core::Utils::AsyncQueue<ActionPtr>>(
            [this](ActionPtr item, Platform::CancellationToken token) { return ApplyAsync(std::move(item), std::move(token)); });
    }
    _queue->Enqueue(action);
}

// Handles one queued action. Both parameters are taken by value because the coroutine can stay
// suspended after the caller's own copies are gone.
Platform::Task<> PlayActionsApplier::ApplyAsync(ActionPtr action, Platform::CancellationToken token) {
    if (!action) {
        _log.Error("Cannot apply a null action!");
        co_return;
    }
    // While the duel has not started, this wait keeps the action, and with it what is queued
    // behind it; afterwards the wait is skipped.
    if (!_status.IsDuelStarted()) {
        auto& status = _status;
        co_await Platform::WaitUntil([&status] { return status.IsDuelStarted(); }, token);
    }
    // A failing state observer or ApplyEvent subscriber costs its own action only: letting it end the
    // drain would hold every later action until the server's next one.
    try {
        ApplyByType(action, token);
    } catch (const Platform::OperationCanceledException&) {
        // Cancellation must reach the queue as such; the handlers below would otherwise log it as
        // a failed action and let the drain go on.
        throw;
    } catch (const std::exception& error) {
        _log.Error("Failed to apply action " + ApplierTypeName(action->Type) + ": " + error.what());
    } catch (...) {
        _log.Error("Failed to apply action " + ApplierTypeName(action->Type) + "!");
    }
}

// Ends a case of ApplyByType. Callers pass the service call itself as success, and arguments are
// evaluated before the body runs, so the state has changed by the time OnNext reaches the
// subscribers. A false result is logged with the failure text and goes no further; cases without a
// result to check pass true and an empty text.
void PlayActionsApplier::Publish(const ActionPtr& action, bool success, std::string_view failure) {
    if (!success) {
        _log.Error(failure);
        return;
    }
    _applyEvent->OnNext(action);
}

// True means the action is now in the held list and the caller must leave it alone; false means no
// insert of that card is waiting and the action can be applied at once.
bool PlayActionsApplier::HoldForPendingInsert(const ActionPtr& action, const std::string& cardUuid) {
    const auto pending = _pendingInserts.find(cardUuid);
    if (pending == _pendingInserts.end()) return false;
    pending->second.push_back(action);
    return true;
}

// Replays what was held for a card, oldest first: if an update and then a removal came during the
// wait, the update is applied before the removal.
void PlayActionsApplier::ReleaseHeld(const std::string& cardUuid, const Platform::CancellationToken& token) {
    const auto pending = _pendingInserts.find(cardUuid);
    if (pending == _pendingInserts.end()) return;
    // The list is moved out and its entry erased before the replay, because ApplyByType asks
    // HoldForPendingInsert again: with the entry still there, each action would be held a second
    // time instead of applied.
    auto held = std::move(pending->second);
    _pendingInserts.erase(pending);
    for (const auto& action : held) {
        // Caught per action so that one failure does not lose the rest of the list, which is no
        // longer in the map.
        try {
            ApplyByType(action, token);
        } catch (const std::exception& error) {
            _log.Error("Failed to apply action " + ApplierTypeName(action->Type) + ": " + error.what());
        }
    }
}

// Chooses the service by type and changes it before publishing. The payload must be the one that
// belongs to the type, as the cases use it right away. Exceptions are left to the caller:
// ApplyAsync for queued actions, ReleaseHeld for held ones.
void PlayActionsApplier::ApplyByType(const ActionPtr& action, const Platform::CancellationToken& token) {
    const auto& a = *action;
    switch (a.Type) {
        case ActionTypes::AFFINITY_ADD: {
            const auto p = a.AffinityAdd();
            _affinities.Add(p->Start, p->End, p->State, p->IsConcord());
            Publish(action, true, {});
            break;
        }
        case ActionTypes::AFFINITY_REMOVE: {
            const auto p = a.AffinityRemove();
            _affinities.Remove(p->Start, p->End);
            Publish(action, true, {});
            break;
        }
        // These three change no state here and are only passed on to the subscribers.
        case ActionTypes::ATTACK:
        case ActionTypes::ROOT_ATTACK:
        case ActionTypes::TOTEM_ATTACK:
            Publish(action, true, {});
            break;
        case ActionTypes::BOARD_CARD_INSERT: {
            const auto p = a.BoardCardInsert();
            Publish(action, _board.Insert(p->Position, p->Card, p->IsHack()), "Failed to insert card to board!");
            break;
        }
        case ActionTypes::BOARD_CARD_MOVE: {
            const auto p = a.BoardCardMove();
            Publish(action, _board.Move(p->InitialPosition, p->TargetPosition, p->Delay()), "Failed to move card on board!");
            break;
        }
        case ActionTypes::BOARD_CARD_REMOVE: {
            const auto p = a.BoardCardRemove();
            const bool removed = _board.Remove(p->Position);
            // The graveyard learns of the card only if the board let it go, and before the action
            // is published, so a subscriber finds both services up to date.
            if (removed) _graveyard.ProcessBoardRemove(p->RemovedCard(), p->Position);
            Publish(action, removed, "Failed to remove card from board!");
            break;
        }
        case ActionTypes::BOARD_CARD_SWAP: {
            const auto p = a.BoardCardSwap();
            Publish(action, _board.Swap(p->InitialPosition, p->TargetPosition), "Failed to swap cards on board!");
            break;
        }
        case ActionTypes::BOARD_CARD_UPDATE:
            Publish(action, _board.Update(a.BoardCardUpdate()), "Failed to update card on board!");
            break;
        case ActionTypes::BOARD_ROOT_INSERT: {
            const auto p = a.BoardRootInsert();
            Publish(action, _totems.InsertRoot(p->Position, p->Root), "Failed to insert root to board!");
            break;
        }
        case ActionTypes::BOARD_ROOT_REMOVE:
            Publish(action, _totems.RemoveRoot(a.BoardRootRemove()->Position), "Failed to remove root from board!");
            break;
        case ActionTypes::BOARD_TOTEM_HEALTH_UPDATE: {
            const auto p = a.BoardTotemUpdate();
            Publish(action, _totems.UpdateTotem(p->Position, p->Health), "Failed to update totem on board!");
            break;
        }
        case ActionTypes::BOARD_TOTEM_INSERT: {
            const auto p = a.BoardTotemInsert();
            Publish(action, _totems.InsertTotem(p->Position, p->Totem), "Failed to insert totem to board!");
            break;
        }
        case ActionTypes::BOARD_TOTEM_MOVE: {
            const auto p = a.BoardTotemMove();
            Publish(action, _totems.MoveTotem(p->InitialPosition, p->TargetPosition, p->Delay()), "Failed to move totem on board!");
            break;
        }
        case ActionTypes::BOARD_TOTEM_REMOVE:
            Publish(action, _totems.RemoveTotem(a.BoardTotemRemove()->Position), "Failed to remove totem from board!");
            break;
        case ActionTypes::BOARD_TOTEM_SWAP: {
            const auto p = a.BoardTotemSwap();
            Publish(action, _totems.SwapTotems(p->InitialPosition, p->TargetPosition), "Failed to swap totems on board!");
            break;
        }
        case ActionTypes::DAMAGE_PREVIEW_UPDATE: {
            const auto p = a.DamagePreview();
            _participants.SetDamagePreview(p->IsPlayer, p->Damage);
            Publish(action, true, {});
            break;
        }
        case ActionTypes::DECK_SIZE_UPDATE:
            _hand.SetDeckSize(a.DeckSizeUpdate()->DeckSize);
            Publish(action, true, {});
            break;
        case ActionTypes::DESTROYED_TOTEM_COUNT_UPDATE: {
            const auto p = a.DestroyedTotemCountUpdate();
            _participants.SetDestroyedTotemCount(p->IsPlayer, p->Count);
            Publish(action, true, {});
            break;
        }
        case ActionTypes::DISCARD_INFO_UPDATE: {
            const auto p = a.DiscardInfoUpdate();
            _participants.SetDiscard(p->IsPlayer, p->CanDiscard, p->Cost, p->CostUnit, p->Gain, p->GainUnit);
            Publish(action, true, {});
            break;
        }
        case ActionTypes::FIELD_UPDATE: {
            const auto p = a.FieldUpdate();
            // A field with 1 or more turns left replaces the current one; 0 or less clears it with
            // a null model.
            _field.Set(p->TurnLeft >= 1 ? std::make_shared<const Models::PlayFieldModel>(p->Element, p->TurnLeft) : nullptr);
            Publish(action, true, {});
            break;
        }
        case ActionTypes::HAND_CARD_INSERT: {
            const auto p = a.HandCardInsert();
            // The entry has to be in the map before the wait begins, or an update of the card that
            // comes next in the queue would not be held. An entry that is already there keeps its
            // held actions, as try_emplace does not overwrite.
            if (p->Delay() > 0) {
                // Waits beside the queue: the actions behind it go on meanwhile.
                if (p->Card && p->Card->Uuid()) _pendingInserts.try_emplace(*p->Card->Uuid());
                // Not awaited, so the queue can move on; the task has to deal with its own
                // exceptions, as ApplyAsync no longer sees them.
                ApplyHandCardInsertAsync(action, token).Forget();
            } else {
                Publish(action, _hand.Insert(p->Card, -1), "Failed to insert card to hand!");
            }
            break;
        }
        case ActionTypes::HAND_CARD_REMOVE: {
            const auto p = a.HandCardRemove();
            // Asked before the hand is touched: while the insert waits, the card is not in the
            // hand, so a removal now would find nothing and the insert would later add the card
            // with no removal to follow.
            if (HoldForPendingInsert(action, p->CardUuid)) break;
            // A removal held behind its card's delayed insert was enriched before the card was in hand.
            auto removedCard = p->RemovedCard() ? p->RemovedCard() : _hand.Get(p->CardUuid);
            const bool removed = _hand.Remove(p->CardUuid, p->IsTransfer(), p->IsHack());
            if (removed) _graveyard.ProcessHandRemove(removedCard);
            Publish(action, removed, "Failed to remove card from hand!");
            break;
        }
        case ActionTypes::HAND_CARD_UPDATE: {
            const auto p = a.HandCardUpdate();
            if (HoldForPendingInsert(action, p->CardUuid)) break;
            Publish(action, _hand.Update(p), "Failed to update card in hand!");
            break;
        }
        case ActionTypes::HAND_OVERFLOW:
            _hand.Overflow(a.HandOverflow()->Card);
            Publish(action, true, {});
            break;
        case ActionTypes::HEALTH_UPDATE: {
            const auto p = a.HealthUpdate();
            _participants.SetHealth(p->IsPlayers, p->Health, p->IsAttack, p->OldHealth());
            Publish(action, true, {});
            break;
        }
        case ActionTypes::LOOT_CHARGE_UPDATE: {
            const auto p = a.LootChargeUpdate();
            // Only the player's own charges are stored; the opponent's update is still published.
            if (p->IsPlayer) _participants.UpdateLootCharges(p->Current, p->Max);
            Publish(action, true, {});
            break;
        }
        case ActionTypes::OPPONENT_HAND_SIZE_UPDATE:
            _hand.SetOpponentHandSize(a.OpponentHandSizeUpdate()->OpponentHandSize);
            Publish(action, true, {});
            break;
        case ActionTypes::PLAYABLE_POWER_UPDATE: {
            const auto p = a.PlayablePowerUpdate();
            _participants.SetPlayablePower(p->IsPlayers, p->PlayablePower, p->OldPlayablePower());
            Publish(action, true, {});
            break;
        }
        case ActionTypes::RUNE_ACTION:
            _rune.Trigger(Models::PlayRuneTriggerModel(*a.Rune()));
            Publish(action, true, {});
            break;
        case ActionTypes::SPECIAL_ATTACK:
            _blast.Trigger(std::make_shared<const Models::PlayBlastTriggerModel>(*a.SpecialAttack()));
            Publish(action, true, {});
            break;
        case ActionTypes::SPECIAL_ATTACK_COUNT_UPDATE: {
            const auto p = a.SpecialAttackCountUpdate();
            // An empty list changes nothing, and the action is dropped without being published.
            if (p->Counts.empty()) break;
            // The place in the list is the index passed on: two entries set indexes 0 and 1, and
            // those past the end of the list are not touched.
            for (size_t i = 0; i < p->Counts.size(); ++i) {
                _blast.SetAvailable(p->IsPlayer, static_cast<int>(i), p->Counts[i].IsAvailable);
                _blast.SetCount(p->IsPlayer, static_cast<int>(i), p->Counts[i].Count);
            }
            Publish(action, true, {});
            break;
        }
        case ActionTypes::SWAP_TURN:
            _swapTurn.Set(std::make_shared<const Models::PlaySwapTurnModel>(*a.SwapTurn()));
            Publish(action, true, {});
            break;
        // A type without a case above is logged and not published, so a new ActionTypes value that
        // subscribers need must get a case here.
        default:
            _log.Error("Action type " + ApplierTypeName(a.Type) + " is not implemented!");
            break;
    }
}

// Runs apart from the queue until the delay is over, then inserts the card and lets its held
// actions follow. The action and token are copies, as the references ApplyByType was given may be
// gone by then.
Platform::Task<> PlayActionsApplier::ApplyHandCardInsertAsync(ActionPtr action, Platform::CancellationToken token) {
    const auto payload = action->HandCardInsert();
    const std::string uuid = payload->Card && payload->Card->Uuid() ? *payload->Card->Uuid() : std::string();
    try {
        co_await Platform::Delay(payload->Delay(), token);
    } catch (const Platform::OperationCanceledException&) {
        // A cancelled wait drops the entry with everything held in it, and the card is never
        // inserted.
        _pendingInserts.erase(uuid);
        co_return;
    }
    if (token.IsCancellationRequested()) co_return;
    try {
        Publish(action, _hand.Insert(payload->Card, -1), "Failed to insert card to hand!");
    } catch (const std::exception& error) {
        // A failed insert is logged and the held actions are still released below; otherwise the
        // entry would stay and later actions for this card would keep piling up in it.
        _log.Error("Failed to apply action " + ApplierTypeName(action->Type) + ": " + error.what());
    }
    // What came for this card during the wait follows its insert at once, in arrival order.
    ReleaseHeld(uuid, token);
}

}  // namespace VMR::Core::Scenes::Main::Play::Root::Gameplay
