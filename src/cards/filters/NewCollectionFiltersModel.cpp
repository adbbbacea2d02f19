/*
 * Rebuilds a filter model from a stored preset and compares two models. The constructor maps
 * stored values back to the model's own enums: battle power through BandOf, season and set through
 * CollectionOf, blockchain states through NatureOf. A value that matches nothing is dropped
 * without an error. IsEquals compares lists by content, so the same choices made in another order
 * still count as equal.
 */
#include "cards/filters/NewCollectionFiltersModel.h"

#include <algorithm>

#include "cards/filters/NewCollectionFilterUtils.h"

namespace VMR::Core::Scenes::Main::NewCollection::Filters {

using DTO::TcgCommon::BlockchainState;

namespace {

// Absent and empty lists come out the same, so the model does not keep the difference.
template <class T>
std::vector<T> OrEmpty(const std::optional<std::vector<T>>& list) {
    return list ? *list : std::vector<T>{};
}

// Equal sizes plus a one-way search are enough to ignore order, provided the lists hold no
// repeated values. It is quadratic, which suits short lists of filter choices.
template <class T>
bool SameMembers(const std::vector<T>& mine, const std::vector<T>& theirs) {
    if (mine.size() != theirs.size()) return false;
    return std::all_of(mine.begin(), mine.end(),
                       [&](const T& value) { return std::find(theirs.begin(), theirs.end(), value) != theirs.end(); });
}

// Reverses NewCollectionFilterUtils::StatesOf: both states of a pair lead to the same nature, so
// MINTED alone reads back as the full NFT choice.
std::optional<NatureType> NatureOf(BlockchainState state) {
    switch (state) {
        case BlockchainState::MINTED:
        case BlockchainState::PENDING_MINT:
            return NatureType::NFT;
        case BlockchainState::MINTABLE:
        case BlockchainState::NOT_MINTABLE:
            return NatureType::STATIC;
        case BlockchainState::FROZEN:
            return NatureType::FROZEN;
        case BlockchainState::PHYSICAL:
            return NatureType::PHYSICAL;
        default:
            return std::nullopt;
    }
}

// A stored range must lie wholly inside a band: 460 to 500 reads as SMALL, but 450 to 620 spans
// two bands and gives nullopt. FIELD is not tried, because field ranges are stored in a list of
// their own.
std::optional<RangeType> BandOf(const DTO::TcgApi::FCardPowerRange& range) {
    for (const RangeType band : {RangeType::SMALL, RangeType::MEDIUM, RangeType::HIGH}) {
        const auto bounds = NewCollectionFilterUtils::PowerBounds(band);
        if (range.MinPower >= bounds.MinPower && range.MaxPower <= bounds.MaxPower) return band;
    }
    return std::nullopt;
}

}  // namespace

NewCollectionFiltersModel::NewCollectionFiltersModel(const DTO::TcgApi::FUserExtraCardFilterPreset& source)
    : Name(source.Name), CardName(source.CardName) {
    Colors = OrEmpty(source.Elements);
    Runes = OrEmpty(source.Runes);
    Rarities = OrEmpty(source.Rarities);
    Grades = OrEmpty(source.Grade);
    Advancements = OrEmpty(source.Advancement);

    // Any stored field range counts as FIELD; its numbers are not looked at, as there is just one
    // field band.
    if (source.FieldPowerRange && !source.FieldPowerRange->empty()) PowerRanges.push_back(RangeType::FIELD);
    if (source.BattlePowerRange)
        for (const auto& range : *source.BattlePowerRange)
            if (const auto band = BandOf(range)) PowerRanges.push_back(*band);

    if (source.SeasonAndSets) {
        // Entries unknown to the table are skipped here, but the first entry is also kept in
        // SetData below. A preset whose only entry is unknown can therefore still be sent, since
        // the query builders use SetData when Collections is empty.
        for (const auto& entry : *source.SeasonAndSets)
            if (const auto collection = NewCollectionFilterUtils::CollectionOf(entry.Season, entry.Set)) Collections.push_back(*collection);
        if (!source.SeasonAndSets->empty()) {
            const auto& first = source.SeasonAndSets->front();
            SetData = Services::Cards::SetDataModel(first.Season, first.Set, source.PhysicalSets);
        }
    }
    // An absent value adds no possession, which the query builder treats as no restriction.
    if (source.Owned) Possessions.push_back(*source.Owned ? PossessionType::OWNED : PossessionType::UNOWNED);
    // Only the first stored state is read back.
    if (source.BlockchainStates && !source.BlockchainStates->empty())
        if (const auto nature = NatureOf(source.BlockchainStates->front())) Natures.push_back(*nature);
    if (source.Foil) Qualities.push_back(*source.Foil ? QualityType::FOIL : QualityType::NORMAL);
    if (source.SortOptions) {
        SortOptions.reserve(source.SortOptions->size());
        for (const auto& sort : *source.SortOptions) SortOptions.push_back(DTO::TcgApi::CardBattleSortOrder{sort.Direction, sort.Name});
    }
    IsLocked = source.IsLocked;
    // The flag needs at least two stored sort options; one or none leaves it false.
    IsSimpleSort = source.SortOptions && source.SortOptions->size() > 1;
}

// Compares what is filtered and how it is sorted. Name and IsSimpleSort are not compared, so two
// presets with different names but the same choices are equal.
bool NewCollectionFiltersModel::IsEquals(const NewCollectionFiltersModel* other) const {
    if (!other) return false;
    if (other == this) return true;
    if (!SameMembers(Colors, other->Colors) || !SameMembers(Runes, other->Runes) || !SameMembers(PowerRanges, other->PowerRanges) ||
        !SameMembers(Rarities, other->Rarities) || !SameMembers(Grades, other->Grades) || !SameMembers(Collections, other->Collections) ||
        !SameMembers(Possessions, other->Possessions) || !SameMembers(Advancements, other->Advancements) ||
        !SameMembers(Natures, other->Natures) || !SameMembers(Qualities, other->Qualities) || !SameMembers(Ranks, other->Ranks))
        return false;
    if (SortOptions.size() != other->SortOptions.size()) return false;
    // Each sort option is looked up by name in the other list, and then its direction must agree;
    // its position does not count.
    for (const auto& sort : SortOptions) {
        const auto found = std::find_if(other->SortOptions.begin(), other->SortOptions.end(),
                                        [&](const auto& theirs) { return theirs.Name == sort.Name; });
        if (found == other->SortOptions.end() || found->Direction != sort.Direction) return false;
    }
    return SetData.Season == other->SetData.Season && SetData.Set == other->SetData.Set && CardName == other->CardName &&
           IsLocked == other->IsLocked;
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Filters
