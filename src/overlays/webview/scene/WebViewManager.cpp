/*
 * Connects the bar's buttons to the page view and the service. The two closing buttons hide the
 * page and then report to the service with a different flag, while back and reload stay within the
 * view. Dispose drops the subscriptions.
 */
#include "overlays/webview/scene/WebViewManager.h"

#include <string>

#include "overlays/webview/WebViewService.h"
#include "overlays/webview/scene/WebViewController.h"
#include "platform/rx/Unit.h"

namespace VMR::Core::Services::WebView {

using Platform::Unit;

void WebViewManager::Initialize() {
    _disposables.Add(_ui.QuitClicked().Subscribe([this](const Unit&) {
        _ui.Hide();
        _service.Close(false);
    }));
    _disposables.Add(_ui.LeaveClicked().Subscribe([this](const Unit&) {
        _ui.Hide();
        _service.Close(true);
    }));
    _disposables.Add(_ui.BackClicked().Subscribe([this](const Unit&) { _ui.Back(); }));
    _disposables.Add(_ui.ReloadClicked().Subscribe([this](const Unit&) { _ui.Reload(); }));
    _disposables.Add(_ui.UrlEvent().Subscribe([this](const std::string& url) { _service.SetUrl(url); }));
    // Comes after the subscriptions, so an address event raised while showing already reaches the
    // service.
    _ui.Show(_service.Url());
    if (_service.MustClearCookies) {
        _ui.ClearCookies();
        _log.Info("Cookies cleared at web view opening!");
    }
}

void WebViewManager::Dispose() { _disposables.Dispose(); }

}  // namespace VMR::Core::Services::WebView
