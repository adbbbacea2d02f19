/*
 * Turns the cards of an opening into what the summary shows: a sorted copy of the list for the
 * grid and a tally per row. Both functions keep no state, leave the given list untouched and
 * accept empty pointers in it. The sort ranks rarities by their place in the shared
 * RARITIES_ORDER, while the tally maps them to rows through a switch, so a new rarity concerns
 * both.
 */
#include "inventory/result/OpeningResultSummary.h"

#include <algorithm>
#include <optional>

#include "cards/CardModel.h"
#include "contracts/helpers/CardUtils.h"

namespace VMR::Core::Scenes::Transition::OpeningResult {

using DTO::TcgCommon::CardRarity;
using DTO::TcgCommon::CardType;

namespace {

// A rarity missing from the order gets -1, which is below the first position, 0, and so sorts
// ahead of it.
int RarityPositionForSummary(CardRarity rarity) {
    const auto& order = Utils::CardUtils::RARITIES_ORDER;
    const auto found = std::find(order.begin(), order.end(), rarity);
    return found == order.end() ? -1 : static_cast<int>(found - order.begin());
}

std::optional<OpeningResultUIController::Row> RowOfRarity(CardRarity rarity) {
    using R = OpeningResultUIController;
    switch (rarity) {
        case CardRarity::COMMON: return R::Common;
        case CardRarity::UNCOMMON: return R::Uncommon;
        case CardRarity::RARE: return R::Rare;
        case CardRarity::ULTRA_RARE: return R::UltraRare;
        case CardRarity::MYTHIC: return R::Mythic;
        case CardRarity::SPECIAL_RARE: return R::SpecialRare;
        case CardRarity::EXCLUSIVE: return R::Exclusive;
        default: return std::nullopt;
    }
}

}  // namespace

std::vector<OpeningResultSummary::CardPtr> OpeningResultSummary::Sort(const std::vector<CardPtr>& models) {
    std::vector<CardPtr> sorted = models;
    std::stable_sort(sorted.begin(), sorted.end(), [](const CardPtr& a, const CardPtr& b) {
        // True only when a is present and b is not; two absent cards compare as equal, which the
        // strict ordering of the sort requires.
        if (!a || !b) return a && !b;
        const int rarityA = RarityPositionForSummary(a->Rarity);
        const int rarityB = RarityPositionForSummary(b->Rarity);
        if (rarityA != rarityB) return rarityA < rarityB;
        if (a->CurrentPower != b->CurrentPower) return a->CurrentPower > b->CurrentPower;
        const std::string& ianA = a->IAN ? *a->IAN : std::string();
        const std::string& ianB = b->IAN ? *b->IAN : std::string();
        if (ianA != ianB) return ianA > ianB;
        if (a->IsFoil != b->IsFoil) return a->IsFoil;
        return a->Numbering < b->Numbering;
    });
    return sorted;
}

OpeningResultSummary OpeningResultSummary::Count(const std::vector<CardPtr>& models) {
    OpeningResultSummary summary;
    summary.Total = static_cast<int>(models.size());
    for (const CardPtr& card : models) {
        if (!card) continue;
        // A COMMON foil card of type FIELD adds one to each of three rows but only one to Total;
        // an absent card adds to Total alone.
        if (const auto row = RowOfRarity(card->Rarity)) ++summary.Rows[*row];
        if (card->IsFoil) ++summary.Rows[OpeningResultUIController::Foil];
        if (card->Type == CardType::FIELD) ++summary.Rows[OpeningResultUIController::Field];
    }
    return summary;
}

}  // namespace VMR::Core::Scenes::Transition::OpeningResult
