#pragma once

#include <memory>
#include <string_view>

#include "inventory/opening/BoosterAnimationParameters.h"
#include "platform/content/ContentSystem.h"
#include "platform/di/Di.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Tasks.h"
#include "utils/logging/Log.h"

namespace VMR::Platform {
class Scene;
}

namespace VMR::Core::Services::Navigation {
class NavigationService;
}

namespace VMR::Core::Scenes::Transition::BoosterAnimation::Logic {

class BoosterAnimationManager;

// Loads and unloads the chest and booster animation scene, takes the registration of its manager and
// runs one animation at a time; callers poll IsAnimationRunning.
class BoosterAnimationService : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "BoosterAnimationService";
    static constexpr std::string_view SCENE_NAME = "BoosterAnimationScene";
    static constexpr std::string_view SCENE_KEY = "booster-animation-scene";
    static constexpr double READY_WAIT_SECONDS = 3.0;

    using Inject = Platform::Deps<Services::Navigation::NavigationService>;
    explicit BoosterAnimationService(Services::Navigation::NavigationService& navigation);

    void Initialize() override;
    void Dispose() override;

    // The scene's manager, when its scene starts; it replaces an earlier one and its skip subscription.
    void Register(BoosterAnimationManager& manager);
    // The manager going with its scene: the next load waits for the new scene's registration.
    void Unregister(BoosterAnimationManager& manager);
    void OnSkipButtonClick();

    Platform::Task<> LoadSceneAsync();
    Platform::Task<> UnloadSceneAsync();
    // Starts a chest run without waiting for it; it cancels the run before.
    void RunBoosterAnimation(ChestAnimationParameters parameters, int cardCount);

    bool IsReady() const { return _isReady; }
    bool IsAnimationRunning() const { return _isAnimationRunning; }

private:
    Platform::Task<> RunAsync(ChestAnimationParameters parameters, int cardCount, Platform::CancellationToken token);
    // The active scene as it was before the load, when the loaded scene still holds it.
    void GiveBackActiveScene();
    // Waits once per frame for the navigation, at most READY_WAIT_SECONDS.
    Platform::Task<bool> WaitNavigationReadyAsync();

    Services::Navigation::NavigationService& _navigationService;
    Utils::Logging::Log _log{LOG};
    BoosterAnimationManager* _manager = nullptr;
    Platform::ContentHandle _sceneInstance;
    // The active scene before the loaded one took over; it gets its place back before the unload, or the
    // engine would fall back to its own scene and keep whatever is created without a parent afterwards.
    Platform::Handle<Platform::Scene> _previousActiveScene;
    std::unique_ptr<Platform::CompositeDisposable> _subscriptions;
    std::unique_ptr<Platform::CancellationTokenSource> _tokenSource;
    bool _isReady = false;
    bool _isAnimationRunning = false;
};

}  // namespace VMR::Core::Scenes::Transition::BoosterAnimation::Logic
