#include "scripted/ScreenLeaver.h"

#include <algorithm>

#include "collection/shell/NewCollectionDeckBundleService.h"
#include "duel/scene/root/logic/PlayNavigationManager.h"
#include "net/websocket/SocketActivity.h"
#include "overlays/loading/LoadingService.h"
#include "platform/di/Di.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/net/HttpActivity.h"
#include "shell/navigation/NavigationService.h"
#include "shell/navigation/SceneUtils.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Scripted {

namespace {

using Navigation::NavigationService;
using Utils::Logging::Log;

// One leaver a run, read by the routes' waits.
const ScreenLeaver* g_leaver = nullptr;
bool g_leaving = false;

uint64_t StartedExchanges() { return Platform::HttpActivity::Now().Started; }
uint64_t SocketMessages() { return Systems::Network::WebSocket::SocketActivity::Now().Received; }

// An overlay goes and comes back, as its opener adds it; bound to the navigation, its first argument.
Platform::Task<> ReloadOverlayAsync(NavigationService& navigation, std::string scene, std::any bundle) {
    co_await navigation.RemoveTransitionSceneAsync(scene);
    co_await navigation.AddTransitionSceneAsync(scene, std::move(bundle));
}

// The screen's bundle when it is of a type a copy can be given (its opener's type), else none.
std::optional<std::any> CopyableBundle(NavigationService& navigation, std::string_view scene, bool main) {
    Scenes::Main::NewCollection::DeckListBundle deckList;
    if (main ? navigation.GetMainBundle(deckList) : navigation.GetTransitionBundle(scene, deckList)) return std::any(deckList);
    return std::nullopt;
}

}  // namespace

ScreenLeaver::ScreenLeaver(Platform::Engine& engine, int frames) : _engine(engine), _frames(std::max(1, frames)) {
    g_leaver = this;
    _hook = _engine.Loop().AddHook(Platform::LoopStage::Update, 0, [this] { OnFrame(); });
    _loaded = _engine.Scenes().SceneLoadedRx().Subscribe([this](Platform::Scene* scene) {
        if (scene) OnLoaded(*scene);
    });
    Log::Info("Each screen the routes open is left at every frame up to " + std::to_string(DENSE_FRAMES) +
                  ", then at doubling frames up to " + std::to_string(_frames) + ", from its first request",
              LOG);
}

ScreenLeaver::~ScreenLeaver() {
    _loaded.Dispose();
    _engine.Loop().RemoveHook(_hook);
    g_leaver = nullptr;
    g_leaving = false;
}

bool ScreenLeaver::Leaving() { return g_leaver && g_leaving; }

int ScreenLeaver::NextFrames(int frames) { return frames < DENSE_FRAMES ? frames + 1 : frames * 2; }

void ScreenLeaver::OnFrame() {
    const uint64_t started = StartedExchanges();
    const uint64_t ended = Platform::HttpActivity::Now().Ended;
    const uint64_t pushed = SocketMessages();
    if (!_navigation) {
        // From the first dashboard on (its own load excepted): sign-in and the splash are not the routes'
        // screens. Not only once it has settled: a route may leave it before that (a client whose data
        // folder has no first-start popup to show).
        Platform::DiContainer* container = _engine.Scenes().ApplicationContainer();
        auto* navigation = container ? container->TryResolve<NavigationService>() : nullptr;
        if (navigation && navigation->CurrentSceneName() == Navigation::SceneUtils::DASHBOARD_SCENE &&
            _engine.Scenes().GetSceneByName(Navigation::SceneUtils::DASHBOARD_SCENE)) {
            _navigation = navigation;
            Log::Info("the dashboard shows: screens are left from now on", LOG);
        }
    }
    if (_target) {
        Target& target = *_target;
        switch (target.Now) {
            case Phase::AwaitRequest:
                // A screen the game took away starts nothing more: its wait would only hold the route.
                if (!_navigation->IsBusy() && !Shown(target)) {
                    Finish("the game left it first");
                } else if (started > target.StartedBefore || pushed > target.PushedBefore) {
                    target.Now = Phase::Counting;
                    target.BySocket = started == target.StartedBefore;
                    target.Waited = 0;
                } else if (++target.Waited > REQUEST_WAIT_FRAMES) {
                    Finish(target.Frames == 1 ? "it starts no request" : "its copy starts no request");
                }
                break;
            case Phase::Counting: {
                if (++target.Waited < target.Frames) break;
                // A socket answer is never known to be the last: a screen reached by one is left at every frame.
                // The first leave is made anyway: one slow frame (a scene's load) can outlast every hold.
                if (!target.BySocket && target.Frames > 1 && Platform::HttpActivity::Now().Pending() == 0) {
                    Finish("its requests are answered within " + std::to_string(target.Frames) + " frames");
                    break;
                }
                const std::array<uint64_t, 3> now = {started - target.StartedBefore, ended - target.EndedBefore,
                                                     pushed - target.PushedBefore};
                if (target.LeftAt == now) {
                    // Nothing has come or gone since the last copy was left at this point: the same awaits
                    // are pending, and a leave here would hit them again. The next frames are tried instead.
                    target.Frames = NextFrames(target.Frames);
                    if (target.Frames > _frames) Finish("nothing new after " + std::to_string(target.Waited) + " frames");
                    break;
                }
                Leave(now);
                break;
            }
            case Phase::Reloading:
                if (++target.Waited > LOAD_WAIT_FRAMES) {
                    Log::Error("the copy of " + target.Scene + " did not show", LOG);
                    Finish("its copy did not show");
                }
                break;
        }
    }
    g_leaving = _target.has_value();
    _startedAtFrame = started;
    _pushedAtFrame = pushed;
    _endedAtFrame = ended;
}

void ScreenLeaver::OnLoaded(const Platform::Scene& scene) {
    if (!_navigation) return;
    const std::string& name = scene.Name();
    if (_target) {
        if (_target->Now != Phase::Reloading || _target->Scene != name) {
            // A main screen that opens while another is left takes its turn after it, if it still shows then;
            // what opens with it (a duel's sub-scenes) is part of it.
            if (name != _target->Scene && _navigation->CurrentSceneName() == name &&
                std::find(_later.begin(), _later.end(), name) == _later.end())
                _later.push_back(name);
            return;
        }
        if (_target->Last) {
            Finish("left at each frame of its round up to " + std::to_string(_frames));
            return;
        }
        _target->Now = Phase::AwaitRequest;
        _target->StartedBefore = _startedAtFrame;
        _target->PushedBefore = _pushedAtFrame;
        _target->EndedBefore = _endedAtFrame;
        _target->Waited = 0;
        return;
    }
    Consider(name);
}

void ScreenLeaver::Consider(const std::string& name) {
    // The loading cover belongs to the screen under it, whose loading service adds and removes it.
    if (name == Scenes::Transition::Loading::LoadingService::SCENE) return;
    if (std::find(_done.begin(), _done.end(), name) != _done.end()) return;
    // Sub-scenes and the context scenes belong to the screen that holds them.
    const bool main = _navigation->CurrentSceneName() == name;
    if (!main && !_navigation->IsTransitionSceneLoaded(name)) return;
    // The duel's root is pushed by the duel's start, which hands it its duel: a copy would have none.
    if (name == Navigation::SceneUtils::PLAY_SCENE) {
        Log::Info(name + " is not left: only the duel's start gives it its duel", LOG);
        _done.push_back(name);
        return;
    }
    // Its sub-scenes are parts of it, each resolved through the one before: a copy of one would take the
    // others' parent away. Looked at only when the leaver is free as one loads, they would each hold the
    // duel's start for the request wait.
    const auto& duelParts = Scenes::Main::Play::Root::Logic::PlayNavigationManager::LOADING_ORDER;
    if (std::find(duelParts.begin(), duelParts.end(), name) != duelParts.end()) {
        _done.push_back(name);
        return;
    }
    // A copy is given the bundle its screen was given where the leaver knows its type; only its opener
    // knows the others.
    Target target;
    std::optional<std::any> bundle = CopyableBundle(*_navigation, name, main);
    if (bundle) {
        target.Bundle = std::move(*bundle);
    } else if (main ? _navigation->CurrentSceneHasBundle() : _navigation->TransitionSceneHasBundle(name)) {
        Log::Info(name + " is not left: it was given a bundle its copy would not get", LOG);
        _done.push_back(name);
        return;
    }
    target.Scene = name;
    target.Overlay = !main;
    target.StartedBefore = _startedAtFrame;
    target.PushedBefore = _pushedAtFrame;
    target.EndedBefore = _endedAtFrame;
    _target = std::move(target);
    g_leaving = true;
}

void ScreenLeaver::Leave(const std::array<uint64_t, 3>& happened) {
    Target& target = *_target;
    // Another change first: this screen is left at the next free frame.
    if (_navigation->IsBusy()) return;
    if (!Shown(target)) {
        Finish("the game left it first");
        return;
    }
    Log::Info("leaving " + target.Scene + " " + std::to_string(target.Frames) + " frame(s) after its first " +
                  (target.BySocket ? "socket message" : "request"),
              LOG);
    if (target.Overlay) {
        ReloadOverlayAsync(*_navigation, target.Scene, target.Bundle).Forget();
    } else {
        _navigation->Replace(target.Scene, target.Bundle, true, false);
    }
    target.LeftAt = happened;
    const int next = NextFrames(target.Frames);
    target.Last = next > _frames;
    target.Frames = next;
    target.Now = Phase::Reloading;
    target.Waited = 0;
}

bool ScreenLeaver::Shown(const Target& target) const {
    return target.Overlay ? _navigation->IsTransitionSceneLoaded(target.Scene)
                          : _navigation->CurrentSceneName() == target.Scene;
}

void ScreenLeaver::Finish(const std::string& why) {
    Log::Info("done with " + _target->Scene + ": " + why, LOG);
    _done.push_back(_target->Scene);
    _target.reset();
    g_leaving = false;
    while (!_target && !_later.empty()) {
        const std::string next = _later.front();
        _later.erase(_later.begin());
        Consider(next);
    }
}

}  // namespace VMR::Core::Services::Scripted
