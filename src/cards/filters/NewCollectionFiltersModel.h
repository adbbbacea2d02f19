#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cards/filters/CollectionType.h"
#include "cards/filters/NatureType.h"
#include "cards/filters/PossessionType.h"
#include "cards/filters/QualityType.h"
#include "cards/filters/RangeType.h"
#include "cards/filters/RankType.h"
#include "cards/models/SetDataModel.h"
#include "contracts/api/records/CardBattleSortOrder.h"
#include "contracts/api/records/FUserExtraCardFilterPreset.h"
#include "contracts/common/CommonEnums.h"

namespace VMR::Core::Scenes::Main::NewCollection::Filters {

// One card search of the collection, also the body of a saved preset. An empty list restricts nothing;
// a model owns its lists, so a copy never changes its source. Models are replaced, not edited, once
// published.
class NewCollectionFiltersModel {
public:
    NewCollectionFiltersModel() = default;
    explicit NewCollectionFiltersModel(std::optional<std::string> name) : Name(std::move(name)) {}
    NewCollectionFiltersModel(const NewCollectionFiltersModel& source) = default;
    NewCollectionFiltersModel& operator=(const NewCollectionFiltersModel& source) = default;
    // A preset stored in the player's profile.
    explicit NewCollectionFiltersModel(const DTO::TcgApi::FUserExtraCardFilterPreset& source);

    // Whether other restricts and sorts the cards as this model does: the name, the simple-sort flag and
    // the physical sets take no part; lists compare by size and membership, sort keys by name and
    // direction whatever their order.
    bool IsEquals(const NewCollectionFiltersModel* other) const;

    std::optional<std::string> Name;
    std::optional<std::string> CardName = std::string();
    std::vector<DTO::TcgCommon::CardElement> Colors;
    std::vector<DTO::TcgCommon::ECardRune> Runes;
    std::vector<RangeType> PowerRanges;
    std::vector<DTO::TcgCommon::CardRarity> Rarities;
    std::vector<DTO::TcgCommon::CardGrade> Grades;
    std::vector<CollectionType> Collections;
    std::vector<PossessionType> Possessions;
    std::vector<DTO::TcgCommon::CardAdvancement> Advancements;
    std::vector<NatureType> Natures;
    std::vector<QualityType> Qualities;
    std::vector<RankType> Ranks;
    Services::Cards::SetDataModel SetData;
    std::vector<DTO::TcgApi::CardBattleSortOrder> SortOptions;
    std::optional<bool> IsLocked;
    // More than one stored sort key; nothing in the collection reads it.
    bool IsSimpleSort = false;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Filters
