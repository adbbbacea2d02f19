/*
 * Runs two walks in one coroutine: the missions scene is pushed and left through the footer, while
 * the achievements are added as a transition scene and removed by a direct call. The first must be
 * back on the dashboard and at rest before the second begins. Progress is judged by polling the UI
 * tree, and a wait that runs out ends everything after it, so a failure in the missions also skips
 * the achievements.
 */
#include "scripted/MissionsRoute.h"

#include <functional>
#include <string>

#include "missions/daily/NewMissionScene.h"
#include "missions/success/SuccessScene.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "shell/navigation/NavigationService.h"
#include "shell/navigation/SceneUtils.h"
#include "scripted/RouteSteps.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Scripted {

using namespace Platform;
using Utils::Logging::Log;

namespace MissionsRouteSteps {

constexpr const char* QUIT_BUTTON = "LayoutCanvas/QuitFooter/Body/QuitButton";
constexpr const char* MISSION_CONTAINER = "NewMissionCanvas/MissionMain/MissionContainer";
constexpr const char* SUCCESS_LIST = "SuccessCanvas/Container";
constexpr const char* SUCCESS_FILTERS = "SuccessCanvas/Summary/FiltersButton";
constexpr const char* SUCCESS_FILTER_PANEL = "SuccessCanvas/FiltersPanel";
constexpr const char* SUCCESS_CONFIRM = "SuccessCanvas/FiltersPanel/ConfirmButton";
// Long enough to see the screen after its fade.
constexpr double SHOW_SECONDS = 3.0;
const RouteSteps STEPS{MissionsRoute::LOG, MissionsRoute::WAIT_SECONDS};

}  // namespace MissionsRouteSteps

Task<> MissionsRoute::WalkAsync(DiContainer& container) {
    namespace Steps = MissionsRouteSteps;
    auto* navigation = container.TryResolve<Navigation::NavigationService>();
    if (!navigation) {
        Log::Error("no navigation service to walk with", LOG);
        co_return;
    }
    const std::string_view dashboard = Navigation::SceneUtils::DASHBOARD_SCENE;
    const std::string_view missions = Scenes::Main::Mission::NewMissionScene::NAME;
    // The scene is a parameter because the same test serves the dashboard and the missions; a
    // scene that is current while navigation is still busy does not pass.
    auto settled = [&](std::string_view scene) { return navigation->CurrentSceneName() == scene && !navigation->IsBusy(); };
    if (!co_await Steps::STEPS.WaitForAsync([&] { return settled(dashboard); }, "the dashboard")) co_return;
    // As the dashboard's missions button does.
    navigation->Push(std::string(missions));
    auto tiles = [&] {
        // This local hides the DiContainer parameter inside the lambda. A child count of 0 keeps
        // the wait going and 1 is enough, as no child is set aside as a template here.
        GameObject* container = RouteSteps::Find(missions, Steps::MISSION_CONTAINER);
        return settled(missions) && container && container->GetTransform().ChildCount() > 0;
    };
    if (!co_await Steps::STEPS.WaitForAsync(tiles, "the daily mission tiles")) co_return;
    Steps::STEPS.Reached("the daily missions show their tiles");
    co_await RouteSteps::PauseAsync(Steps::SHOW_SECONDS);
    auto quit = [] { return RouteSteps::Visible("LayoutScene", Steps::QUIT_BUTTON) ? RouteSteps::Find("LayoutScene", Steps::QUIT_BUTTON) : nullptr; };
    if (!co_await Steps::STEPS.TapUntilAsync(quit, "the quit footer", [&] { return settled(dashboard); }, "the dashboard"))
        co_return;
    Steps::STEPS.Reached("back on the dashboard from the daily missions");
    // The missions' bars slide away: the step is read at rest before the achievements bring theirs.
    co_await Steps::STEPS.SettleAsync();

    // The achievements over the dashboard, as the profile opens them, with their filter panel opened and confirmed.
    const std::string_view success = Scenes::Transition::Success::SuccessScene::NAME;
    // The task is not awaited: the coroutine goes straight on and lets the visible list tell when
    // the scene is up, so the bounded wait below covers the loading too.
    navigation->AddTransitionSceneAsync(std::string(success)).Forget();
    if (!co_await Steps::STEPS.WaitForAsync([&] { return RouteSteps::Visible(success, Steps::SUCCESS_LIST); }, "the achievements list")) co_return;
    Steps::STEPS.Reached("the achievements show their list");
    co_await RouteSteps::PauseAsync(Steps::SHOW_SECONDS);
    // The button is looked up only now, after the pause. If it is not found no tap is sent, and
    // the wait for the panel runs out unless the panel shows by other means.
    if (GameObject* filters = RouteSteps::Find(success, Steps::SUCCESS_FILTERS)) Steps::STEPS.Tap(*filters, "the achievements' filters");
    if (!co_await Steps::STEPS.WaitForAsync([&] { return RouteSteps::Visible(success, Steps::SUCCESS_FILTER_PANEL); }, "the achievements' filters"))
        co_return;
    co_await RouteSteps::PauseAsync(Steps::SHOW_SECONDS);
    if (GameObject* confirm = RouteSteps::Find(success, Steps::SUCCESS_CONFIRM)) Steps::STEPS.Tap(*confirm, "the filters' confirm button");
    // The panel going out of sight is what shows that the confirm was taken.
    if (!co_await Steps::STEPS.WaitForAsync([&] { return !RouteSteps::Visible(success, Steps::SUCCESS_FILTER_PANEL); }, "the list after the filters"))
        co_return;
    co_await RouteSteps::PauseAsync(Steps::SHOW_SECONDS);
    // No profile runs under the route to come back to: the overlay is removed as its quit would.
    co_await navigation->RemoveTransitionSceneAsync(std::string(success));
    // Logged only after the removal has been awaited. That await does not go through STEPS, so
    // WAIT_SECONDS does not limit it.
    Steps::STEPS.Reached("the achievements are closed");
}

}  // namespace VMR::Core::Services::Scripted
