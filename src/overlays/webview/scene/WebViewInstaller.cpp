/*
 * Binds the scene's existing WebViewController and a single WebViewManager, also under its
 * interfaces; _ui is dereferenced, so it must be set before InstallLocalBindings runs.
 */
#include "overlays/webview/scene/WebViewInstaller.h"

#include "overlays/webview/WebViewService.h"
#include "overlays/webview/scene/WebViewController.h"
#include "overlays/webview/scene/WebViewManager.h"

namespace VMR::Core::Services::WebView {

void WebViewInstaller::InstallLocalBindings(Platform::DiContainer& container) {
    container.Bind<WebViewController>().FromInstance(*_ui);
    container.BindInterfacesAndSelfTo<WebViewManager>().AsSingle();
}

}  // namespace VMR::Core::Services::WebView
