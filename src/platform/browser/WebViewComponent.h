#pragma once

#include <memory>

#include "platform/browser/WebView.h"
#include "platform/engine/Engine.h"

namespace VMR::Platform {

// The in-app browser as an object's component: the surface lives while the component does.
class WebViewComponent : public Behaviour {
public:
    WebView& View() { return *_view; }
    const WebView& View() const { return *_view; }

private:
    // Not copied: a clone gets a browser of its own.
    std::unique_ptr<WebView> _view = std::make_unique<WebView>();
};

}  // namespace VMR::Platform
