#pragma once

#include <string>

#include "platform/di/Di.h"
#include "platform/rx/Disposable.h"

namespace VMR::Core::Services::Redeem {
class RedeemCodeService;
}
namespace VMR::Core::Services::Navigation::Back {
class BackService;
}

namespace VMR::Core::Scenes::Main::NewShop::Popups::Redeem {

class NewShopRedeemPopupController;

// Opens the gift-code popup empty and hands a code to the gift-code service exactly as typed; that
// service trims it, ignores a blank one and shows the outcome.
class NewShopRedeemPopupManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    using Inject = Platform::Deps<NewShopRedeemPopupController, Core::Services::Redeem::RedeemCodeService, Core::Services::Navigation::Back::BackService>;
    NewShopRedeemPopupManager(NewShopRedeemPopupController& view, Core::Services::Redeem::RedeemCodeService& redeem,
                              Core::Services::Navigation::Back::BackService& back)
        : _view(view), _redeem(redeem), _back(back) {}
    ~NewShopRedeemPopupManager() override;

    void Initialize() override;
    void Dispose() override;

private:
    void OnOpen();
    void OnRedeemClicked(const std::string& code);
    void Quit();

    NewShopRedeemPopupController& _view;
    Core::Services::Redeem::RedeemCodeService& _redeem;
    Core::Services::Navigation::Back::BackService& _back;
    Platform::CompositeDisposable _disposables;
    Platform::Disposable _backDisposable;
};

}  // namespace VMR::Core::Scenes::Main::NewShop::Popups::Redeem
