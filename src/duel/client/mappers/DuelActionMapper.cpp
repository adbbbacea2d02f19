/*
 * Turns one action message from the game server into the DuelAction the client works with.
 * MapAsync works out which side started the action, then converts the types that carry cards
 * itself, because building a card model has to be awaited, and passes the rest to the synchronous
 * Map. Special attacks take a further MapAsync overload that builds a payload per attack name. A
 * null result means the message could not be mapped, and the reason has been logged by then. The
 * mapper keeps no state between messages, but the side test reads the current role, the stored
 * spectated profile and the current user at the time of the call.
 */
#include "duel/client/mappers/DuelActionMapper.h"

#include <utility>

#include "platform/app/Application.h"
#include "utils/JSON.h"
#include "utils/json/Json.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Duel::Mappers {

namespace {

using namespace Models::Protocol;
using namespace Models::Protocol::Actions;
using DTO::TcgCommon::ActionTypes;
using DTO::TcgCommon::SpecialAttack;
using Scenes::Main::Play::Root::Gameplay::Models::PlayCardModel;
using Utils::Logging::Log;

// The payload type has to be named by the caller, as nothing in the arguments gives it away.
// Arguments are perfectly forwarded, so a card or list passed with std::move reaches the payload's
// constructor as an rvalue.
template <class Payload, class... Args>
std::shared_ptr<DuelAction> Make(Args&&... args) {
    return std::make_shared<DuelAction>(std::make_shared<Payload>(std::forward<Args>(args)...));
}

// A record without the member its type needs, or without a cell inside it: no defaults are made up.
std::shared_ptr<DuelAction> Malformed(ActionTypes type, std::string_view member) {
    // The member is given as a path, such as "BoardCardMove.TargetPosition", so the log tells a
    // missing record from a missing cell inside it. Returning null lets a switch case log and
    // leave in one statement.
    Log::Error("Malformed " + Utils::Json::NameOrNumber(type) + " action: " + std::string(member) + " is missing!",
               DuelActionMapper::LOG);
    return nullptr;
}

// Takes a plain record and not an optional, so each caller has to test that the position is there
// before it dereferences it.
Coordinates Cell(const DTO::TcgGame::FBoardCoordinates& record) {
    return Coordinates(record.X, record.Y);
}

// An absent list and an empty one both become nullopt, so readers of the update cannot tell them
// apart and find at least one entry whenever the list is present.
std::optional<std::vector<Optional::CardAlterationUpdate>> MapAlterations(
    const std::optional<std::vector<DTO::TcgGame::FAlteration>>& alterations) {
    if (!alterations || alterations->empty())
        return std::nullopt;
    std::vector<Optional::CardAlterationUpdate> updates;
    updates.reserve(alterations->size());
    // Order is kept. An alteration without elements gets an empty element list, while its other
    // members are copied as sent.
    for (const auto& alteration : *alterations)
        updates.emplace_back(alteration.Type, alteration.Power,
                             alteration.Elements.value_or(std::vector<DTO::TcgCommon::CardElement>{}),
                             alteration.TurnLeft, alteration.Level);
    return updates;
}

// The three numbers travel together: either the server sent a power record and all of them are
// copied, or the update carries no power at all. A zero is therefore a real value and not a sign
// of absence.
std::optional<Optional::CardPowerUpdate> MapPower(
    const std::optional<DTO::TcgGame::FCardPowerUpdate>& power) {
    if (!power)
        return std::nullopt;
    return Optional::CardPowerUpdate(power->BasePower, power->CurrentPower, power->Cost);
}

}  // namespace

// Tells whether a profile id is the side this client looks from. For a spectator that is the
// stored spectated player, otherwise the signed-in user. With "p7" stored, a spectator gets true
// for "p7" and false for "p9", and the spectator's own id is not consulted.
bool DuelActionMapper::IsPlayer(const std::optional<std::string>& profileId) const {
    std::optional<std::string> reference;
    if (_status.Role() == DuelRole::Spectator) {
        // Nothing stored reads as the empty text: no spectated player then.
        auto spectated = _persistance.GetString(
            Persistance::PersistanceService::AccountSettings::SpectatedPlayerProfileId, "");
        if (!spectated.empty())
            reference = std::move(spectated);
    } else if (const auto& user = _users.CurrentUserRx().Value()) {
        reference = user->ProfileId;
    }
    // Both operands are optionals, so an id never matches an absent reference, and an absent id
    // matches only when the reference is absent too.
    return profileId == reference;
}

// The message is taken by value so that it lives in the coroutine's frame. The record references
// taken below, and those passed on to the awaited helpers, point into it and stay valid while a
// card is being converted.
Platform::Task<std::shared_ptr<DuelAction>> DuelActionMapper::MapAsync(DTO::TcgGame::FActionMessage message,
                                                                       MessageSource source,
                                                                       Platform::CancellationToken token) {
    const auto type = message.Type;
    // The whole message is written out as JSON only when running in the editor; elsewhere the
    // serialization is skipped along with the log line.
    if (Platform::Application::IsEditor()) {
        std::string json;
        Utils::JSON::TrySerialize(message, json, true);
        Log::Info("Received action of type : " + Utils::Json::NameOrNumber(type) + "\n" + json, LOG);
    }
    // Worked out once, before the first await, so a change of role or user during a card
    // conversion does not alter the side of this action. Cases whose payload has no side ignore
    // it.
    const bool isPlayer = IsPlayer(message.InitiatorProfileId);
    switch (type) {
        case ActionTypes::BOARD_CARD_INSERT: {
            const auto& record = message.BoardCardInsert;
            if (!record)
                co_return Malformed(type, "BoardCardInsert");
            if (!record->Position)
                co_return Malformed(type, "BoardCardInsert.Position");
            if (!record->Card)
                co_return Malformed(type, "BoardCardInsert.Card");
            // A card placed on the board is controlled by whoever started the action, and it does
            // not count as drawn. If the opponent's profile started it, isPlayer is false and the
            // card comes out as not controlled.
            auto card = co_await MapToPlayCardAsync(*record->Card, type, isPlayer, false, source, token);
            // The helper has already logged the card that failed, so no second entry is written
            // here.
            if (!card)
                co_return nullptr;
            co_return Make<BoardCardInsertAction>(Cell(*record->Position), std::move(card), source);
        }
        case ActionTypes::HAND_CARD_INSERT: {
            const auto& record = message.HandCardInsert;
            if (!record)
                co_return Malformed(type, "HandCardInsert");
            if (!record->Card)
                co_return Malformed(type, "HandCardInsert.Card");
            // Control is fixed to true here and not taken from isPlayer: a card inserted into the
            // hand belongs to the viewed side whoever started the action. It is also the one case
            // here that marks the card as drawn.
            auto card = co_await MapToPlayCardAsync(*record->Card, type, true, true, source, token);
            if (!card)
                co_return nullptr;
            co_return Make<HandCardInsertAction>(std::move(card), source);
        }
        case ActionTypes::HAND_OVERFLOW: {
            const auto& record = message.HandOverflow;
            if (!record)
                co_return Malformed(type, "HandOverflow");
            if (!record->Card)
                co_return Malformed(type, "HandOverflow.Card");
            // As with a hand insert, the card is controlled whatever the initiator, but it is not
            // marked as drawn.
            auto card = co_await MapToPlayCardAsync(*record->Card, type, true, false, source, token);
            if (!card)
                co_return nullptr;
            co_return Make<HandOverflowAction>(std::move(card), source);
        }
        case ActionTypes::SPECIAL_ATTACK:
            if (!message.SpecialAttack)
                co_return Malformed(type, "SpecialAttack");
            // Only the missing outer record is handled here. Gaps inside it are judged per attack
            // by the overload, which does not treat them all alike.
            co_return co_await MapAsync(*message.SpecialAttack, isPlayer, source, token);
        default:
            // No other type needs an awaited card, so Map does the work without suspending. It
            // also takes the types that are not supported and logs them.
            co_return Map(message, isPlayer, source);
    }
}

// Expects to be reached through MapAsync: the card-carrying types and SPECIAL_ATTACK have no case
// here and would end in the default branch as not implemented. Each case tests the record first
// and then the members it dereferences, so the log names the first one missing. An absent uuid is
// not a fault and becomes an empty text.
std::shared_ptr<DuelAction> DuelActionMapper::Map(const DTO::TcgGame::FActionMessage& message, bool isPlayer,
                                                  MessageSource source) const {
    const auto type = message.Type;
    switch (type) {
        case ActionTypes::AFFINITY_ADD: {
            const auto& record = message.AffinityAdd;
            if (!record)
                return Malformed(type, "AffinityAdd");
            if (!record->Start)
                return Malformed(type, "AffinityAdd.Start");
            if (!record->End)
                return Malformed(type, "AffinityAdd.End");
            // The add carries the state the server sent but no side, whereas the remove below
            // carries the side and no state.
            return Make<AffinityAddAction>(Cell(*record->Start), Cell(*record->End), record->State, source);
        }
        case ActionTypes::AFFINITY_REMOVE: {
            const auto& record = message.AffinityRemove;
            if (!record)
                return Malformed(type, "AffinityRemove");
            if (!record->Start)
                return Malformed(type, "AffinityRemove.Start");
            if (!record->End)
                return Malformed(type, "AffinityRemove.End");
            return Make<AffinityRemoveAction>(Cell(*record->Start), Cell(*record->End), isPlayer, source);
        }
        case ActionTypes::ATTACK: {
            const auto& record = message.Attack;
            if (!record)
                return Malformed(type, "Attack");
            if (!record->AttackerCoordinates)
                return Malformed(type, "Attack.AttackerCoordinates");
            if (!record->DefenderCoordinates)
                return Malformed(type, "Attack.DefenderCoordinates");
            // Two side tests go into one attack: isPlayer says who attacked, the later IsPlayer
            // call says whether the new owner is the viewed side. An attack by the viewed side
            // that leaves the card with the opponent gives true for the first and false for the
            // second.
            return Make<CardAttackAction>(
                record->AttackerUuid.value_or(""), Cell(*record->AttackerCoordinates),
                record->DefenderUuid.value_or(""), Cell(*record->DefenderCoordinates), record->PowerDiff,
                isPlayer, record->CaptureSuccess, IsPlayer(record->NewOwnerProfileId), source);
        }
        case ActionTypes::BOARD_CARD_MOVE: {
            const auto& record = message.BoardCardMove;
            if (!record)
                return Malformed(type, "BoardCardMove");
            if (!record->InitialPosition)
                return Malformed(type, "BoardCardMove.InitialPosition");
            if (!record->TargetPosition)
                return Malformed(type, "BoardCardMove.TargetPosition");
            // Both cells are Coordinates, so the compiler would not notice them being exchanged:
            // the starting cell goes first and the target second, as in the swap and totem cases.
            return Make<BoardCardMoveAction>(Cell(*record->InitialPosition), Cell(*record->TargetPosition),
                                             source);
        }
        case ActionTypes::BOARD_CARD_REMOVE: {
            const auto& record = message.BoardCardRemove;
            if (!record)
                return Malformed(type, "BoardCardRemove");
            if (!record->Position)
                return Malformed(type, "BoardCardRemove.Position");
            return Make<BoardCardRemoveAction>(Cell(*record->Position), source);
        }
        case ActionTypes::BOARD_CARD_SWAP: {
            const auto& record = message.BoardCardSwap;
            if (!record)
                return Malformed(type, "BoardCardSwap");
            if (!record->InitialPosition)
                return Malformed(type, "BoardCardSwap.InitialPosition");
            if (!record->TargetPosition)
                return Malformed(type, "BoardCardSwap.TargetPosition");
            return Make<BoardCardSwapAction>(Cell(*record->InitialPosition), Cell(*record->TargetPosition),
                                             source);
        }
        case ActionTypes::BOARD_CARD_UPDATE: {
            const auto& record = message.BoardCardUpdate;
            if (!record)
                return Malformed(type, "BoardCardUpdate");
            // Control, power and alterations are independent and each may be absent, so an update
            // that changes only the power leaves the other two as nullopt. IsYours is copied as
            // sent and does not pass through IsPlayer.
            std::optional<Optional::CardControlUpdate> control;
            if (record->ControlUpdate)
                control.emplace(record->ControlUpdate->IsYours);
            return Make<BoardCardUpdateAction>(record->CardUuid.value_or(""), control,
                                               MapPower(record->Power), MapAlterations(record->Alterations),
                                               source);
        }
        case ActionTypes::BOARD_ROOT_INSERT: {
            const auto& record = message.BoardRootInsert;
            if (!record)
                return Malformed(type, "BoardRootInsert");
            if (!record->Position)
                return Malformed(type, "BoardRootInsert.Position");
            if (!record->Root)
                return Malformed(type, "BoardRootInsert.Root");
            const auto& root = *record->Root;
            // The model is built as a pointer to const, so whoever receives the action can share
            // the root but not change it through this pointer. Totem inserts do the same.
            return Make<BoardRootInsertAction>(
                Cell(*record->Position),
                std::make_shared<const PlayRootModel>(root.Uuid.value_or(""), root.Type,
                                                      root.TurnLeftBeforeTransformation),
                source);
        }
        case ActionTypes::BOARD_ROOT_REMOVE: {
            const auto& record = message.BoardRootRemove;
            if (!record)
                return Malformed(type, "BoardRootRemove");
            if (!record->Position)
                return Malformed(type, "BoardRootRemove.Position");
            return Make<BoardRootRemoveAction>(Cell(*record->Position), source);
        }
        case ActionTypes::BOARD_TOTEM_HEALTH_UPDATE: {
            const auto& record = message.BoardTotemHealthUpdate;
            if (!record)
                return Malformed(type, "BoardTotemHealthUpdate");
            if (!record->Position)
                return Malformed(type, "BoardTotemHealthUpdate.Position");
            // Health and damage are both copied from the record. Nothing here derives one from the
            // other or checks that they agree with the destroyed flag.
            return Make<BoardTotemUpdateAction>(Cell(*record->Position), record->TotemUuid.value_or(""),
                                                record->Health, record->DamageDealt, record->TotemDestroyed,
                                                source);
        }
        case ActionTypes::BOARD_TOTEM_INSERT: {
            const auto& record = message.BoardTotemInsert;
            if (!record)
                return Malformed(type, "BoardTotemInsert");
            if (!record->Position)
                return Malformed(type, "BoardTotemInsert.Position");
            if (!record->Totem)
                return Malformed(type, "BoardTotemInsert.Totem");
            const auto& totem = *record->Totem;
            return Make<BoardTotemInsertAction>(
                Cell(*record->Position),
                std::make_shared<const PlayTotemModel>(totem.Uuid.value_or(""), totem.Type, totem.Health),
                source);
        }
        case ActionTypes::BOARD_TOTEM_MOVE: {
            const auto& record = message.BoardTotemMove;
            if (!record)
                return Malformed(type, "BoardTotemMove");
            if (!record->InitialPosition)
                return Malformed(type, "BoardTotemMove.InitialPosition");
            if (!record->TargetPosition)
                return Malformed(type, "BoardTotemMove.TargetPosition");
            return Make<BoardTotemMoveAction>(Cell(*record->InitialPosition), Cell(*record->TargetPosition),
                                              source);
        }
        case ActionTypes::BOARD_TOTEM_REMOVE: {
            const auto& record = message.BoardTotemRemove;
            if (!record)
                return Malformed(type, "BoardTotemRemove");
            if (!record->Position)
                return Malformed(type, "BoardTotemRemove.Position");
            return Make<BoardTotemRemoveAction>(Cell(*record->Position), source);
        }
        case ActionTypes::BOARD_TOTEM_SWAP: {
            const auto& record = message.BoardTotemSwap;
            if (!record)
                return Malformed(type, "BoardTotemSwap");
            if (!record->InitialPosition)
                return Malformed(type, "BoardTotemSwap.InitialPosition");
            if (!record->TargetPosition)
                return Malformed(type, "BoardTotemSwap.TargetPosition");
            return Make<BoardTotemSwapAction>(Cell(*record->InitialPosition), Cell(*record->TargetPosition),
                                              source);
        }
        case ActionTypes::DAMAGE_PREVIEW_UPDATE:
            if (!message.DamagePreviewUpdate)
                return Malformed(type, "DamagePreviewUpdate");
            // The damage number has no owner in the record, so the side comes from the message's
            // initiator. The other updates that take isPlayer rely on the initiator in the same
            // way.
            return Make<DamagePreviewUpdateAction>(message.DamagePreviewUpdate->Damage, isPlayer, source);
        case ActionTypes::DECK_SIZE_UPDATE:
            if (!message.DeckSizeUpdate)
                return Malformed(type, "DeckSizeUpdate");
            // No side is passed on, so the initiator of a deck size message has no effect on the
            // action.
            return Make<DeckSizeUpdateAction>(message.DeckSizeUpdate->Size, source);
        case ActionTypes::DESTROYED_TOTEM_COUNT_UPDATE:
            if (!message.DestroyedTotemCountUpdate)
                return Malformed(type, "DestroyedTotemCountUpdate");
            return Make<DestroyedTotemCountUpdateAction>(isPlayer, message.DestroyedTotemCountUpdate->Count,
                                                         source);
        case ActionTypes::DISCARD_INFO_UPDATE: {
            const auto& record = message.DiscardInfoUpdate;
            if (!record)
                return Malformed(type, "DiscardInfoUpdate");
            // Cost and gain are each followed by their own unit. The argument order has to match
            // the payload's constructor, since values of like type could be exchanged without an
            // error.
            return Make<DiscardInfoUpdateAction>(isPlayer, record->CanDiscard, record->Cost, record->CostUnit,
                                                 record->Gain, record->GainUnit, source);
        }
        case ActionTypes::FIELD_UPDATE:
            if (!message.FieldUpdate)
                return Malformed(type, "FieldUpdate");
            return Make<FieldUpdateAction>(message.FieldUpdate->Element, message.FieldUpdate->TurnLeft,
                                           isPlayer, source);
        case ActionTypes::HAND_CARD_REMOVE:
            // The record's own IsTransfer is not read: the enricher decides it from the whole message.
            if (!message.HandCardRemove)
                return Malformed(type, "HandCardRemove");
            return Make<HandCardRemoveAction>(message.HandCardRemove->CardUuid.value_or(""), source);
        case ActionTypes::HAND_CARD_UPDATE: {
            const auto& record = message.HandCardUpdate;
            if (!record)
                return Malformed(type, "HandCardUpdate");
            // An absent state stays nullopt, which is different from a state with IsPlayable
            // false: the first says nothing about the card, the second says it cannot be played.
            std::optional<Optional::CardStateUpdate> state;
            if (record->State)
                state.emplace(record->State->IsPlayable);
            return Make<HandCardUpdateAction>(record->CardUuid.value_or(""), state, MapPower(record->Power),
                                              MapAlterations(record->Alterations), source);
        }
        case ActionTypes::HEALTH_UPDATE:
            if (!message.HealthUpdate)
                return Malformed(type, "HealthUpdate");
            return Make<HealthUpdateAction>(isPlayer, message.HealthUpdate->Health,
                                            message.HealthUpdate->IsAttack, source);
        case ActionTypes::LOOT_CHARGE_UPDATE:
            if (!message.LootChargeUpdate)
                return Malformed(type, "LootChargeUpdate");
            return Make<LootChargeUpdateAction>(isPlayer, message.LootChargeUpdate->LootCharges,
                                                message.LootChargeUpdate->Max, source);
        case ActionTypes::OPPONENT_HAND_SIZE_UPDATE:
            if (!message.OpponentHandSizeUpdate)
                return Malformed(type, "OpponentHandSizeUpdate");
            return Make<OpponentHandSizeUpdateAction>(message.OpponentHandSizeUpdate->Size, source);
        case ActionTypes::PLAYABLE_POWER_UPDATE:
            if (!message.PlayablePowerUpdate)
                return Malformed(type, "PlayablePowerUpdate");
            return Make<PlayablePowerUpdateAction>(isPlayer, message.PlayablePowerUpdate->Power, source);
        case ActionTypes::ROOT_ATTACK: {
            const auto& record = message.RootAttack;
            if (!record)
                return Malformed(type, "RootAttack");
            if (!record->AttackerCoordinates)
                return Malformed(type, "RootAttack.AttackerCoordinates");
            if (!record->DefenderCoordinates)
                return Malformed(type, "RootAttack.DefenderCoordinates");
            return Make<RootAttackAction>(record->AttackerUuid.value_or(""),
                                          Cell(*record->AttackerCoordinates),
                                          record->DefenderUuid.value_or(""),
                                          Cell(*record->DefenderCoordinates), record->RootDestroyed, source);
        }
        case ActionTypes::RUNE_ACTION: {
            const auto& record = message.RuneAction;
            if (!record)
                return Malformed(type, "RuneAction");
            // The target positions are handed over as the record holds them, without the Cell
            // conversion or the presence test the other cases use, so a rune without targets still
            // becomes an action.
            return Make<RuneAction>(isPlayer, record->Name, record->Level,
                                    record->SourceCardUuid.value_or(""), record->TargetsPositions, source);
        }
        case ActionTypes::SPECIAL_ATTACK_COUNT_UPDATE: {
            const auto& record = message.SpecialAttackCountUpdate;
            if (!record)
                return Malformed(type, "SpecialAttackCountUpdate");
            std::vector<Optional::SpecialAttackCountUpdate> counts;
            // A missing list is not malformed here: the action is made with an empty vector, the
            // same as for a list that was sent empty.
            if (record->Counts) {
                counts.reserve(record->Counts->size());
                for (const auto& count : *record->Counts)
                    counts.emplace_back(count.Level, count.Count, count.AvailableThisTurn);
            }
            return Make<SpecialAttackCountUpdateAction>(isPlayer, std::move(counts), source);
        }
        case ActionTypes::SWAP_TURN: {
            // Already told from the local side's view: copied without a side test.
            const auto& record = message.SwapTurn;
            if (!record)
                return Malformed(type, "SwapTurn");
            return Make<SwapTurnAction>(record->TurnNumber, record->YourTurn, record->AllowedToPlay,
                                        record->IsPaused, record->YourPlayablePowerEachTurn,
                                        record->OpponentPlayablePowerEachTurn, record->TurnEndAt, source);
        }
        case ActionTypes::TOTEM_ATTACK: {
            const auto& record = message.TotemAttack;
            if (!record)
                return Malformed(type, "TotemAttack");
            if (!record->AttackerCoordinates)
                return Malformed(type, "TotemAttack.AttackerCoordinates");
            if (!record->DefenderCoordinates)
                return Malformed(type, "TotemAttack.DefenderCoordinates");
            // No side is passed, as with a root attack: the action names attacker and defender by
            // uuid and cell, and isPlayer goes unused.
            return Make<TotemAttackAction>(
                record->AttackerUuid.value_or(""), Cell(*record->AttackerCoordinates),
                record->DefenderUuid.value_or(""), Cell(*record->DefenderCoordinates), record->DamageDealt,
                record->TotemDestroyed, source);
        }
        default:
            // CHAIN_UPDATE, WAIT and numbers this build does not know.
            Log::Error(Utils::Json::NameOrNumber(type) + " not implemented!", LOG);
            return nullptr;
    }
}

// Builds the action for one special attack. A missing detail record usually still yields an
// action, only without a payload, while a missing cell that a present record needs yields null.
// The record is a reference into the caller's message, so the caller has to keep that message
// alive until the task has finished.
Platform::Task<std::shared_ptr<DuelAction>> DuelActionMapper::MapAsync(
    const DTO::TcgGame::FSpecialAttackAction& record, bool isPlayer, MessageSource source,
    Platform::CancellationToken token) {
    // Puts the attack's common values in front, the payload in the middle and the source last.
    // Called without arguments it picks the payload-free constructor. Capturing by reference is
    // sound because the lambda is used only inside this coroutine, whose frame holds what it
    // refers to.
    const auto make = [&](auto&&... payload) {
        return std::make_shared<DuelAction>(std::make_shared<SpecialAttackAction>(
            isPlayer, record.Level, record.CurrentPhase, record.MaxPhase,
            std::forward<decltype(payload)>(payload)..., source));
    };
    // A break leads to the error log and the payload-free action after the switch; the co_return
    // paths skip both. Which of the two a case takes decides whether the duel still sees the
    // attack happen.
    switch (record.Name) {
        case SpecialAttack::SA_FIREBALL:
            if (!record.FireBall)
                break;
            if (!record.FireBall->TargetPosition)
                co_return Malformed(ActionTypes::SPECIAL_ATTACK, "SpecialAttack.FireBall.TargetPosition");
            co_return make(Blasts::FireballPayload(Cell(*record.FireBall->TargetPosition)));
        case SpecialAttack::SA_GRAVITATIONAL_WAVE:
            if (record.Wave) {
                // Unlike the fireball's, the wave's cell is optional: without a position the
                // payload carries an empty cell and the direction, and the action is still made.
                std::optional<Coordinates> cell;
                if (record.Wave->TargetPosition)
                    cell = Cell(*record.Wave->TargetPosition);
                co_return make(Blasts::WavePayload(cell, record.Wave->Direction));
            }
            break;
        case SpecialAttack::SA_DRONE_COMMAND:
            if (!record.Drone)
                break;
            // Both targets are required. With the first present and the second missing, the result
            // is null and not a payload with one target.
            if (!record.Drone->Target1Position)
                co_return Malformed(ActionTypes::SPECIAL_ATTACK, "SpecialAttack.Drone.Target1Position");
            if (!record.Drone->Target2Position)
                co_return Malformed(ActionTypes::SPECIAL_ATTACK, "SpecialAttack.Drone.Target2Position");
            co_return make(Blasts::DronePayload(Cell(*record.Drone->Target1Position),
                                                Cell(*record.Drone->Target2Position)));
        case SpecialAttack::SA_HACK:
            // The hand is converted card by card through the network card service, hence the
            // await. An absent or empty hand gives a payload holding nullopt, which is different
            // from having no Hack record at all.
            if (record.Hack)
                co_return make(Blasts::HackPayload(
                    co_await MapToPlayCardsAsync(record.Hack->OpponentHand, source, token)));
            break;
        case SpecialAttack::SA_DRAW_OF_FATE: {
            // The server may send a draw of fate without its details: that is no fault.
            std::optional<Blasts::DrawOfFatePlayload> drawOfFate;
            if (record.DrawOfFate)
                drawOfFate.emplace(record.DrawOfFate->Success, record.DrawOfFate->Element,
                                   co_await MapToPlayCardsAsync(record.DrawOfFate->Cards, source, token));
            // The optional itself is passed on, empty or filled, so this attack is made with one
            // argument in both cases and does not reach the error log below.
            co_return make(std::move(drawOfFate));
        }
        default:
            break;
    }
    Log::Error("Blast of type " + Utils::Json::NameOrNumber(record.Name) + " is not implemented or payload is null, using " +
                   Utils::Json::NameOrNumber(SpecialAttack::SA_NONE) + " as default!",
               LOG);
    // The attack is still reported with its side, level and phases, so a name unknown here or a
    // missing detail record does not make the action disappear.
    co_return make();
}

// Converts one card record and sets the flags that depend on how the card arrived. The type serves
// only the log text; control and the drawn mark are decided by the caller, as they differ between
// board, hand and overflow.
Platform::Task<DuelActionMapper::PlayCardPtr> DuelActionMapper::MapToPlayCardAsync(
    const DTO::TcgGame::FCardForDuel& record, ActionTypes type, bool isControlled, bool isDrawn,
    MessageSource source, Platform::CancellationToken token) {
    auto model = co_await _netCardService.MapAsync(record, token);
    // The duel scene reads the model of every duel card: a card without one never becomes a duel card.
    if (!model) {
        // A missing uuid or catalog id prints as empty text, so the entry can be written even for
        // a record that lacks both.
        Log::Error("Card " + record.Uuid.value_or("") + " (" + record.CatalogId.value_or("") + ") of " +
                       Utils::Json::NameOrNumber(type) + " could not be converted!",
                   LOG);
        co_return nullptr;
    }
    auto card = std::make_shared<PlayCardModel>(std::move(model));
    card->IsControlled = isControlled;
    card->IsDrawn = isDrawn;
    // Set from the source alone: only Reconnection gives true, so a card arriving by WebSocket,
    // GraphQL, Spectator or Mock gets false.
    card->IsFromReconnection = source == MessageSource::Reconnection;
    co_return card;
}

// Converts the card lists of the hack and draw of fate attacks. The result is either nullopt or a
// list with at least one entry, so readers need no separate test for an empty list.
Platform::Task<DuelActionMapper::PlayCards> DuelActionMapper::MapToPlayCardsAsync(
    const std::optional<std::vector<DTO::TcgGame::FCardForDuel>>& cards, MessageSource source,
    Platform::CancellationToken token) {
    if (!cards || cards->empty())
        co_return std::nullopt;
    // The service works through the list in batches of CARD_LIST_BATCH_SIZE. The token goes along,
    // so the wait can be cancelled together with the mapping.
    auto models = co_await _netCardService.MapListAsync(cards, CARD_LIST_BATCH_SIZE, token);
    // This second test is needed although the input had cards, because the service may give back
    // no models, and an empty list must not leave this method.
    if (models.empty())
        co_return std::nullopt;
    std::vector<PlayCardPtr> playCards;
    playCards.reserve(models.size());
    // Cards keep the order of the models returned. Only the reconnection flag is set: no side or
    // draw is known for these lists, so IsControlled and IsDrawn stay as the PlayCardModel
    // constructor left them.
    for (auto& model : models) {
        auto card = std::make_shared<PlayCardModel>(std::move(model));
        card->IsFromReconnection = source == MessageSource::Reconnection;
        playCards.push_back(std::move(card));
    }
    co_return playCards;
}

}  // namespace VMR::Core::Services::Duel::Mappers
