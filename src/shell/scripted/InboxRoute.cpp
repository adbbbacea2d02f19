/*
 * Walks the running app from the dashboard into the inbox, opens the first listed mail, closes it
 * through its backdrop and leaves by the footer's quit button. Objects are looked up by scene name
 * and path, tapped through synthetic input, and the result is awaited by testing a predicate frame
 * after frame until it holds or time runs out. A step that fails logs an error and ends the walk,
 * so a later step can count on the ones before it. The helpers keep no state between calls: what
 * they know comes from the live scene tree.
 */
#include "shell/scripted/InboxRoute.h"

#include <functional>
#include <string>

#include "missions/inbox/NewInboxMailPreviewPoolEntry.h"
#include "missions/inbox/NewInboxScene.h"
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

namespace InboxRouteSteps {

using Scenes::Transition::NewInbox::Scene::NewInboxMailPreviewPoolEntry;
using Scenes::Transition::NewInbox::Scene::NewInboxScene;

constexpr const char* MAIL_VIEW = "NewInboxCanvas/SingleMail/Container";
constexpr const char* BACKDROP = "NewInboxCanvas/SingleMail/Container/Backdrop";
constexpr const char* LIST_CONTENT = "NewInboxCanvas/Previews/MailList/Content";
constexpr const char* QUIT = "LayoutCanvas/QuitFooter/Body/QuitButton";
// Past a screen's fade before its first tap.
constexpr double SETTLE_SECONDS = 0.8;
constexpr double RETRY_SECONDS = 4.0;
constexpr int MAX_TAPS = 5;

// The path is split at its first slash: "NewInboxCanvas/SingleMail/Container" looks for a root
// named "NewInboxCanvas" and hands "SingleMail/Container" to the tree query. A path without a
// slash names the root itself. The first root with a matching name decides the result, even when
// the rest of the path is not found under it.
GameObject* Find(std::string_view scene, const std::string& path) {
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

// A missing object, an unloaded scene and a hidden object all read as false, so a negated test
// also holds once the scene is gone.
bool Visible(std::string_view scene, const std::string& path) {
    GameObject* object = Find(scene, path);
    return object && UiTreeQuery::IsVisible(*object);
}

void Tap(GameObject& object, const std::string& name) {
    const auto* rect = dynamic_cast<const RectTransform*>(&object.GetTransform());
    if (!rect) return;
    const auto corners = rect->GetWorldCorners();
    // Corners 0 and 2 are diagonal opposites, so their mean is the centre: (100, 200) and (300,
    // 260) give (200, 230).
    TestInput::Tap({(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f});
    Log::Info("tap " + name, InboxRoute::LOG);
}

// The predicate is tested before the clock, so a condition that already holds returns without
// waiting a frame, and one that comes true during a long last frame still counts.
Task<bool> WaitForAsync(std::function<bool()> predicate, std::string what, double seconds = InboxRoute::WAIT_SECONDS, bool quiet = false) {
    const double until = Platform::Time::UnscaledTime() + seconds;
    while (!predicate()) {
        if (Platform::Time::UnscaledTime() > until) {
            if (!quiet) Log::Error(what + " did not show within " + std::to_string(static_cast<int>(seconds)) + " s", InboxRoute::LOG);
            co_return false;
        }
        co_await NextFrame();
    }
    co_return true;
}

Task<> PauseAsync() {
    const double until = Platform::Time::UnscaledTime() + SETTLE_SECONDS;
    while (Platform::Time::UnscaledTime() < until) co_await NextFrame();
}

// The top line of the list once it shows a mail.
GameObject* FirstLine() {
    GameObject* content = Find(NewInboxScene::NAME, LIST_CONTENT);
    if (!content || !UiTreeQuery::IsVisible(*content)) return nullptr;
    for (int i = 0; i < content->GetTransform().ChildCount(); ++i) {
        auto& child = content->GetTransform().GetChild(i).GetGameObject();
        auto* entry = child.GetComponent<NewInboxMailPreviewPoolEntry>();
        // Children without the entry component, inactive ones and ones that carry no model are
        // passed over, so the result is the first line in child order that really holds a mail.
        if (entry && child.ActiveSelf() && entry->Model) return &child;
    }
    return nullptr;
}

// A tap at the backdrop's left edge, beside the mail's panel and clear of the bars, closes the mail: its
// centre lies under the panel.
void TapCorner(GameObject& object, const std::string& name) {
    const auto* rect = dynamic_cast<const RectTransform*>(&object.GetTransform());
    if (!rect) return;
    const auto corners = rect->GetWorldCorners();
    TestInput::Tap({corners[0].x + 20.0f, (corners[0].y + corners[2].y) * 0.5f});
    Log::Info("tap " + name, InboxRoute::LOG);
}

// Taps until the predicate holds: a tap during a fade lands on the transition cover.
Task<bool> TapUntilAsync(std::function<GameObject*()> target, std::string name, std::function<bool()> shown, std::string what,
                         bool corner = false) {
    // With 0.8 s of pause and up to 4 s of waiting a round, five rounds give up after about 24 s.
    // The first tap comes without a look at `shown`, so call this only while that does not hold
    // yet.
    for (int tap = 0; tap < MAX_TAPS; ++tap) {
        co_await PauseAsync();
        // The target is asked for again in each round, after the pause, so no object pointer is
        // kept across a wait. A null target skips the tap, but the round still waits and the next
        // one looks again.
        if (GameObject* object = target()) (corner ? TapCorner : Tap)(*object, name);
        if (co_await WaitForAsync(shown, what, RETRY_SECONDS, true)) co_return true;
    }
    Log::Error(what + " did not show after " + std::to_string(MAX_TAPS) + " taps on " + name, InboxRoute::LOG);
    co_return false;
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
    // Both halves matter: the scene's name alone would let the walk go on while navigation is
    // still busy.
    if (!co_await Steps::WaitForAsync([&] { return navigation->CurrentSceneName() == dashboard && !navigation->IsBusy(); }, "the dashboard"))
        co_return;
    co_await Steps::PauseAsync();
    // The placeholder dashboard has no mail button: the route pushes the inbox as that button does.
    Log::Info("open the inbox", LOG);
    navigation->Push(std::string(NewInboxScene::NAME));
    // Waits for a filled line, not just for the scene, so an inbox without mails ends the route
    // here with an error.
    if (!co_await Steps::WaitForAsync([] { return Steps::FirstLine() != nullptr; }, "a mail of the inbox list")) co_return;
    if (!co_await Steps::TapUntilAsync(Steps::FirstLine, "the first mail", [] { return Steps::Visible(NewInboxScene::NAME, Steps::MAIL_VIEW); },
                                       "the first mail's view"))
        co_return;
    co_await Steps::PauseAsync();
    Log::Info("the first mail shows", LOG);
    // Success is the mail view no longer being visible, and the last argument picks the edge tap
    // over the centre tap.
    if (!co_await Steps::TapUntilAsync([] { return Steps::Find(NewInboxScene::NAME, Steps::BACKDROP); }, "the mail's backdrop",
                                       [] { return !Steps::Visible(NewInboxScene::NAME, Steps::MAIL_VIEW); }, "the list again", true))
        co_return;
    // The quit button belongs to "LayoutScene", not to the inbox scene. The walk ends on the same
    // condition it started from.
    if (!co_await Steps::TapUntilAsync([] { return Steps::Find("LayoutScene", Steps::QUIT); }, "the footer's quit",
                                       [&] { return navigation->CurrentSceneName() == dashboard && !navigation->IsBusy(); },
                                       "the dashboard again"))
        co_return;
    Log::Info("back on the dashboard", LOG);
}

}  // namespace VMR::Core::Services::Scripted
