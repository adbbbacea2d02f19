#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "inventory/opening/DisplayAnimationModel.h"
#include "inventory/opening/TearGesture.h"
#include "platform/di/Di.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Tasks.h"
#include "utils/IVerifiableDisposable.h"

namespace VMR::Platform {
class Texture;
}
namespace VMR::Core::Services::Audio {
class AudioService;
}
namespace VMR::Core::Services::Cards {
class CardModel;
}
namespace VMR::Core::Services::Camera {
class CameraBindingService;
}
namespace VMR::Core::Scenes::Transition::DisplayAnimation::Scene {
class DisplayAnimationController;
}
namespace VMR::Core::Scenes::Transition::DisplayAnimation::Service {
class OpeningAnimationService;
}
namespace VMR::Core::Scenes::Transition::DisplayAnimation::Widget {
class BoosterAnimationWidget;
}

namespace VMR::Core::Scenes::Transition::DisplayAnimation::Manager {

// Plays the request of the display opening service when its overlay starts: a display box that opens and
// fades into nine boosters, or one to ten boosters; the player tears the front one across its tear line,
// the boosters open and the cards come. A skip resets the scene and closes the request at any moment.
class OpeningAnimationManager : public Platform::IInitializable, public Platform::ITickable, public Platform::IDisposable {
public:
    static constexpr std::string_view DISPLAY_MAIN_TEX_FIELD_NAME = "_MainTex";
    static constexpr std::string_view MAIN_TEX_FIELD_NAME = "_BaseMap";
    static constexpr std::string_view ALPHA_FIELD_NAME = "_Alpha";
    static constexpr int DISPLAY_DUPLICATES = 8;
    static constexpr int MAX_DUPLICATES = 9;
    static constexpr float BOX_OPENED_AT = 0.9f;
    static constexpr float BOX_FADE_SECONDS = 0.5f;
    static constexpr float DUPLICATE_STEP_X = 0.15f;
    static constexpr float DUPLICATE_STEP_Z = 0.6f;
    static constexpr int SHOW_FIRST_MS = 100;
    static constexpr int SHOW_STEP_MS = 50;
    static constexpr int HINT_AFTER_MS = 3000;
    static constexpr int OPEN_FIRST_MS = 250;
    static constexpr int OPEN_STEP_MS = 120;

    using CardPtr = std::shared_ptr<Services::Cards::CardModel>;
    using Inject = Platform::Deps<Service::OpeningAnimationService, Scene::DisplayAnimationController, Services::Audio::AudioService,
                                  Services::Camera::CameraBindingService>;
    OpeningAnimationManager(Service::OpeningAnimationService& service, Scene::DisplayAnimationController& controller,
                            Services::Audio::AudioService& audio, Services::Camera::CameraBindingService& camera);
    ~OpeningAnimationManager() override;

    void Initialize() override;
    // The tear gesture, from the held pointer over the tear line.
    void Tick() override;
    void Dispose() override;

    void OnSkipButtonClick();
    // The display-box path; public for the developer tester, which brings its own cards.
    Platform::Task<> PlayDisplayAnimationAsync(Asset::DisplayAnimationModel model, std::vector<CardPtr> models,
                                               Platform::CancellationToken token);
    Platform::Task<> PlayBoosterAnimationAsync(std::shared_ptr<Platform::Texture> boosterTexture,
                                               std::shared_ptr<Platform::Texture> cardBackTexture, int boosterCount,
                                               std::vector<CardPtr> models, Platform::CancellationToken token);
    // Back to the authored state: no box, no booster, no sound, no tear, no duplicates.
    void Reset();

    const std::vector<Platform::Handle<Widget::BoosterAnimationWidget>>& DuplicatedBoosters() const { return _duplicatedBoosters; }
    bool SlideCutFinished() const { return _tear.SlideCutFinished(); }
    // The boosters have opened and the cards are in.
    bool CardsArrived() const { return _cardsArrived; }

private:
    Platform::Task<> PrepareBoosterAnimationAsync(std::shared_ptr<Platform::Texture> boosterTexture,
                                                  std::shared_ptr<Platform::Texture> cardBackTexture, const std::vector<CardPtr>& models,
                                                  Platform::CancellationToken token);
    void CreateBoosterDuplications(int count);
    Platform::Task<> ShowBoostersAsync(Platform::CancellationToken token);
    Platform::Task<> ShowBoosterDeffered(Platform::Handle<Widget::BoosterAnimationWidget> booster, int milliseconds,
                                         Platform::CancellationToken token);
    Platform::Task<> OnSlideCutFinished(Platform::CancellationToken token);
    void OnSlideColliderDrag(int index);
    void OnCardButtonClick();
    void DestroyDuplicatedBoosters();
    Platform::CancellationToken Token() const;

    Service::OpeningAnimationService& _service;
    Platform::Handle<Scene::DisplayAnimationController> _controller;
    Services::Audio::AudioService& _audio;
    Services::Camera::CameraBindingService& _camera;
    std::unique_ptr<Platform::CancellationTokenSource> _tokenSource;
    std::vector<std::shared_ptr<Utils::IVerifiableDisposable>> _soundDisposables;
    std::vector<Platform::Handle<Widget::BoosterAnimationWidget>> _duplicatedBoosters;
    Logic::TearGesture _tear{0};
    bool _cardsArrived = false;
    Platform::CompositeDisposable _subscriptions;
};

}  // namespace VMR::Core::Scenes::Transition::DisplayAnimation::Manager
