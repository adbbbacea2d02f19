/*
 * Walks two screens in turn: the daily missions, pushed as a scene and left by the footer's quit
 * button, then the achievements, added over the dashboard, where the filter panel is opened and
 * confirmed before the overlay is removed. The second half starts only once the first has come
 * back to a settled dashboard. Progress is judged from navigation state and from what the scene
 * tree shows, tested frame after frame within a time limit. The first wait that runs out logs an
 * error and ends the walk.
 */
#include "shell/scripted/MissionsRoute.h"

#include <functional>
#include <string>

#include "missions/daily/NewMissionScene.h"
#include "missions/success/SuccessScene.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/loop/Time.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TestInput.h"
#include "platform/ui/UiTreeQuery.h"
#include "shell/navigation/NavigationService.h"
#include "shell/navigation/SceneUtils.h"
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
constexpr double RETRY_SECONDS = 4.0;
constexpr int MAX_TAPS = 5;

// The text before the first slash picks the root object and the rest is searched for beneath it:
// "SuccessCanvas/Summary/FiltersButton" gives "SuccessCanvas" and "Summary/FiltersButton". Roots
// with other names are skipped, and the first match settles the answer.
GameObject* FindInScene(std::string_view scene, const std::string& path) {
    Engine* engine = Engine::TryCurrent();
    Scene* loaded = engine ? engine->Scenes().GetSceneByName(scene) : nullptr;
    if (!loaded || !loaded->IsLoaded()) return nullptr;
    const size_t slash = path.find('/');
    const std::string rootName = path.substr(0, slash);
    for (GameObject* root : loaded->GetRootGameObjects()) {
        if (root->Name() != rootName) continue;
        return slash == std::string::npos ? root : UiTreeQuery::FindByPath(*root, path.substr(slash + 1));
    }
    return nullptr;
}

// False for an object that cannot be found as well as for a hidden one, so it can be polled before
// the scene has loaded.
bool ShownInScene(std::string_view scene, const std::string& path) {
    GameObject* object = FindInScene(scene, path);
    return object && UiTreeQuery::IsVisible(*object);
}

void TapCentre(GameObject& object, const std::string& name) {
    const auto* rect = dynamic_cast<const RectTransform*>(&object.GetTransform());
    if (!rect) return;
    const auto corners = rect->GetWorldCorners();
    // Averages two diagonally opposite corners: x from 40 to 120 and y from 10 to 50 put the tap
    // at (80, 30).
    TestInput::Tap({(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f});
    Log::Info("tap " + name, MissionsRoute::LOG);
}

// The predicate and the text are taken by value, so the coroutine owns them across its frames.
// What the predicate captures by reference must still outlive the wait.
Task<bool> WaitUntilAsync(std::function<bool()> predicate, std::string what, double seconds = MissionsRoute::WAIT_SECONDS, bool quiet = false) {
    const double until = Platform::Time::UnscaledTime() + seconds;
    while (!predicate()) {
        if (Platform::Time::UnscaledTime() > until) {
            // The cast drops the decimals that to_string would print for a double: 4.0 reads "4
            // s".
            if (!quiet) Log::Error(what + " did not show within " + std::to_string(static_cast<int>(seconds)) + " s", MissionsRoute::LOG);
            co_return false;
        }
        co_await NextFrame();
    }
    co_return true;
}

// Ends on the first frame at or past the limit, so it lasts slightly longer than asked, by up to a
// frame.
Task<> HoldAsync(double seconds) {
    const double until = Platform::Time::UnscaledTime() + seconds;
    while (Platform::Time::UnscaledTime() < until) co_await NextFrame();
}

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
    // True only when navigation names that scene as current and has no change under way. It is
    // shared by the waits below, and its references stay valid because they point into this
    // coroutine's own frame.
    auto settled = [&](std::string_view scene) { return navigation->CurrentSceneName() == scene && !navigation->IsBusy(); };
    if (!co_await Steps::WaitUntilAsync([&] { return settled(dashboard); }, "the dashboard")) co_return;
    // As the dashboard's missions button does.
    navigation->Push(std::string(missions));
    // The container may exist before it is filled, so at least one child is required too. A
    // missions screen without tiles runs into the time limit.
    auto tiles = [&] {
        GameObject* container = Steps::FindInScene(missions, Steps::MISSION_CONTAINER);
        return settled(missions) && container && container->GetTransform().ChildCount() > 0;
    };
    if (!co_await Steps::WaitUntilAsync(tiles, "the daily mission tiles")) co_return;
    Log::Info("the daily missions show their tiles", LOG);
    co_await Steps::HoldAsync(Steps::SHOW_SECONDS);
    // A tap during a fade lands on the transition cover: tapped again until the dashboard is back.
    bool back = false;
    // There is no pause inside a round, as the hold above has already let the fade pass. Five
    // rounds of up to 4 s give up after about 20 s.
    for (int tap = 0; tap < Steps::MAX_TAPS && !back; ++tap) {
        // The button is tapped only while it is visible. A round that finds it hidden just waits
        // for the dashboard and looks again.
        if (GameObject* quit = Steps::FindInScene("LayoutScene", Steps::QUIT_BUTTON); quit && Steps::ShownInScene("LayoutScene", Steps::QUIT_BUTTON))
            Steps::TapCentre(*quit, "the quit footer");
        back = co_await Steps::WaitUntilAsync([&] { return settled(dashboard); }, "the dashboard", Steps::RETRY_SECONDS, true);
    }
    if (!back) {
        Log::Error("the dashboard did not come back after " + std::to_string(Steps::MAX_TAPS) + " taps on quit", LOG);
        co_return;
    }
    Log::Info("back on the dashboard from the daily missions", LOG);

    // The achievements over the dashboard, as the profile opens them, with their filter panel opened and confirmed.
    const std::string_view success = Scenes::Transition::Success::SuccessScene::NAME;
    // The task is let go rather than awaited. The wait for the visible list below is what tells
    // that the overlay has arrived.
    navigation->AddTransitionSceneAsync(std::string(success)).Forget();
    if (!co_await Steps::WaitUntilAsync([&] { return Steps::ShownInScene(success, Steps::SUCCESS_LIST); }, "the achievements list")) co_return;
    Log::Info("the achievements show their list", LOG);
    // The taps on this screen are made once, without a retry, so the hold must carry the walk past
    // the fade first.
    co_await Steps::HoldAsync(Steps::SHOW_SECONDS);
    // A missing button skips the tap without a word, and the wait that follows then reports the
    // filter panel as not shown.
    if (GameObject* filters = Steps::FindInScene(success, Steps::SUCCESS_FILTERS)) Steps::TapCentre(*filters, "the achievements' filters");
    if (!co_await Steps::WaitUntilAsync([&] { return Steps::ShownInScene(success, Steps::SUCCESS_FILTER_PANEL); }, "the achievements' filters"))
        co_return;
    co_await Steps::HoldAsync(Steps::SHOW_SECONDS);
    if (GameObject* confirm = Steps::FindInScene(success, Steps::SUCCESS_CONFIRM)) Steps::TapCentre(*confirm, "the filters' confirm button");
    // The negated test holds once the panel is hidden, and also if it can no longer be found.
    if (!co_await Steps::WaitUntilAsync([&] { return !Steps::ShownInScene(success, Steps::SUCCESS_FILTER_PANEL); }, "the list after the filters"))
        co_return;
    co_await Steps::HoldAsync(Steps::SHOW_SECONDS);
    // No profile runs under the route to come back to: the overlay is removed as its quit would.
    co_await navigation->RemoveTransitionSceneAsync(std::string(success));
    // Logged after the awaited removal has finished, so this line marks the end of the overlay and
    // not just the request.
    Log::Info("the achievements are closed", LOG);
}

}  // namespace VMR::Core::Services::Scripted
