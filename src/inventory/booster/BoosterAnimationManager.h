#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "inventory/opening/BoosterAnimationParameters.h"
#include "platform/di/Di.h"
#include "platform/engine/Handle.h"
#include "platform/math/Color.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Tasks.h"
#include "utils/logging/Log.h"

namespace VMR::Platform {
class GameObject;
}
namespace VMR::Core::Services::Audio {
class AudioService;
}
namespace VMR::Core::Scenes::Main::Play::Root::Helpers {
class CardDisplayer3D;
}
namespace VMR::Core::Scenes::Transition::BoosterAnimation::Asset {
class BoosterAnimationLibrary;
}
namespace VMR::Core::Scenes::Transition::BoosterAnimation::Scene {
class BoosterAnimationController;
class ChestAnimationController;
}  // namespace VMR::Core::Scenes::Transition::BoosterAnimation::Scene

namespace VMR::Core::Scenes::Transition::BoosterAnimation::Logic {

class BoosterAnimationService;

// Runs the chest sequence, the booster timeline and the cards' flight of one opening, and resets the
// scene on a skip.
class BoosterAnimationManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "BoosterAnimationManager";
    static constexpr int MAX_CARDS = 40;
    static constexpr int CARDS_PER_DISTRIBUTION_SECOND = 8;
    static constexpr float OPENING_STEP_SECONDS = 0.2f;
    static constexpr float CARD_FLIGHT_SECONDS = 0.3f;
    static constexpr float DROP_SOUND_AT = 0.95f;
    static constexpr const char* BOOSTER_IS_OPEN = "BoosterIsOpen";

    using Inject = Platform::Deps<BoosterAnimationService, Scene::BoosterAnimationController, Asset::BoosterAnimationLibrary,
                                  Main::Play::Root::Helpers::CardDisplayer3D, Scene::ChestAnimationController,
                                  Platform::DiContainer, Services::Audio::AudioService>;
    BoosterAnimationManager(BoosterAnimationService& service, Scene::BoosterAnimationController& controller,
                            Asset::BoosterAnimationLibrary& library, Main::Play::Root::Helpers::CardDisplayer3D& cardTemplate,
                            Scene::ChestAnimationController& chest, Platform::DiContainer& container,
                            Services::Audio::AudioService& audio);
    ~BoosterAnimationManager() override;

    void Initialize() override;
    // The scene is going: the run and the cards' flight stop, and the service forgets this manager.
    void Dispose() override;

    // The chest, then its booster; completes when the sequence has ended, whether the cards have landed
    // or not.
    Platform::Task<> RunAnimationAsync(ChestAnimationParameters parameters, int cardCount, Platform::CancellationToken token);
    // The booster part alone; with init false the caller has set the card count and the backdrop.
    Platform::Task<> RunAnimationAsync(BoosterAnimationParameters parameters, int cardCount, Platform::CancellationToken token,
                                       bool init);
    // After each skip, once the scene has been reset.
    Platform::Observable<Platform::Unit> SkipButtonClickEvent() const { return _skipButtonClickEvent.AsObservable(); }

    int CurrentCardCount() const { return _currentCardCount; }
    const std::vector<Platform::Handle<Platform::GameObject>>& CurrentCardInstances() const { return _currentCardInstances; }

    void InitAnimation(int cardCount, Platform::Color backgroundColor);
    void ResetAnimation();
    void InstantiateCards();
    void DestroyCards();
    Platform::Task<> CardAnimationAsync(float openingDuration, float distributionDuration, Platform::CancellationToken token);
    Platform::Task<> CardAnimationOpeningAsync(float duration, Platform::CancellationToken token);
    Platform::Task<> CardAnimationDistributionAsync(float duration, Platform::CancellationToken token);
    void OnAnimationEvent(const std::string& key);
    void OnSoundAnimationEvent(const std::string& key);

private:
    void OnSkip();
    // The run's token joined with the scene's life.
    Platform::CancellationToken Guarded(Platform::CancellationToken token);

    BoosterAnimationService& _service;
    // The application's services go before the scenes at exit: the manager calls back only while it lives.
    Platform::Lifetime _serviceLife;
    Platform::Handle<Scene::BoosterAnimationController> _controller;
    Asset::BoosterAnimationLibrary& _library;
    Platform::Handle<Main::Play::Root::Helpers::CardDisplayer3D> _cardTemplate;
    Platform::Handle<Scene::ChestAnimationController> _chest;
    Platform::DiContainer& _container;
    Services::Audio::AudioService& _audio;
    Utils::Logging::Log _log{LOG};

    int _currentCardCount = 1;
    std::vector<Platform::Handle<Platform::GameObject>> _currentCardInstances;
    Platform::CancellationToken _token;
    std::unique_ptr<ChestAnimationParameters> _currentChestAnimParameters;
    Platform::Subject<Platform::Unit> _skipButtonClickEvent;
    Platform::CompositeDisposable _subscriptions;
    Platform::CancellationTokenSource _life;
    std::vector<std::unique_ptr<Platform::CancellationTokenSource>> _links;
    bool _registered = false;
};

}  // namespace VMR::Core::Scenes::Transition::BoosterAnimation::Logic
