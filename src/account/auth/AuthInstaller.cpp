/*
 * Prepares the sign-in scene in two steps: it loads the slideshow's cards and pictures into the
 * download screen, then registers the root view, the screen managers and the sign-in service in
 * the container. Slideshow data is optional, and a gap in it shortens or empties the show without
 * stopping the bindings.
 */
#include "account/auth/AuthInstaller.h"

#include <filesystem>

#include "account/UserService.h"
#include "account/WebSocketService.h"
#include "account/auth/AuthDownloadManager.h"
#include "account/auth/AuthNetServiceV2.h"
#include "account/auth/MaintenanceNetService.h"
#include "shell/assets/AccountAssetsService.h"
#include "shell/assets/RemoteAssetsService.h"
#include "net/NetworkSystem.h"
#include "account/auth/AuthNetServiceV2.h"
#include "overlays/webview/WebViewService.h"
#include "overlays/loading/LoadingService.h"
#include "overlays/popup/PopupService.h"
#include "overlays/settings/SettingsService.h"
#include "shell/font/FontService.h"
#include "shell/localization/LocalizationService.h"
#include "shell/localization/ParseCustomTagService.h"
#include "shell/navigation/NavigationService.h"
#include "shell/persistance/PersistanceService.h"
#include "systems/device/NotificationsSystem.h"
#include "utils/GameInfo.h"
#include "account/auth/AuthDownloadSlides.h"
#include "account/auth/AuthLanguageManager.h"
#include "account/auth/AuthLogInManager.h"
#include "account/auth/AuthLoggedInManager.h"
#include "account/auth/AuthManagerV2.h"
#include "account/auth/AuthService.h"
#include "account/auth/AuthTosManager.h"
#include "account/auth/ui/AuthDownloadUIController.h"
#include "account/auth/ui/AuthUIController.h"
#include "assets/libraries/EditorAssets.h"
#include "platform/app/Application.h"
#include "utils/RecordFile.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Scenes::Main::Auth::Logic {

AuthInstaller::AuthInstaller(UI::AuthUIController& ui) : _ui(ui) {}

void AuthInstaller::FillSlides(Platform::DiContainer& container) {
    auto* screen = _ui ? _ui->Download.Get() : nullptr;
    // Without a download screen or a readable slides file, the screen's lists stay as they were.
    if (!screen) return;
    const auto path = (std::filesystem::path(Platform::Application::ReadOnlyDataPath()) / SLIDES_FILE).string();
    const auto slides = Utils::RecordFile::Read<AuthDownloadSlides>(path, AuthManagerV2::LOG);
    if (!slides) return;
    // Card ids are taken whole even if the pictures end early; the slideshow loop stops at the
    // first card without a picture.
    screen->Ians = slides->Ians;
    // Pictures are matched to cards by position, so leftovers from before would shift every new
    // one.
    screen->Sprites.clear();
    // The asset library may be unbound. Each lookup then gives null, the first name ends the list,
    // and the slideshow finds no pictures and does not start.
    auto* assets = container.TryResolve<Services::Addressables::EditorAssets>();
    for (const auto& name : slides->Sprites) {
        // If the second of three names is missing, only card 0 gets a picture; skipping the name
        // would put the third picture on card 1.
        auto sprite = assets ? assets->FindSprite(name) : nullptr;
        if (!sprite) {
            // The pictures that follow would belong to the wrong cards: the list ends here.
            Utils::Logging::Log::Error("The slideshow's picture " + name + " is not in the sprite sheet", AuthManagerV2::LOG);
            break;
        }
        screen->Sprites.push_back(std::move(sprite));
    }
}

void AuthInstaller::InstallLocalBindings(Platform::DiContainer& container) {
    FillSlides(container);
    // FillSlides accepts a missing root view, but this binding dereferences it, so the view must
    // still exist here.
    container.Bind<UI::AuthUIController>().FromInstance(*_ui);
    container.BindInterfacesAndSelfTo<AuthLanguageManager>().AsSingle();
    container.BindInterfacesAndSelfTo<AuthTosManager>().AsSingle();
    container.BindInterfacesAndSelfTo<AuthLoggedInManager>().AsSingle();
    container.BindInterfacesAndSelfTo<AuthDownloadManager>().AsSingle();
    container.BindInterfacesAndSelfTo<AuthLogInManager>().AsSingle();
    container.BindInterfacesAndSelfTo<AuthManagerV2>().AsSingle();
    // The managers must share one instance: they react to each other only through the step and
    // events this service holds.
    container.BindInterfacesAndSelfTo<AuthService>().AsSingle();
}

}  // namespace VMR::Core::Scenes::Main::Auth::Logic
