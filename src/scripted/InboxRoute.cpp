/*
 * Opens the inbox by navigation, then works it by taps: the first mail, its backdrop, the footer's
 * quit. Each tap is paired with a condition that proves its effect, and the walk ends at the first
 * step that yields false. The mail view's visibility serves twice, as proof that the mail opened
 * and, negated, that it closed. The scene name and the idle navigation frame the walk at both
 * ends.
 */
#include "scripted/InboxRoute.h"

#include <functional>
#include <string>

#include "missions/inbox/NewInboxMailPreviewPoolEntry.h"
#include "missions/inbox/NewInboxScene.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/UiTreeQuery.h"
#include "shell/navigation/NavigationService.h"
#include "shell/navigation/SceneUtils.h"
#include "scripted/RouteSteps.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Scripted {

using namespace Platform;
using Utils::Logging::Log;

namespace InboxRouteSteps {

using Scenes::Transition::NewInbox::Scene::NewInboxMailPreviewPoolEntry;
using Scenes::Transition::NewInbox::Scene::NewInboxScene;

constexpr const char* MAIL_VIEW = "NewInboxCanvas/SingleMail/Container";
constexpr const char* BACKDROP = "NewInboxCanvas/SingleMail/Container/Backdrop";
constexpr const char* LIST_CONTENT = "NewInboxCanvas/Previews/MailList/Content";
constexpr const char* QUIT = "LayoutCanvas/QuitFooter/Body/QuitButton";
const RouteSteps STEPS{InboxRoute::LOG, InboxRoute::WAIT_SECONDS};

// The top line of the list once it shows a mail.
GameObject* FirstLine() {
    // Null while the list is missing or hidden, so the lookup can be repeated from the moment the
    // inbox is pushed.
    GameObject* content = RouteSteps::Find(NewInboxScene::NAME, LIST_CONTENT);
    if (!content || !UiTreeQuery::IsVisible(*content)) return nullptr;
    for (int i = 0; i < content->GetTransform().ChildCount(); ++i) {
        auto& child = content->GetTransform().GetChild(i).GetGameObject();
        auto* entry = child.GetComponent<NewInboxMailPreviewPoolEntry>();
        // A child counts only if it is a mail line, is active and has its Model set; lines without
        // a mail are passed over. With an inactive line at 0 and a filled one at 1, the child at 1
        // is returned.
        if (entry && child.ActiveSelf() && entry->Model) return &child;
    }
    return nullptr;
}

}  // namespace InboxRouteSteps

Task<> InboxRoute::WalkAsync(DiContainer& container) {
    namespace Steps = InboxRouteSteps;
    using Steps::NewInboxScene;
    auto* navigation = container.TryResolve<Navigation::NavigationService>();
    if (!navigation) {
        Log::Error("no navigation service to walk with", LOG);
        co_return;
    }
    const std::string_view dashboard = Navigation::SceneUtils::DASHBOARD_SCENE;
    // The scene name alone is not enough: navigation must also be idle before the inbox is pushed
    // onto it.
    if (!co_await Steps::STEPS.WaitForAsync([&] { return navigation->CurrentSceneName() == dashboard && !navigation->IsBusy(); }, "the dashboard"))
        co_return;
    co_await Steps::STEPS.SettleAsync();
    // The placeholder dashboard has no mail button: the route pushes the inbox as that button does.
    Log::Info("open the inbox", LOG);
    navigation->Push(std::string(NewInboxScene::NAME));
    if (!co_await Steps::STEPS.WaitForAsync([] { return Steps::FirstLine() != nullptr; }, "a mail of the inbox list")) co_return;
    // FirstLine is handed over as a function, not as the pointer found by the wait above, so the
    // target is looked up when it is needed and a rebuilt list leaves no stale line behind.
    if (!co_await Steps::STEPS.TapUntilAsync(Steps::FirstLine, "the first mail", [] { return RouteSteps::Visible(NewInboxScene::NAME, Steps::MAIL_VIEW); },
                                       "the first mail's view"))
        co_return;
    co_await Steps::STEPS.SettleAsync();
    Steps::STEPS.Reached("the first mail shows");
    // The backdrop lies inside the mail's container, so it goes out of sight with the view whose
    // absence ends this step.
    if (!co_await Steps::STEPS.TapUntilAsync([] { return RouteSteps::Find(NewInboxScene::NAME, Steps::BACKDROP); }, "the mail's backdrop",
                                       [] { return !RouteSteps::Visible(NewInboxScene::NAME, Steps::MAIL_VIEW); }, "the list again", true))
        co_return;
    // The quit button belongs to the layout's scene, not the inbox's, hence the other scene name.
    // The step is done only when the dashboard is current and navigation has come to rest, the
    // same state the walk started from.
    if (!co_await Steps::STEPS.TapUntilAsync([] { return RouteSteps::Find("LayoutScene", Steps::QUIT); }, "the footer's quit",
                                       [&] { return navigation->CurrentSceneName() == dashboard && !navigation->IsBusy(); },
                                       "the dashboard again"))
        co_return;
    Steps::STEPS.Reached("back on the dashboard");
}

}  // namespace VMR::Core::Services::Scripted
