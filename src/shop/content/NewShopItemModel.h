#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cards/rewards/NewRewardModel.h"
#include "contracts/api/ApiEnums.h"
#include "platform/store/StoreTypes.h"
#include "utils/DateTime.h"

namespace VMR::Platform {
class Sprite;
}

namespace VMR::Core::Scenes::Main::NewShop::Common::Models {

enum class LimitType { Daily = 0, Monthly = 1, Absolute = 2 };

// A purchase cap: Current is what is still open in the period, so 0 or less is sold out.
struct NewShopLimitModel {
    int Current = 0;
    int Max = 0;
    LimitType Type = LimitType::Daily;
};

struct NewShopPriceModel {
    std::optional<float> UsdPrice;
    std::optional<float> BaseUsdPrice;
    // Always absent on phones: the stores show no discount.
    std::optional<float> Reduction;
    std::optional<int> ArkPrice;
    std::string LocalizedPrice;

    bool IsDiscounted() const { return Reduction.has_value() && *Reduction > 0; }
    float GetBasePrice() const {
        if (BaseUsdPrice) return *BaseUsdPrice;
        if (ArkPrice) return static_cast<float>(*ArkPrice);
        return 0;
    }
};

struct NewShopItemModel {
    std::string Sku;
    std::string Name;
    std::string Subtitle;
    float FlexibleWidth = 1;
    std::vector<Core::Services::Cards::NewRewardModelPtr> Rewards;
    std::optional<Utils::DateTime> BuyableEndAt;
    std::shared_ptr<Platform::Sprite> BoxSprite;
    std::optional<std::string> FooterButtonText;
    std::shared_ptr<Platform::Sprite> FooterButtonSprite;
    std::shared_ptr<Platform::Sprite> Thumbnail;
    bool ShowCharacter = false;
    std::optional<NewShopLimitModel> Limit;
    NewShopPriceModel Price;
    // The store's own product, as the store declared it; absent off the phones or before the store is up.
    std::optional<Platform::StoreProduct> Product;
};

}  // namespace VMR::Core::Scenes::Main::NewShop::Common::Models
