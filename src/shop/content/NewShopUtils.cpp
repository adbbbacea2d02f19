/*
 * Formats amounts for the shop's texts.
 */
#include "shop/content/NewShopUtils.h"

#include "contracts/helpers/StringUtils.h"
#include "shell/localization/LocalizationService.h"

namespace VMR::Core::Scenes::Main::NewShop::Common::Logic {

std::string NewShopUtils::LocalizedQuantity(float quantity, const Core::Services::Localization::LocalizationService& localization) {
    return Utils::StringUtils::FormatShortenQuantity(quantity, localization.CurrentCulture(), localization.GetQuantitySuffix());
}

std::string NewShopUtils::DollarText(float amount) {
    // std::to_string writes six decimals, so the padding has to go: 9.99 becomes "9.990000", then
    // "9.99".
    std::string text = std::to_string(static_cast<double>(amount));
    text.erase(text.find_last_not_of('0') + 1);
    // A whole amount still ends in its point: "10.000000" is cut to "10." and then to "10". The
    // point also stops the trimming, so the zero of 10 survives.
    if (!text.empty() && text.back() == '.') text.pop_back();
    return "$" + text;
}

}  // namespace VMR::Core::Scenes::Main::NewShop::Common::Logic
