#include "scripted/LayoutCheck.h"

#include <algorithm>
#include <limits>

#include "duel/hud/ui/PlayUiScene.h"
#include "overlays/layout/LayoutScene.h"
#include "overlays/layout/LayoutService.h"
#include "overlays/loading/LoadingScene.h"
#include "overlays/overlay/OverlayScene.h"
#include "platform/app/Screen.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/loop/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "shell/navigation/NavigationService.h"
#include "scripted/LayoutBars.h"
#include "scripted/RouteSteps.h"
#include "utils/ScreenMotion.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Scripted {

using Utils::Logging::Log;

namespace {
Navigation::NavigationService* NavigationOf(Platform::Engine& engine) {
    Platform::DiContainer* container = engine.Scenes().ApplicationContainer();
    return container ? container->TryResolve<Navigation::NavigationService>() : nullptr;
}

// The highest sorting order among the scene's root canvases: what it draws on top.
int TopCanvasOrder(const Platform::Scene& scene) {
    int top = std::numeric_limits<int>::min();
    for (const Platform::GameObject* root : scene.GetRootGameObjects()) {
        if (const auto* canvas = root->GetComponent<Platform::Canvas>()) top = std::max(top, canvas->SortingOrder());
    }
    return top;
}
}  // namespace

LayoutCheck::LayoutCheck(Platform::Engine& engine, double clockRate)
    : _engine(engine), _settleSeconds(SETTLE_SECONDS * std::max(clockRate, 1.0)) {
    // The bars are followed from the first settled screen on, before the routes' screens publish theirs.
    _hook = _engine.Loop().AddHook(Platform::LoopStage::Update, 0, [this] { OnFrame(); });
    RouteSteps::SetStepWatcher([this](std::string_view route, std::string_view step) { OnStep(route, step); });
    // Off-screen frames take the screen's size, which is a desktop's until something sets it.
    Platform::Screen::SetSize(WIDTH, HEIGHT);
    Log::Info("The routes' screens are checked at each of their steps, at " + std::to_string(WIDTH) + " x " + std::to_string(HEIGHT), LOG);
}

LayoutCheck::~LayoutCheck() {
    RouteSteps::SetStepWatcher(nullptr);
    _engine.Loop().RemoveHook(_hook);
}

void LayoutCheck::OnFrame() {
    if (_pending) {
        // Late once its seconds have passed and enough frames were drawn in them, as the routes' waits.
        ++_pending->Frames;
        const bool late = Platform::Time::UnscaledTime() >= _pending->At + _settleSeconds &&
                          _pending->Frames >= static_cast<int>(SETTLE_SECONDS * RouteSteps::LEAST_FRAME_RATE);
        if (late || Settled()) {
            const Pending pending = std::move(*_pending);
            _pending.reset();
            if (late) Log::Info(pending.Route + " at \"" + pending.Step + "\": the screen did not settle; read as it is", LOG);
            Check(pending.Route, pending.Step);
        }
    }
    if (_bars) return;
    // Resolved once the navigation has shown a screen: a resolve before the container's start would
    // build the service out of its binding order.
    const Navigation::NavigationService* navigation = NavigationOf(_engine);
    if (!navigation || navigation->CurrentSceneName().empty() || navigation->IsBusy()) return;
    Platform::DiContainer* container = _engine.Scenes().ApplicationContainer();
    auto* layout = container ? container->TryResolve<Layout::LayoutService>() : nullptr;
    if (!layout) return;
    Platform::Engine& engine = _engine;
    _bars = std::make_unique<LayoutBars>(_engine.Scenes(), *layout, [&engine](const std::string& scene) {
        const Navigation::NavigationService* navigation = NavigationOf(engine);
        return navigation && navigation->IsTransitionSceneLoaded(scene);
    });
}

std::vector<const Platform::Scene*> LayoutCheck::TopScreen() const {
    std::vector<const Platform::Scene*> screen;
    const Navigation::NavigationService* navigation = NavigationOf(_engine);
    const std::vector<Platform::Scene*> loaded = _engine.Scenes().LoadedScenes();
    // The transition scene drawn on top, the later loaded of equals: a lobby loaded before the versus
    // overlay still draws its room over it.
    const Platform::Scene* top = nullptr;
    for (const Platform::Scene* scene : loaded) {
        if (!navigation || !navigation->IsTransitionSceneLoaded(scene->Name())) continue;
        if (!top || TopCanvasOrder(*scene) >= TopCanvasOrder(*top)) top = scene;
    }
    if (top) return {top};
    for (const Platform::Scene* scene : loaded) {
        if (scene->Name() != Scenes::Context::Layout::LayoutScene::NAME) screen.push_back(scene);
    }
    return screen;
}

std::vector<LayoutFailure> LayoutCheck::CheckNow() {
    std::vector<LayoutFailure> failures;
    // Objects kept across loads live in the default scene, which is never among the loaded ones.
    std::vector<Platform::Scene*> shown = _engine.Scenes().LoadedScenes();
    shown.insert(shown.begin(), &_engine.DefaultScene());
    for (const Platform::Scene* scene : shown) {
        for (const Platform::GameObject* root : scene->GetRootGameObjects()) LayoutRules::CheckLabels(*root, failures);
    }
    for (const Platform::Scene* scene : TopScreen()) {
        for (const Platform::GameObject* root : scene->GetRootGameObjects()) LayoutRules::CheckCovered(*root, failures);
    }
    if (_bars) _bars->Check(failures);
    return failures;
}

bool LayoutCheck::Settled() const {
    const Navigation::NavigationService* navigation = NavigationOf(_engine);
    if (navigation && navigation->IsBusy()) return false;
    // The loading overlay covers the screen on purpose while a flow waits, on its way out too.
    if (const Platform::Scene* loading = _engine.Scenes().GetSceneByName(Scenes::Transition::Loading::LoadingScene::NAME);
        loading && loading->IsLoaded())
        return false;
    if (_bars && !_bars->AtRest()) return false;
    // A slide in from an edge or a zoom through the screen runs off it on purpose (the versus overlay's).
    if (Utils::ScreenMotion::Running()) return false;
    // The duel's turn banner crosses the screen on purpose, off its edges on its way in and out.
    if (const Platform::Scene* hud = _engine.Scenes().GetSceneByName(Scenes::Main::Play::Branches::UI::PlayUiScene::NAME);
        hud && hud->IsLoaded()) {
        for (const Platform::GameObject* root : hud->GetRootGameObjects()) {
            const Platform::Transform* banner = root->GetTransform().Find("SwapTurn");
            const auto* group = banner ? banner->GetGameObject().GetComponent<Platform::CanvasGroup>() : nullptr;
            if (group && group->Alpha() > 0.0f && banner->GetGameObject().ActiveInHierarchy()) return false;
        }
    }
    const Platform::Scene* overlay = _engine.Scenes().GetSceneByName(Scenes::Context::Overlay::OverlayScene::NAME);
    if (!overlay || !overlay->IsLoaded()) return true;
    for (const Platform::GameObject* root : overlay->GetRootGameObjects()) {
        const Platform::Transform* cover = root->GetTransform().Find("Cover");
        const auto* group = cover ? cover->GetGameObject().GetComponent<Platform::CanvasGroup>() : nullptr;
        if (group && (group->Alpha() > 0.0f || group->BlocksRaycasts())) return false;
    }
    return true;
}

void LayoutCheck::OnStep(std::string_view route, std::string_view step) {
    // The screen has moved on: what the earlier step showed is read as it is now, under its own name.
    if (_pending) {
        const Pending pending = std::move(*_pending);
        _pending.reset();
        Check(pending.Route, pending.Step);
    }
    if (Settled()) {
        Check(std::string(route), std::string(step));
        return;
    }
    _pending = Pending{std::string(route), std::string(step), Platform::Time::UnscaledTime()};
}

void LayoutCheck::Check(const std::string& route, const std::string& step) {
    if (_route != route) {
        _route = route;
        _logged.clear();
    }
    if (Platform::Screen::Width() != WIDTH || Platform::Screen::Height() != HEIGHT) {
        Log::Error("the screen is " + std::to_string(Platform::Screen::Width()) + " x " + std::to_string(Platform::Screen::Height()) +
                       ", not the " + std::to_string(WIDTH) + " x " + std::to_string(HEIGHT) + " the rules measure at",
                   LOG);
    }
    size_t fresh = 0;
    for (const LayoutFailure& failure : CheckNow()) {
        const std::string line = failure.Line();
        // A screen seen again at a later step of the same route says nothing new.
        if (!_logged.insert(line).second) continue;
        ++fresh;
        ++_count;
        Log::Warning(_route + " at \"" + step + "\": " + line, LOG);
    }
    Log::Info(_route + " at \"" + step + "\": " + std::to_string(fresh) + " new failures", LOG);
    if (_onRead) _onRead(_route, step);
}

}  // namespace VMR::Core::Services::Scripted
