/*
 * Turns a merge preview into what the screen needs: the power gain and cost texts, the action
 * behind the button and the look of the price area. The functions keep no state and touch no view;
 * their results depend on their arguments alone. ActionFor and LookFor read the same fodder list
 * by crafting state, one for what happens on a tap and one for what is shown, so a change to how
 * one treats a state has to be weighed in the other.
 */
#include "collection/operations/MergeRules.h"

#include <algorithm>
#include <cctype>

#include "cards/CardModel.h"
#include "contracts/api/records/FCardCraftDataGradeOdds.h"
#include "contracts/api/records/FCardCraftPriceData.h"
#include "contracts/helpers/CardUtils.h"

namespace VMR::Core::Scenes::Main::NewCollection::Merge::Logic {

using DTO::TcgCommon::GqlCraftingState;

std::string MergeRules::PowerGainText(const std::vector<DTO::TcgApi::FCardCraftDataGradeOdds>& odds) {
    // Both stay empty until the first positive odd, which sets them together through value_or.
    // Gains of 15, 0 and 45 end as low 0 and high 45.
    std::optional<int> low, high;
    for (const auto& odd : odds) {
        // The negated test also skips a NaN odd, which "Odd <= 0" would let through.
        if (!(odd.Odd > 0.0f)) continue;
        const int gain = Utils::CardUtils::GetPowerGainedFromGrade(odd.Grade);
        low = std::min(low.value_or(gain), gain);
        high = std::max(high.value_or(gain), gain);
    }
    if (!low) return {};
    if (*low == *high) return "[+" + std::to_string(*low) + "]";
    return "[+" + std::to_string(*low) + " ~ " + std::to_string(*high) + "]";
}

std::vector<std::string> MergeRules::GetCurrenciesFromPriceData(const DTO::TcgApi::FCardCraftPriceData& price) {
    using DTO::TcgCommon::CraftingStone;
    using DTO::TcgCommon::ECurrency;
    std::vector<std::string> parts;
    // Both fields must be set before they are read. A currency outside the cases adds no part,
    // even with a positive amount.
    if (price.Currency && price.CurrencyAmount && *price.CurrencyAmount > 0) {
        const std::string amount = std::to_string(*price.CurrencyAmount);
        switch (*price.Currency) {
            case ECurrency::VMR_TOKEN: parts.push_back("<sprite name=token>" + amount); break;
            case ECurrency::FREE_GEMS: parts.push_back("<sprite name=vudoru>" + amount); break;
            case ECurrency::GOLD: parts.push_back("<sprite name=ark>" + amount); break;
            default: break;
        }
    }
    if (price.StoneType && price.StoneAmount && *price.StoneAmount > 0) {
        const std::string amount = std::to_string(*price.StoneAmount);
        switch (*price.StoneType) {
            case CraftingStone::ETERNAL: parts.push_back("<sprite name=eternal-stone>" + amount); break;
            case CraftingStone::STATIC: parts.push_back("<sprite name=static-stone>" + amount); break;
            default: break;
        }
    }
    return parts;
}

std::string MergeRules::CostText(const DTO::TcgApi::FCardCraftPriceData& price) {
    std::string text;
    // The line break goes in only before a second part: 100 GOLD and 5 STATIC give "<sprite
    // name=ark>100", a break, then "<sprite name=static-stone>5".
    for (const auto& part : GetCurrenciesFromPriceData(price)) text += (text.empty() ? "" : "\n") + part;
    // all_of is true for an empty text, so a price without parts counts as blank. The unsigned
    // char parameter keeps isspace defined for bytes above 127.
    const bool blank = std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
    return blank ? std::string(EMPTY_COST) : text;
}

MergeRules::Action MergeRules::ActionFor(const std::vector<FooderCardModel>& fooders) {
    Action action;
    // An empty list also counts as all owned and gives Merge without uuids.
    const bool allOwned = std::all_of(fooders.begin(), fooders.end(), [](const FooderCardModel& f) { return f.State == GqlCraftingState::OWNED; });
    if (allOwned) {
        action.What = Action::Kind::Merge;
        for (const auto& fooder : fooders) {
            if (!fooder.CardModel) continue;
            action.Uuids.push_back(fooder.CardModel->Uuid.value_or(""));
            if (fooder.CardModel->Grade == DTO::TcgCommon::CardGrade::S) action.AskFirst = true;
        }
        return action;
    }
    // Reached when at least one fodder is not OWNED. Only copies that need a power-up are
    // collected, and if there are none, What stays Nothing.
    for (const auto& fooder : fooders)
        if (fooder.State == GqlCraftingState::OWNED_BUT_NEED_POWER_UP && fooder.CardModel)
            action.Uuids.push_back(fooder.CardModel->Uuid.value_or(""));
    if (!action.Uuids.empty()) action.What = Action::Kind::PowerUpAndAwaken;
    return action;
}

MergeRules::PriceLook MergeRules::LookFor(const std::vector<FooderCardModel>& fooders, bool hasEnoughCurrencies) {
    const auto any = [&](GqlCraftingState state) {
        return std::any_of(fooders.begin(), fooders.end(), [state](const FooderCardModel& f) { return f.State == state; });
    };
    // The order of the tests is the rule: one NOT_OWNED fodder outranks those needing a power-up
    // and the currencies.
    if (any(GqlCraftingState::NOT_OWNED))
        return {"collection/crafting/merge/merge", "collection/crafting/merge/merge-unavailable", false, false, PRICE_SHORT};
    // Too few currencies turn the price to PRICE_SHORT and clear Interactable, while Enabled stays
    // true.
    const Platform::Color color = hasEnoughCurrencies ? PRICE_OK : PRICE_SHORT;
    if (any(GqlCraftingState::OWNED_BUT_NEED_POWER_UP))
        return {"collection/crafting/awakening/awaken", "collection/crafting/merge/merge-craft", true, hasEnoughCurrencies, color};
    return {"collection/crafting/merge/merge", "collection/crafting/merge/merge-available", true, hasEnoughCurrencies, color};
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Merge::Logic
