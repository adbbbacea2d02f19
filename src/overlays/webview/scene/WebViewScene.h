#pragma once

#include <string_view>

namespace VMR::Platform {
class SceneManager;
}

namespace VMR::Core::Services::WebView {

// The in-app browser overlay, built in code. No flow adds it; closing the browser only removes it.
class WebViewScene {
public:
    static constexpr std::string_view PATH = "Scenes/Transition/WebViewScene.scene";
    static constexpr std::string_view NAME = "WebViewScene";
    static void Register(Platform::SceneManager& scenes);
};

}  // namespace VMR::Core::Services::WebView
