#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/di/Di.h"
#include "platform/task/Tasks.h"
#include "shop/NewShopPurchaseResultModel.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::WebView {
class WebViewService;
}

namespace VMR::Core::Scenes::Main::NewShop::Services::Network {

class NewShopPurchaseNetService;

// Pays a shop item on a web checkout: the server makes the order and its page, the page opens in the
// system browser, and the order is asked about once a second until it passed, failed or the caller gave up.
class NewShopDesktopPurchaseService : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "NewShopDesktopPurchaseService";
    static constexpr double POLL_PAUSE_SECONDS = 1.0;
    using Result = Core::Models::NewShopPurchaseResultModel;

    using Inject = Platform::Deps<Core::Services::WebView::WebViewService, NewShopPurchaseNetService>;
    NewShopDesktopPurchaseService(Core::Services::WebView::WebViewService& webView, NewShopPurchaseNetService& net) : _webView(webView), _net(net) {}
    ~NewShopDesktopPurchaseService() override;

    void Initialize() override {}
    void Dispose() override;

    virtual Platform::Task<Result> BuyOnDesktopAsync(std::string sku, Platform::CancellationToken token);
    // A pause cancelled while it runs ends this task as cancelled instead of giving a result.
    Platform::Task<Result> WaitForDesktopPaymentAsync(std::string orderUuid, Platform::CancellationToken token);

    // Payment pages open only over https; plain http only on this machine outside live.
    static bool IsCheckoutAddress(std::string_view url);
    // The address with its query and fragment cut, for a log line: an order page may carry a key there.
    static std::string WithoutQuery(std::string_view url);

private:
    Core::Services::WebView::WebViewService& _webView;
    NewShopPurchaseNetService& _net;
    Utils::Logging::Log _log{LOG};
    std::unique_ptr<Platform::CancellationTokenSource> _buyToken;
};

}  // namespace VMR::Core::Scenes::Main::NewShop::Services::Network
