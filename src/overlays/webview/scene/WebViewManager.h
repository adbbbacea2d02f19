#pragma once

#include <string_view>

#include "platform/di/Di.h"
#include "platform/rx/Disposable.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::WebView {

class WebViewController;
class WebViewService;

// The in-app browser scene's logic: the bar's buttons, the page address kept in the service, and the
// cookie reset asked for at opening.
class WebViewManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "WebViewManager";

    using Inject = Platform::Deps<WebViewService, WebViewController>;
    WebViewManager(WebViewService& service, WebViewController& ui) : _service(service), _ui(ui) {}

    void Initialize() override;
    void Dispose() override;

private:
    WebViewService& _service;
    WebViewController& _ui;
    Platform::CompositeDisposable _disposables;
    Utils::Logging::Log _log{LOG};
};

}  // namespace VMR::Core::Services::WebView
