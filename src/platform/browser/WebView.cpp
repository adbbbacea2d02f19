/*
 * Plays a browser's navigation without a page. LoadUrl, GoBack, GoForward and Reload all end in
 * Navigate, which posts the started and loaded callbacks to the player loop, while the other calls
 * mostly store a value and add a line to the record. The history and _position change at once,
 * before any callback runs.
 */
#include "platform/browser/WebView.h"

#include "platform/browser/UrlPolicy.h"
#include "platform/loop/PlayerLoop.h"

namespace VMR::Platform {

void WebView::Init(WebViewCallbacks callbacks) {
    _callbacks = std::move(callbacks);
    _initialized = true;
    Record("Init");
}

void WebView::Navigate(const std::string& url) {
    _url = url;
    // A newer navigation replaces one whose page has not loaded yet.
    const uint64_t navigation = ++_navigation;
    // The address is copied into the task, and the owner's lifetime is checked before any member
    // is touched, as the view may be gone when the task runs.
    PlayerLoop::Current().Post(LoopStage::Update, [this, url, navigation, owner = GetLifetime()] {
        if (owner.HasGone() || _navigation != navigation) return;
        // The page's own callback may close the view.
        Call(_callbacks.OnStarted, url);
        // If OnStarted began another navigation, the number has moved on and the older page
        // reports no load.
        if (owner.HasGone() || _navigation != navigation) return;
        Call(_callbacks.OnLoaded, url);
    });
}

void WebView::LoadUrl(const std::string& url) {
    Record("LoadUrl " + url);
    std::string reason;
    if (!UrlPolicy::IsOpenable(url, &reason)) {
        // A refused address leaves the history and the current address untouched.
        Call(_callbacks.OnError, "refused: " + reason);
        return;
    }
    // Drops the pages ahead of the current one. With A, B, C and _position 0, loading D leaves A,
    // D and _position 1.
    if (!_history.empty()) _history.resize(_position + 1);
    _history.push_back(url);
    _position = _history.size() - 1;
    Navigate(url);
}

void WebView::SetMargins(int left, int top, int right, int bottom) {
    _margins = {left, top, right, bottom};
    Record("SetMargins " + std::to_string(left) + "," + std::to_string(top) + "," + std::to_string(right) + "," +
           std::to_string(bottom));
}

void WebView::SetVisibility(bool visible) {
    _visible = visible;
    Record(std::string("SetVisibility ") + (visible ? "true" : "false"));
}

void WebView::SetTextZoom(int percent) {
    _textZoom = percent;
    Record("SetTextZoom " + std::to_string(percent));
}

void WebView::Pause() {
    _paused = true;
    Record("Pause");
}

void WebView::Resume() {
    _paused = false;
    Record("Resume");
}

void WebView::EvaluateJs(const std::string& script) {
    _scripts.push_back(script);
    Record("EvaluateJs");
}

void WebView::GoBack() {
    Record("GoBack");
    // The call is recorded even when there is nowhere to go; this check also keeps the unsigned
    // _position from wrapping below 0.
    if (!CanGoBack()) return;
    --_position;
    Navigate(_history[_position]);
}

void WebView::GoForward() {
    Record("GoForward");
    if (!CanGoForward()) return;
    ++_position;
    Navigate(_history[_position]);
}

void WebView::Reload() {
    Record("Reload");
    // Repeats the last address navigated to and leaves the history alone. Before the first
    // navigation there is nothing to repeat.
    if (!_url.empty()) Navigate(_url);
}

void WebView::SaveCookies() { Record("SaveCookies"); }
void WebView::ClearCookies() { Record("ClearCookies"); }
void WebView::ClearCache(bool includeDiskFiles) {
    Record(std::string("ClearCache ") + (includeDiskFiles ? "true" : "false"));
}

void WebView::AddCustomHeader(const std::string& key, const std::string& value) {
    _headers[key] = value;
    Record("AddCustomHeader " + key);
}

std::string WebView::GetCustomHeaderValue(const std::string& key) const {
    const auto found = _headers.find(key);
    return found == _headers.end() ? std::string() : found->second;
}

void WebView::RemoveCustomHeader(const std::string& key) {
    _headers.erase(key);
    Record("RemoveCustomHeader " + key);
}

void WebView::ClearCustomHeader() {
    _headers.clear();
    Record("ClearCustomHeader");
}

void WebView::SimulateMessageFromPage(const std::string& message) { Call(_callbacks.FromJs, message); }
void WebView::SimulateError(const std::string& message) { Call(_callbacks.OnError, message); }
void WebView::SimulateHttpError(const std::string& message) { Call(_callbacks.OnHttpError, message); }
void WebView::SimulateCookies(const std::string& cookies) { Call(_callbacks.OnCookies, cookies); }

}  // namespace VMR::Platform
