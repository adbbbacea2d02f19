/*
 * Drives the leaderboard through one coroutine that alternates polled conditions with taps sent
 * through a shared RouteSteps object. The conditions look UI objects up by scene name and path on
 * each run, so no object pointer is carried over a wait. A wait that reports false ends the
 * coroutine at once and leaves the game on whatever screen it had reached.
 */
#include "scripted/LeaderboardRoute.h"

#include <string>

#include "platform/di/DiContainer.h"
#include "platform/engine/GameObject.h"
#include "profile/leaderboard/LeaderboardScene.h"
#include "shell/navigation/NavigationService.h"
#include "shell/navigation/SceneUtils.h"
#include "scripted/RouteSteps.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Scripted {

using namespace Platform;
using Utils::Logging::Log;

namespace LeaderboardRouteSteps {

constexpr const char* QUIT_BUTTON = "LayoutCanvas/QuitFooter/Body/QuitButton";
constexpr const char* ROWS = "LeaderboardCanvas/GlobalView/Board/RankList/Content";
constexpr const char* SPINNER = "LeaderboardCanvas/LoadingSpinner";
constexpr const char* TOGGLE = "LeaderboardCanvas/ViewSwitch/ViewToggle";
constexpr const char* PLAYER_VIEW = "LeaderboardCanvas/PlayerView";
constexpr const char* GLOBAL_VIEW = "LeaderboardCanvas/GlobalView";
// Long enough to see the screen after its fade.
constexpr double SHOW_SECONDS = 3.0;
const RouteSteps STEPS{LeaderboardRoute::LOG, LeaderboardRoute::WAIT_SECONDS};

}  // namespace LeaderboardRouteSteps

Task<> LeaderboardRoute::WalkAsync(DiContainer& container) {
    namespace Steps = LeaderboardRouteSteps;
    auto* navigation = container.TryResolve<Navigation::NavigationService>();
    if (!navigation) {
        Log::Error("no navigation service to walk with", LOG);
        co_return;
    }
    const std::string_view dashboard = Navigation::SceneUtils::DASHBOARD_SCENE;
    const std::string_view leaderboard = Scenes::Main::Leaderboard::LeaderboardScene::NAME;
    // Both halves matter: a matching name counts only once the service is no longer busy, so the
    // next step does not start in the middle of a navigation.
    auto settled = [&](std::string_view scene) { return navigation->CurrentSceneName() == scene && !navigation->IsBusy(); };
    if (!co_await Steps::STEPS.WaitForAsync([&] { return settled(dashboard); }, "the dashboard")) co_return;
    // As the dashboard's leaderboard button does.
    navigation->Push(std::string(leaderboard));
    auto loaded = [&] {
        // A missing list reads as not loaded yet, not as an error. With a count of 1 the wait goes
        // on; a count of 2 passes once the spinner is hidden too.
        GameObject* rows = RouteSteps::Find(leaderboard, Steps::ROWS);
        // The template row is always there: one more child is a shown row.
        return settled(leaderboard) && rows && rows->GetTransform().ChildCount() > 1 && !RouteSteps::Visible(leaderboard, Steps::SPINNER);
    };
    if (!co_await Steps::STEPS.WaitForAsync(loaded, "the leaderboard's rows")) co_return;
    Steps::STEPS.Reached("the leaderboard shows its podium and rows");
    co_await RouteSteps::PauseAsync(Steps::SHOW_SECONDS);
    // One tap, not a repeated one, because a second would switch the view back. If the toggle is
    // not found no tap is sent, and the wait below decides whether the walk goes on.
    if (GameObject* toggle = RouteSteps::Find(leaderboard, Steps::TOGGLE)) Steps::STEPS.Tap(*toggle, "the view toggle");
    if (!co_await Steps::STEPS.WaitForAsync([&] { return RouteSteps::Visible(leaderboard, Steps::PLAYER_VIEW); }, "the reward tab")) co_return;
    co_await RouteSteps::PauseAsync(Steps::SHOW_SECONDS);
    if (GameObject* toggle = RouteSteps::Find(leaderboard, Steps::TOGGLE)) Steps::STEPS.Tap(*toggle, "the view toggle");
    if (!co_await Steps::STEPS.WaitForAsync([&] { return RouteSteps::Visible(leaderboard, Steps::GLOBAL_VIEW); }, "the global view")) co_return;
    // The footer belongs to the layout scene, so it is looked up there and not in the leaderboard;
    // null means there is nothing to tap yet.
    auto quit = [] { return RouteSteps::Visible("LayoutScene", Steps::QUIT_BUTTON) ? RouteSteps::Find("LayoutScene", Steps::QUIT_BUTTON) : nullptr; };
    if (!co_await Steps::STEPS.TapUntilAsync(quit, "the quit footer", [&] { return settled(dashboard); }, "the dashboard"))
        co_return;
    Steps::STEPS.Reached("back on the dashboard from the leaderboard");
}

}  // namespace VMR::Core::Services::Scripted
