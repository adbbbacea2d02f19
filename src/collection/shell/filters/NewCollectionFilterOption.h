#pragma once

#include <optional>
#include <vector>

#include "cards/filters/CollectionType.h"
#include "cards/filters/NatureType.h"
#include "cards/filters/PossessionType.h"
#include "cards/filters/QualityType.h"
#include "cards/filters/RangeType.h"
#include "contracts/common/CommonEnums.h"

namespace VMR::Core::Scenes::Main::NewCollection::Filters {

// A restriction of the filter hub: a Disable flag hides a whole panel section, a NotAllowed list hides
// those toggles (and the hub takes the values out of every model it builds).
struct NewCollectionFilterOption {
    bool DisableColors = false;
    std::optional<std::vector<DTO::TcgCommon::CardElement>> ElementsNotAllowed;
    bool DisableRunes = false;
    std::optional<std::vector<DTO::TcgCommon::ECardRune>> RunesNotAllowed;
    bool DisablePowerRange = false;
    std::optional<std::vector<RangeType>> RangeTypesNotAllowed;
    bool DisableRarities = false;
    std::optional<std::vector<DTO::TcgCommon::CardRarity>> RaritiesNotAllowed;
    // Nothing reads these two.
    bool DisableRanks = false;
    std::optional<std::vector<int>> RanksNotAllowed;
    bool DisableGrades = false;
    std::optional<std::vector<DTO::TcgCommon::CardGrade>> GradesNotAllowed;
    bool DisableCollections = false;
    std::optional<std::vector<CollectionType>> CollectionsNotAllowed;
    bool DisableAffilations = false;
    std::optional<std::vector<PossessionType>> PossessionsNotAllowed;
    bool DisableAdvancements = false;
    std::optional<std::vector<DTO::TcgCommon::CardAdvancement>> AdvancementsNotAllowed;
    bool DisableNatures = false;
    std::optional<std::vector<NatureType>> NaturesNotAllowed;
    bool DisableQualities = false;
    std::optional<std::vector<QualityType>> QualitiesNotAllowed;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Filters
