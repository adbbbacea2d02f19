#pragma once

#include "platform/engine/Handle.h"
#include "shell/injection/BaseLocalInstaller.h"

namespace VMR::Core::Scenes::Main::NewShop {

namespace Popups::Buy {
class NewShopBuyPopupController;
class NewShopPendingPaymentPopupController;
}  // namespace Popups::Buy
namespace Content::Showcase::View {
class NewShopShowcaseController;
}
namespace Content::Vip::View {
class NewShopVipController;
}
namespace Popups::Serie {
class NewShopSerieDetailsController;
class NewShopSerieInfoController;
}  // namespace Popups::Serie
namespace Popups::Redeem {
class NewShopRedeemPopupController;
}
namespace Popups::Convert {
class NewShopConvertPopupController;
}
namespace Content::Sections::View {
class NewShopSectionsController;
}

// The shop scene: its library and views as placed, then its network services and mapper, its shared
// services, then its managers, in that order, which is also the order they are initialised in: the
// content's first load starts before any manager follows the content.
class NewShopInstaller : public Injection::BaseLocalInstaller {
public:
    static constexpr std::string_view LOG = "NewShopInstaller";
    struct Views {
        Platform::Handle<Content::Sections::View::NewShopSectionsController> Sections;
        Platform::Handle<Content::Showcase::View::NewShopShowcaseController> Showcase;
        Platform::Handle<Content::Vip::View::NewShopVipController> Vip;
        Platform::Handle<Popups::Redeem::NewShopRedeemPopupController> RedeemPopup;
        Platform::Handle<Popups::Convert::NewShopConvertPopupController> ConvertPopup;
        Platform::Handle<Popups::Buy::NewShopBuyPopupController> BuyPopup;
        Platform::Handle<Popups::Buy::NewShopPendingPaymentPopupController> PendingPopup;
        Platform::Handle<Popups::Serie::NewShopSerieDetailsController> SerieDetails;
        Platform::Handle<Popups::Serie::NewShopSerieInfoController> SerieInfos;
    };
    explicit NewShopInstaller(Views views) : _views(std::move(views)) {}
    void InstallLocalBindings(Platform::DiContainer& container) override;

private:
    Views _views;
};

}  // namespace VMR::Core::Scenes::Main::NewShop
