#pragma once

#include <memory>
#include <string>
#include <vector>

#include "contracts/api/records/FCardBattleStackCraftData.h"
#include "contracts/common/CommonEnums.h"

namespace VMR::Core::Services::Cards {
class CardModel;
}

namespace VMR::Core::Scenes::Main::NewCollection {

// One card design of a set in the product list, with the tags its tile shows. A copy clones the card and
// owns its own lists, so product details can change what it holds without touching the list's entry.
struct ProductCardModel {
    ProductCardModel() = default;
    ProductCardModel(const ProductCardModel& other);
    ProductCardModel& operator=(const ProductCardModel& other);
    ProductCardModel(ProductCardModel&&) noexcept = default;
    ProductCardModel& operator=(ProductCardModel&&) noexcept = default;
    ~ProductCardModel();

    std::shared_ptr<Services::Cards::CardModel> CardModel;
    bool CanClaimGold = false;
    bool CanAwaken = false;
    bool CanMerge = false;
    bool InShop = false;
    std::vector<DTO::TcgApi::FCardBattleStackCraftData> MergeData;
    std::vector<std::string> ReagentIans;
    std::vector<DTO::TcgCommon::CardObtention> WhereToObtain;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection
