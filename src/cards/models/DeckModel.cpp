/*
 * Keeps a deck's battle and field cards in two sorted lists and answers questions about its power
 * and completeness. Cards enter through AddWithoutSort, which picks the list by card type, and
 * AddCardModels then calls Sort. Copying, replacing and importing cards go through AddCardModels,
 * so they share its filtering and order.
 */
#include "cards/models/DeckModel.h"

#include <algorithm>
#include <array>

namespace VMR::Core::Scenes::Main::NewCollection {

using DTO::TcgCommon::CardElement;
using DTO::TcgCommon::CardType;

namespace {

// The order of this array is the display order of elements in a deck; moving an entry reorders the
// sorted lists.
constexpr std::array<CardElement, 7> RING = {CardElement::LIFE, CardElement::EARTH, CardElement::DARK, CardElement::WATER,
                                             CardElement::FIRE, CardElement::LIGHT, CardElement::AIR};

}  // namespace

// Gives LIFE 0, WATER 3 and AIR 6. No element and an element outside the ring both give 7, which
// sorts them last.
int DeckModel::RingPosition(const std::optional<CardElement>& element) {
    if (!element) return static_cast<int>(RING.size());
    const auto found = std::find(RING.begin(), RING.end(), *element);
    return static_cast<int>(found - RING.begin());
}

// The Initial values are copied and not recalculated, so the copy keeps the same baseline. Cards
// are added one by one, which drops null entries and sorts the lists.
DeckModel::DeckModel(const DeckModel& model)
    : Name(model.Name),
      Uuid(model.Uuid),
      ShowcasedCard(model.ShowcasedCard),
      SpecialAttacks(model.SpecialAttacks),
      InitialTotalCards(model.InitialTotalCards),
      InitialFieldCount(model.InitialFieldCount),
      InitialDeckIsComplete(model.InitialDeckIsComplete),
      InitialPowerSum(model.InitialPowerSum) {
    for (const auto& card : model.BattleCards) AddCardModels(card);
    for (const auto& card : model.FieldCards) AddCardModels(card);
    // Derived afresh instead of copied. One entry in the attack list is enough here;
    // HasSpecialAttackMissing is the stricter test.
    isValid = InitialDeckIsComplete && SpecialAttacks && !SpecialAttacks->empty();
    CardBack = model.CardBack;
    HighestBlastLevel = model.HighestBlastLevel;
    BoxAsset = model.BoxAsset;
    BoxInfoAsset = model.BoxInfoAsset;
}

// Battle cards count with CurrentPower and field cards with PowerCost: battle cards of 500 and 600
// and a field card costing 100 give 1200. An empty deck gives 0.
int32_t DeckModel::TotalPower() const {
    int32_t total = 0;
    for (const auto& card : BattleCards)
        if (card) total += card->CurrentPower;
    for (const auto& card : FieldCards)
        if (card) total += card->PowerCost;
    return total;
}

// Ignores null and any card that is neither BATTLE nor FIELD. The caller must run Sort afterwards
// if order matters, which saves sorting after each card of a batch.
void DeckModel::AddWithoutSort(const CardModelPtr& cardModel) {
    if (!cardModel) return;
    if (cardModel->Type == CardType::BATTLE)
        BattleCards.push_back(cardModel);
    else if (cardModel->Type == CardType::FIELD)
        FieldCards.push_back(cardModel);
}

void DeckModel::AddCardModels(const CardModelPtr& cardModel) {
    if (!cardModel) return;
    AddWithoutSort(cardModel);
    Sort();
}

// Matches by IAN and not by pointer, so another object for the same card works. Only the first
// match goes, so one of two duplicates stays.
void DeckModel::RemoveCardModel(const CardModelPtr& cardModel) {
    if (!cardModel) return;
    std::vector<CardModelPtr>* list = cardModel->Type == CardType::BATTLE  ? &BattleCards
                                      : cardModel->Type == CardType::FIELD ? &FieldCards
                                                                           : nullptr;
    if (list) {
        const auto found = std::find_if(list->begin(), list->end(),
                                        [&](const CardModelPtr& card) { return card && card->IAN == cardModel->IAN; });
        if (found != list->end()) list->erase(found);
    }
    Sort();
}

// The lists are emptied before models is read, so pass a separate vector, such as the one
// GetAllCardModels returns.
void DeckModel::SetCardModels(const std::vector<CardModelPtr>& models) {
    ClearCardModels();
    for (const auto& card : models) AddCardModels(card);
}

void DeckModel::ClearCardModels() {
    FieldCards.clear();
    BattleCards.clear();
}

// Returns a new vector, battle cards first; changing it leaves the deck's lists alone.
std::vector<DeckModel::CardModelPtr> DeckModel::GetAllCardModels() const {
    std::vector<CardModelPtr> all;
    all.reserve(BattleCards.size() + FieldCards.size());
    all.insert(all.end(), BattleCards.begin(), BattleCards.end());
    all.insert(all.end(), FieldCards.begin(), FieldCards.end());
    return all;
}

// Takes over cards, attacks, showcased card and card back, while name, Uuid and the Initial values
// stay those of this deck.
void DeckModel::PrepareForImport(const DeckModel& model) {
    SpecialAttacks = model.SpecialAttacks;
    // Copied before clearing, so importing a deck into itself does not lose its cards.
    std::vector<CardModelPtr> battle = model.BattleCards, field = model.FieldCards;
    ClearCardModels();
    for (const auto& card : battle) AddCardModels(card);
    for (const auto& card : field) AddCardModels(card);
    ShowcasedCard = model.ShowcasedCard;
    CardBack = model.CardBack;
}

// Orders by ring position, then battle cards by falling power: FIRE 500, LIFE 450, FIRE 600
// becomes LIFE 450, FIRE 600, FIRE 500. The sort is stable, so ties keep their earlier order.
void DeckModel::Sort() {
    const auto ring = [](const CardModelPtr& card) { return RingPosition(card ? card->Element : std::nullopt); };
    if (FieldCards.size() > 1)
        std::stable_sort(FieldCards.begin(), FieldCards.end(), [&](const CardModelPtr& a, const CardModelPtr& b) { return ring(a) < ring(b); });
    if (BattleCards.size() > 1)
        std::stable_sort(BattleCards.begin(), BattleCards.end(), [&](const CardModelPtr& a, const CardModelPtr& b) {
            const int left = ring(a), right = ring(b);
            if (left != right) return left < right;
            return (a ? a->CurrentPower : 0) > (b ? b->CurrentPower : 0);
        });
}

// Null slots and SA_NONE do not count as content, so a deck with only blank attack slots is still
// empty.
bool DeckModel::IsEmpty() const {
    if (!BattleCards.empty() || !FieldCards.empty()) return false;
    if (SpecialAttacks)
        for (const auto& slot : *SpecialAttacks)
            if (slot && slot->Id != DTO::TcgCommon::SpecialAttack::SA_NONE) return false;
    // A deck the server gave no card back is read with a blank one, which is no choice of the player.
    if (CardBack && !CardBack->Id.empty() && CardBack->Id != CardBackModel::DEFAULT_ID) return false;
    // A showcased card alone makes the deck non-empty; a name does not.
    return !ShowcasedCard;
}

bool DeckModel::HasSpecialAttackMissing() const {
    // The size test comes first because the loop indexes three slots; slots after the third are
    // ignored.
    if (!SpecialAttacks || SpecialAttacks->size() < 3) return true;
    for (size_t i = 0; i < 3; ++i) {
        const auto& slot = (*SpecialAttacks)[i];
        if (!slot || slot->Id == DTO::TcgCommon::SpecialAttack::SA_NONE) return true;
    }
    return false;
}

}  // namespace VMR::Core::Scenes::Main::NewCollection
