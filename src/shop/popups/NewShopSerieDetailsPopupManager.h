/*
 * Declares the manager behind the series details popup and its rules popup. It borrows its
 * collaborators by reference and owns just its subscriptions and the token that bounds a running
 * reset. The popups react to it from Initialize until Dispose.
 */
#pragma once

#include <memory>
#include <string>

#include "contracts/common/CommonEnums.h"
#include "platform/di/Di.h"
#include "platform/rx/Disposable.h"
#include "platform/task/Tasks.h"
#include "shop/popups/NewShopSerieDetailsModel.h"

namespace VMR::Core::Services::Localization {
// The services and views below are used here only by reference or as type names, so forward
// declarations are enough.
class LocalizationService;
}
namespace VMR::Core::Scenes::Transition::Loading {
class LoadingService;
}
namespace VMR::Core::Scenes::Context::Popup {
class PopupService;
}
namespace VMR::Core::Scenes::Main::NewShop::Services {
class NewShopSerieDetailsService;
}
namespace VMR::Core::Scenes::Main::NewShop::Services::Network {
class NewShopContentNetService;
}

namespace VMR::Core::Scenes::Main::NewShop::Popups::Serie {

class NewShopSerieDetailsController;
class NewShopSerieInfoController;

// Shows the series details as the service publishes them, opens the series rules with its packs' contents,
// and resets the series shown after a confirmation, reloading its details. The shop's content is not
// reloaded by a reset.
class NewShopSerieDetailsPopupManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    using Inject = Platform::Deps<Core::Services::Localization::LocalizationService, Services::NewShopSerieDetailsService, NewShopSerieDetailsController,
                                  NewShopSerieInfoController, Services::Network::NewShopContentNetService, Transition::Loading::LoadingService,
                                  Context::Popup::PopupService>;
    // Takes the dependencies in the same order as Inject lists them; keep the two in step.
    NewShopSerieDetailsPopupManager(Core::Services::Localization::LocalizationService& localization, Services::NewShopSerieDetailsService& service,
                                    NewShopSerieDetailsController& view, NewShopSerieInfoController& info,
                                    Services::Network::NewShopContentNetService& net, Transition::Loading::LoadingService& loading,
                                    Context::Popup::PopupService& popup)
        : _localization(localization), _service(service), _view(view), _info(info), _net(net), _loading(loading), _popup(popup) {}
    // Cancels the token as well, which covers an object destroyed without a Dispose call.
    ~NewShopSerieDetailsPopupManager() override;

    void Initialize() override;
    void Dispose() override;

    // The packs' lines of the rules' second paragraph.
    std::string PacksText(const NewShopSerieDetailsModel& model) const;

private:
    // Only asks the question; the reset itself starts from the confirm callback.
    void OnRefill();
    void OnInfo();
    // Started without being awaited, so the caller learns nothing of its outcome; the visible
    // result is the reload it requests.
    Platform::Task<> RefillAsync(DTO::TcgCommon::ECardSerie serie, Platform::CancellationToken token);

    // These are references, so the collaborators have to outlive this object.
    Core::Services::Localization::LocalizationService& _localization;
    Services::NewShopSerieDetailsService& _service;
    NewShopSerieDetailsController& _view;
    NewShopSerieInfoController& _info;
    Services::Network::NewShopContentNetService& _net;
    Transition::Loading::LoadingService& _loading;
    Context::Popup::PopupService& _popup;
    // Null before Initialize and after Dispose, and no reset starts while it is null.
    std::unique_ptr<Platform::CancellationTokenSource> _lifeToken;
    // Holds the subscriptions whose lambdas capture this, so they must end no later than the
    // object does.
    Platform::CompositeDisposable _disposables;
};

}  // namespace VMR::Core::Scenes::Main::NewShop::Popups::Serie
