/*
 * Holds the board's cards in a reactive grid and applies inserts, removals, updates, moves and
 * swaps to it, each returning a bool for its outcome. Update finds its card by uuid, changes the
 * shared object in place and writes it back to its cell. Move also files a delay with the delay
 * service under the same pair of cells.
 */
#include "duel/scene/services/PlayBoardService.h"

#include <string>

#include "contracts/helpers/StringUtils.h"
#include "duel/client/models/protocol/actions/BoardCardUpdateAction.h"
#include "duel/scene/helpers/PlayDelayService.h"

namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services {

// The grid is made with the service, so a reader before the container's start sees an empty board.
PlayBoardService::PlayBoardService(Helpers::PlayDelayService& delay)
    : _delay(delay), _cards(std::make_unique<Utils::Grid::ReactiveArrayGrid<CardValue>>(BOARD_SIZE, BOARD_SIZE)) {}

PlayBoardService::~PlayBoardService() = default;

void PlayBoardService::Initialize() {}

void PlayBoardService::Dispose() {
    _cards->Dispose();
    _areCardsGlowing.Dispose();
}

bool PlayBoardService::Insert(const Coordinates& coordinates, CardValue card, bool isHack) {
    if (!card) {
        _log.Error("Cannot insert a null card at " + coordinates.ToString() + "!");
        return false;
    }
    // The grid drops a write off the board: refused here, or the applier would report a card that is not there.
    if (!_cards->Contains(coordinates)) {
        _log.Error("Cannot insert a card at " + coordinates.ToString() + ", it is off the board!");
        return false;
    }
    // An occupied cell refuses the insert, so a card is never overwritten here.
    if (_cards->Item(coordinates)) {
        _log.Error("There is already a card at " + coordinates.ToString() +
                   ", action should be an update, not as insert!");
        return false;
    }
    // Set before the card enters the grid, so whoever reacts to the write already reads the right
    // flag; a refused card keeps its old one.
    card->IsHack = isHack;
    _cards->SetItem(coordinates, std::move(card));
    return true;
}

bool PlayBoardService::Remove(const Coordinates& coordinates) {
    if (!_cards->Item(coordinates)) {
        _log.Error("There is no card at " + coordinates.ToString() + ", can't remove!");
        return false;
    }
    // A null entry is what an empty cell looks like, and what Insert needs to find before it
    // accepts a card.
    _cards->SetItem(coordinates, nullptr);
    return true;
}

bool PlayBoardService::Update(const std::shared_ptr<const BoardCardUpdateAction>& update) {
    if (!update) return false;
    const auto [card, position] = GetCardAndPosition(update->CardUuid);
    if (!card) {
        _log.Error("Cannot find position for card with uuid : " + update->CardUuid);
        return false;
    }
    // Each result is stored before they are combined, because chaining the calls with || would
    // stop at the first change and skip the others. If only the power changes, the results are
    // true, false, false and the card is still written back.
    const bool power = UpdatePower(*card, update->Power);
    const bool alterations = UpdateAlterations(*card, update->Alterations);
    const bool control = UpdateControl(*card, update->Control);
    if (!power && !alterations && !control) return false;
    // The fields were changed in place, so this write is the only step that tells the grid about
    // them.
    _cards->SetItem(position, card);
    return true;
}

bool PlayBoardService::Move(const Coordinates& from, const Coordinates& to, float delay) {
    // The delay is filed before the move, so it is already there for anything that reacts to the
    // grid changing. If the move fails, the entry is dropped again, but only when this call
    // managed to add it.
    const bool recorded = _delay.AddCardMoveDelay(from, to, delay);
    const bool moved = _cards->Move(from, to);
    if (!moved && recorded) _delay.DropCardMoveDelay(from, to);
    return moved;
}

bool PlayBoardService::Swap(const Coordinates& from, const Coordinates& to) { return _cards->Swap(from, to); }

std::optional<PlayBoardService::Coordinates> PlayBoardService::GetPosition(std::string_view cardUuid) const {
    // A blank uuid finds nothing, even if some card carries a blank one.
    if (Core::Utils::StringUtils::IsBlank(cardUuid)) return std::nullopt;
    return _cards->GetFirstCoordinates([cardUuid](const CardValue& card) {
        if (!card) return false;
        const auto& uuid = card->Uuid();
        // A card without a uuid never matches; the presence check also has to come before the
        // dereference.
        return uuid && *uuid == cardUuid;
    });
}

PlayBoardService::CardValue PlayBoardService::GetCard(std::string_view cardUuid) const {
    return GetCardAndPosition(cardUuid).first;
}

std::pair<PlayBoardService::CardValue, PlayBoardService::Coordinates> PlayBoardService::GetCardAndPosition(
    std::string_view cardUuid) const {
    const auto position = GetPosition(cardUuid);
    // Test the card before using the position, as Update does: on a miss the coordinates are only
    // a default-built filler.
    if (!position) return {nullptr, Coordinates()};
    return {_cards->Item(*position), *position};
}

// This and the two methods below are const for the board only: the card comes in by mutable
// reference and is changed by the updater, whose result says whether Update has something to write
// back.
bool PlayBoardService::UpdatePower(Models::PlayCardModel& card,
                                   const std::optional<Models::PlayCardUpdater::CardPowerUpdate>& power) const {
    return Models::PlayCardUpdater::UpdatePower(card, power);
}

bool PlayBoardService::UpdateAlterations(
    Models::PlayCardModel& card,
    const std::optional<std::vector<Models::PlayCardUpdater::CardAlterationUpdate>>& alterations) const {
    return Models::PlayCardUpdater::UpdateAlterations(card, alterations);
}

bool PlayBoardService::UpdateControl(Models::PlayCardModel& card,
                                     const std::optional<Models::PlayCardUpdater::CardControlUpdate>& control) const {
    return Models::PlayCardUpdater::UpdateControl(card, control);
}

}  // namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services
