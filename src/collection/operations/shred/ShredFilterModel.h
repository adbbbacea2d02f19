#pragma once

#include <memory>
#include <string>
#include <vector>

#include "contracts/common/CommonEnums.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::Shred::Logic {

// The filter of a shred of every duplicate. A copy shares its source's lists: the advancement toggles
// edit the list the previous model holds too.
class ShredFilterModel {
public:
    template <class T>
    using List = std::shared_ptr<std::vector<T>>;

    ShredFilterModel() = default;
    ShredFilterModel(const ShredFilterModel& other) = default;
    ShredFilterModel& operator=(const ShredFilterModel& other) = default;

    List<int> Ranks = std::make_shared<std::vector<int>>(std::vector<int>{1});
    List<DTO::TcgCommon::CardRarity> Rarities = std::make_shared<std::vector<DTO::TcgCommon::CardRarity>>(
        std::vector<DTO::TcgCommon::CardRarity>{DTO::TcgCommon::CardRarity::COMMON, DTO::TcgCommon::CardRarity::UNCOMMON});
    bool IncludeNormal = true;
    bool IncludeFoil = false;
    int CopiesToKeep = 0;
    List<DTO::TcgCommon::CardAdvancement> Advancements = std::make_shared<std::vector<DTO::TcgCommon::CardAdvancement>>();
    int Season = -1;
    int Set = -1;
    std::string IAN;
};

using ShredFilterModelPtr = std::shared_ptr<ShredFilterModel>;

// What the card stack's shred filter toggles hold; no request reads it.
struct NewCollectionCardStackShredFilterModel {
    bool IncludeStatic = true;
    bool IncludeFlex = false;
    bool IncludeEternal = false;
    bool IncludeStandard = false;
    bool IncludeAlternative = false;
    bool IncludeCombo = false;
    bool IncludeFoil = false;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::Shred::Logic
