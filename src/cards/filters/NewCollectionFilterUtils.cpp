/*
 * Turns the filter choices of a card collection into the records sent with card queries, and holds
 * the number tables behind those choices. Both builders expand collections through SetsOf and
 * natures through StatesOf, and use SetData only when no collection is picked. PowerBounds and
 * CollectionOf also serve the way back, when a stored preset is read into a
 * NewCollectionFiltersModel. A change to a band or a table row thus alters how existing presets
 * are read as well as what is sent.
 */
#include "cards/filters/NewCollectionFilterUtils.h"

#include <algorithm>
#include <array>
#include <utility>

namespace VMR::Core::Scenes::Main::NewCollection::Filters {

namespace Api = DTO::TcgApi;
using DTO::TcgCommon::BlockchainState;

namespace {

// Season and set number of each collection, searched in both directions, so each pair must stay
// unique. The array size has to grow with the rows: a size larger than the row count would add
// zeroed rows, which read as SOLVANE at season 0, set 0.
constexpr std::array<std::pair<CollectionType, std::pair<int, int>>, 5> COLLECTIONS = {{
    {CollectionType::SOLVANE, {1, 1}},
    {CollectionType::KORVELL, {2, 1}},
    {CollectionType::GREY_SENTRY, {2, 2}},
    {CollectionType::VARROW, {3, 1}},
    {CollectionType::IRON_DUSK, {4, 1}},
}};

template <class T>
bool Has(const std::vector<T>& list, T value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

std::vector<Api::CardSeasonAndSet> SetsOf(const std::vector<CollectionType>& collections) {
    std::vector<Api::CardSeasonAndSet> sets;
    sets.reserve(collections.size());
    for (const CollectionType collection : collections) sets.push_back(NewCollectionFilterUtils::SeasonAndSetOf(collection));
    return sets;
}

// States follow the order of the natures and are not deduplicated. NFT then FROZEN gives MINTED,
// PENDING_MINT, FROZEN, or just MINTED, FROZEN when pending is ignored.
std::vector<BlockchainState> StatesOf(const std::vector<NatureType>& natures, bool ignorePending) {
    std::vector<BlockchainState> states;
    for (const NatureType nature : natures) {
        const auto added = NewCollectionFilterUtils::StatesOf(nature, ignorePending);
        states.insert(states.end(), added.begin(), added.end());
    }
    return states;
}

}  // namespace

// Both ends of a band belong to it. BandOf in the model tests stored ranges against these same
// numbers, so a narrower band can make older presets lose their power filter.
Api::CardPowerRange NewCollectionFilterUtils::PowerBounds(RangeType band) {
    switch (band) {
        case RangeType::FIELD:
            return Api::CardPowerRange{.MaxPower = 200, .MinPower = 50};
        case RangeType::SMALL:
            return Api::CardPowerRange{.MaxPower = 520, .MinPower = 450};
        case RangeType::MEDIUM:
            return Api::CardPowerRange{.MaxPower = 620, .MinPower = 525};
        case RangeType::HIGH:
        default:
            return Api::CardPowerRange{.MaxPower = 1000, .MinPower = 625};
    }
}

Api::CardSeasonAndSet NewCollectionFilterUtils::SeasonAndSetOf(CollectionType collection) {
    for (const auto& [member, numbers] : COLLECTIONS)
        if (member == collection) return Api::CardSeasonAndSet{numbers.first, numbers.second};
    // A collection without a table row gives a default record instead of an error.
    return Api::CardSeasonAndSet{};
}

// The reverse lookup needs both numbers to match: season 2, set 2 is GREY_SENTRY, while season 2,
// set 3 gives nullopt.
std::optional<CollectionType> NewCollectionFilterUtils::CollectionOf(int season, int set) {
    for (const auto& [member, numbers] : COLLECTIONS)
        if (numbers.first == season && numbers.second == set) return member;
    return std::nullopt;
}

std::vector<BlockchainState> NewCollectionFilterUtils::StatesOf(NatureType nature, bool ignorePending) {
    switch (nature) {
        case NatureType::NFT:
            if (ignorePending) return {BlockchainState::MINTED};
            return {BlockchainState::MINTED, BlockchainState::PENDING_MINT};
        case NatureType::STATIC:
            return {BlockchainState::NOT_MINTABLE, BlockchainState::MINTABLE};
        case NatureType::FROZEN:
            return {BlockchainState::FROZEN};
        case NatureType::PHYSICAL:
            return {BlockchainState::PHYSICAL};
    }
    return {};
}

Api::CardFilters NewCollectionFilterUtils::CreateCardFilterFromModel(const NewCollectionFiltersModel* filter, bool ignorePending) {
    Api::CardFilters filters;
    if (!filter) return filters;
    filters.IsLocked = filter->IsLocked;
    filters.IsUserLocked = filter->IsLocked;
    if (filter->CardName && !filter->CardName->empty()) filters.Name = filter->CardName;
    filters.Elements = filter->Colors;
    filters.Runes = filter->Runes;
    // Field and battle power go to separate lists. FIELD, SMALL and HIGH together give one field
    // range of 50 to 200 and two battle ranges, 450 to 520 and 625 to 1000. The battle list is
    // created on the first battle band, so it stays absent when there is none.
    for (const RangeType band : filter->PowerRanges) {
        if (band == RangeType::FIELD) {
            filters.FieldPowerRange = std::vector<Api::CardPowerRange>{PowerBounds(band)};
        } else {
            if (!filters.BattlePowerRange) filters.BattlePowerRange.emplace();
            filters.BattlePowerRange->push_back(PowerBounds(band));
        }
    }
    filters.Rarities = filter->Rarities;
    filters.Grade = filter->Grades;
    if (!filter->Collections.empty()) {
        filters.SeasonAndSets = SetsOf(filter->Collections);
    } else {
        // A season without a set number is sent with set 0. Physical sets are copied only in this
        // branch, so picking a collection leaves them out.
        if (filter->SetData.Season)
            filters.SeasonAndSets = std::vector<Api::CardSeasonAndSet>{{*filter->SetData.Season, filter->SetData.Set.value_or(0)}};
        filters.PhysicalSets = filter->SetData.PhysicalSets;
    }
    const bool normal = Has(filter->Qualities, QualityType::NORMAL), foil = Has(filter->Qualities, QualityType::FOIL);
    // Picking both qualities or neither means no restriction, so Foil stays absent; NORMAL alone
    // sends false and FOIL alone sends true.
    if (normal != foil) filters.Foil = foil;
    const bool owned = Has(filter->Possessions, PossessionType::OWNED), unowned = Has(filter->Possessions, PossessionType::UNOWNED);
    // The size test makes this stricter than the foil rule: the list must hold exactly one entry,
    // so even OWNED listed twice sends no ownership filter.
    if (owned != unowned && filter->Possessions.size() == 1) filters.Owned = owned;
    filters.Advancement = filter->Advancements;
    // The Filters:: prefix is needed: inside a member function the plain name finds the class's
    // own StatesOf, which takes a single nature and hides the list version.
    filters.BlockchainStates = Filters::StatesOf(filter->Natures, ignorePending);
    // The record takes one rank, so just the first of the list is sent.
    if (!filter->Ranks.empty()) filters.Rank = static_cast<int32_t>(filter->Ranks.front());
    return filters;
}

Api::CardFindManyFiltersInput NewCollectionFilterUtils::CreateCardFindManyFilterFromModel(const NewCollectionFiltersModel* filter) {
    Api::CardFindManyFiltersInput filters;
    if (!filter) return filters;
    filters.Advancements = filter->Advancements;
    const bool normal = Has(filter->Qualities, QualityType::NORMAL), foil = Has(filter->Qualities, QualityType::FOIL);
    if (!filter->Qualities.empty() && !(normal && foil)) filters.Foil = foil;
    filters.BlockchainStates = Filters::StatesOf(filter->Natures, false);
    if (!filter->Collections.empty()) {
        filters.SeasonAndSets = SetsOf(filter->Collections);
    } else {
        // The list is created even without a season, so this query carries an empty list where
        // CreateCardFilterFromModel leaves the field absent.
        filters.SeasonAndSets.emplace();
        if (filter->SetData.Season) filters.SeasonAndSets->push_back({*filter->SetData.Season, filter->SetData.Set.value_or(0)});
        filters.PhysicalSets = filter->SetData.PhysicalSets;
    }
    return filters;
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Filters
