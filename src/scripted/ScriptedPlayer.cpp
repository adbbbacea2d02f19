#include "scripted/ScriptedPlayer.h"

#include <optional>

#include <boost/url/parse.hpp>

#include "platform/di/Di.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/loop/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TestInput.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiTreeQuery.h"
#include "shell/navigation/SceneUtils.h"
#include "scripted/LayoutRules.h"
#include "scripted/RouteSteps.h"
#include "scripted/ScriptedRoutes.h"
#include "scripted/ScreenLeaver.h"
#include "systems/video/system/VideosSystem.h"
#include "utils/env/EnvUtils.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Scripted {

namespace {

using Platform::GameObject;
using Platform::UiTreeQuery;
using Utils::Logging::Log;

GameObject* Child(GameObject& root, std::string_view path) { return UiTreeQuery::FindByPath(root, path); }

bool Interactable(GameObject* object) {
    auto* button = object ? object->GetComponent<Platform::Button>() : nullptr;
    return button && button->IsInteractable() && UiTreeQuery::IsVisible(*object);
}

std::string TextOf(GameObject& root, std::string_view path) {
    auto* found = Child(root, path);
    auto* text = found ? found->GetComponent<Platform::Text>() : nullptr;
    return text ? text->GetText() : std::string();
}

GameObject* IfInteractable(GameObject* object) { return Interactable(object) ? object : nullptr; }

GameObject* NextOnLanguage(GameObject& screen) {
    auto* english = Child(screen, "Language_EN_EN");
    auto* fill = english ? Child(*english, "BgFill") : nullptr;
    if (english && !(fill && fill->ActiveSelf())) return IfInteractable(english);
    return IfInteractable(Child(screen, "ConfirmButton"));
}

GameObject* NextOnTerms(GameObject& screen) {
    auto* box = Child(screen, "CheckBox");
    auto* toggle = box ? box->GetComponent<Platform::Toggle>() : nullptr;
    if (toggle && !toggle->IsOn()) return UiTreeQuery::IsVisible(*box) ? box : nullptr;
    return IfInteractable(Child(screen, "ConfirmButton"));
}

// The developer provider: the stand-in approves its device codes by itself. While the sign-in polls, the
// provider buttons are hidden, so nothing is tapped twice.
GameObject* NextOnLogIn(GameObject& screen) { return IfInteractable(Child(screen, "Options/DevButton")); }

GameObject* NextOnLoggedIn(GameObject& screen) { return IfInteractable(Child(screen, "EnterButton")); }

// A popup is answered with its first shown button; its words go to the log first, as its reason.
GameObject* NextOnPopup(GameObject& panel) {
    auto* row = Child(panel, "Container/Buttons");
    if (!row) return nullptr;
    const auto& transform = row->GetTransform();
    for (int i = 0; i < transform.ChildCount(); ++i) {
        auto& button = transform.GetChild(i).GetGameObject();
        if (!Interactable(&button)) continue;
        Log::Info("popup \"" + TextOf(panel, "Container/Title") + "\": " + TextOf(panel, "Container/Message") +
                      " - pressing \"" + TextOf(button, "Label") + "\"",
                  ScriptedPlayer::LOG);
        return &button;
    }
    return nullptr;
}

// Past the experience bars (three levels of 0.8 s) and most of a rank-up clip.
constexpr double REWARD_DWELL_SECONDS = 2.5;

// The reward overlay moves on from a tap anywhere, whichever of its views shows.
GameObject* NextOnReward(GameObject& overlay) { return IfInteractable(Child(overlay, "NextButton")); }

bool Shown(GameObject& root, std::string_view path) {
    auto* found = Child(root, path);
    return found && UiTreeQuery::IsVisible(*found);
}

// Every page is a state of its own, two pages of the same reward told apart by the filled dot's place.
std::string NowOnReward(GameObject& overlay) {
    if (Shown(overlay, "ExpView")) return "experience";
    if (Shown(overlay, "RankView")) return "rank";
    if (Shown(overlay, "RewardView/RecapPage")) return "recap";
    auto* dot = Child(overlay, "RewardView/Dots/FocusDot");
    const int place = dot && UiTreeQuery::IsVisible(*dot) ? dot->GetTransform().GetSiblingIndex() : 0;
    return "page " + std::to_string(place) + " " + TextOf(overlay, "RewardView/SoloPage/RewardName");
}

// The home screen's one-time popups: the welcome paged through once its content has faded in, each page a
// state of its own, and the event popup closed.
GameObject* NextOnWelcome(GameObject& popup) {
    auto* buttons = Child(popup, "BottomButtons");
    auto* panel = Child(popup, "Panel");
    if (!buttons || !UiTreeQuery::IsVisible(*buttons) || !panel || Platform::CanvasGroup::CombinedAlpha(*panel) < 0.99f) return nullptr;
    return IfInteractable(Child(popup, "BottomButtons/NextButton"));
}

std::string NowOnWelcome(GameObject& popup) {
    for (int page = 1; page <= 3; ++page)
        if (Shown(popup, "Panel/Page" + std::to_string(page))) return "page " + std::to_string(page);
    return "opening";
}

GameObject* NextOnEventPopup(GameObject& popup) { return IfInteractable(Child(popup, "Panel/CloseButton")); }

// Long enough to read the first version, and for a screenshot to catch the panel.
constexpr double PATCH_NOTES_DWELL_SECONDS = 3.0;

// The patch notes close once their first group is built: the loading mark beside them is gone.
GameObject* NextOnPatchNotes(GameObject& panel) {
    Platform::Transform* canvas = panel.GetTransform().Parent();
    auto* loading = canvas ? Child(canvas->GetGameObject(), "PatchNotesLoading") : nullptr;
    if (loading && loading->ActiveInHierarchy()) return nullptr;
    return IfInteractable(Child(panel, "Panel/CloseButton"));
}

bool DashboardPopupShown(Platform::Scene& dashboard) {
    for (GameObject* root : dashboard.GetRootGameObjects()) {
        if (root->Name() != "DashboardCanvas") continue;
        for (const char* popup : {"WelcomePopup", "EventPopup", "PatchNotesLoading", "PatchNotes"})
            if (auto* found = Child(*root, popup); found && found->ActiveInHierarchy()) return true;
    }
    return false;
}

// The target's path below the screen, for the log.
std::string PathBelow(const GameObject& screen, const GameObject& target) {
    std::string path;
    for (const Platform::Transform* at = &target.GetTransform(); at && &at->GetGameObject() != &screen; at = at->Parent())
        path = path.empty() ? at->GetGameObject().Name() : at->GetGameObject().Name() + "/" + path;
    return path;
}

Platform::Vector2 Centre(const GameObject& object) {
    const auto* rect = Platform::RectTransform::Of(&object.GetTransform());
    if (!rect) return {};
    const auto corners = rect->GetWorldCorners();
    return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
}

// Pages may carry one-time codes: only their origin is logged.
std::string OriginOf(const std::string& url) {
    const auto parsed = boost::urls::parse_uri(url);
    if (!parsed) return "an unreadable address";
    return std::string(parsed->scheme()) + "://" + std::string(parsed->encoded_host_and_port());
}

// Only the key is kept across the await: the player and the video system may be gone by then.
Platform::Task<> PrepareVideoAsync(Systems::Video::VideosSystem& videos, std::string key) {
    auto preparing = videos.PrepareAsync(key);
    const bool prepared = co_await preparing;
    Log::Info("the video " + key + (prepared ? " is prepared" : " could not be prepared"), ScriptedPlayer::LOG);
}

// One route after another; a route that fails is logged and the next one still runs.
Platform::Task<> WalkAsync(Platform::DiContainer& container, std::vector<ScriptedRoutes::Route> routes,
                           std::shared_ptr<std::vector<std::string>> walked) {
    for (const auto& route : routes) {
        Log::Info("route " + route.Name + ": start", ScriptedPlayer::LOG);
        auto walk = route.Run(container);
        try {
            co_await walk;
        } catch (const Platform::OperationCanceledException&) {
            Log::Info("route " + route.Name + ": cancelled", ScriptedPlayer::LOG);
            co_return;
        } catch (const std::exception& error) {
            Log::Error("route " + route.Name + " failed: " + error.what(), ScriptedPlayer::LOG);
            continue;
        }
        walked->push_back(route.Name);
        Log::Info("route " + route.Name + ": done", ScriptedPlayer::LOG);
    }
}

}  // namespace

bool ScriptedPlayer::Allowed() {
    if (!Utils::Env::EnvUtils::IsLive()) return true;
    Log::Error("The scripted player is refused in live builds", LOG);
    return false;
}

std::vector<ScriptedPlayer::Screen> ScriptedPlayer::DefaultScreens() {
    return {
        {"PopupScene", "PopupCanvas/Popup/Panel", NextOnPopup},
        {"AuthScene", "AuthCanvas/LanguageScreen", NextOnLanguage},
        {"AuthScene", "AuthCanvas/TosScreen", NextOnTerms},
        {"AuthScene", "AuthCanvas/LogInScreen", NextOnLogIn},
        {"AuthScene", "AuthCanvas/LoggedInScreen", NextOnLoggedIn},
        {"NewRewardScene", "NewRewardCanvas", NextOnReward, NowOnReward, REWARD_DWELL_SECONDS},
        {"DashboardV2Scene", "DashboardCanvas/WelcomePopup", NextOnWelcome, NowOnWelcome},
        {"DashboardV2Scene", "DashboardCanvas/EventPopup", NextOnEventPopup},
        {"DashboardV2Scene", "DashboardCanvas/PatchNotes", NextOnPatchNotes, nullptr, PATCH_NOTES_DWELL_SECONDS},
    };
}

ScriptedPlayer::ScriptedPlayer(Platform::Engine& engine) : _engine(engine), _screens(DefaultScreens()) {
    _hook = _engine.Loop().AddHook(Platform::LoopStage::Update, 0, [this] { OnFrame(); });
    Log::Info("The scripted player answers the screens; links are recorded, not opened", LOG);
}

ScriptedPlayer::~ScriptedPlayer() { _engine.Loop().RemoveHook(_hook); }

GameObject* ScriptedPlayer::Find(const std::string& scene, const std::string& path) const {
    Platform::Scene* found = _engine.Scenes().GetSceneByName(scene);
    if (!found || !found->IsLoaded()) return nullptr;
    const size_t slash = path.find('/');
    const std::string rootName = path.substr(0, slash);
    for (GameObject* root : found->GetRootGameObjects()) {
        if (root->Name() != rootName) continue;
        return slash == std::string::npos ? root : UiTreeQuery::FindByPath(*root, path.substr(slash + 1));
    }
    return nullptr;
}

void ScriptedPlayer::OnFrame() {
    for (; _pagesLogged < _opener.Opened.size(); ++_pagesLogged)
        Log::Info("the browser was asked to open a page on " + OriginOf(_opener.Opened[_pagesLogged]), LOG);
    PrepareDashboardVideo();
    StartRoutes();
    // Taps wait for the copy of a screen being left.
    if (ScreenLeaver::Leaving() || Platform::Time::UnscaledTime() < _nextTapAt) return;
    for (const Screen& screen : _screens) {
        if (TapIfSettled(screen)) {
            _nextTapAt = Platform::Time::UnscaledTime() + PAUSE_SECONDS;
            return;
        }
    }
}

void ScriptedPlayer::PrepareDashboardVideo() {
    if (_dashboardVideo.empty() || _dashboardVideoStarted) return;
    Platform::Scene* dashboard = _engine.Scenes().GetSceneByName(Navigation::SceneUtils::DASHBOARD_SCENE);
    if (!dashboard || !dashboard->IsLoaded()) return;
    _dashboardVideoStarted = true;
    Platform::DiContainer* container = _engine.Scenes().ApplicationContainer();
    auto* videos = container ? container->TryResolve<Systems::Video::VideosSystem>() : nullptr;
    if (!videos) {
        Log::Error("no video system to prepare the video " + _dashboardVideo, LOG);
        return;
    }
    Log::Info("preparing the video " + _dashboardVideo + " on the dashboard", LOG);
    PrepareVideoAsync(*videos, _dashboardVideo).Forget();
}

bool ScriptedPlayer::IsRoute(const std::string& name) {
    if (!ScriptedRoutes::Select(name).empty()) return true;
    Log::Error("no route " + name + "; the routes are " + ScriptedRoutes::Names() + " and " + std::string(ScriptedRoutes::ALL), LOG);
    return false;
}

bool ScriptedPlayer::WalkRouteOnDashboard(const std::string& name) {
    if (!IsRoute(name)) return false;
    _routes.push_back(name);
    return true;
}

void ScriptedPlayer::StartRoutes() {
    if (_routes.empty() || _routesStarted) return;
    Platform::Scene* dashboard = _engine.Scenes().GetSceneByName(Navigation::SceneUtils::DASHBOARD_SCENE);
    // The default route first answers the dashboard's own popups.
    if (!dashboard || !dashboard->IsLoaded() || DashboardPopupShown(*dashboard)) return;
    _routesStarted = true;
    Platform::DiContainer* container = _engine.Scenes().ApplicationContainer();
    if (!container) {
        Log::Error("no application container: the routes are not walked", LOG);
        return;
    }
    std::vector<ScriptedRoutes::Route> routes;
    for (const auto& name : _routes)
        for (auto& route : ScriptedRoutes::Select(name)) routes.push_back(std::move(route));
    WalkAsync(*container, std::move(routes), _walked).Forget();
}

bool ScriptedPlayer::TapIfSettled(const Screen& screen) {
    GameObject* root = Find(screen.Scene, screen.Path);
    // Still fading in, or out: a tap now would land on the screen before or after it.
    if (!root || !UiTreeQuery::IsVisible(*root) || Platform::CanvasGroup::CombinedAlpha(*root) < 0.99f) return false;
    GameObject* target = screen.Next(*root);
    if (!target) return false;
    const std::string key = screen.Scene + "/" + screen.Path;
    // A fading transition or another overlay over it would take the tap, and it would wait its retry time for nothing.
    if (const auto taker = RouteSteps::TapTaker(*target)) {
        Blocked& blocked = _blocked.try_emplace(key, Blocked{Platform::Time::UnscaledTime()}).first->second;
        if (!blocked.Said && Platform::Time::UnscaledTime() >= blocked.Since + BLOCKED_SAID_SECONDS) {
            blocked.Said = true;
            Log::Info(key + ": " + LayoutRules::PathOf(*target) + " has waited " + std::to_string(static_cast<int>(BLOCKED_SAID_SECONDS)) +
                          " s for a tap; one at its centre lands on " + *taker,
                      LOG);
        }
        return false;
    }
    _blocked.erase(key);
    const std::string name = screen.Scene + "/" + screen.Path + "/" + PathBelow(*root, *target) +
                             (screen.Now ? " (" + screen.Now(*root) + ")" : std::string());
    const double now = Platform::Time::UnscaledTime();
    if (screen.Dwell > 0.0 && now < _seenAt.try_emplace(name, now).first->second + screen.Dwell) return false;
    Tapped& tapped = _tapped[name];
    if (tapped.Count >= MAX_TAPS_PER_TARGET) return false;
    if (tapped.Count > 0 && now < tapped.At + RETRY_SECONDS) return false;
    tapped.At = now;
    if (++tapped.Count == MAX_TAPS_PER_TARGET) Log::Warning(name + " does not react; it is not tapped again", LOG);
    Platform::TestInput::Tap(Centre(*target));
    _taps.push_back(name);
    Log::Info("tap " + name, LOG);
    return true;
}

}  // namespace VMR::Core::Services::Scripted
