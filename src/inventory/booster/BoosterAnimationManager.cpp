/*
 * Plays the opening of a chest and its booster and animates the cards that come out. The chest
 * overload runs its steps in order and then awaits the booster overload. The cards are started by
 * neither of them but by the BOOSTER_IS_OPEN key from the controller's event stream, using the
 * count and token that the latest run left in _currentCardCount and _token. Initialize has to run
 * first, as it subscribes to those events and to the skip button; Dispose cancels _life, to which
 * the runs' tokens are linked.
 */
#include "inventory/booster/BoosterAnimationManager.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "duel/scene/helpers/CardDisplayer3D.h"
#include "inventory/opening/BoosterAnimationLibrary.h"
#include "inventory/opening/BoosterAnimationService.h"
#include "inventory/opening/ChestAnimationController.h"
#include "overlays/audio/AudioService.h"
#include "inventory/booster/BoosterAnimationController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/loop/Time.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Random.h"
#include "platform/render/PlayableDirector.h"
#include "platform/task/Awaiters.h"
#include "platform/ui/Button.h"
#include "ui/pointer/PlayableDirectorExtension.h"
#include "utils/Easing.h"
#include "utils/Interpolation.h"
#include "utils/spline/BezierSpline.h"

namespace VMR::Core::Scenes::Transition::BoosterAnimation::Logic {

using Platform::CancellationToken;
using Platform::GameObject;
using Platform::Handle;
using Platform::Quaternion;
using Platform::Task;
using Platform::Transform;
using Platform::Vector3;

namespace {

// A missing root or too few children give the zero vector, so a badly filled scene moves the cards
// from or to the origin instead of failing.
Vector3 ChildPosition(const Handle<Transform>& root, int index) {
    const Transform* transform = root.Get();
    if (!transform || index >= transform->ChildCount()) return Vector3::Zero();
    return transform->GetChild(index).Position();
}

}  // namespace

// Only stores its collaborators; registration and subscriptions wait for Initialize. _serviceLife
// lets Dispose find out whether the service behind the reference still exists.
BoosterAnimationManager::BoosterAnimationManager(BoosterAnimationService& service,
                                                 Scene::BoosterAnimationController& controller,
                                                 Asset::BoosterAnimationLibrary& library,
                                                 Main::Play::Root::Helpers::CardDisplayer3D& cardTemplate,
                                                 Scene::ChestAnimationController& chest, Platform::DiContainer& container,
                                                 Services::Audio::AudioService& audio)
    : _service(service),
      _serviceLife(Platform::LifetimeOf(service)),
      _controller(&controller),
      _library(library),
      _cardTemplate(&cardTemplate),
      _chest(&chest),
      _container(container),
      _audio(audio) {}

// Dispose may have run already; its flag, the IsDisposed check and the cleared list leave a second
// pass nothing to unregister or cancel.
BoosterAnimationManager::~BoosterAnimationManager() { Dispose(); }

void BoosterAnimationManager::Initialize() {
    _service.Register(*this);
    _registered = true;
    Scene::BoosterAnimationController& controller = *_controller;
    // The lambdas capture this, so the subscriptions are collected and ended in Dispose, before
    // the manager goes. Sound keys pick a sound, animation keys can launch the cards.
    _subscriptions.Add(controller.SoundAnimationEvents().Subscribe([this](const std::string& key) { OnSoundAnimationEvent(key); }));
    _subscriptions.Add(controller.AnimationEvents().Subscribe([this](const std::string& key) { OnAnimationEvent(key); }));
    _currentCardInstances.clear();
    if (Platform::Button* skip = controller.SkipButton())
        _subscriptions.Add(skip->OnClickAsObservable().Subscribe([this](const Platform::Unit&) { OnSkip(); }));
}

void BoosterAnimationManager::Dispose() {
    if (_registered) {
        _registered = false;
        // The service can be destroyed before the manager, so its lifetime is checked before the
        // reference is used.
        if (_serviceLife.IsAlive()) _service.Unregister(*this);
    }
    _subscriptions.Dispose();
    if (!_life.IsDisposed()) {
        _life.Cancel();
        _life.Dispose();
    }
    // The links go only after _life is cancelled, so that the cancellation still reaches the runs
    // through them.
    for (auto& link : _links) link->Dispose();
    _links.clear();
}

// Ties a caller's token to the manager's life: the result is cancelled as soon as either one is.
// After Dispose the token comes back already cancelled, so a late run sees it at its first check.
CancellationToken BoosterAnimationManager::Guarded(CancellationToken token) {
    if (_life.IsDisposed()) {
        Platform::CancellationTokenSource gone;
        gone.Cancel();
        return gone.Token();
    }
    // Finished runs' links go, so a long session does not pile them up.
    std::erase_if(_links, [](const auto& link) { return link->IsCancellationRequested(); });
    _links.push_back(Platform::CancellationTokenSource::CreateLinkedTokenSource({std::move(token), _life.Token()}));
    return _links.back()->Token();
}

void BoosterAnimationManager::InitAnimation(int cardCount, Platform::Color backgroundColor) {
    // The count decides how many cards are created: 0 or less becomes 1, and anything above
    // MAX_CARDS is cut to it.
    _currentCardCount = std::clamp(cardCount, 1, MAX_CARDS);
    if (_controller) _controller->SetBackgroundColor(backgroundColor);
}

Task<> BoosterAnimationManager::RunAnimationAsync(ChestAnimationParameters parameters, int cardCount, CancellationToken token) {
    // Kept as a member because the sound keys arrive while the run is suspended and look up their
    // sounds here.
    _currentChestAnimParameters = std::make_unique<ChestAnimationParameters>(parameters);
    _token = Guarded(std::move(token));
    // A later run, including the booster part of this one, overwrites _token; the local copy keeps
    // this coroutine on its own token.
    const CancellationToken run = _token;
    // Linked to the manager's life alone, so cancelling the caller's token does not reach it.
    const CancellationToken life = Guarded(CancellationToken::None());
    _controller->SetSkipButtonShown(true);
    const BoosterAnimationParameters* found = _library.GetBoosterAnimationByKey(parameters.BoosterKey);
    std::optional<BoosterAnimationParameters> booster;
    // Copied out of the library, so the parameters do not depend on its entry across the awaits
    // below.
    if (found) booster = *found;
    if (booster) {
        InitAnimation(cardCount, booster->BackgroundColor);
    } else {
        // The chest part still plays; without its booster the run ends after the chest.
        _log.Error("No booster animation parameters for the key '" + parameters.BoosterKey + "'");
        // The same range as in InitAnimation, but the background colour stays as it is.
        _currentCardCount = std::clamp(cardCount, 1, MAX_CARDS);
    }

    Scene::ChestAnimationController& chest = *_chest;
    chest.SetExtended(parameters.Extended);
    chest.SetNeonColor(parameters.NeonLineColor);
    chest.SetChestMaterial(parameters.ChestMaterial);

    // Rotation, lights and the chest's timeline run beside the apparition, which alone is awaited
    // here. All of them get the run's token, so one cancellation reaches them together.
    chest.RotationAsync(1.5f, run).Forget();
    chest.LightDeploymentAsync(1.5f, run).Forget();
    if (Platform::PlayableDirector* timeline = _controller->ChestPlayableDirector())
        UI::PlayableDirectorExtension::PlayAsync(*timeline, run).Forget();

    auto apparition = chest.ApparitionAsync(1.0f, run);
    co_await apparition;
    run.ThrowIfCancellationRequested();
    auto travelling = _chest->TravellingAsync(1.5f, run);
    co_await travelling;
    run.ThrowIfCancellationRequested();
    _chest->PlayDoorParticles();
    // Not cut short by a skip: only the scene's end stops it.
    auto pause = Platform::Delay(0.3, life);
    co_await pause;
    // The scene may have gone during the pause, so the chest is looked up again before its exit.
    if (!_chest) co_return;
    // The exit is called even if the run was cancelled during the pause; the check after it holds
    // back only the booster.
    _chest->ExitAsync(1.0f, run).Forget();
    if (run.IsCancellationRequested() || !booster) co_return;
    auto boosterRun = RunAnimationAsync(*booster, cardCount, run, false);
    co_await boosterRun;
}

Task<> BoosterAnimationManager::RunAnimationAsync(BoosterAnimationParameters parameters, int cardCount,
                                                  CancellationToken token, bool init) {
    // A call from the chest part passes a token that is linked already. Linking it again keeps
    // both ways of cancelling, and _token now holds the booster's link, which the cards will use.
    _token = Guarded(std::move(token));
    const CancellationToken run = _token;
    // The chest part has set the count and the background already and passes false.
    if (init) InitAnimation(cardCount, parameters.BackgroundColor);
    Scene::BoosterAnimationController& controller = *_controller;
    controller.SetSkipButtonShown(true);
    controller.SetBoosterTexture(parameters.BoosterTexture);
    controller.SetVFXColors(parameters.ParticlesColor, parameters.GodRaysColor);
    controller.SetCardBackTexture(parameters.CardBackTexture);
    controller.SetBoosterDissolveColor(parameters.BoosterDissolveStrokeColor);
    controller.SetBoosterOutlineColor(parameters.BoosterOutlineColor);
    if (Platform::PlayableDirector* timeline = controller.BoosterPlayableDirector()) {
        auto play = UI::PlayableDirectorExtension::PlayAsync(*timeline, run);
        co_await play;
    }
    // Holds the run open for one more second after the timeline, or for that second alone when the
    // scene has no timeline.
    auto rest = Platform::Delay(1.0, run);
    co_await rest;
}

void BoosterAnimationManager::OnAnimationEvent(const std::string& key) {
    if (key != BOOSTER_IS_OPEN) return;
    // The cards must exist before the flight starts, because each stage copies the list of
    // instances when it begins.
    InstantiateCards();
    const float distribution = static_cast<float>(_currentCardCount / CARDS_PER_DISTRIBUTION_SECOND);
    // The event handler cannot wait for the flight, so the task is let go. It carries the current
    // run's token, and cancelling that run stops the cards too.
    CardAnimationAsync(OPENING_STEP_SECONDS, distribution, _token).Forget();
}

void BoosterAnimationManager::OnSoundAnimationEvent(const std::string& key) {
    std::string sound;
    // Null until the first chest run; after that the parameters of the latest one stay in place,
    // also during a booster run without a chest.
    if (_currentChestAnimParameters) {
        if (key == "start") sound = _currentChestAnimParameters->StartAnimSoundAudioEvent;
        else if (key == "doors") sound = _currentChestAnimParameters->OpenDoorsSoundAudioEvent;
        else if (key == "particles") sound = _currentChestAnimParameters->DoorsParticlesSoundAudioEvent;
    }
    _audio.PlaySound(sound, std::nullopt, 0.0f);
}

void BoosterAnimationManager::InstantiateCards() {
    Main::Play::Root::Helpers::CardDisplayer3D* cardTemplate = _cardTemplate.Get();
    if (!cardTemplate) return;
    GameObject& original = cardTemplate->GetGameObject();
    Platform::Engine& engine = original.GetEngine();
    for (int i = 0; i < _currentCardCount; ++i) {
        // Each copy goes under the template's own parent, and is then switched on whatever state
        // the template is in.
        GameObject& copy = engine.Instantiate(original, original.GetTransform().Parent(), &_container);
        copy.SetActive(true);
        // Added to whatever the list already holds; DestroyCards is what empties it between
        // openings.
        _currentCardInstances.emplace_back(&copy);
    }
}

void BoosterAnimationManager::DestroyCards() {
    // A card that was destroyed elsewhere resolves to null and is passed over.
    for (Handle<GameObject>& card : _currentCardInstances)
        if (GameObject* object = card.Get()) Platform::Destroy(*object);
    _currentCardInstances.clear();
}

// The stages run strictly one after the other. If the opening leaves through its own cancellation
// check, the distribution meets the same cancelled token and moves no card.
Task<> BoosterAnimationManager::CardAnimationAsync(float openingDuration, float distributionDuration, CancellationToken token) {
    auto opening = CardAnimationOpeningAsync(openingDuration, token);
    co_await opening;
    auto distribution = CardAnimationDistributionAsync(distributionDuration, token);
    co_await distribution;
}

Task<> BoosterAnimationManager::CardAnimationOpeningAsync(float duration, CancellationToken token) {
    // Works on a copy of the handles: a skip can clear the member list during an await, and the
    // loop must not lose its elements. Destroyed cards then resolve to null.
    const std::vector<Handle<GameObject>> cards = _currentCardInstances;
    const int count = static_cast<int>(cards.size());
    const Handle<Transform> root = _controller && !_controller->CardPathRoot().empty() ? _controller->CardPathRoot()[0] : nullptr;
    const Vector3 start = ChildPosition(root, 0);
    const Vector3 end = ChildPosition(root, 1);
    const double startTime = Platform::Time::TimeSinceStart();
    while (Platform::Time::TimeSinceStart() - startTime < duration && !token.IsCancellationRequested()) {
        const float elapsed = static_cast<float>(Platform::Time::TimeSinceStart() - startTime);
        // A duration of 0 never enters the loop, so this does not divide by zero and the cards go
        // straight to the end point.
        const float global = elapsed / duration;
        for (int i = 0; i < count; ++i) {
            // Each card moves during its own 0.3 of the step, shifted by its index. The clamp
            // holds it at the start before that window and at the end after it.
            const float progress = std::clamp(Utils::Interpolation::OffsetTime(global, 1.0f, 0.3f, count, i), 0.0f, 1.0f);
            if (GameObject* card = cards[static_cast<size_t>(i)].Get())
                card->GetTransform().SetPosition(start + (end - start) * progress);
        }
        auto frame = Platform::NextFrame(token);
        co_await frame;
    }
    if (token.IsCancellationRequested()) co_return;
    // The last frame usually falls a little short of the full duration, so the end point is set
    // exactly.
    for (const Handle<GameObject>& card : cards)
        if (GameObject* object = card.Get()) object->GetTransform().SetPosition(end);
}

Task<> BoosterAnimationManager::CardAnimationDistributionAsync(float duration, CancellationToken token) {
    const std::vector<Handle<GameObject>> cards = _currentCardInstances;
    const size_t count = cards.size();
    std::vector<Quaternion> rotations;
    rotations.reserve(count);
    // Each card gets a random tilt to fly in with. Its y angle is spread by about 20 degrees
    // around 180, the heading it lands with, so the turn during the flight stays small.
    for (size_t i = 0; i < count; ++i) {
        const float x = static_cast<float>(Platform::Random::Range(25, 35));
        const float y = 180.0f + static_cast<float>(Platform::Random::Range(-20, 20));
        const float z = static_cast<float>(Platform::Random::Range(-20, 20));
        rotations.push_back(Quaternion::Euler(x, y, z));
    }
    std::vector<Utils::Spline::BezierSpline> paths;
    for (const Handle<Transform>& root : _controller->CardPathRoot()) {
        std::vector<Vector3> points;
        if (const Transform* transform = root.Get())
            for (int child = 1; child < transform->ChildCount(); ++child) points.push_back(transform->GetChild(child).Position());
        paths.emplace_back(std::move(points));
    }
    // Also keeps the modulo below from dividing by an empty list's size.
    if (paths.empty()) co_return;
    const Quaternion landed = Quaternion::Euler(0.0f, 180.0f, 0.0f);
    std::vector<bool> dropped(count, false);
    const double startTime = Platform::Time::TimeSinceStart();
    while (Platform::Time::TimeSinceStart() - startTime < duration && !token.IsCancellationRequested()) {
        const float global = static_cast<float>(Platform::Time::TimeSinceStart() - startTime) / duration;
        for (size_t i = 0; i < count; ++i) {
            // The division turns the flight's seconds into a share of the whole distribution: a
            // flight of 1 second within 4 would give a window of 0.25.
            const float local = Utils::Interpolation::OffsetTime(global, 1.0f, CARD_FLIGHT_SECONDS / duration,
                                                                 static_cast<int>(count), static_cast<int>(i));
            const float t = Utils::Easing::EaseInOutQuad(std::clamp(local, 0.0f, 1.0f));
            GameObject* card = cards[i].Get();
            if (!card) continue;
            // With more cards than paths the paths are used in turn: with 3 paths, card 4 takes
            // path 1.
            card->GetTransform().SetPosition(paths[i % paths.size()].GetPoint(t));
            // t stays above the threshold in the frames that follow, so the flag limits the sound
            // to one per card.
            if (t > DROP_SOUND_AT && !dropped[i]) {
                dropped[i] = true;
                _audio.PlaySound(Services::Audio::AudioMiscSounds::sfx_drop_card_single, std::nullopt, 0.0f);
            }
            // The sine reaches 1 near t = 0.785 and is back at about 0.91 at t = 1, so the flight
            // does not end exactly on the landed rotation; the loop after it sets that.
            card->GetTransform().SetRotation(Quaternion::Lerp(rotations[i], landed, std::sin(2.0f * t)));
        }
        auto frame = Platform::NextFrame(token);
        co_await frame;
    }
    // A cancelled flight leaves the cards where they are instead of jumping them to their places.
    if (token.IsCancellationRequested()) co_return;
    for (size_t i = 0; i < count; ++i) {
        if (GameObject* card = cards[i].Get()) {
            card->GetTransform().SetPosition(paths[i % paths.size()].GetPoint(1.0f));
            card->GetTransform().SetRotation(landed);
        }
    }
    if (count == 1) _audio.PlaySound(Services::Audio::AudioMiscSounds::sfx_drop_card_single, std::nullopt, 0.0f);
}

void BoosterAnimationManager::ResetAnimation() {
    if (Platform::PlayableDirector* timeline = _controller ? _controller->BoosterPlayableDirector() : nullptr) {
        timeline->Stop();
        timeline->SetTime(0.0);
        // Evaluate comes after SetTime so that it samples the timeline at 0 and not at the point
        // where it was stopped.
        timeline->Evaluate();
    }
    if (_controller) _controller->SetSkipButtonShown(false);
    if (_chest) _chest->ResetTransform();
    DestroyCards();
}

// The scene is put back before the event goes out, so subscribers find it already reset. Neither
// step cancels _token; a flight still under way passes over the destroyed cards.
void BoosterAnimationManager::OnSkip() {
    ResetAnimation();
    _skipButtonClickEvent.OnNext(Platform::Unit{});
}

}  // namespace VMR::Core::Scenes::Transition::BoosterAnimation::Logic
