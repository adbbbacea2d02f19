#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/task/Lifetime.h"

namespace VMR::Platform {

// The page's callbacks into the client; each receives one text.
struct WebViewCallbacks {
    std::function<void(const std::string&)> FromJs;
    std::function<void(const std::string&)> OnError;
    std::function<void(const std::string&)> OnHttpError;
    std::function<void(const std::string&)> OnStarted;
    std::function<void(const std::string&)> OnHooked;
    std::function<void(const std::string&)> OnCookies;
    std::function<void(const std::string&)> OnLoaded;
};

// The in-app browser's surface. No page is rendered here: every call is recorded, the history is kept,
// a load reports "started" and "loaded" on a later frame, and a test plays the page (messages from its
// scripts, errors). Like the system browser, only http and https pages are loaded.
class WebView : public LifetimeOwner {
public:
    struct Margins {
        int Left = 0, Top = 0, Right = 0, Bottom = 0;
        bool operator==(const Margins&) const = default;
    };

    WebView() = default;
    WebView(const WebView&) = delete;
    WebView& operator=(const WebView&) = delete;

    void Init(WebViewCallbacks callbacks);
    bool IsInitialized() const { return _initialized; }

    void LoadUrl(const std::string& url);
    void SetMargins(int left, int top, int right, int bottom);
    void SetVisibility(bool visible);
    bool GetVisibility() const { return _visible; }
    void SetTextZoom(int percent);
    void Pause();
    void Resume();
    void EvaluateJs(const std::string& script);
    bool CanGoBack() const { return _position > 0; }
    bool CanGoForward() const { return _position + 1 < _history.size(); }
    void GoBack();
    void GoForward();
    void Reload();
    void SaveCookies();
    void ClearCookies();
    void ClearCache(bool includeDiskFiles);
    void AddCustomHeader(const std::string& key, const std::string& value);
    std::string GetCustomHeaderValue(const std::string& key) const;
    void RemoveCustomHeader(const std::string& key);
    void ClearCustomHeader();

    // --- what a test reads back
    // Each call as a line, e.g. "LoadUrl https://a.test/", "SetMargins 0,10,0,150", "SetTextZoom 100".
    const std::vector<std::string>& Calls() const { return _calls; }
    const std::string& Url() const { return _url; }
    const Margins& CurrentMargins() const { return _margins; }
    int TextZoom() const { return _textZoom; }
    bool IsPaused() const { return _paused; }
    const std::vector<std::string>& EvaluatedScripts() const { return _scripts; }
    const std::map<std::string, std::string>& CustomHeaders() const { return _headers; }

    // --- the page's side, played by a test
    void SimulateMessageFromPage(const std::string& message);
    void SimulateError(const std::string& message);
    void SimulateHttpError(const std::string& message);
    void SimulateCookies(const std::string& cookies);

private:
    void Record(std::string call) { _calls.push_back(std::move(call)); }
    void Navigate(const std::string& url);
    static void Call(const std::function<void(const std::string&)>& callback, const std::string& text) {
        if (callback) callback(text);
    }

    WebViewCallbacks _callbacks;
    bool _initialized = false;
    bool _visible = false;
    bool _paused = false;
    int _textZoom = 100;
    Margins _margins;
    std::string _url;
    std::vector<std::string> _history;
    size_t _position = 0;
    uint64_t _navigation = 0;
    std::vector<std::string> _calls;
    std::vector<std::string> _scripts;
    std::map<std::string, std::string> _headers;
};

}  // namespace VMR::Platform
