#include "shop/content/NewShopUtils.h"

#include "shell/localization/LocalizationService.h"
#include "utils/StringUtils.h"

namespace VMR::Core::Scenes::Main::NewShop::Common::Logic {

std::string NewShopUtils::LocalizedQuantity(float quantity, const Core::Services::Localization::LocalizationService& localization) {
    return Utils::StringUtils::FormatShortenQuantity(quantity, localization.CurrentCulture(), localization.GetQuantitySuffix());
}

}  // namespace VMR::Core::Scenes::Main::NewShop::Common::Logic
