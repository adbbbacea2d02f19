#pragma once

#include <string>

namespace VMR::Core::Services::Localization {
class LocalizationService;
}

namespace VMR::Core::Scenes::Main::NewShop::Common::Logic {

class NewShopUtils {
public:
    // The short form of an amount ("1.2K") in the current language's culture and suffixes.
    static std::string LocalizedQuantity(float quantity, const Core::Services::Localization::LocalizationService& localization);
    // A former price in its plain form: "$9.99", "$10".
    static std::string DollarText(float amount);
};

}  // namespace VMR::Core::Scenes::Main::NewShop::Common::Logic
