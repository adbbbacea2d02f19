#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "contracts/common/CommonEnums.h"

namespace VMR::Core::Services::Cards {
class CardModel;
}

namespace VMR::Core::Scenes::Main::NewShop::Popups::Serie {

// A card still obtainable from a series, with how many copies of it remain.
struct NewShopPityCardModel {
    std::shared_ptr<Core::Services::Cards::CardModel> Card;
    int ObtainableCount = 0;
};

// The cards of each kind in one pack of a series.
struct NewShopSeriePacksModel {
    int Common = 0;
    int Uncommon = 0;
    int Rare = 0;
    int UltraRare = 0;
    int Mythic = 0;
    int Field = 0;
};

struct NewShopSerieDetailsModel {
    DTO::TcgCommon::ECardSerie Serie{};
    // Absent, not empty, when no card of the kind is left.
    std::optional<std::vector<NewShopPityCardModel>> PityFoilCards;
    std::optional<std::vector<NewShopPityCardModel>> PityNormalCards;
    std::vector<NewShopSeriePacksModel> Packs;
    int RemainingBoostersCount = 0;
};

using NewShopSerieDetailsPtr = std::shared_ptr<const NewShopSerieDetailsModel>;

}  // namespace VMR::Core::Scenes::Main::NewShop::Popups::Serie
