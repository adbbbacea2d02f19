/*
 * Adds to mapped actions what has to be worked out on the client, such as a card's power before a
 * change, a delay or the card about to be removed. The class registers itself with the facade,
 * which then passes it an action together with the records of its whole message. Enrich reads the
 * state services and writes only to the action, and it has to run before the action is applied, as
 * the old values are gone afterwards. The wave and hack helpers search the message's records for
 * the special attack behind an action.
 */
#include "duel/scene/gameplay/PlayActionsEnricher.h"

#include <algorithm>

#include "duel/client/DuelFacade.h"
#include "duel/client/DuelStatusService.h"
#include "duel/client/models/protocol/DuelAction.h"
#include "duel/client/models/protocol/entities/DuelParticipant.h"
#include "duel/client/models/protocol/steps/InitializeStep.h"
#include "duel/scene/models/PlayCardModel.h"
#include "duel/scene/models/PlayParticipantStateModel.h"
#include "duel/scene/services/PlayBoardService.h"
#include "duel/scene/services/PlayGraveyardService.h"
#include "duel/scene/services/PlayHandService.h"
#include "duel/scene/services/PlayParticipantsService.h"
#include "duel/scene/services/PlayTotemsService.h"

namespace VMR::Core::Scenes::Main::Play::Root::Gameplay {

using DTO::TcgCommon::ActionTypes;
using DTO::TcgCommon::ECardRune;
using DTO::TcgCommon::SpecialAttack;
using EnricherParticipant = Core::Services::Duel::Models::Protocol::Entities::DuelParticipant;
using Coordinates = Play::Utils::Grid::Coordinates;
using EnricherRecords = PlayActionsEnricher::Records;

namespace {

constexpr float WAVE_FIRST_DELAY = 0.5f;
constexpr float WAVE_STEP_DELAY = 0.1f;
constexpr float DRAW_OF_FATE_HAND_DELAY = 2.5f;

// Tells whether the message holds the named special attack at one of the given levels; an empty
// list accepts any level. Records of that type without a payload do not count.
bool EnricherHasBlast(const EnricherRecords& records, SpecialAttack name, std::initializer_list<int32_t> levels) {
    return std::any_of(records.begin(), records.end(), [&](const DTO::TcgGame::FActionMessage& record) {
        if (record.Type != ActionTypes::SPECIAL_ATTACK || !record.SpecialAttack) return false;
        if (record.SpecialAttack->Name != name) return false;
        return levels.size() == 0 || std::find(levels.begin(), levels.end(), record.SpecialAttack->Level) != levels.end();
    });
}

// False for a missing participant or one without a special attack list, so callers can pass a null
// pointer.
bool EnricherHasHackLoadout(const EnricherParticipant* participant) {
    if (!participant || !participant->SpecialAttacks) return false;
    return std::any_of(participant->SpecialAttacks->begin(), participant->SpecialAttacks->end(),
                       [](const auto& blast) { return blast.Name == SpecialAttack::SA_HACK; });
}

bool EnricherIsFriendlyAt(const Services::PlayBoardService& board, const Coordinates& cell) {
    const auto& card = board.Cards().Item(cell);
    if (!card || !card->Runes() || card->Runes()->empty()) return false;
    return std::any_of(card->Runes()->begin(), card->Runes()->end(),
                       [](const auto& rune) { return rune.Name == ECardRune::FRIENDLY; });
}

}  // namespace

PlayActionsEnricher::PlayActionsEnricher(Core::Services::Duel::DuelFacade& facade,
                                         Core::Services::Duel::DuelStatusService& status,
                                         Services::PlayBoardService& board, Services::PlayHandService& hand,
                                         Services::PlayParticipantsService& participants,
                                         Services::PlayGraveyardService& graveyard, Services::PlayTotemsService& totems)
    : _facade(facade),
      _status(status),
      _board(board),
      _hand(hand),
      _participants(participants),
      _graveyard(graveyard),
      _totems(totems) {}

// Unregisters only while still registered: after Dispose the facade may already hold another
// enricher, which a second null would throw out.
PlayActionsEnricher::~PlayActionsEnricher() {
    if (_registered) _facade.RegisterEnricher(nullptr);
}

void PlayActionsEnricher::Initialize() {
    // The facade gets a bare pointer, so this object must be unregistered before it is destroyed.
    _facade.RegisterEnricher(this);
    _registered = true;
}

void PlayActionsEnricher::Dispose() {
    if (!_registered) return;
    _facade.RegisterEnricher(nullptr);
    _registered = false;
}

// Spreads the moves of a level 1 or 3 wave by their order in the message: three card moves get
// delays of 0.5, 0.6 and 0.7. Without such a wave the result is 0.
float PlayActionsEnricher::WaveDelay(const Records& records, ActionTypes moveType, int32_t fromX, int32_t fromY,
                                     int32_t toX, int32_t toY) {
    if (records.empty()) return 0;
    // A level-2 wave moves everything at once.
    if (!EnricherHasBlast(records, SpecialAttack::SA_GRAVITATIONAL_WAVE, {1, 3})) return 0;
    int32_t index = 0;
    for (const auto& record : records) {
        // Cards and totems are counted apart, so the first of each starts at 0.5.
        if (record.Type != moveType) continue;
        const auto& move = moveType == ActionTypes::BOARD_CARD_MOVE ? record.BoardCardMove : std::nullopt;
        const auto& totemMove = moveType == ActionTypes::BOARD_TOTEM_MOVE ? record.BoardTotemMove : std::nullopt;
        const auto& initial = move ? move->InitialPosition : totemMove ? totemMove->InitialPosition : std::nullopt;
        const auto& target = move ? move->TargetPosition : totemMove ? totemMove->TargetPosition : std::nullopt;
        if (initial && target && initial->X == fromX && initial->Y == fromY && target->X == toX && target->Y == toY)
            return WAVE_FIRST_DELAY + WAVE_STEP_DELAY * static_cast<float>(index);
        // Records with a missing position also count, so the delay follows the place in the
        // message rather than the number of usable moves.
        ++index;
    }
    // The message does hold a wave, so a move not found among its records gets the first delay
    // instead of 0.
    return WAVE_FIRST_DELAY;
}

// Before the initialise step is known the answer is false, as there is no loadout to look at.
bool PlayActionsEnricher::IsHackInsert(const Records& records) const {
    const auto& init = _status.Init().Value();
    if (!init) return false;
    const EnricherParticipant* player = init->Player.get();
    const EnricherParticipant* opponent = init->Opponent.get();
    return std::any_of(records.begin(), records.end(), [&](const DTO::TcgGame::FActionMessage& record) {
        if (record.Type != ActionTypes::SPECIAL_ATTACK || !record.SpecialAttack) return false;
        if (record.SpecialAttack->Name != SpecialAttack::SA_HACK) return false;
        // An initiator that is absent or not the player is taken for the opponent, and the loadout
        // of that side decides.
        const bool byPlayer = player && record.InitiatorProfileId && *record.InitiatorProfileId == player->ProfileId;
        return EnricherHasHackLoadout(byPlayer ? player : opponent);
    });
}

// Stricter than IsHackInsert: the record must name the opponent as initiator, so one without an
// initiator does not count here.
bool PlayActionsEnricher::IsRemovedByOpponentsHack(const Records& records) const {
    const auto& init = _status.Init().Value();
    if (!init || !EnricherHasHackLoadout(init->Opponent.get())) return false;
    // Opponent cannot be null at this point, because EnricherHasHackLoadout returns false for
    // null.
    const std::string& opponent = init->Opponent->ProfileId;
    return std::any_of(records.begin(), records.end(), [&](const DTO::TcgGame::FActionMessage& record) {
        return record.Type == ActionTypes::SPECIAL_ATTACK && record.SpecialAttack &&
               record.SpecialAttack->Name == SpecialAttack::SA_HACK && record.InitiatorProfileId &&
               *record.InitiatorProfileId == opponent;
    });
}

void PlayActionsEnricher::Enrich(const std::shared_ptr<Core::Services::Duel::Models::Protocol::DuelAction>& action,
                                 const Records& records) {
    if (!action) return;
    auto& a = *action;
    switch (a.Type) {
        case ActionTypes::AFFINITY_ADD: {
            const auto p = a.AffinityAdd();
            p->Enrich(EnricherIsFriendlyAt(_board, p->Start) || EnricherIsFriendlyAt(_board, p->End));
            break;
        }
        case ActionTypes::AFFINITY_REMOVE: {
            const auto p = a.AffinityRemove();
            // A card already gone in this message is found where the graveyard saw it leave.
            const auto cardAt = [this](const Coordinates& cell) {
                auto card = _board.Cards().Item(cell);
                return card ? card : _graveyard.GetLastBoardCard(cell);
            };
            p->Enrich(cardAt(p->Start), cardAt(p->End));
            break;
        }
        case ActionTypes::ATTACK: {
            const auto p = a.Attack();
            // The attack is compared with the first ATTACK record by both uuids: of A to B
            // followed by A to C, only A to B is marked first.
            const auto first = std::find_if(records.begin(), records.end(),
                                            [](const auto& record) { return record.Type == ActionTypes::ATTACK; });
            const bool isFirst = first != records.end() && first->Attack &&
                                 first->Attack->AttackerUuid.value_or("") == p->AttackerCardUuid &&
                                 first->Attack->DefenderUuid.value_or("") == p->DefenderCardUuid;
            p->Enrich(_board.GetCard(p->AttackerCardUuid), _board.GetCard(p->DefenderCardUuid), isFirst);
            break;
        }
        case ActionTypes::BOARD_CARD_INSERT:
            a.BoardCardInsert()->Enrich(IsHackInsert(records));
            break;
        case ActionTypes::BOARD_CARD_MOVE: {
            const auto p = a.BoardCardMove();
            p->Enrich(WaveDelay(records, ActionTypes::BOARD_CARD_MOVE, p->InitialPosition.X, p->InitialPosition.Y,
                                p->TargetPosition.X, p->TargetPosition.Y));
            break;
        }
        case ActionTypes::BOARD_CARD_REMOVE: {
            const auto p = a.BoardCardRemove();
            // Read now because the cell is emptied when the action is applied; the applier hands
            // the removed card on to the graveyard.
            p->Enrich(_board.Cards().Item(p->Position));
            break;
        }
        case ActionTypes::BOARD_CARD_UPDATE: {
            const auto p = a.BoardCardUpdate();
            // Only an update that carries a power needs the old one, read here before the applier
            // overwrites it; a card not on the board leaves the field unset.
            if (!p->Power) break;
            if (const auto card = _board.GetCard(p->CardUuid)) p->Enrich(card->CurrentPower());
            break;
        }
        case ActionTypes::BOARD_ROOT_REMOVE: {
            const auto p = a.BoardRootRemove();
            p->Enrich(_totems.Roots().Item(p->Position));
            break;
        }
        case ActionTypes::BOARD_TOTEM_MOVE: {
            const auto p = a.BoardTotemMove();
            p->Enrich(WaveDelay(records, ActionTypes::BOARD_TOTEM_MOVE, p->InitialPosition.X, p->InitialPosition.Y,
                                p->TargetPosition.X, p->TargetPosition.Y));
            break;
        }
        case ActionTypes::BOARD_TOTEM_REMOVE: {
            const auto p = a.BoardTotemRemove();
            p->Enrich(_totems.Totems().Item(p->Position));
            break;
        }
        case ActionTypes::HAND_CARD_INSERT:
            // Only level 3 delays the card. A delay above 0 sends the insert down the applier's
            // waiting path, outside its queue.
            a.HandCardInsert()->Enrich(EnricherHasBlast(records, SpecialAttack::SA_DRAW_OF_FATE, {3}) ? DRAW_OF_FATE_HAND_DELAY : 0.0f);
            break;
        case ActionTypes::HAND_CARD_REMOVE: {
            const auto p = a.HandCardRemove();
            // A removal counts as a transfer when the same message inserts the same card on the
            // board, that is, when the card moves from hand to board.
            const bool isTransfer = std::any_of(records.begin(), records.end(), [&](const auto& record) {
                return record.Type == ActionTypes::BOARD_CARD_INSERT && record.BoardCardInsert &&
                       record.BoardCardInsert->Card && record.BoardCardInsert->Card->Uuid == p->CardUuid;
            });
            // The hand may not have the card yet if its own insert is still delayed; the applier
            // then looks it up again.
            p->Enrich(_hand.Get(p->CardUuid), isTransfer, IsRemovedByOpponentsHack(records));
            break;
        }
        case ActionTypes::HAND_CARD_UPDATE: {
            const auto p = a.HandCardUpdate();
            if (!p->Power) break;
            if (const auto card = _hand.Get(p->CardUuid)) p->Enrich(card->CurrentPower());
            break;
        }
        case ActionTypes::HEALTH_UPDATE: {
            const auto p = a.HealthUpdate();
            // Picks the side the update is for and keeps its health as it was before the update;
            // with no state yet, the old value stays unset.
            const auto& state = p->IsPlayers ? _participants.PlayerState().Value() : _participants.OpponentState().Value();
            if (state) p->Enrich(state->Health);
            break;
        }
        case ActionTypes::PLAYABLE_POWER_UPDATE: {
            const auto p = a.PlayablePowerUpdate();
            const auto& state = p->IsPlayers ? _participants.PlayerState().Value() : _participants.OpponentState().Value();
            if (state) p->Enrich(state->PlayablePower);
            break;
        }
        case ActionTypes::RUNE_ACTION: {
            const auto p = a.Rune();
            // An explosive rune takes the cell where its source card stands now, a mage rune its
            // first target cell. Other runes, a source without a board position and an empty
            // target list add nothing.
            if (p->Name == ECardRune::EXPLOSIVE) {
                if (const auto position = _board.GetPosition(p->SourceCardUuid)) p->Enrich(*position);
            } else if (p->Name == ECardRune::MAGE) {
                if (p->TargetCardsPositions && !p->TargetCardsPositions->empty()) p->Enrich(p->TargetCardsPositions->front());
            }
            break;
        }
        default:
            break;
    }
}

}  // namespace VMR::Core::Scenes::Main::Play::Root::Gameplay
