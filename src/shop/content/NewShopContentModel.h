#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shop/content/NewShopItemModel.h"

namespace VMR::Core::Scenes::Main::NewShop::Common::Models {

struct NewShopSectionModel {
    DTO::TcgApi::EShopSection Type{};
    std::string Title;
    std::string Subtitle;
    std::shared_ptr<Platform::Sprite> Icon;
    std::optional<DTO::TcgCommon::ECardSerie> Serie;
    // In server order; a row whose items were all filtered out stays as an empty row.
    std::vector<std::vector<NewShopItemModel>> Rows;
};

struct NewShopContentModel {
    std::vector<NewShopSectionModel> Sections;
    bool CanClaimArks = false;
    int ArkClaimCount = 0;
    bool CanClaimStones = false;
    int StoneClaimCount = 0;
    int VipLevel = 0;
};

using NewShopContentPtr = std::shared_ptr<const NewShopContentModel>;

}  // namespace VMR::Core::Scenes::Main::NewShop::Common::Models
