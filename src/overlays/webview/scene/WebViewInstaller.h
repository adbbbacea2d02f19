#pragma once

#include "platform/engine/Handle.h"
#include "shell/injection/BaseLocalInstaller.h"

namespace VMR::Core::Services::WebView {

class WebViewController;

// The in-app browser scene: its view as it stands and its manager, created at once.
class WebViewInstaller : public Injection::BaseLocalInstaller {
public:
    explicit WebViewInstaller(WebViewController& ui) : _ui(&ui) {}
    void InstallLocalBindings(Platform::DiContainer& container) override;

private:
    Platform::Handle<WebViewController> _ui;
};

}  // namespace VMR::Core::Services::WebView
