/*
 * Provides the steps that scripted routes are built from: finding objects in loaded scenes,
 * tapping them, and waiting within a limit for what should follow. The lookups are static and ask
 * the current engine each time, while the instance supplies the log name, the time limits and the
 * number of taps. The longer steps are composed of the short ones and return false as soon as one
 * fails. Their coroutines go on using the instance and the services passed by reference after they
 * suspend, so those must outlive the awaited task.
 */
#include "shell/scripted/RouteSteps.h"

#include <memory>

#include "overlays/layout/LayoutFooterModel.h"
#include "overlays/layout/LayoutService.h"
#include "shell/navigation/NavigationService.h"
#include "shell/navigation/SceneUtils.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/loop/Time.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TestInput.h"
#include "platform/ui/UiTreeQuery.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Scripted {

using namespace Platform;
using Utils::Logging::Log;

Scene* RouteSteps::LoadedScene(std::string_view scene) {
    Engine* engine = Engine::TryCurrent();
    Scene* found = engine ? engine->Scenes().GetSceneByName(scene) : nullptr;
    return found && found->IsLoaded() ? found : nullptr;
}

// "LayoutCanvas/TabFooter/Body/Shop" is split into the root "LayoutCanvas" and the path
// "TabFooter/Body/Shop" below it. Without a slash the whole text is the root's name and the root
// is returned.
GameObject* RouteSteps::Find(std::string_view scene, const std::string& path) {
    Scene* loaded = LoadedScene(scene);
    if (!loaded) return nullptr;
    const size_t slash = path.find('/');
    const std::string rootName = path.substr(0, slash);
    for (GameObject* root : loaded->GetRootGameObjects()) {
        if (root->Name() != rootName) continue;
        return slash == std::string::npos ? root : UiTreeQuery::FindByPath(*root, path.substr(slash + 1));
    }
    return nullptr;
}

bool RouteSteps::Visible(std::string_view scene, const std::string& path) {
    GameObject* object = Find(scene, path);
    return object && UiTreeQuery::IsVisible(*object);
}

void RouteSteps::Tap(GameObject& object, const std::string& name) const {
    const auto* rect = dynamic_cast<const RectTransform*>(&object.GetTransform());
    if (!rect) return;
    const auto corners = rect->GetWorldCorners();
    TestInput::Tap({(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f});
    Log::Info("tap " + name, LogName);
}

void RouteSteps::TapLeftEdge(GameObject& object, const std::string& name) const {
    const auto* rect = dynamic_cast<const RectTransform*>(&object.GetTransform());
    if (!rect) return;
    const auto corners = rect->GetWorldCorners();
    // The tap lies 20 units in from corner 0, at mid height: a rect from (0, 100) to (1280, 620)
    // is tapped at (20, 360).
    TestInput::Tap({corners[0].x + 20.0f, (corners[0].y + corners[2].y) * 0.5f});
    Log::Info("tap " + name, LogName);
}

// Not a coroutine itself: it fills in WaitSeconds and hands back the task of the overload below. A
// third argument here is always `quiet`, since a limit in seconds needs the four-argument form.
Task<bool> RouteSteps::WaitForAsync(std::function<bool()> predicate, std::string what, bool quiet) const {
    return WaitForAsync(std::move(predicate), std::move(what), WaitSeconds, quiet);
}

Task<bool> RouteSteps::WaitForAsync(std::function<bool()> predicate, std::string what, double seconds, bool quiet) const {
    const double until = Platform::Time::UnscaledTime() + seconds;
    // The predicate comes before the clock, so even a limit of zero seconds succeeds when the
    // condition already holds.
    while (!predicate()) {
        if (Platform::Time::UnscaledTime() > until) {
            if (!quiet) Log::Error(what + " did not show within " + std::to_string(static_cast<int>(seconds)) + " s", LogName);
            co_return false;
        }
        co_await NextFrame();
    }
    co_return true;
}

// A length of zero or less returns without giving up a frame.
Task<> RouteSteps::PauseAsync(double seconds) {
    const double until = Platform::Time::UnscaledTime() + seconds;
    while (Platform::Time::UnscaledTime() < until) co_await NextFrame();
}

Task<bool> RouteSteps::TapFooterTabAsync(Layout::LayoutService& layout, std::string tabPath, std::string name) const {
    if (!Visible("LayoutScene", tabPath)) {
        Log::Info("the dashboard shows no footer: showing it with the arena tab", LogName);
        layout.ShowFooter(std::make_shared<Layout::LayoutFooterModel>(Layout::LayoutFooterTab::Arena));
    }
    // The lambda may refer to tabPath because the parameter was taken by value and lives in this
    // coroutine's frame.
    if (!co_await WaitForAsync([&tabPath] { return Visible("LayoutScene", tabPath); }, "the footer's " + name)) co_return false;
    co_await SettleAsync();
    // Looked up again after the pause, as the tab may have gone while the fade was waited out.
    GameObject* tab = Find("LayoutScene", tabPath);
    if (!tab) co_return false;
    Tap(*tab, "the " + name);
    co_return true;
}

// The returned predicate owns its copy of the scene name but only refers to the navigation
// service, which must outlive it.
std::function<bool()> RouteSteps::SettledOn(Navigation::NavigationService& navigation, std::string scene) {
    return [&navigation, scene = std::move(scene)] { return navigation.CurrentSceneName() == scene && !navigation.IsBusy(); };
}

Task<bool> RouteSteps::OpenFromDashboardAsync(Navigation::NavigationService& navigation, Layout::LayoutService& layout, std::string tabPath,
                                              std::string tabName, std::string scene, std::string what) const {
    // Named before each wait: the predicates live in the coroutine's frame, not in a temporary of the await.
    std::function<bool()> onDashboard = SettledOn(navigation, std::string(Navigation::SceneUtils::DASHBOARD_SCENE));
    if (!co_await WaitForAsync(std::move(onDashboard), "the dashboard")) co_return false;
    // True here means only that the tab was tapped. Whether the scene opened is settled by the
    // wait below.
    if (!co_await TapFooterTabAsync(layout, std::move(tabPath), std::move(tabName))) co_return false;
    std::function<bool()> onScene = SettledOn(navigation, std::move(scene));
    const bool opened = co_await WaitForAsync(std::move(onScene), std::move(what));
    co_return opened;
}

Task<bool> RouteSteps::TapUntilAsync(std::function<GameObject*()> target, std::string name, std::function<bool()> shown, std::string what,
                                     bool leftEdge) const {
    // With the default values a round takes up to 0.8 + 4 s, so five rounds give up after about 24
    // s. If MaxTaps is 0, nothing is tapped and the error is logged at once.
    for (int tap = 0; tap < MaxTaps; ++tap) {
        co_await SettleAsync();
        if (GameObject* object = target()) leftEdge ? TapLeftEdge(*object, name) : Tap(*object, name);
        // `shown` and `what` are copied rather than moved, because later rounds and the error line
        // still need them.
        if (co_await WaitForAsync(shown, what, RetrySeconds, true)) co_return true;
    }
    Log::Error(what + " did not show after " + std::to_string(MaxTaps) + " taps on " + name, LogName);
    co_return false;
}

}  // namespace VMR::Core::Services::Scripted
