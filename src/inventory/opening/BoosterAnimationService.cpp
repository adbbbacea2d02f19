/*
 * Takes the animation scene through loading, running and unloading. LoadSceneAsync raises _isReady
 * only once a manager has registered; RunAsync waits for that flag and then hands the run to the
 * manager. A new run, a skip and Dispose all stop a run by cancelling the shared _tokenSource,
 * whose token each run received at its start. State can change at every co_await, so the
 * coroutines test the members and the token again after waiting.
 */
#include "inventory/opening/BoosterAnimationService.h"

#include <exception>
#include <string>
#include <utility>

#include "inventory/booster/BoosterAnimationManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/loop/Time.h"
#include "platform/task/Awaiters.h"
#include "shell/navigation/NavigationService.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Transition::BoosterAnimation::Logic {

using Platform::CancellationToken;
using Platform::Task;
using Utils::Extensions::CancellationTokenSourceExtensions;

// Both objects exist from the start, so Register and Dispose can use _subscriptions without a null
// test.
BoosterAnimationService::BoosterAnimationService(Services::Navigation::NavigationService& navigation)
    : _navigationService(navigation),
      _subscriptions(std::make_unique<Platform::CompositeDisposable>()),
      _tokenSource(std::make_unique<Platform::CancellationTokenSource>()) {}

void BoosterAnimationService::Initialize() {}

void BoosterAnimationService::Dispose() {
    _subscriptions->Dispose();
    CancellationTokenSourceExtensions::CancelAndDispose(_tokenSource);
    _manager = nullptr;
}

void BoosterAnimationService::Register(BoosterAnimationManager& manager) {
    _subscriptions->Dispose();
    // The disposed composite is replaced, not reused, so the Add below goes into a live one.
    _subscriptions = std::make_unique<Platform::CompositeDisposable>();
    _manager = &manager;
    _subscriptions->Add(manager.SkipButtonClickEvent().Subscribe([this](const Platform::Unit&) { OnSkipButtonClick(); }));
}

void BoosterAnimationService::Unregister(BoosterAnimationManager& manager) {
    // An old manager may leave after a new one has registered; its late call must not clear the
    // new registration.
    if (_manager != &manager) return;
    _manager = nullptr;
    _subscriptions->Dispose();
    _subscriptions = std::make_unique<Platform::CompositeDisposable>();
}

void BoosterAnimationService::OnSkipButtonClick() {
    // Falls at once, so pollers go on without waiting for the run to unwind; RunAsync sees its
    // token cancelled and leaves the flag alone.
    _isAnimationRunning = false;
    // The method is public and may be called after Dispose has released the source.
    if (_tokenSource && !_tokenSource->IsDisposed()) _tokenSource->Cancel();
}

Task<bool> BoosterAnimationService::WaitNavigationReadyAsync() {
    const double deadline = Platform::Time::TimeSinceStart() + READY_WAIT_SECONDS;
    while (!_navigationService.IsReady() && Platform::Time::TimeSinceStart() < deadline) {
        co_await Platform::NextFrame();
    }
    // Asked again instead of judging by the clock: navigation that became ready during the last
    // frame still counts.
    co_return _navigationService.IsReady();
}

Task<> BoosterAnimationService::LoadSceneAsync() {
    if (_sceneInstance.IsValid()) co_return;
    const bool navigationReady = co_await WaitNavigationReadyAsync();
    if (!navigationReady) {
        _log.Error("NavigationService never ready");
        co_return;
    }
    auto add = _navigationService.AddTransitionAdressableSceneAsync(std::string(SCENE_NAME), std::string(SCENE_KEY));
    Platform::ContentHandle scene = co_await add;
    _sceneInstance = scene;
    if (!_sceneInstance.IsValid()) co_return;
    // New root objects of the animation go to its own scene.
    if (Platform::Engine* engine = Platform::Engine::TryCurrent()) {
        Platform::Scene* loaded = engine->Scenes().GetSceneByName(SCENE_NAME);
        // If the loaded scene is already active there is nothing to remember; storing it would
        // make it its own predecessor.
        if (loaded && loaded->IsLoaded() && &engine->ActiveScene() != loaded) {
            _previousActiveScene = &engine->ActiveScene();
            engine->SetActiveScene(*loaded);
        }
    }
    // The manager registers when the scene's container starts, within the load's last frame or the next.
    while (!_manager) {
        co_await Platform::NextFrame();
    }
    // Raised last, because RunAsync needs both the flag and the manager.
    _isReady = true;
}

Task<> BoosterAnimationService::UnloadSceneAsync() {
    const bool navigationReady = co_await WaitNavigationReadyAsync();
    if (!navigationReady) {
        _log.Error("NavigationService never ready");
        co_return;
    }
    if (_sceneInstance.IsValid()) {
        // Cleared first: a load started meanwhile loads the scene anew.
        Platform::ContentHandle scene = std::exchange(_sceneInstance, Platform::ContentHandle{});
        GiveBackActiveScene();
        auto remove = _navigationService.RemoveTransitionAdressableSceneAsync(std::string(SCENE_NAME), std::move(scene));
        co_await remove;
    } else {
        _log.Error("No valid scene found to unload");
    }
    _isReady = false;
}

void BoosterAnimationService::GiveBackActiveScene() {
    Platform::Engine* engine = Platform::Engine::TryCurrent();
    // Emptied before the early returns, so a remembered scene is used for one unload at most.
    Platform::Scene* previous = std::exchange(_previousActiveScene, nullptr).Get();
    if (!engine) return;
    Platform::Scene* loaded = engine->Scenes().GetSceneByName(SCENE_NAME);
    // Another scene made active meanwhile keeps its place.
    if (!loaded || &engine->ActiveScene() != loaded) return;
    // The remembered scene may itself have been unloaded in the meantime; the engine's default
    // scene then takes over.
    engine->SetActiveScene(previous && previous->IsLoaded() ? *previous : engine->DefaultScene());
}

void BoosterAnimationService::RunBoosterAnimation(ChestAnimationParameters parameters, int cardCount) {
    // Comes before the flag is raised: the previous run then finds its own token cancelled when it
    // unwinds and cannot lower the flag of the new run.
    _tokenSource = CancellationTokenSourceExtensions::Renew(_tokenSource);
    // Raised before RunAsync starts, so a caller polling right after this call sees the run, and
    // an early failure inside it can still lower the flag.
    _isAnimationRunning = true;
    RunAsync(std::move(parameters), cardCount, _tokenSource->Token()).Forget();
}

Task<> BoosterAnimationService::RunAsync(ChestAnimationParameters parameters, int cardCount, CancellationToken token) {
    const double deadline = Platform::Time::TimeSinceStart() + READY_WAIT_SECONDS;
    while (!_isReady && Platform::Time::TimeSinceStart() < deadline) {
        // Passing the token lets a skip or a newer run end the wait without sitting out the 3
        // seconds.
        auto frame = Platform::NextFrame(token);
        try {
            co_await frame;
        } catch (const Platform::OperationCanceledException&) {
            co_return;
        }
    }
    // Catches a token cancelled without the wait above having thrown.
    if (token.IsCancellationRequested()) co_return;
    // Lowers the flag as well as logging, or callers polling it would wait forever.
    if (!_isReady || !_manager) {
        _log.Error("Service initialization error");
        _isAnimationRunning = false;
        co_return;
    }
    // Cancellation is a normal end and is not logged. Nothing awaits this coroutine, so an error
    // has to be handled here.
    try {
        auto run = _manager->RunAnimationAsync(parameters, cardCount, token);
        co_await run;
    } catch (const Platform::OperationCanceledException&) {
    } catch (const std::exception& error) {
        // The caller waits for the flag: a failed run has to end it.
        _log.Error(std::string("The animation failed: ") + error.what());
    }
    // A skip has already ended this run, and a newer run owns the flag.
    if (!token.IsCancellationRequested()) _isAnimationRunning = false;
}

}  // namespace VMR::Core::Scenes::Transition::BoosterAnimation::Logic
