#pragma once

#include "platform/engine/Handle.h"
#include "shell/injection/BaseLocalInstaller.h"

namespace VMR::Core::Scenes::Main::Auth::UI {
class AuthUIController;
}

namespace VMR::Core::Scenes::Main::Auth::Logic {

// The sign-in scene's bindings: the root view, then the screen managers before the start-up sequence,
// so that each has subscribed to the sign-in state before the first question.
class AuthInstaller : public Injection::BaseLocalInstaller {
public:
    static constexpr std::string_view SLIDES_FILE = "AuthDownloadSlides.json";

    explicit AuthInstaller(UI::AuthUIController& ui);
    void InstallLocalBindings(Platform::DiContainer& container) override;

private:
    // The slideshow's cards and pictures, from the data folder and the editor's sprite sheet.
    void FillSlides(Platform::DiContainer& container);

    Platform::Handle<UI::AuthUIController> _ui;
};

}  // namespace VMR::Core::Scenes::Main::Auth::Logic
