#pragma once

#include <string_view>

namespace VMR::Platform {
class SceneManager;
}

namespace VMR::Core::Scenes::Main::Auth {

// The sign-in scene, built in code with stable object names: the start container, the language, terms
// and download screens, the footer, and the log-in screens' empty slots.
class AuthScene {
public:
    static constexpr std::string_view PATH = "Scenes/Auth/AuthScene.scene";
    static constexpr std::string_view NAME = "AuthScene";
    static constexpr std::string_view TERMS_FILE = "TermsOfService.md";
    static void Register(Platform::SceneManager& scenes);
};

}  // namespace VMR::Core::Scenes::Main::Auth
