#pragma once

#include <string_view>

namespace VMR::Platform {
class SceneManager;
}

namespace VMR::Core::Scenes::Main::Auth {

// The sign-in scene, built in code with stable object names: the start container, the language, terms,
// download and log-in screens, the footer, and the logged-in screen's empty slot.
class AuthScene {
public:
    static constexpr std::string_view PATH = "Scenes/Auth/AuthScene.scene";
    static constexpr std::string_view NAME = "AuthScene";
    static constexpr std::string_view TERMS_FILE = "TermsOfService.md";
    static void Register(Platform::SceneManager& scenes);
};

}  // namespace VMR::Core::Scenes::Main::Auth
