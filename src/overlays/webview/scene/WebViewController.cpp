/*
 * Hosts a browser component inside the scene and keeps the address text in step with the page.
 * Show creates or reuses the component, registers callbacks, fits the view above the bar and loads
 * the page. After each load OnLoaded runs script in the page, whose answer returns through FromJs
 * to OnMessage, which updates the text and raises the URL event. Hide destroys the component, and
 * until the next Show the navigation calls do nothing.
 */
#include "overlays/webview/scene/WebViewController.h"

#include <cmath>

#include <boost/algorithm/string/replace.hpp>

#include "overlays/webview/WebViewUtils.h"
#include "platform/app/Screen.h"
#include "platform/browser/WebViewComponent.h"
#include "platform/core/PlatformLog.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace VMR::Core::Services::WebView {

using namespace Platform;

namespace {

// The button is looked up when the stream is requested, not when it is subscribed to. If it is
// absent then, the caller gets a stream that never emits, even if the button arrives later, so the
// parts must be set first.
Observable<Unit> ClicksOf(const Handle<Button>& button) {
    if (auto* found = button.Get()) return found->OnClickAsObservable();
    return Observable<Unit>([](Observer<Unit>) { return Disposable(); });
}

std::string Format(std::string_view pattern, const std::string& text) {
    return std::string(pattern) + "[" + text + "]";
}

// A message with the prefix is known to be an address and is cut as a whole. LoggableText would
// miss one without "://", such as "a:b?q=1".
std::string LoggableMessage(const std::string& message) {
    if (message.starts_with(WebViewController::URL_PREFIX))
        return std::string(WebViewController::URL_PREFIX) + WebViewUtils::Loggable(message.substr(WebViewController::URL_PREFIX.size()));
    return WebViewUtils::LoggableText(message);
}

}  // namespace

void WebViewController::RemapReferences(const ReferenceMap& map) {
    map.RemapAll(_parts.Container, _parts.Canvas, _parts.Rect, _parts.QuitButton, _parts.BackButton,
                 _parts.ReloadButton, _parts.LeaveButton, _parts.UrlTxt);
}

Observable<Unit> WebViewController::QuitClicked() const { return ClicksOf(_parts.QuitButton); }
Observable<Unit> WebViewController::BackClicked() const { return ClicksOf(_parts.BackButton); }
Observable<Unit> WebViewController::ReloadClicked() const { return ClicksOf(_parts.ReloadButton); }
Observable<Unit> WebViewController::LeaveClicked() const { return ClicksOf(_parts.LeaveButton); }

// Scales the bar with width divided by height: 1080 by 1920 gives 0.5625 * 150 / 0.5625 = 150, and
// 1200 by 1600 gives 0.75 * 150 / 0.5625 = 200. A height of zero or less falls back to 150 instead
// of dividing by it.
float WebViewController::BarHeight(int screenWidth, int screenHeight) {
    if (screenHeight <= 0) return BAR_HEIGHT;
    return static_cast<float>(screenWidth) / static_cast<float>(screenHeight) * BAR_HEIGHT / PORTRAIT_RATIO;
}

Platform::WebView* WebViewController::CurrentWebView() const {
    auto* component = _webView.Get();
    return component ? &component->View() : nullptr;
}

void WebViewController::Show(const std::string& url) {
    GameObject* container = _parts.Container.Get();
    if (!container) return;
    // A second Show without a Hide keeps the component and its browser, and only initializes it
    // again and loads the new address.
    if (!_webView.Get()) _webView = container->AddComponent<WebViewComponent>();
    Platform::WebView& view = _webView->View();
    // The callbacks reach this view only while it exists.
    Handle<WebViewController> self = *this;
    // The engine console ends up in bug reports: page addresses lose their credentials, query and fragment
    // there, and cookies show by name only.
    Platform::WebViewCallbacks callbacks;
    // The message is logged even when the controller is gone; only the handling needs it alive.
    callbacks.FromJs = [self](const std::string& text) {
        PlatformLog::Info(Format("CallFromJS", LoggableMessage(text)));
        if (auto* controller = self.Get()) controller->OnMessage(text);
    };
    callbacks.OnError = [](const std::string& text) {
        PlatformLog::Info(Format("CallOnError", WebViewUtils::LoggableText(text)));
    };
    callbacks.OnHttpError = [](const std::string& text) {
        PlatformLog::Info(Format("CallOnHttpError", WebViewUtils::LoggableText(text)));
    };
    callbacks.OnStarted = [](const std::string& url) { PlatformLog::Info(Format("CallOnStarted", WebViewUtils::Loggable(url))); };
    callbacks.OnHooked = [](const std::string& url) { PlatformLog::Info(Format("CallOnHooked", WebViewUtils::Loggable(url))); };
    callbacks.OnCookies = [](const std::string& cookies) {
        PlatformLog::Info(Format("CallOnCookies", WebViewUtils::CookieNames(cookies)));
    };
    callbacks.OnLoaded = [self](const std::string& url) {
        PlatformLog::Info(Format("CallOnLoaded", WebViewUtils::Loggable(url)));
        if (auto* controller = self.Get()) controller->OnLoaded(url);
    };
    // Registered before LoadUrl, so the callbacks are in place when the first page starts.
    view.Init(std::move(callbacks));

    const int width = Screen::Width();
    const int height = Screen::Height();
    const Rect safe = Screen::SafeArea();
    const float bar = BarHeight(width, height);
    if (auto* rect = _parts.Rect.Get()) {
        rect->SetSizeDelta({rect->SizeDelta().x, std::round(bar)});
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, safe.YMin()});
    }
    // The view fills the safe area down to the top of the bar. With a height of 1920, a safe area
    // from 40 to 1840 and a bar of 150, the top margin is 1920 - 1840 = 80 and the bottom one 40 +
    // 150 = 190.
    const int top = static_cast<int>(std::lround(static_cast<float>(height) - safe.YMax()));
    const int bottom = static_cast<int>(std::lround(safe.YMin() + bar));
    view.SetMargins(0, top, 0, bottom);
    view.SetTextZoom(100);
    view.SetVisibility(true);
    // Shows the requested address until the loaded page reports its own.
    if (auto* text = _parts.UrlTxt.Get()) text->SetText(url);
    // Only spaces are replaced, so escapes already in the address are not encoded twice.
    view.LoadUrl(boost::algorithm::replace_all_copy(url, " ", "%20"));
    view.Resume();
}

// Asks the page itself for its address instead of using the argument. The user agent answer only
// reaches the log, since OnMessage drops text without URL_PREFIX.
void WebViewController::OnLoaded(const std::string&) {
    Platform::WebView* view = CurrentWebView();
    if (!view) return;
    view->EvaluateJs("bridge.call('ua=' + navigator.userAgent);");
    view->EvaluateJs("if (window && window.location) { bridge.call('" + std::string(URL_PREFIX) + "' + window.location.href); }");
}

void WebViewController::OnMessage(const std::string& message) {
    if (!message.starts_with(URL_PREFIX)) return;
    const std::string url = message.substr(URL_PREFIX.size());
    if (auto* text = _parts.UrlTxt.Get()) text->SetText(url);
    // Subscribers get the full address, query and fragment included; only the log shows it
    // shortened.
    _urlEvent.OnNext(url);
}

void WebViewController::Hide() {
    auto* component = _webView.Get();
    if (!component) return;
    // Cookies are saved and the page paused while the browser still exists; after Destroy the
    // component must not be used.
    component->View().SaveCookies();
    component->View().Pause();
    Destroy(*component);
    // Emptying the handle makes CurrentWebView() return null from here on, and the next Show adds
    // a new component.
    _webView = {};
}

// Works on the live browser only, so a call while hidden clears nothing.
void WebViewController::ClearCookies() {
    Platform::WebView* view = CurrentWebView();
    if (!view) return;
    view->ClearCookies();
    view->ClearCache(true);
    view->ClearCustomHeader();
}

// With no earlier page this does nothing; it does not close the view.
void WebViewController::Back() {
    Platform::WebView* view = CurrentWebView();
    if (view && view->CanGoBack()) view->GoBack();
}

void WebViewController::Next() {
    Platform::WebView* view = CurrentWebView();
    if (view && view->CanGoForward()) view->GoForward();
}

void WebViewController::Reload() {
    if (Platform::WebView* view = CurrentWebView()) view->Reload();
}

}  // namespace VMR::Core::Services::WebView
