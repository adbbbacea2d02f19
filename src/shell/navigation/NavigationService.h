#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/ContentSystem.h"
#include "platform/di/Di.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"
#include "platform/task/Tasks.h"
#include "utils/logging/Log.h"

namespace VMR::Platform {
class Engine;
class Scene;
class SceneManager;
}  // namespace VMR::Platform
namespace VMR::Core::Systems::Env {
class EnvVariables;
}
namespace VMR::Core::Systems::Device {
class ExitSystem;
}
namespace VMR::Core::Systems::Video {
class VideosSystem;
}

namespace VMR::Core::Services::Navigation {

struct NavigationSetup;

// Every scene change of the client: the main-scene stack (one full-screen scene at a time), the context
// scenes kept for the whole run, and the overlay scenes added on top by name. Each scene may carry a
// bundle of request data for its own logic.
class NavigationService : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "NavigationService";
    static constexpr float OVERLAY_TRANSITION_DURATION = 0.2f;

    // Any value, or empty for none; a read of another type reads as absent.
    using Bundle = std::any;

    // Popups and remote assets belong to later subsystems and are looked up in the container when used,
    // so navigation works before they are bound.
    using Inject = Platform::Deps<NavigationSetup, Systems::Video::VideosSystem, Systems::Env::EnvVariables,
                                  Systems::Device::ExitSystem, Platform::DiContainer>;
    NavigationService(NavigationSetup& navSetup, Systems::Video::VideosSystem& video, Systems::Env::EnvVariables& env,
                      Systems::Device::ExitSystem& exit, Platform::DiContainer& container);
    ~NavigationService() override;

    void Initialize() override;
    void Dispose() override;

    // Main scenes. Requests that arrive while a change runs are dropped (their task ends at once).
    Platform::Task<> PushAsync(std::string sceneName, Bundle bundle = {}, bool force = false, bool fadeIn = true);
    void Push(std::string sceneName, Bundle bundle = {}, bool force = false, bool fadeIn = true);
    Platform::Task<> PopAsync();
    void Pop();
    Platform::Task<> ReplaceAsync(std::string sceneName, Bundle bundle = {}, bool force = false, bool fadeIn = true);
    void Replace(std::string sceneName, Bundle bundle = {}, bool force = false, bool fadeIn = true);
    // Unloads the overlays, empties the stack and pushes the scene, forced and faded. During a change the
    // push is redone as soon as that change ends, so the clear is never lost.
    Platform::Task<> ClearAsync(std::string remainingSceneName, Bundle bundle = {});
    void Clear(std::string remainingSceneName, Bundle bundle = {});
    void PushWithoutNavigation(std::string sceneName, Bundle bundle = {});

    Platform::Observable<Platform::Unit> SceneChangeEvent() const { return _sceneChangeEvent.AsObservable(); }
    Platform::Observable<Platform::Unit> SceneLoadStartEvent() const { return _sceneLoadStartEvent.AsObservable(); }
    Platform::Observable<Platform::Unit> SceneLoadEndEvent() const { return _sceneLoadEndEvent.AsObservable(); }

    bool IsReady() const { return _isReady; }
    bool IsBusy() const { return _isBusy; }
    const std::string& CurrentSceneName() const { return _currentSceneName; }
    const std::string& PreviousSceneName() const { return _previousSceneName; }
    bool FromPop() const { return _fromPop; }
    int StackSize() const { return static_cast<int>(_mainScenes.size()); }

    std::vector<std::string> GetActiveScenesNames() const;
    std::string ToString() const;
    // Whether the current main scene (the top of the stack) was given a bundle.
    bool CurrentSceneHasBundle() const;
    // Whether the overlay of that name is registered with a bundle.
    bool TransitionSceneHasBundle(std::string_view sceneName) const;

    // Overlay scenes: registered from the start of the add to the removal (loading ones count).
    Platform::Task<> AddTransitionSceneAsync(std::string sceneName, Bundle bundle = {});
    Platform::Task<> RemoveTransitionSceneAsync(std::string sceneName);
    // An overlay's removal of itself (from its disposal, say): only the registration this very scene was
    // loaded for goes, never a fresh copy registered under the same name meanwhile.
    Platform::Task<> RemoveTransitionSceneAsync(const Platform::Scene& scene);
    bool IsTransitionSceneLoaded(std::string_view sceneName) const { return Find(_transitionScenes, sceneName); }
    // Overlays kept in the remote content, loaded from the scene stored under the key. The empty handle
    // when the name is registered already or the load failed (the name is then free again).
    Platform::Task<Platform::ContentHandle> AddTransitionAdressableSceneAsync(std::string sceneName, std::string sceneKey,
                                                                              Bundle bundle = {});
    Platform::Task<> RemoveTransitionAdressableSceneAsync(std::string sceneName, Platform::ContentHandle scene);

    Platform::Task<> AddContextSceneAsync(std::string sceneName, Bundle bundle = {});
    Platform::Task<> RemoveContextSceneAsync(std::string sceneName);

    // Bundles.
    void SetMainBundle(Bundle bundle);
    template <class T>
    bool GetMainBundle(T& bundle, bool consumeBundle = false) {
        bundle = T{};
        const T* value = std::any_cast<T>(&_mainBundle);
        if (!value) return false;
        bundle = *value;
        // A later pop back to this scene brings no bundle; the current one keeps it.
        if (consumeBundle && !_mainScenes.empty()) _mainScenes.back() = {_currentSceneName, {}};
        return true;
    }
    // Waits frame by frame until a main bundle is set (or the token fires).
    template <class T>
    Platform::Task<T> GetMainBundleAsync(Platform::CancellationToken token = {}) {
        if (!_mainBundle.has_value()) {
            const auto linked = Platform::CancellationTokenSource::CreateLinkedTokenSource({token, _lifetime.Token()});
            const auto waitToken = linked->Token();
            auto hasBundle = [this] { return _mainBundle.has_value(); };
            co_await Platform::WaitUntil(hasBundle, waitToken);
        }
        const T* value = std::any_cast<T>(&_mainBundle);
        co_return value ? *value : T{};
    }
    void SetContextBundle(std::string_view sceneName, Bundle bundle);
    template <class T>
    bool GetContextBundle(std::string_view sceneName, T& bundle) const {
        return Read(_contextScenes, sceneName, bundle);
    }
    template <class T>
    Platform::Task<T> GetContextBundleAsync(std::string sceneName) {
        co_return co_await WaitForBundle<T>(_contextScenes, std::move(sceneName));
    }
    void SetTransitionBundle(std::string_view sceneName, Bundle bundle);
    template <class T>
    bool GetTransitionBundle(std::string_view sceneName, T& bundle) const {
        return Read(_transitionScenes, sceneName, bundle);
    }
    template <class T>
    Platform::Task<T> GetTransitionBundleAsync(std::string sceneName) {
        co_return co_await WaitForBundle<T>(_transitionScenes, std::move(sceneName));
    }

private:
    struct StackEntry {
        std::string Name;
        Bundle SceneBundle;
    };
    struct Registered {
        std::string Name;
        Bundle SceneBundle;
        uint64_t Id = 0;
        // Set for a remote overlay once loaded: it is unloaded through the content system.
        Platform::ContentHandle Scene;
        // The scene loaded for this registration, once it is.
        Platform::Handle<Platform::Scene> Loaded;
    };
    using Registry = std::vector<Registered>;
    struct PendingClear {
        std::string SceneName;
        Bundle SceneBundle;
        Platform::TaskCompletionSource<bool> Done;
    };


    static const Registered* Find(const Registry& registry, std::string_view name);
    static Registered* Find(Registry& registry, std::string_view name);
    static void Erase(Registry& registry, std::string_view name);
    template <class T>
    static bool Read(const Registry& registry, std::string_view sceneName, T& bundle) {
        bundle = T{};
        const Registered* entry = Find(registry, sceneName);
        if (!entry) return false;
        const T* value = std::any_cast<T>(&entry->SceneBundle);
        if (!value) return false;
        bundle = *value;
        return true;
    }
    template <class T>
    Platform::Task<T> WaitForBundle(Registry& registry, std::string sceneName) {
        if (!Find(registry, sceneName)) co_return T{};
        auto ready = [&registry, sceneName] {
            const Registered* entry = Find(registry, sceneName);
            return !entry || entry->SceneBundle.has_value();
        };
        if (!ready()) {
            co_await Platform::WaitUntil(ready, _lifetime.Token());
        }
        T bundle{};
        Read(registry, sceneName, bundle);
        co_return bundle;
    }

    Platform::SceneManager& Scenes() const;
    bool IsLocked(std::string_view sceneName) const;
    void ShowLockPopup() const;
    Platform::Task<> RunPushAsync(std::string sceneName, Bundle bundle, bool fadeIn);
    Platform::Task<> RunPopAsync();
    Platform::Task<> LoadMainSceneAsync(std::string nextSceneName, std::string previousSceneName);
    Platform::Task<> LoadRegisteredAsync(Registry& registry, std::string sceneName, uint64_t id);
    Platform::Task<> LoadSetupScenesAsync(std::vector<Platform::Task<>> loads);
    void UnloadOverlays();
    // After each change: a clear that arrived during it runs again at once, before any other request.
    void EndChange();
    Platform::Task<> RerunClearAsync(std::shared_ptr<PendingClear> clear);

    NavigationSetup& _navSetup;
    Systems::Video::VideosSystem& _video;
    Systems::Env::EnvVariables& _env;
    Systems::Device::ExitSystem& _exit;
    Platform::DiContainer& _container;
    Platform::Engine* _engine = nullptr;
    Utils::Logging::Log _log{LOG};

    bool _isReady = false;
    std::string _previousSceneName;
    std::string _currentSceneName;
    bool _fromPop = false;
    bool _isBusy = false;
    Platform::Subject<Platform::Unit> _sceneChangeEvent;
    Platform::Subject<Platform::Unit> _sceneLoadStartEvent;
    Platform::Subject<Platform::Unit> _sceneLoadEndEvent;
    std::vector<std::string> _externalScenesLocked;
    Bundle _mainBundle;
    std::vector<StackEntry> _mainScenes;
    Registry _contextScenes;
    Registry _transitionScenes;
    bool _isDisposed = false;
    uint64_t _nextRegistration = 0;
    std::shared_ptr<PendingClear> _pendingClear;
    // Cancelled at the disposal, so the waits of a change end at their next test.
    Platform::CancellationTokenSource _lifetime;
};

}  // namespace VMR::Core::Services::Navigation
