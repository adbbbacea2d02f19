/*
 * Builds local answers to duel commands from what DuelStatusService holds. Each command coroutine
 * first awaits WaitAsync, which checks the token, and then assembles its reply: GetAction makes an
 * action in the local player's name, a game message wraps it, and GetResponse turns the messages
 * into a response. Playing a card and the hack attack also read the hand of the start step and
 * convert its models with ModelToDto. The duel status is only read here, so a reply takes effect
 * only through its receiver.
 */
#include "duel/client/DuelMockService.h"

#include <algorithm>
#include <chrono>

#include "cards/CatalogsUtils.h"
#include "duel/client/DuelStatusService.h"
#include "duel/scene/models/PlayCardModel.h"
#include "platform/loop/Clock.h"

namespace VMR::Core::Services::Duel {

namespace {

using namespace DTO::TcgGame;
using DTO::TcgCommon::ActionTypes;
using Scenes::Main::Play::Root::Gameplay::Models::PlayCardModel;

constexpr size_t HACK_HAND_SIZE = 6;

// An absent position stays absent instead of becoming cell 0,0, so a reply keeps the two apart.
std::optional<FBoardCoordinates> Cell(const std::optional<BoardCoordinatesInput>& input) {
    if (!input) return std::nullopt;
    return FBoardCoordinates{.X = input->X, .Y = input->Y};
}

}  // namespace

// The model is checked as well as the card because the catalog id is computed from it. Blast
// relies on the nullopt to skip unusable hand entries.
std::optional<FCardForDuel> DuelMockService::ModelToDto(const PlayCardModel* card) {
    if (!card || !card->Model()) return std::nullopt;
    FCardForDuel record;
    record.CatalogId = Catalogs::CatalogsUtils::GetCatalogId(card->Model().get());
    record.Uuid = card->Uuid();
    record.Numbering = card->Numbering();
    record.OwnerProfileId = card->OwnerProfileId();
    record.OwnerUuid = card->OwnerUuid();
    record.OwnerAddress = card->OwnerAddress();
    record.BlockchainState = card->BlockchainState();
    record.NftId = card->NftID();
    record.Power = card->BasePower();
    record.Cost = card->PowerCost();
    record.Playable = card->IsPlayable;
    record.Skin = card->Skin();
    return record;
}

// While no initialise step is held, or when it has no Player, InitiatorProfileId keeps its default
// and the action is still returned. The caller fills the payload that matches the type.
FActionMessage DuelMockService::GetAction(ActionTypes type) const {
    FActionMessage action;
    action.Type = type;
    const auto& init = _status.Init().Value();
    if (init && init->Player) action.InitiatorProfileId = init->Player->ProfileId;
    return action;
}

DuelMockService::Messages DuelMockService::GetMessages(MessageTypes type, std::optional<std::vector<FActionMessage>> actions) {
    FGameMessage message;
    message.Type = type;
    message.Actions = std::move(actions);
    return Messages{std::move(message)};
}

// Success needs both the flag and the data: true with nullopt gives Response::Failure(), and false
// drops any messages passed in.
DuelMockService::Response DuelMockService::GetResponse(bool isSuccess, std::optional<Messages> data) {
    if (isSuccess && data) return Response::Success(std::move(data));
    return Response::Failure();
}

Platform::Task<> DuelMockService::WaitAsync(Platform::CancellationToken token) {
    // With DELAY at 0 the branch below is skipped, so this check alone stops a cancelled command
    // before its reply is built.
    token.ThrowIfCancellationRequested();
    // A zero delay answers in the same frame, as an instant server would seem to.
    if (DELAY > 0) {
        auto delay = Platform::Delay(DELAY, false, token);
        co_await delay;
    }
}

// Only the hand of the start step is searched, so a uuid outside it gives nullopt and an error
// line. A field card becomes a single FIELD_UPDATE; any other type becomes a hand removal followed
// by a board insertion, both in one message.
DuelMockService::Answer DuelMockService::PlayCard(const PlayCardInput& input) const {
    const auto& start = _status.Start().Value();
    std::shared_ptr<PlayCardModel> card;
    if (start && start->PlayerHand) {
        const auto& hand = *start->PlayerHand;
        // Entries without a model are passed over, so ModelToDto further down has a record to
        // return for the card found.
        const auto found = std::find_if(hand.begin(), hand.end(), [&](const auto& entry) {
            return entry && entry->Model() && entry->Uuid() == input.CardUuid;
        });
        if (found != hand.end()) card = *found;
    }
    if (!card) {
        _log.Error("No card found for uuid : " + input.CardUuid.value_or(""));
        return std::nullopt;
    }
    if (card->Type() == DTO::TcgCommon::CardType::FIELD) {
        // A field without an element would show an unknown field on the board.
        if (!card->Element()) {
            _log.Error("Field card without element : " + input.CardUuid.value_or(""));
            return std::nullopt;
        }
        auto field = GetAction(ActionTypes::FIELD_UPDATE);
        field.FieldUpdate = FFieldUpdateAction{.Element = *card->Element(), .TurnLeft = 3};
        return GetResponse(true, GetMessages(MessageTypes::ACTION, std::vector<FActionMessage>{std::move(field)}));
    }
    auto remove = GetAction(ActionTypes::HAND_CARD_REMOVE);
    remove.HandCardRemove = FHandCardRemoveAction{.CardUuid = input.CardUuid};
    auto insert = GetAction(ActionTypes::BOARD_CARD_INSERT);
    FBoardCardInsertAction inserted;
    inserted.Position = Cell(input.Position);
    inserted.Card = ModelToDto(card.get());
    insert.BoardCardInsert = std::move(inserted);
    return GetResponse(true, GetMessages(MessageTypes::ACTION, std::vector<FActionMessage>{std::move(remove), std::move(insert)}));
}

// The first payload present decides, in the order FireBall, Wave, Drone. With none of them, and no
// hack in phase 1, the action carries just the name and level.
DuelMockService::Messages DuelMockService::Blast(const SpecialAttackInput& input) const {
    auto action = GetAction(ActionTypes::SPECIAL_ATTACK);
    FSpecialAttackAction blast;
    blast.Name = input.SpecialAttackName;
    blast.Level = input.SpecialAttackLevel;
    if (input.FireBall) {
        blast.FireBall = FSAFireBall{.TargetPosition = Cell(input.FireBall->TargetPosition)};
    } else if (input.Wave) {
        blast.Wave = FSAWave{.TargetPosition = Cell(input.Wave->TargetPosition), .Direction = input.Wave->Direction};
    } else if (input.Drone) {
        blast.Drone = FSADrone{.Target1Position = Cell(input.Drone->Target1Position),
                               .Target2Position = Cell(input.Drone->Target2Position)};
    } else if (input.Phase == 1 && input.SpecialAttackName == DTO::TcgCommon::SpecialAttack::SA_HACK) {
        blast.CurrentPhase = 1;
        std::vector<FCardForDuel> cards;
        const auto& start = _status.Start().Value();
        if (start && start->PlayerHand) {
            // The local player's own hand fills OpponentHand. The limit counts converted records,
            // not entries visited: with eight entries of which the second is null, entries 1 and 3
            // to 7 give six records and the loop stops at the eighth. Without a held hand the list
            // is sent empty.
            for (const auto& card : *start->PlayerHand) {
                if (cards.size() == HACK_HAND_SIZE) break;
                if (auto record = ModelToDto(card.get())) cards.push_back(std::move(*record));
            }
        }
        blast.Hack = FSAHack{.OpponentHand = std::move(cards)};
    }
    action.SpecialAttack = std::move(blast);
    return GetMessages(MessageTypes::ACTION, std::vector<FActionMessage>{std::move(action)});
}

// The input is taken by value so that it lives in the coroutine across the wait. The hand is
// looked up after the wait, so the reply reflects the status at that moment.
Platform::Task<DuelMockService::Answer> DuelMockService::MockPlayCardAsync(PlayCardInput input,
                                                                          Platform::CancellationToken token) {
    auto wait = WaitAsync(token);
    co_await wait;
    co_return PlayCard(input);
}

Platform::Task<DuelMockService::Answer> DuelMockService::MockDiscardAsync(DiscardInput input,
                                                                         Platform::CancellationToken token) {
    auto wait = WaitAsync(token);
    co_await wait;
    // The uuid is echoed without a lookup, so unlike PlayCard a discard does not depend on the
    // hand held.
    auto remove = GetAction(ActionTypes::HAND_CARD_REMOVE);
    remove.HandCardRemove = FHandCardRemoveAction{.CardUuid = input.CardUuid};
    co_return GetResponse(true, GetMessages(MessageTypes::ACTION, std::vector<FActionMessage>{std::move(remove)}));
}

Platform::Task<DuelMockService::Answer> DuelMockService::MockEmoteAsync(SendEmoteInput input,
                                                                       Platform::CancellationToken token) {
    auto wait = WaitAsync(token);
    co_await wait;
    // The message is built by hand because GetMessages fills only Actions, while an emote travels
    // as a supplement.
    FGameMessage message;
    message.Type = MessageTypes::SUPPLEMENT;
    FSupplementMessage supplement;
    supplement.Type = SupplementTypes::EMOTE;
    supplement.Emote = FEmoteSupplement{.EmoteId = input.EmoteId, .IsYours = true};
    message.Supplement = std::move(supplement);
    co_return GetResponse(true, Messages{std::move(message)});
}

Platform::Task<DuelMockService::Answer> DuelMockService::MockEndTurnAsync(DuelEndTurnInput,
                                                                         Platform::CancellationToken token) {
    auto wait = WaitAsync(token);
    co_await wait;
    auto swap = GetAction(ActionTypes::SWAP_TURN);
    FSwapTurnAction turn;
    // The turn comes straight back to the local player; no opponent turn is played in between.
    turn.YourTurn = true;
    turn.AllowedToPlay = true;
    // The clock is read after the wait, so a delay does not shorten the turn: a reply built at
    // 12:00:00 ends the turn at 12:00:30. Both operands are cast to Utils::Ticks so that the sum
    // keeps that unit.
    turn.TurnEndAt = std::chrono::time_point_cast<Utils::Ticks>(Platform::SystemClock::UtcNow()) +
                     std::chrono::duration_cast<Utils::Ticks>(std::chrono::duration<double>(TURN_DURATION));
    swap.SwapTurn = turn;
    co_return GetResponse(true, GetMessages(MessageTypes::ACTION, std::vector<FActionMessage>{std::move(swap)}));
}

Platform::Task<DuelMockService::Answer> DuelMockService::MockBlastAsync(SpecialAttackInput input,
                                                                       Platform::CancellationToken token) {
    auto wait = WaitAsync(token);
    co_await wait;
    co_return GetResponse(true, Blast(input));
}

Platform::Task<DuelMockService::Answer> DuelMockService::MockSurrenderAsync(DuelSurrenderInput,
                                                                           Platform::CancellationToken token) {
    auto wait = WaitAsync(token);
    co_await wait;
    co_return GetResponse(true, std::nullopt);
}

}  // namespace VMR::Core::Services::Duel
