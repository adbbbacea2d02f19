#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Engine.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"

namespace VMR::Platform {
class Button;
class Canvas;
class RectTransform;
class Text;
class WebView;
class WebViewComponent;
}  // namespace VMR::Platform

namespace VMR::Core::Services::WebView {

// The in-app browser's view: a web view over the screen above a bar with quit, back, reload and leave
// buttons and the page's address.
class WebViewController : public Platform::Behaviour {
public:
    static constexpr std::string_view URL_PREFIX = "url:";
    static constexpr float BAR_HEIGHT = 150.0f;
    static constexpr float PORTRAIT_RATIO = 0.5625f;

    struct Parts {
        Platform::Handle<Platform::GameObject> Container;
        Platform::Handle<Platform::Canvas> Canvas;
        Platform::Handle<Platform::RectTransform> Rect;
        Platform::Handle<Platform::Button> QuitButton;
        Platform::Handle<Platform::Button> BackButton;
        Platform::Handle<Platform::Button> ReloadButton;
        Platform::Handle<Platform::Button> LeaveButton;
        Platform::Handle<Platform::Text> UrlTxt;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }

    Platform::Observable<Platform::Unit> QuitClicked() const;
    Platform::Observable<Platform::Unit> BackClicked() const;
    Platform::Observable<Platform::Unit> ReloadClicked() const;
    Platform::Observable<Platform::Unit> LeaveClicked() const;
    Platform::Observable<std::string> UrlEvent() const { return _urlEvent.AsObservable(); }

    void Show(const std::string& url);
    void Hide();
    void ClearCookies();
    void Back();
    void Next();
    void Reload();

    // The live browser, absent while hidden.
    Platform::WebView* CurrentWebView() const;
    // The bar's height on this screen: 150 on a 9:16 portrait screen, growing with the width ratio.
    static float BarHeight(int screenWidth, int screenHeight);

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    void OnLoaded(const std::string& url);
    void OnMessage(const std::string& message);

    Parts _parts;
    Platform::Handle<Platform::WebViewComponent> _webView;
    Platform::Subject<std::string> _urlEvent;
};

}  // namespace VMR::Core::Services::WebView
