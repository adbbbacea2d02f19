#pragma once

#include <optional>
#include <vector>

#include "cards/filters/NewCollectionFiltersModel.h"
#include "contracts/api/records/CardFilters.h"
#include "contracts/api/records/CardFindManyFiltersInput.h"
#include "contracts/api/records/CardPowerRange.h"
#include "contracts/api/records/CardSeasonAndSet.h"
#include "contracts/common/CommonEnums.h"

namespace VMR::Core::Scenes::Main::NewCollection::Filters {

// A filter model as the filter record of a server card query, and the meaning of each filter value on
// the wire. Fields a builder does not set stay absent; no model gives a record with every field absent.
class NewCollectionFilterUtils {
public:
    // With ignorePending the NFT nature asks for minted cards only.
    static DTO::TcgApi::CardFilters CreateCardFilterFromModel(const NewCollectionFiltersModel* filter, bool ignorePending);
    // Advancements, foil, blockchain states, card sets and physical sets only; NFT always with pending.
    static DTO::TcgApi::CardFindManyFiltersInput CreateCardFindManyFilterFromModel(const NewCollectionFiltersModel* filter);

    static DTO::TcgApi::CardPowerRange PowerBounds(RangeType band);
    static DTO::TcgApi::CardSeasonAndSet SeasonAndSetOf(CollectionType collection);
    static std::optional<CollectionType> CollectionOf(int season, int set);
    // A nature's states, in the order they are sent.
    static std::vector<DTO::TcgCommon::BlockchainState> StatesOf(NatureType nature, bool ignorePending);
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Filters
