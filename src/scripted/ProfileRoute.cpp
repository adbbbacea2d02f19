/*
 * Walks the player's own profile from the dashboard and back: page, options menu, cosmetic editor,
 * close, quit. Every move but the first is a tap repeated by TapUntilAsync until the next screen's
 * object is visible, or for the closing ones until the old one is gone. The lookups are lambdas
 * run afresh on each poll, so no object pointer is kept across frames. A wait that fails ends the
 * walk where it stands.
 */
#include "scripted/ProfileRoute.h"

#include <string>

#include "platform/di/DiContainer.h"
#include "platform/engine/GameObject.h"
#include "profile/NewProfileScene.h"
#include "profile/NewProfileService.h"
#include "shell/navigation/NavigationService.h"
#include "shell/navigation/SceneUtils.h"
#include "scripted/RouteSteps.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Scripted {

using namespace Platform;
using Utils::Logging::Log;

namespace ProfileRouteSteps {

// Paths start with the name of a root object, as RouteSteps::Find needs. QUIT_BUTTON is the one
// that belongs to LayoutScene.
constexpr const char* PAGE = "ProfileCanvas/Container";
constexpr const char* OPTIONS = "ProfileCanvas/Container/PrivateButtons/OptionsButton";
constexpr const char* EDIT_PROFILE = "ProfileCanvas/OptionsMenu/EditProfileButton";
constexpr const char* EDITOR = "ProfileCanvas/CosmeticsPopup/ProfilePage";
constexpr const char* EDITOR_QUIT = "ProfileCanvas/CosmeticsPopup/ProfilePage/QuitButton";
constexpr const char* QUIT_BUTTON = "LayoutCanvas/QuitFooter/Body/QuitButton";
// Long enough to see the screen after its fade.
constexpr double SHOW_SECONDS = 3.0;
const RouteSteps STEPS{ProfileRoute::LOG, ProfileRoute::WAIT_SECONDS};

}  // namespace ProfileRouteSteps

// The lambdas capture locals by reference, which works because those locals live in the
// coroutine's frame for the whole walk.
Task<> ProfileRoute::WalkAsync(DiContainer& container) {
    namespace Steps = ProfileRouteSteps;
    auto* navigation = container.TryResolve<Navigation::NavigationService>();
    auto* profile = container.TryResolve<Scenes::Transition::Profile::Service::NewProfileService>();
    if (!navigation || !profile) {
        Log::Error("no navigation or profile service to walk with", LOG);
        co_return;
    }
    const std::string_view dashboard = Navigation::SceneUtils::DASHBOARD_SCENE;
    const std::string_view scene = Scenes::Transition::Profile::NewProfileScene::NAME;
    // The scene name alone is not enough: navigation may still be busy with a change while the
    // dashboard is already current.
    auto settled = [&] { return navigation->CurrentSceneName() == dashboard && !navigation->IsBusy(); };
    if (!co_await Steps::STEPS.WaitForAsync(settled, "the dashboard")) co_return;
    // Called on the service, with no tap, so it must come after the dashboard has settled.
    profile->OpenOwnProfile(std::nullopt);
    if (!co_await Steps::STEPS.WaitForAsync([&] { return RouteSteps::Visible(scene, Steps::PAGE); }, "the loaded profile page")) co_return;
    Steps::STEPS.Reached("the profile shows its page");
    co_await RouteSteps::PauseAsync(Steps::SHOW_SECONDS);

    // Null while the button is hidden, so TapUntilAsync sends no tap at a hidden button, though
    // that try still counts.
    auto options = [&] { return RouteSteps::Visible(scene, Steps::OPTIONS) ? RouteSteps::Find(scene, Steps::OPTIONS) : nullptr; };
    // The menu counts as open once its edit button shows, which is also the next thing to tap.
    auto menu = [&] { return RouteSteps::Visible(scene, Steps::EDIT_PROFILE); };
    if (!co_await Steps::STEPS.TapUntilAsync(options, "the profile's options button", menu, "the options menu")) co_return;
    auto edit = [&] { return RouteSteps::Visible(scene, Steps::EDIT_PROFILE) ? RouteSteps::Find(scene, Steps::EDIT_PROFILE) : nullptr; };
    auto editor = [&] { return RouteSteps::Visible(scene, Steps::EDITOR); };
    if (!co_await Steps::STEPS.TapUntilAsync(edit, "the edit profile button", editor, "the cosmetic editor")) co_return;
    Steps::STEPS.Reached("the cosmetic editor shows its profile page");
    co_await RouteSteps::PauseAsync(Steps::SHOW_SECONDS);
    auto save = [&] { return RouteSteps::Visible(scene, Steps::EDITOR_QUIT) ? RouteSteps::Find(scene, Steps::EDITOR_QUIT) : nullptr; };
    // True for an editor that is hidden as well as for one that has been removed.
    auto closed = [&] { return !RouteSteps::Visible(scene, Steps::EDITOR); };
    if (!co_await Steps::STEPS.TapUntilAsync(save, "the editor's close button", closed, "the profile page")) co_return;
    co_await RouteSteps::PauseAsync(Steps::SHOW_SECONDS);

    auto quit = [] { return RouteSteps::Visible("LayoutScene", Steps::QUIT_BUTTON) ? RouteSteps::Find("LayoutScene", Steps::QUIT_BUTTON) : nullptr; };
    // Stricter than the editor's check: the page object must be gone, not just hidden, and the
    // dashboard settled. Either one alone could hold in the middle of the change.
    auto gone = [&] { return RouteSteps::Find(scene, Steps::PAGE) == nullptr && settled(); };
    if (!co_await Steps::STEPS.TapUntilAsync(quit, "the quit footer", gone, "the dashboard")) co_return;
    Steps::STEPS.Reached("back on the dashboard from the profile");
}

}  // namespace VMR::Core::Services::Scripted
