#pragma once

#include <string_view>

#include "platform/di/Di.h"
#include "platform/rx/Disposable.h"
#include "platform/task/Lifetime.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Systems::Network {
class NetworkSystem;
}
namespace VMR::Core::Services::Localization {
class LocalizationService;
}
namespace VMR::Core::Services::Prompt {
class IPopupPresenter;
class IWebPageOpener;
}

namespace VMR::Core::Services::KYC {

// Answers every identity-verification refusal of the API server with a popup whose button opens the
// web portal, where the verification takes place.
// A LifetimeOwner: the prompt it shows may outlive it.
class KYCService : public Platform::IInitializable, public Platform::IDisposable, public Platform::LifetimeOwner {
public:
    static constexpr std::string_view LOG = "KYCService";

    using Inject = Platform::Deps<Systems::Network::NetworkSystem, Localization::LocalizationService, Prompt::IPopupPresenter,
                                  Prompt::IWebPageOpener>;
    KYCService(Systems::Network::NetworkSystem& net, Localization::LocalizationService& localization,
               Prompt::IPopupPresenter& popup, Prompt::IWebPageOpener& webView)
        : _net(net), _localization(localization), _popup(popup), _webView(webView) {}

    void Initialize() override;
    void Dispose() override;

private:
    void ShowPrompt();
    void OpenPortal();

    Systems::Network::NetworkSystem& _net;
    Localization::LocalizationService& _localization;
    Prompt::IPopupPresenter& _popup;
    Prompt::IWebPageOpener& _webView;
    Platform::Disposable _sub;
    Utils::Logging::Log _log{LOG};
};

}  // namespace VMR::Core::Services::KYC
