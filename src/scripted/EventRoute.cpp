/*
 * Walks the event popup open and shut as one coroutine, a chain of bounded steps. Small predicates
 * look up dashboard objects by path at the moment they are asked, and the shared STEPS_ waits or
 * taps until one of them holds. A step that yields false ends the walk at once, so each later step
 * can rely on the state the one before it reached. No object pointer is kept from one step to the
 * next, only the navigation service and the lookups.
 */
#include "scripted/EventRoute.h"

#include <string>

#include "platform/di/DiContainer.h"
#include "platform/engine/GameObject.h"
#include "shell/navigation/NavigationService.h"
#include "shell/navigation/SceneUtils.h"
#include "scripted/RouteSteps.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Scripted {

using namespace Platform;
using Utils::Logging::Log;

namespace EventRouteSteps {

constexpr const char* BUTTON = "DashboardCanvas/EventButton";
constexpr const char* POPUP = "DashboardCanvas/MissionEventPopup";
constexpr const char* STEPS = "DashboardCanvas/MissionEventPopup/Panel/Missions/StepContainer";
constexpr const char* CLOSE = "DashboardCanvas/MissionEventPopup/Panel/CloseButton";
// The sequence's popups, which cover the button while they show.
constexpr const char* SEQUENCE[] = {"DashboardCanvas/WelcomePopup", "DashboardCanvas/EventPopup", "DashboardCanvas/PatchNotesLoading",
                                    "DashboardCanvas/PatchNotes"};
// Long enough to see the popup, and for a screenshot to catch it.
constexpr double SHOW_SECONDS = 6.0;
// The trailing underscore keeps the walker apart from STEPS, the path of the step container.
const RouteSteps STEPS_{EventRoute::LOG, EventRoute::WAIT_SECONDS};

// True as soon as one child of the container is active. A missing container, an empty one or one
// with only inactive children gives false, so it can be asked before the missions have come.
bool Built(std::string_view scene) {
    GameObject* steps = RouteSteps::Find(scene, STEPS);
    if (!steps) return false;
    for (int i = 0; i < steps->GetTransform().ChildCount(); ++i)
        if (steps->GetTransform().GetChild(i).GetGameObject().ActiveSelf()) return true;
    return false;
}

// Tells only that none of the popups shows at this moment, so WalkAsync asks it together with the
// idle navigation and the visible button.
bool SequenceDone(std::string_view scene) {
    for (const char* popup : SEQUENCE)
        if (RouteSteps::Visible(scene, popup)) return false;
    return true;
}

}  // namespace EventRouteSteps

Task<> EventRoute::WalkAsync(DiContainer& container) {
    namespace Steps = EventRouteSteps;
    auto* navigation = container.TryResolve<Navigation::NavigationService>();
    if (!navigation) {
        Log::Error("no navigation service to walk with", LOG);
        co_return;
    }
    const std::string_view dashboard = Navigation::SceneUtils::DASHBOARD_SCENE;
    auto ready = [&] {
        return navigation->CurrentSceneName() == dashboard && !navigation->IsBusy() && RouteSteps::Visible(dashboard, Steps::BUTTON) &&
               Steps::SequenceDone(dashboard);
    };
    if (!co_await Steps::STEPS_.WaitForAsync(ready, "the dashboard's event button")) co_return;
    auto button = [&] { return RouteSteps::Find(dashboard, Steps::BUTTON); };
    if (!co_await Steps::STEPS_.TapUntilAsync(button, "the event button", [&] { return RouteSteps::Visible(dashboard, Steps::POPUP); },
                                              "the event popup"))
        co_return;
    // The panel is made as the popup opens: its steps are there once the missions have come.
    if (!co_await Steps::STEPS_.WaitForAsync([&] { return Steps::Built(dashboard); }, "the event popup's missions")) co_return;
    Steps::STEPS_.Reached("the event popup shows its missions");
    co_await RouteSteps::PauseAsync(Steps::SHOW_SECONDS);
    // Gives null while the button is hidden, so one that exists but does not show is not offered
    // for a tap.
    auto close = [&] { return RouteSteps::Visible(dashboard, Steps::CLOSE) ? RouteSteps::Find(dashboard, Steps::CLOSE) : nullptr; };
    if (!co_await Steps::STEPS_.TapUntilAsync(close, "the event popup's close button", [&] { return !RouteSteps::Visible(dashboard, Steps::POPUP); },
                                              "the dashboard without the event popup"))
        co_return;
    Steps::STEPS_.Reached("the event popup is closed");
}

}  // namespace VMR::Core::Services::Scripted
