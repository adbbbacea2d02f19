/*
 * Gives the scripted routes their common moves: finding objects by scene and path, tapping them
 * through the test input, and waiting with a limit. Higher walks are built from these:
 * TapUntilAsync repeats settle, tap and a short quiet wait, and the dashboard and footer walks
 * chain it with WaitForAsync. Waits poll once a frame and start their time again while
 * ScreenLeaver is leaving a screen. Failures come back as false so that a route can stop. The
 * lookups return raw pointers that are good for the current frame, so they are repeated after an
 * await.
 */
#include "scripted/RouteSteps.h"

#include <memory>

#include "overlays/layout/LayoutClickType.h"
#include "overlays/layout/LayoutFooterModel.h"
#include "overlays/layout/LayoutService.h"
#include "shell/navigation/NavigationService.h"
#include "shell/navigation/SceneUtils.h"
#include "scripted/ScreenLeaver.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/loop/Time.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TestInput.h"
#include "platform/ui/UiTreeQuery.h"
#include "scripted/LayoutRules.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Scripted {

using namespace Platform;
using Utils::Logging::Log;

namespace {
// One watcher shared by every RouteSteps, whatever its LogName. Being local to the function, it is
// built on first use and does not depend on the order in which static objects are set up.
RouteSteps::StepWatcher& Watcher() {
    static RouteSteps::StepWatcher watcher;
    return watcher;
}
}  // namespace

void RouteSteps::Reached(std::string_view step) const {
    Log::Info(step, LogName);
    // A copy: the watcher may replace itself while it runs.
    if (const StepWatcher watcher = Watcher()) watcher(LogName, step);
}

// Replaces the earlier watcher; an empty function turns watching off, as Reached tests it before
// the call.
void RouteSteps::SetStepWatcher(StepWatcher watcher) { Watcher() = std::move(watcher); }

// A scene that is known but still loading gives null, so callers do not walk a half-built tree.
Scene* RouteSteps::LoadedScene(std::string_view scene) {
    Engine* engine = Engine::TryCurrent();
    Scene* found = engine ? engine->Scenes().GetSceneByName(scene) : nullptr;
    return found && found->IsLoaded() ? found : nullptr;
}

// With "LayoutCanvas/QuitFooter/Body/QuitButton" the slash is at 12: the root is "LayoutCanvas"
// and "QuitFooter/Body/QuitButton" is looked up below it. A path without a slash means the root
// itself.
GameObject* RouteSteps::Find(std::string_view scene, const std::string& path) {
    Scene* loaded = LoadedScene(scene);
    if (!loaded) return nullptr;
    const size_t slash = path.find('/');
    const std::string rootName = path.substr(0, slash);
    for (GameObject* root : loaded->GetRootGameObjects()) {
        if (root->Name() != rootName) continue;
        // The first root of that name decides, even when the rest of the path is not found under
        // it.
        return slash == std::string::npos ? root : UiTreeQuery::FindByPath(*root, path.substr(slash + 1));
    }
    return nullptr;
}

bool RouteSteps::Visible(std::string_view scene, const std::string& path) {
    GameObject* object = Find(scene, path);
    return object && UiTreeQuery::IsVisible(*object);
}

// Tests that the canvas exists, not that it is visible, so an overlay still fading in already
// counts.
bool RouteSteps::RewardOverlayOpen() { return Find(Navigation::SceneUtils::NEW_REWARD_SCENE, "NewRewardCanvas") != nullptr; }

GameObject* RouteSteps::Shown(std::string_view scene, const std::string& path) {
    GameObject* object = Find(scene, path);
    return object && UiTreeQuery::IsVisible(*object) ? object : nullptr;
}

// Empty when a tap on the target's centre would reach it; otherwise a text for what would take the
// tap instead.
std::optional<std::string> RouteSteps::TapTaker(const GameObject& target) {
    const auto* rect = RectTransform::Of(&target.GetTransform());
    const auto* events = EventSystem::Current();
    if (!rect || !events) return "no event system";
    const auto corners = rect->GetWorldCorners();
    // Corners 0 and 2 are opposite, so their mean is the centre: (100, 40) and (300, 80) give
    // (200, 60). Tap uses the same point, and the two must stay alike for this answer to hold.
    const auto hits = events->RaycastAll({(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f});
    if (hits.empty() || !hits.front().Target) return "nothing";
    const GameObject& hit = *hits.front().Target.Get();
    // Climbs from the hit object to the root, so a hit on a label inside a button counts as a hit
    // on the button.
    for (const Transform* at = &hit.GetTransform(); at; at = at->Parent())
        if (&at->GetGameObject() == &target) return std::nullopt;
    return LayoutRules::PathOf(hit);
}

bool RouteSteps::Reachable(const GameObject& target) { return !TapTaker(target); }

// The strictest lookup: Find needs the object to exist, Shown needs it visible, and this one needs
// it uncovered at its centre too.
GameObject* RouteSteps::Tappable(std::string_view scene, const std::string& path) {
    GameObject* object = Shown(scene, path);
    return object && Reachable(*object) ? object : nullptr;
}

DiContainer* RouteSteps::ContainerOf(std::string_view scene) {
    Scene* loaded = LoadedScene(scene);
    return loaded ? loaded->Container() : nullptr;
}

// Does not check what lies on top: the tap goes to whatever is at that point. Callers that care
// get the object from Tappable. An object without a rect gets no tap and no log line.
void RouteSteps::Tap(GameObject& object, const std::string& name) const {
    const auto* rect = RectTransform::Of(&object.GetTransform());
    if (!rect) return;
    const auto corners = rect->GetWorldCorners();
    TestInput::Tap({(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f});
    Log::Info("tap " + name, LogName);
}

void RouteSteps::TapLeftEdge(GameObject& object, const std::string& name) const {
    const auto* rect = RectTransform::Of(&object.GetTransform());
    if (!rect) return;
    const auto corners = rect->GetWorldCorners();
    // Goes 20 units in from the left side at mid height: corners (100, 40) and (300, 80) give
    // (120, 60).
    TestInput::Tap({corners[0].x + 20.0f, (corners[0].y + corners[2].y) * 0.5f});
    Log::Info("tap " + name, LogName);
}

Task<bool> RouteSteps::WaitForAsync(std::function<bool()> predicate, std::string what, bool quiet) const {
    return WaitForAsync(std::move(predicate), std::move(what), WaitSeconds, quiet);
}

Task<bool> RouteSteps::WaitForAsync(std::function<bool()> predicate, std::string what, double seconds, bool quiet) const {
    // Unscaled time, so a paused or slowed game does not stretch the limit.
    double until = Platform::Time::UnscaledTime() + seconds;
    // A stalled machine runs few frames in those seconds: the wait also gives the client its frames.
    const int leastFrames = static_cast<int>(seconds * LEAST_FRAME_RATE);
    // Both limits must be passed to give up. A slow machine past its seconds goes on until it has
    // had leastFrames, and a fast one past its frames goes on until the seconds are over.
    int frames = 0;
    // A screen being left holds the wait, which starts again on the copy that stays.
    while (ScreenLeaver::Leaving() || !predicate()) {
        if (ScreenLeaver::Leaving()) {
            // Both counts start again, so time spent leaving a screen is not charged to the wait.
            until = Platform::Time::UnscaledTime() + seconds;
            frames = 0;
        } else if (Platform::Time::UnscaledTime() > until && frames >= leastFrames) {
            if (!quiet) Log::Error(what + " did not show within " + std::to_string(static_cast<int>(seconds)) + " s", LogName);
            co_return false;
        }
        // The predicate is tested before the first frame is given away, so a condition that
        // already holds returns without waiting.
        ++frames;
        co_await NextFrame();
    }
    co_return true;
}

Task<> RouteSteps::PauseAsync(double seconds) {
    double until = Platform::Time::UnscaledTime() + seconds;
    while (ScreenLeaver::Leaving() || Platform::Time::UnscaledTime() < until) {
        // Pushes the end on while a screen is being left, so the full pause is spent on the screen
        // that stays.
        if (ScreenLeaver::Leaving()) until = Platform::Time::UnscaledTime() + seconds;
        co_await NextFrame();
    }
}

Task<bool> RouteSteps::TapFooterTabAsync(Layout::LayoutService& layout, std::string tabPath, std::string name) const {
    // Only a footer that is not visible is asked for again; one that is visible but covered is
    // left to the wait below.
    if (!Visible("LayoutScene", tabPath)) {
        Log::Info("the dashboard shows no footer: showing it with the arena tab", LogName);
        layout.ShowFooter(std::make_shared<Layout::LayoutFooterModel>(Layout::LayoutFooterTab::Arena));
    }
    const bool tapped = co_await TapFooterWhenUncoveredAsync(std::move(tabPath), std::move(name));
    co_return tapped;
}

Task<bool> RouteSteps::TapFooterWhenUncoveredAsync(std::string path, std::string name) const {
    // A player taps it once the overlay over it (a reward shown late, a popup) is gone, and the screen
    // below has settled.
    std::function<bool()> uncovered = [&path] { return Tappable("LayoutScene", path) != nullptr; };
    if (!co_await WaitForAsync(uncovered, "the footer's " + name)) co_return false;
    co_await SettleAsync();
    // Asked a second time because an overlay may have come up while the screen settled. The button
    // is then looked up anew, as a pointer from before the waits could be stale.
    if (!co_await WaitForAsync(uncovered, "the footer's " + name)) co_return false;
    GameObject* button = Tappable("LayoutScene", path);
    if (!button) co_return false;
    Tap(*button, "the " + name);
    co_return true;
}

// Both parts are needed: the name may already be the new one while navigation is still busy.
bool RouteSteps::SettledNow(Navigation::NavigationService& navigation, std::string_view scene) {
    return navigation.CurrentSceneName() == scene && !navigation.IsBusy();
}

// The scene name is moved into the closure, so it may outlive the caller's string. The navigation
// service is held by reference and must outlive the closure.
std::function<bool()> RouteSteps::SettledOn(Navigation::NavigationService& navigation, std::string scene) {
    return [&navigation, scene = std::move(scene)] { return SettledNow(navigation, scene); };
}

Task<bool> RouteSteps::OpenFromDashboardAsync(Navigation::NavigationService& navigation, Layout::LayoutService& layout, std::string tabPath,
                                              std::string tabName, std::string scene, std::string what) const {
    // Named before each wait: the predicates live in the coroutine's frame, not in a temporary of the await.
    std::function<bool()> onDashboard = SettledOn(navigation, std::string(Navigation::SceneUtils::DASHBOARD_SCENE));
    // The tab is tapped only after the dashboard has settled, and the new scene must settle in
    // turn before this reports true.
    if (!co_await WaitForAsync(std::move(onDashboard), "the dashboard")) co_return false;
    if (!co_await TapFooterTabAsync(layout, std::move(tabPath), std::move(tabName))) co_return false;
    std::function<bool()> onScene = SettledOn(navigation, std::move(scene));
    const bool opened = co_await WaitForAsync(std::move(onScene), std::move(what));
    co_return opened;
}

// Taps before it looks at `shown`, so with the goal already reached one tap still goes out;
// callers for whom that matters check first.
Task<bool> RouteSteps::TapUntilAsync(std::function<GameObject*()> target, std::string name, std::function<bool()> shown, std::string what,
                                     bool leftEdge) const {
    for (int tap = 0; tap < MaxTaps; ++tap) {
        co_await SettleAsync();
        // The target is asked for again on each try. A null one sends no tap, yet the short wait
        // still runs and the try is used up.
        if (GameObject* object = target()) leftEdge ? TapLeftEdge(*object, name) : Tap(*object, name);
        // Quiet, since a missed tap is expected here; the error comes once, after the last try.
        if (co_await WaitForAsync(shown, what, RetrySeconds, true)) co_return true;
    }
    Log::Error(what + " did not show after " + std::to_string(MaxTaps) + " taps on " + name, LogName);
    co_return false;
}

// Gives both services or neither, so a caller needs to test just one of the two pointers.
FooterWalk RouteSteps::ResolveFooterWalk(DiContainer& container) const {
    FooterWalk walk{container.TryResolve<Navigation::NavigationService>(), container.TryResolve<Layout::LayoutService>()};
    if (walk.Navigation && walk.Layout) return walk;
    Log::Error("no navigation or layout service to walk with", LogName);
    return {};
}

Task<bool> RouteSteps::OnDashboardAsync(Navigation::NavigationService& navigation) const {
    std::function<bool()> onDashboard = SettledOn(navigation, std::string(Navigation::SceneUtils::DASHBOARD_SCENE));
    const bool settled = co_await WaitForAsync(std::move(onDashboard), "the dashboard");
    co_return settled;
}

// True means that the tab was tapped; the collection scene itself is not waited for.
Task<bool> RouteSteps::EnterCollectionAsync(Navigation::NavigationService& navigation, Layout::LayoutService& layout) const {
    if (!co_await OnDashboardAsync(navigation)) co_return false;
    const bool tapped = co_await TapFooterTabAsync(layout, COLLECTION_TAB, "Collection tab");
    co_return tapped;
}

Task<bool> RouteSteps::QuitUntilAsync(std::function<bool()> shown, std::string what) const {
    // Tappable, not Find, so a quit button under a popup is left alone and its tap does not land
    // on the popup.
    std::function<GameObject*()> quit = [] { return Tappable("LayoutScene", QUIT_BUTTON); };
    const bool done = co_await TapUntilAsync(std::move(quit), "the footer's quit", std::move(shown), std::move(what));
    co_return done;
}

Task<bool> RouteSteps::BackOnDashboardAsync(Navigation::NavigationService& navigation) const {
    std::function<bool()> onDashboard = SettledOn(navigation, std::string(Navigation::SceneUtils::DASHBOARD_SCENE));
    if (!co_await WaitForAsync(std::move(onDashboard), "the dashboard again")) co_return false;
    // Settled before Reached, so the step watcher is called on a screen at rest.
    co_await SettleAsync();
    Reached("back on the dashboard");
    co_return true;
}

// Waits for the footer's tab to come up by itself; FooterArenaTabHomeAsync shows the footer first
// when it is missing.
Task<bool> RouteSteps::ArenaTabHomeAsync(Navigation::NavigationService& navigation) const {
    if (!co_await TapFooterWhenUncoveredAsync(ARENA_TAB, "Arena tab")) co_return false;
    const bool home = co_await BackOnDashboardAsync(navigation);
    co_return home;
}

Task<bool> RouteSteps::FooterArenaTabHomeAsync(Navigation::NavigationService& navigation, Layout::LayoutService& layout) const {
    if (!co_await TapFooterTabAsync(layout, ARENA_TAB, "Arena tab")) co_return false;
    const bool home = co_await BackOnDashboardAsync(navigation);
    co_return home;
}

Task<bool> RouteSteps::QuitToTabsHomeAsync(Navigation::NavigationService& navigation, Layout::LayoutService& layout) const {
    // The tab being visible means that the quit footer has given way to the tabs, which is where
    // quitting must stop.
    std::function<bool()> tabs = [] { return Visible("LayoutScene", ARENA_TAB); };
    if (!co_await QuitUntilAsync(std::move(tabs), "the footer's Arena tab")) co_return false;
    const bool home = co_await FooterArenaTabHomeAsync(navigation, layout);
    co_return home;
}

Task<bool> RouteSteps::QuitBackHomeAsync(Navigation::NavigationService& navigation, Layout::LayoutService& layout) const {
    // Each screen down the way (a stack, a design's details, a set's designs) shows the quit footer.
    for (int quits = 0; quits < 4 && !Shown("LayoutScene", ARENA_TAB); ++quits) {
        co_await SettleAsync();
        // Checked again after settling, as the tabs may have come back meanwhile and one more quit
        // would then be too many. The click goes straight to the layout service, so it does not
        // depend on the button being uncovered.
        if (!navigation.IsBusy() && !Shown("LayoutScene", ARENA_TAB)) layout.TriggerClick(Layout::LayoutClickType::Quit);
        // Gives the screen a second to change before the tabs are looked for again. A round in
        // which navigation was busy sends no quit but still counts as one of the four.
        co_await PauseAsync(1.0);
    }
    if (!co_await ArenaTabUntilDashboardAsync(navigation)) co_return false;
    const bool home = co_await BackOnDashboardAsync(navigation);
    co_return home;
}

// Taps again until the dashboard has settled, where ArenaTabHomeAsync taps once and then waits.
Task<bool> RouteSteps::ArenaTabUntilDashboardAsync(Navigation::NavigationService& navigation) const {
    std::function<GameObject*()> arena = [] { return Tappable("LayoutScene", ARENA_TAB); };
    std::function<bool()> onDashboard = SettledOn(navigation, std::string(Navigation::SceneUtils::DASHBOARD_SCENE));
    const bool home = co_await TapUntilAsync(std::move(arena), "the Arena tab", std::move(onDashboard), "the dashboard again");
    co_return home;
}

}  // namespace VMR::Core::Services::Scripted
