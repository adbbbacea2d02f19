#pragma once

#include <functional>
#include <string>
#include <string_view>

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

// What every scripted route does: find what a loaded scene shows, tap it at its centre as a player would,
// and wait, bounded, for what should follow. Lines go to the route's log.
struct RouteSteps {
    std::string_view LogName;
    double WaitSeconds = 30.0;
    // Past a screen's fade before a tap.
    double SettleSeconds = 0.8;
    double RetrySeconds = 4.0;
    int MaxTaps = 5;

    // The footer's tabs in "LayoutScene".
    static constexpr const char* ARENA_TAB = "LayoutCanvas/TabFooter/Body/Arena";
    static constexpr const char* COLLECTION_TAB = "LayoutCanvas/TabFooter/Body/Collection";
    static constexpr const char* INVENTORY_TAB = "LayoutCanvas/TabFooter/Body/Inventory";
    static constexpr const char* SHOP_TAB = "LayoutCanvas/TabFooter/Body/Shop";

    // The scene of that name while it is loaded, else null.
    static Platform::Scene* LoadedScene(std::string_view scene);
    // "Root/Child/..." under a root object of the scene, while the scene is loaded.
    static Platform::GameObject* Find(std::string_view scene, const std::string& path);
    static bool Visible(std::string_view scene, const std::string& path);

    void Tap(Platform::GameObject& object, const std::string& name) const;
    // At the left edge of the object, halfway up: for a backdrop whose centre lies under a panel.
    void TapLeftEdge(Platform::GameObject& object, const std::string& name) const;

    // True once the predicate holds; false when the wait ran out, with an error line unless it is quiet.
    Platform::Task<bool> WaitForAsync(std::function<bool()> predicate, std::string what, bool quiet = false) const;
    Platform::Task<bool> WaitForAsync(std::function<bool()> predicate, std::string what, double seconds, bool quiet) const;
    static Platform::Task<> PauseAsync(double seconds);
    Platform::Task<> SettleAsync() const { return PauseAsync(SettleSeconds); }

    // Taps the footer's tab at that path of "LayoutScene" once it shows. A dashboard that publishes no footer
    // of its own gets the one it stands for, its arena tab selected.
    Platform::Task<bool> TapFooterTabAsync(Layout::LayoutService& layout, std::string tabPath, std::string name) const;

    // True while that scene is the current one and no scene change is under way.
    static std::function<bool()> SettledOn(Navigation::NavigationService& navigation, std::string scene);
    // From the settled dashboard through the footer's tab at that path to the settled scene it opens.
    Platform::Task<bool> OpenFromDashboardAsync(Navigation::NavigationService& navigation, Layout::LayoutService& layout, std::string tabPath,
                                                std::string tabName, std::string scene, std::string what) const;

    // Taps what the target gives until `shown` holds: a tap during a screen's fade lands on the cover.
    Platform::Task<bool> TapUntilAsync(std::function<Platform::GameObject*()> target, std::string name, std::function<bool()> shown,
                                       std::string what, bool leftEdge = false) const;
};

}  // namespace VMR::Core::Services::Scripted
