/*
 * Opens the shop by scene replacement, storing any requested section beforehand.
 */
#include "shop/NewShopService.h"

#include "shell/navigation/NavigationService.h"
#include "shell/navigation/SceneUtils.h"

namespace VMR::Core::Services::Shop {

void NewShopService::OpenShop() {
    // Null when a double used the default constructor; the call then does nothing.
    if (_nav) _nav->Replace(std::string(Navigation::SceneUtils::NEW_SHOP_SCENE), {}, false, true);
}

void NewShopService::OpenShop(DTO::TcgApi::EShopSection anchor) {
    _anchor = anchor;
    // Dispatches virtually, so a double's override also runs here.
    OpenShop();
}

}  // namespace VMR::Core::Services::Shop
