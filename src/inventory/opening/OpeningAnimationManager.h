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
class DisplayCardsService;
}
namespace VMR::Core::Scenes::Main::Play::Root::Helpers {
class CardDisplayer3D;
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
// the boosters open and the cards fly into a face-down stack that the player turns over one tap at a time.
// A skip resets the scene and closes the request at any moment.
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
    // The card stack: depth between neighbours, the front slot's depth, and how far out of sight the cards wait.
    static constexpr float CARD_SPACING = 0.02f;
    static constexpr float CARD_REST_DEPTH = 0.85f;
    static constexpr float CARD_WAIT_HEIGHT = 25.0f;
    static constexpr float CARD_FLY_STEP_SECONDS = 0.1f;
    static constexpr float CARD_FLY_SECONDS = 0.5f;
    static constexpr int CARD_AWAY_PAUSE_MS = 150;
    static constexpr float CARD_AWAY_DISTANCE = 1.5f;
    static constexpr float CARD_STEP_SECONDS = 0.3f;
    static constexpr float CARD_SHOW_DEPTH = 0.25f;

    using CardPtr = std::shared_ptr<Services::Cards::CardModel>;
    using Inject = Platform::Deps<Service::OpeningAnimationService, Scene::DisplayAnimationController, Services::Audio::AudioService,
                                  Services::Camera::CameraBindingService, Services::Cards::DisplayCardsService>;
    OpeningAnimationManager(Service::OpeningAnimationService& service, Scene::DisplayAnimationController& controller,
                            Services::Audio::AudioService& audio, Services::Camera::CameraBindingService& camera,
                            Services::Cards::DisplayCardsService& cards);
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
    // The face-down stack, front card first.
    const std::vector<Platform::Handle<Main::Play::Root::Helpers::CardDisplayer3D>>& Cards() const { return _cards; }
    Main::Play::Root::Helpers::CardDisplayer3D* CurrentRevealedCard() const { return _currentRevealedCard.Get(); }
    // The cards are in their stack and no reveal step runs: a tap on the card button is taken.
    bool CanRevealCards() const { return _canRevealCards; }

    // The card stack.
    void ClearCards();
    Platform::Task<> CreateCardDisplayers(std::shared_ptr<Platform::Texture> cardBackTexture, std::vector<CardPtr> models,
                                          Platform::CancellationToken token);
    Platform::Task<> CardsApparitionAnimationAsync(Platform::CancellationToken token);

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
    Platform::Task<> RevealNextCardAsync(Platform::CancellationToken token);
    Platform::Task<> CardApparitionAnimationAsync(Platform::Handle<Main::Play::Root::Helpers::CardDisplayer3D> card, int index,
                                                  Platform::CancellationToken token);
    Platform::Task<> AnimatedCardOffsetAsync(Platform::Handle<Main::Play::Root::Helpers::CardDisplayer3D> card,
                                             Platform::CancellationToken token);
    void DestroyDuplicatedBoosters();
    Platform::CancellationToken Token() const;

    Service::OpeningAnimationService& _service;
    Platform::Handle<Scene::DisplayAnimationController> _controller;
    Services::Audio::AudioService& _audio;
    Services::Camera::CameraBindingService& _camera;
    Services::Cards::DisplayCardsService& _displayCards;
    std::unique_ptr<Platform::CancellationTokenSource> _tokenSource;
    std::vector<std::shared_ptr<Utils::IVerifiableDisposable>> _soundDisposables;
    std::vector<Platform::Handle<Widget::BoosterAnimationWidget>> _duplicatedBoosters;
    Logic::TearGesture _tear{0};
    std::vector<Platform::Handle<Main::Play::Root::Helpers::CardDisplayer3D>> _cards;
    Platform::Handle<Main::Play::Root::Helpers::CardDisplayer3D> _currentRevealedCard;
    Platform::Handle<Main::Play::Root::Helpers::CardDisplayer3D> _sentAwayCard;
    bool _canRevealCards = false;
    Platform::CompositeDisposable _subscriptions;
};

}  // namespace VMR::Core::Scenes::Transition::DisplayAnimation::Manager
