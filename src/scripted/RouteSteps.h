#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/di/DiContainer.h"
#include "platform/task/Tasks.h"

namespace VMR::Platform {
class GameObject;
class Scene;
}

namespace VMR::Core::Services::Layout {
class LayoutService;
}
namespace VMR::Core::Services::Navigation {
class NavigationService;
}

namespace VMR::Core::Services::Scripted {

// What a walk through the footer's screens resolves first.
struct FooterWalk {
    Navigation::NavigationService* Navigation = nullptr;
    Layout::LayoutService* Layout = nullptr;
};

// What every scripted route does: find what a loaded scene shows, tap it at its centre as a player would,
// and wait, bounded, for what should follow. Lines go to the route's log.
struct RouteSteps {
    std::string_view LogName;
    double WaitSeconds = 30.0;
    // Past a screen's fade before a tap.
    double SettleSeconds = 0.8;
    double RetrySeconds = 4.0;
    int MaxTaps = 5;
    // A wait runs out only after its seconds and at least this many frames a second of them.
    static constexpr double LEAST_FRAME_RATE = 10.0;

    // The footer's tabs in "LayoutScene".
    static constexpr const char* ARENA_TAB = "LayoutCanvas/TabFooter/Body/Arena";
    static constexpr const char* COLLECTION_TAB = "LayoutCanvas/TabFooter/Body/Collection";
    static constexpr const char* INVENTORY_TAB = "LayoutCanvas/TabFooter/Body/Inventory";
    static constexpr const char* SHOP_TAB = "LayoutCanvas/TabFooter/Body/Shop";
    // The quit footer's button, in "LayoutScene" where a screen shows that footer instead of the tabs.
    static constexpr const char* QUIT_BUTTON = "LayoutCanvas/QuitFooter/Body/QuitButton";

    // The scene of that name while it is loaded, else null.
    static Platform::Scene* LoadedScene(std::string_view scene);
    // "Root/Child/..." under a root object of the scene, while the scene is loaded.
    static Platform::GameObject* Find(std::string_view scene, const std::string& path);
    static bool Visible(std::string_view scene, const std::string& path);
    // The reward overlay ("NewRewardScene") is up: it covers the footer until the scripted player closes it.
    static bool RewardOverlayOpen();
    // The object at that path while it shows, else null: a target to tap.
    static Platform::GameObject* Shown(std::string_view scene, const std::string& path);
    // What a tap at the target's centre lands on instead of it ("nothing" when nothing takes it), or
    // nothing when the target gets it.
    static std::optional<std::string> TapTaker(const Platform::GameObject& target);
    // Whether a tap at the object's centre reaches it: a reward overlay, a popup or a fading cover over it
    // takes the tap, as it would a player's.
    static bool Reachable(const Platform::GameObject& target);
    // The object at that path while it shows and a tap at its centre reaches it, else null.
    static Platform::GameObject* Tappable(std::string_view scene, const std::string& path);
    // The scene's own container, while the scene is loaded.
    static Platform::DiContainer* ContainerOf(std::string_view scene);
    template <class T>
    static T* FromScene(std::string_view scene) {
        Platform::DiContainer* container = ContainerOf(scene);
        return container ? container->TryResolve<T>() : nullptr;
    }

    // A named step of the route: what it waited for has settled on screen. Logged, then told to the watcher.
    void Reached(std::string_view step) const;
    // Told every step as it is reached, with the route's log name; one watcher at a time, null for none.
    using StepWatcher = std::function<void(std::string_view route, std::string_view step)>;
    static void SetStepWatcher(StepWatcher watcher);

    void Tap(Platform::GameObject& object, const std::string& name) const;
    // At the left edge of the object, halfway up: for a backdrop whose centre lies under a panel.
    void TapLeftEdge(Platform::GameObject& object, const std::string& name) const;

    // True once the predicate holds; false when the wait ran out, with an error line unless it is quiet.
    Platform::Task<bool> WaitForAsync(std::function<bool()> predicate, std::string what, bool quiet = false) const;
    Platform::Task<bool> WaitForAsync(std::function<bool()> predicate, std::string what, double seconds, bool quiet) const;
    static Platform::Task<> PauseAsync(double seconds);
    Platform::Task<> SettleAsync() const { return PauseAsync(SettleSeconds); }

    // Taps the footer's tab at that path of "LayoutScene" once it shows and nothing covers it. A dashboard that publishes no footer
    // of its own gets the one it stands for, its arena tab selected.
    Platform::Task<bool> TapFooterTabAsync(Layout::LayoutService& layout, std::string tabPath, std::string name) const;
    // Taps the object at that path of "LayoutScene" once it shows with nothing over it and a settle later
    // still does.
    Platform::Task<bool> TapFooterWhenUncoveredAsync(std::string path, std::string name) const;

    // True while that scene is the current one and no scene change is under way.
    static bool SettledNow(Navigation::NavigationService& navigation, std::string_view scene);
    static std::function<bool()> SettledOn(Navigation::NavigationService& navigation, std::string scene);
    // From the settled dashboard through the footer's tab at that path to the settled scene it opens.
    Platform::Task<bool> OpenFromDashboardAsync(Navigation::NavigationService& navigation, Layout::LayoutService& layout, std::string tabPath,
                                                std::string tabName, std::string scene, std::string what) const;

    // Taps what the target gives until `shown` holds: a tap during a screen's fade lands on the cover.
    Platform::Task<bool> TapUntilAsync(std::function<Platform::GameObject*()> target, std::string name, std::function<bool()> shown,
                                       std::string what, bool leftEdge = false) const;

    // Both services, or neither with the error line when one is missing.
    FooterWalk ResolveFooterWalk(Platform::DiContainer& container) const;

    // The settled dashboard, where every route starts.
    Platform::Task<bool> OnDashboardAsync(Navigation::NavigationService& navigation) const;
    // From the settled dashboard through the footer's Collection tab; what the collection shows first is the route's to wait for.
    Platform::Task<bool> EnterCollectionAsync(Navigation::NavigationService& navigation, Layout::LayoutService& layout) const;
    // Taps the footer's quit until `shown` holds.
    Platform::Task<bool> QuitUntilAsync(std::function<bool()> shown, std::string what) const;

    // A route's way home, each ending on the settled dashboard with the line "back on the dashboard".
    // Only the wait for the dashboard and that line, once the route has left its screen.
    Platform::Task<bool> BackOnDashboardAsync(Navigation::NavigationService& navigation) const;
    // One tap on the Arena tab once the tabs show uncovered and have settled.
    Platform::Task<bool> ArenaTabHomeAsync(Navigation::NavigationService& navigation) const;
    // The Arena tab through TapFooterTabAsync: settled first, and a missing footer shown.
    Platform::Task<bool> FooterArenaTabHomeAsync(Navigation::NavigationService& navigation, Layout::LayoutService& layout) const;
    // The footer's quit until the tabs show, then as FooterArenaTabHomeAsync.
    Platform::Task<bool> QuitToTabsHomeAsync(Navigation::NavigationService& navigation, Layout::LayoutService& layout) const;
    // The layout's quit, as the quit footer's, until the tabs show, then the Arena tab tapped until the dashboard settles.
    Platform::Task<bool> QuitBackHomeAsync(Navigation::NavigationService& navigation, Layout::LayoutService& layout) const;
    // The Arena tab tapped until the dashboard settles, without the closing line.
    Platform::Task<bool> ArenaTabUntilDashboardAsync(Navigation::NavigationService& navigation) const;
};

}  // namespace VMR::Core::Services::Scripted
