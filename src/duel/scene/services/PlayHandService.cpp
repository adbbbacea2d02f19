/*
 * Keeps the hand as one ordered reactive collection and changes it by uuid or by place. Find is
 * the shared lookup: Remove and Update take both the place and the card from it, alter the card
 * object first and only then touch the collection, so that an observer of the event reads the new
 * values. Sort works out the target order on a copy and reaches it through single moves. Opponent
 * hand size, deck size, overflow and errors go straight to their own property or subject.
 */
#include "duel/scene/services/PlayHandService.h"

#include <algorithm>
#include <array>
#include <vector>

#include "contracts/helpers/StringUtils.h"
#include "duel/client/models/protocol/actions/HandCardUpdateAction.h"

namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services {

namespace {

// The order shown to the player: no element first, then FIRE, LIFE, EARTH, LIGHT, DARK, AIR, WATER.
// Indexed by the server's element number (AIR 0 … WATER 6); an unknown number ranks as no element.
int32_t HandElementRank(const std::optional<DTO::TcgCommon::CardElement>& element) {
    // The position is the element number and the value is its rank: number 3 gives rank 1 and
    // number 0 gives rank 6, so 3 sorts before 0. Ranks start at 1 because 0 is kept for no
    // element; a number such as 7 or -1 gets 0 too.
    static constexpr std::array<int32_t, 7> RANKS = {6, 5, 3, 1, 2, 4, 7};
    if (!element) return 0;
    const auto number = static_cast<int32_t>(*element);
    if (number < 0 || number >= static_cast<int32_t>(RANKS.size())) return 0;
    return RANKS[static_cast<size_t>(number)];
}

}  // namespace

// Everything is made with the service, so a reader before the container's start sees an empty hand.
void PlayHandService::Initialize() {}

void PlayHandService::Dispose() {
    _cards.Dispose();
    _selection.Dispose();
    _opponentHandSize.Dispose();
    _deckSizeEvent.Dispose();
    _overflowEvent.Dispose();
    _errorEvent.Dispose();
}

PlayHandService::CardValue PlayHandService::Get(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= _cards.Count()) return nullptr;
    return _cards[static_cast<size_t>(index)];
}

std::pair<int32_t, PlayHandService::CardValue> PlayHandService::Find(std::string_view cardUuid) const {
    const auto& cards = _cards.Items();
    for (size_t index = 0; index < cards.size(); ++index) {
        // A card without a uuid is passed over, so no text can find it. The index returned holds
        // only until the hand next changes.
        const auto& uuid = cards[index]->Uuid();
        if (uuid && *uuid == cardUuid) return {static_cast<int32_t>(index), cards[index]};
    }
    return {-1, nullptr};
}

bool PlayHandService::Insert(CardValue card, int32_t index) {
    if (!card) return false;
    const auto& cards = _cards.Items();
    // The uuid values are compared as they are, so two cards that both lack one count as the same
    // card and the second is refused.
    const bool isInHand = std::any_of(cards.begin(), cards.end(),
                                      [&card](const CardValue& held) { return held->Uuid() == card->Uuid(); });
    if (isInHand) return false;
    // An index equal to the count is still a valid place, the end: with 3 cards, 3 inserts there,
    // while 4 and -1 take the append branch.
    if (index < 0 || static_cast<size_t>(index) > _cards.Count()) {
        _cards.Add(std::move(card));
    } else {
        _cards.Insert(static_cast<size_t>(index), std::move(card));
    }
    return true;
}

bool PlayHandService::Remove(std::string_view cardUuid, bool isTransfer, bool isRemovedByHack) {
    // Without this test a blank text could match a held card whose own uuid is blank.
    if (Core::Utils::StringUtils::IsBlank(cardUuid)) return false;
    const auto [index, card] = Find(cardUuid);
    if (!card) return false;
    card->IsTransfer = isTransfer;
    card->IsHack = isRemovedByHack;
    _cards.RemoveAt(static_cast<size_t>(index));
    return true;
}

bool PlayHandService::Update(const std::shared_ptr<const HandCardUpdateAction>& update) {
    if (!update) return false;
    const auto [index, card] = Find(update->CardUuid);
    if (!card) {
        _log.Error("Cannot find index for card with uuid : " + update->CardUuid);
        return false;
    }
    // The three results are taken first and tested afterwards: joined directly with ||, the first
    // step that changed the card would keep the later ones from running.
    const bool power = UpdatePower(*card, update->Power);
    const bool alterations = UpdateAlterations(*card, update->Alterations);
    const bool state = UpdateState(*card, update->State);
    if (!power && !alterations && !state) return false;
    _cards.Set(static_cast<size_t>(index), card);
    return true;
}

// This and the two steps below change the card object only. The replace event comes from Update,
// so a caller that uses a step directly publishes nothing.
bool PlayHandService::UpdatePower(Models::PlayCardModel& card,
                                  const std::optional<Models::PlayCardUpdater::CardPowerUpdate>& power) const {
    return Models::PlayCardUpdater::UpdatePower(card, power);
}

bool PlayHandService::UpdateAlterations(
    Models::PlayCardModel& card,
    const std::optional<std::vector<Models::PlayCardUpdater::CardAlterationUpdate>>& alterations) const {
    return Models::PlayCardUpdater::UpdateAlterations(card, alterations);
}

bool PlayHandService::UpdateState(Models::PlayCardModel& card,
                                  const std::optional<Models::PlayCardUpdater::CardStateUpdate>& state) const {
    return Models::PlayCardUpdater::UpdateState(card, state);
}

void PlayHandService::Sort(bool elementsFirst) {
    // A copy, because the moves below reorder the collection while the target must stay fixed.
    std::vector<CardValue> target = _cards.Items();
    // With cards A (rank 0, power 2), B (rank 1, power 5) and C (rank 1, power 3), elements first
    // gives A, B, C and power first gives B, C, A. Cards equal in both keep their present order.
    std::stable_sort(target.begin(), target.end(), [elementsFirst](const CardValue& a, const CardValue& b) {
        const int32_t rankA = HandElementRank(a->Element());
        const int32_t rankB = HandElementRank(b->Element());
        const int32_t powerA = a->CurrentPower();
        const int32_t powerB = b->CurrentPower();
        if (elementsFirst) {
            if (rankA != rankB) return rankA < rankB;
            return powerA > powerB;
        }
        if (powerA != powerB) return powerA > powerB;
        return rankA < rankB;
    });
    // Each card is looked up afresh, since earlier moves shift the indices. From A, B, C to the
    // target B, C, A the moves are 1 to 0, 2 to 1 and 2 to 2.
    for (size_t place = 0; place < target.size(); ++place) {
        const auto& cards = _cards.Items();
        const auto found = std::find(cards.begin(), cards.end(), target[place]);
        // An observer of an earlier move may have taken the card out of the hand.
        if (found == cards.end()) continue;
        _cards.Move(static_cast<size_t>(found - cards.begin()), place);
    }
}

// An index out of range, such as -1, clears the selection, because Get then returns none.
void PlayHandService::SetSelection(int32_t selectedIndex) { _selection.SetValue(Get(selectedIndex)); }

void PlayHandService::SetOpponentHandSize(int32_t handSize) { _opponentHandSize.SetValue(handSize); }

void PlayHandService::SetDeckSize(int32_t deckSize) { _deckSizeEvent.OnNext(deckSize); }

// Only announces the card; it is not added to the hand.
void PlayHandService::Overflow(CardValue card) { _overflowEvent.OnNext(card); }

void PlayHandService::Error(HandError error) { _errorEvent.OnNext(error); }

}  // namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services
