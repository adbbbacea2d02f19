/*
 * Runs the opening overlay from its start to the last card. Initialize wires the buttons and
 * starts the display path or the booster path; both paint the waiting cards first and then show
 * the boosters. Tick turns pointer drags into tear steps, and a finished tear opens the boosters,
 * lets the cards fly in and unlocks the taps that reveal them one by one. The flows share one
 * cancellation source, which the skip button cancels. View objects are held by handle and looked
 * up again after waits, since they can be destroyed in between.
 */
#include "inventory/opening/OpeningAnimationManager.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

#include "cards/CardModel.h"
#include "cards/DisplayCardsService.h"
#include "duel/scene/helpers/CardDisplayer3D.h"
#include "inventory/opening/BoosterAnimationWidget.h"
#include "inventory/opening/DisplayAnimationController.h"
#include "inventory/opening/OpeningAnimationService.h"
#include "overlays/audio/AudioMiscSounds.h"
#include "overlays/audio/AudioService.h"
#include "platform/app/Input.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/task/Awaiters.h"
#include "platform/task/WhenAll.h"
#include "platform/ui/Button.h"
#include "ui/camera/CameraBindingService.h"
#include "utils/Easing.h"
#include "utils/Interpolation.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Transition::DisplayAnimation::Manager {

using namespace Platform;
using Asset::DisplayAnimationType;
using Main::Play::Root::Helpers::CardDisplayer3D;
using Scene::DisplayBoxParts;
using Services::Audio::AudioMiscSounds;
using Utils::Easing;
using Utils::Interpolation;
using Utils::Extensions::CancellationTokenSourceExtensions;
using Widget::BoosterAnimationWidget;

namespace {

// A missing renderer or material makes this a no-op, so a view part that is not placed does not
// stop the sequence.
void SetOpeningTextureOf(Renderer* renderer, std::string_view property, const std::shared_ptr<Texture>& texture) {
    if (!renderer) return;
    if (auto material = renderer->GetMaterial()) material->SetTexture(property, texture);
}

void SetOpeningFloatOf(Renderer* renderer, std::string_view property, float value) {
    if (!renderer) return;
    if (auto material = renderer->GetMaterial()) material->SetFloat(property, value);
}

void SetOpeningActive(GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

OpeningAnimationManager::OpeningAnimationManager(Service::OpeningAnimationService& service, Scene::DisplayAnimationController& controller,
                                                 Services::Audio::AudioService& audio, Services::Camera::CameraBindingService& camera,
                                                 Services::Cards::DisplayCardsService& cards)
    : _service(service), _controller(&controller), _audio(audio), _camera(camera), _displayCards(cards) {}

// Going through Dispose means that flows still waiting get their token cancelled even if nobody
// disposed of the manager before.
OpeningAnimationManager::~OpeningAnimationManager() { Dispose(); }

// Without a source this returns a default-built token, which does not tell that the manager is not
// running. Tick and OnCardButtonClick therefore test _tokenSource as well.
CancellationToken OpeningAnimationManager::Token() const { return _tokenSource ? _tokenSource->Token() : CancellationToken{}; }

void OpeningAnimationManager::Initialize() {
    // The source has to exist before the flows below start, because they take their token from it.
    _tokenSource = std::make_unique<CancellationTokenSource>();
    _soundDisposables.clear();
    Scene::DisplayAnimationController* controller = _controller.Get();
    if (!controller) return;
    const auto& parts = controller->GetParts();
    // The gesture is sized by the tear colliders in the view; Tick uses positions in that same
    // list as its indices.
    _tear = Logic::TearGesture(static_cast<int>(parts.SlidingOpenColliders.size()));
    const auto display = _service.CurrentDisplayModel();
    const auto booster = _service.CurrentBoosterModel();
    // Subscribed before a flow starts, so that a skip can cancel it from its first wait on.
    if (Button* skip = parts.SkipButton.Get())
        _subscriptions.Add(skip->OnClickAsObservable().Subscribe([this](const Unit&) { OnSkipButtonClick(); }));
    // Without a card list no flow starts, though the buttons are still wired. If both a display
    // and a booster are set, the display wins.
    if (const auto& cards = _service.CardModels()) {
        if (display) {
            PlayDisplayAnimationAsync(*display, *cards, Token()).Forget();
        } else if (booster) {
            // The front booster is itself one of the count, so only the others are duplicated: a
            // count of 1 gives 0, and a count of 0 gives -1, which the clamp raises to 0. Larger
            // counts stop at MAX_DUPLICATES.
            const int count = std::clamp(_service.BoosterCount() - 1, 0, MAX_DUPLICATES);
            PlayBoosterAnimationAsync(booster->BoosterTexture, booster->CardBackTexture, count, *cards, Token()).Forget();
        }
    }
    // The subscription goes with the manager, which the scene's unloading disposes with the view.
    if (Button* cardButton = parts.CardButton.Get())
        _subscriptions.Add(cardButton->OnClickAsObservable().Subscribe([this](const Unit&) { OnCardButtonClick(); }));
}

// Goes through textures and cards, box animation, box fade and boosters, in that order. The model
// and the cards come by value because Initialize forgets the task, so the coroutine must own what
// it reads after its first wait. After each of these waits cancellation is looked for before
// anything more is shown.
Task<> OpeningAnimationManager::PlayDisplayAnimationAsync(Asset::DisplayAnimationModel model, std::vector<CardPtr> models,
                                                          CancellationToken token) {
    auto prepare = PrepareBoosterAnimationAsync(model.Booster1Texture, model.CardBackTexture, models, token);
    co_await prepare;
    if (token.IsCancellationRequested()) co_return;
    Scene::DisplayAnimationController* controller = _controller.Get();
    if (!controller) co_return;
    const DisplayBoxParts* box = controller->Display(model.AnimationType);
    if (!box) co_return;
    // Only DISPLAY_24 has a sound of its own; DISPLAY_48 and DISPLAY_96 share the other one.
    const AudioMiscSounds sound = model.AnimationType == DisplayAnimationType::DISPLAY_24
                                      ? AudioMiscSounds::sfx_shop_varrow_opening_2_booster
                                      : AudioMiscSounds::sfx_shop_varrow_opening_3_booster;
    SetOpeningTextureOf(box->Renderer.Get(), DISPLAY_MAIN_TEX_FIELD_NAME, model.DisplayTexture);
    for (const auto& renderer : box->BoosterRenderers) SetOpeningTextureOf(renderer.Get(), MAIN_TEX_FIELD_NAME, model.Booster1Texture);
    // Has to come before the box is activated and the sound is started, because it hides all boxes
    // and disposes of the kept sounds. It also sets the alpha back to 1, so a box that an earlier
    // run faded out is opaque again.
    Reset();
    SetOpeningActive(box->RootObject.Get(), true);
    SetOpeningActive(box->VfxObject.Get(), true);
    // The handle is kept so that Reset can dispose of the sound when the opening is skipped or
    // another display starts.
    if (auto handle = _audio.PlaySound(sound, std::nullopt, 0.0f)) _soundDisposables.push_back(std::move(handle));

    const Handle<Animator> animator = box->AnimController;
    // WaitUntil gets no token here, so the condition itself also turns true on cancellation. The
    // check after the wait then tells a cancelled run from an opened box.
    std::function<bool()> opened = [animator, token] {
        if (token.IsCancellationRequested()) return true;
        const Animator* current = animator.Get();
        // Without its animator the box can never report its end: it is taken as opened.
        return !current || current->GetCurrentAnimatorStateInfo(0).NormalizedTime > BOX_OPENED_AT;
    };
    auto boxWait = WaitUntil(opened);
    co_await boxWait;
    if (token.IsCancellationRequested()) co_return;

    const Handle<Renderer> surface = box->Renderer;
    try {
        // The progress t rises from 0 to 1 while the alpha falls from 1 to 0: t = 0.25 gives 0.75.
        // The handle is resolved on each step, so a renderer destroyed during the fade is skipped.
        auto fade = Interpolation::Async([surface](float t) { SetOpeningFloatOf(surface.Get(), ALPHA_FIELD_NAME, 1.0f - t); }, 0.0f, 1.0f,
                                         BOX_FADE_SECONDS, Easing::EasingFunction::EaseInOutCubic, token);
        co_await fade;
    } catch (const OperationCanceledException&) {
        co_return;
    }
    const auto& shown = _service.CardModels();
    if (!shown || shown->empty()) {
        _service.Close();
        co_return;
    }
    if (token.IsCancellationRequested()) co_return;
    // The duplicates are made this late because the Reset above empties their container.
    CreateBoosterDuplications(DISPLAY_DUPLICATES);
    auto show = ShowBoostersAsync(token);
    co_await show;
}

// The path for boosters without a box: once the cards are prepared, the boosters appear at once.
// boosterCount is the number of duplicates and leaves out the front booster, so 0 shows that one
// alone.
Task<> OpeningAnimationManager::PlayBoosterAnimationAsync(std::shared_ptr<Texture> boosterTexture, std::shared_ptr<Texture> cardBackTexture,
                                                          int boosterCount, std::vector<CardPtr> models, CancellationToken token) {
    auto prepare = PrepareBoosterAnimationAsync(std::move(boosterTexture), std::move(cardBackTexture), models, token);
    co_await prepare;
    // ">>" during the preparation: the paints end without a failure, and the closing screen stays empty.
    if (token.IsCancellationRequested()) co_return;
    CreateBoosterDuplications(boosterCount);
    auto show = ShowBoostersAsync(token);
    co_await show;
}

// The card list comes by reference, so the caller must keep it alive until this has been awaited;
// both callers hold it in their own coroutine frame. With an empty list only the booster texture
// changes, and the card back and the existing cards stay as they are.
Task<> OpeningAnimationManager::PrepareBoosterAnimationAsync(std::shared_ptr<Texture> boosterTexture, std::shared_ptr<Texture> cardBackTexture,
                                                             const std::vector<CardPtr>& models, CancellationToken token) {
    Scene::DisplayAnimationController* controller = _controller.Get();
    BoosterAnimationWidget* booster = controller ? controller->GetParts().UniqueBoosterWidget.Get() : nullptr;
    if (!booster) co_return;
    booster->SetBoosterTexture(std::move(boosterTexture));
    if (models.empty()) co_return;
    // Passed without a move, because the same texture is needed again for the cards created below.
    booster->SetCardBackTexture(cardBackTexture);
    // Removing the old cards first keeps a second preparation from stacking its cards on those of
    // the first.
    ClearCards();
    auto create = CreateCardDisplayers(std::move(cardBackTexture), models, token);
    co_await create;
}

// Places clone i at i steps from where it was created, so the second is moved by twice
// DUPLICATE_STEP_X and DUPLICATE_STEP_Z. A count below 1 or a missing view part creates nothing.
// The clones must be children of the container, because DestroyDuplicatedBoosters finds them
// there.
void OpeningAnimationManager::CreateBoosterDuplications(int count) {
    if (count < 1) return;
    Scene::DisplayAnimationController* controller = _controller.Get();
    if (!controller) return;
    BoosterAnimationWidget* original = controller->GetParts().UniqueBoosterWidget.Get();
    Transform* container = controller->GetParts().DuplicatedBoosterContainer.Get();
    if (!original || !container) return;
    for (int i = 1; i <= count; ++i) {
        // The clone takes the front booster's hidden state: it shows only when the boosters are shown.
        BoosterAnimationWidget& clone = Platform::Instantiate(*original, container);
        clone.SetLogoDissolve(1.0f);
        _duplicatedBoosters.emplace_back(&clone);
        Transform& moved = clone.GetGameObject().GetTransform();
        const float step = static_cast<float>(i);
        moved.SetPosition(moved.Position() + Vector3{DUPLICATE_STEP_X * step, 0.0f, DUPLICATE_STEP_Z * step});
    }
}

Task<> OpeningAnimationManager::ShowBoosterDeffered(Handle<BoosterAnimationWidget> booster, int milliseconds, CancellationToken token) {
    // Dividing by 1000.0 rather than by 1000 keeps the fraction: 250 milliseconds become 0.25
    // seconds, not 0.
    auto wait = Delay(milliseconds / 1000.0, token);
    co_await wait;
    // The clone can be destroyed by Reset during the delay, so the handle is resolved only now.
    if (BoosterAnimationWidget* shown = booster.Get()) shown->GetGameObject().SetActive(true);
}

// Shows the front booster at once and the duplicates one after another: the third, with i = 2,
// comes after SHOW_FIRST_MS + 2 * SHOW_STEP_MS. The idle effect waits until they are all out, and
// the tear hint follows after a further pause.
Task<> OpeningAnimationManager::ShowBoostersAsync(CancellationToken token) {
    if (token.IsCancellationRequested()) co_return;
    Scene::DisplayAnimationController* controller = _controller.Get();
    BoosterAnimationWidget* front = controller ? controller->GetParts().UniqueBoosterWidget.Get() : nullptr;
    if (!front) co_return;
    front->GetGameObject().SetActive(true);
    std::vector<Task<>> shows;
    for (size_t i = 0; i < _duplicatedBoosters.size(); ++i)
        shows.push_back(ShowBoosterDeffered(_duplicatedBoosters[i], SHOW_FIRST_MS + SHOW_STEP_MS * static_cast<int>(i), token));
    try {
        auto all = WhenAll(std::move(shows));
        co_await all;
        // The controller found at the start may be gone after the wait, so it is looked up again
        // through the handle.
        const Handle<Scene::DisplayAnimationController> view = _controller;
        if (BoosterAnimationWidget* idle = view ? view->GetParts().UniqueBoosterWidget.Get() : nullptr) idle->SetIdleVfxActive(true);
        auto pause = Delay(HINT_AFTER_MS / 1000.0, token);
        co_await pause;
    } catch (const OperationCanceledException&) {
        co_return;
    }
    // Tick accepts drags while the pause runs, so the booster may already be torn by now; the hint
    // would then pulse over an opened booster.
    if (!_tear.SlideCutFinished())
        if (Scene::DisplayAnimationController* view = _controller.Get()) view->SetTearOpenPulseActive(true);
}

// Polls the pointer and feeds the tear gesture. Once the cut is finished it returns early, so one
// tear cannot start the opening twice.
void OpeningAnimationManager::Tick() {
    const CancellationToken token = Token();
    if (!_tokenSource || token.IsCancellationRequested() || _tear.SlideCutFinished()) return;
    Scene::DisplayAnimationController* controller = _controller.Get();
    if (!controller) return;
    if (Input::GetMouseButton(0)) {
        // The camera bound in the service goes first, and the overlay's own camera stands in when
        // none is bound.
        Camera* camera = _camera.Cam();
        if (!camera) camera = controller->GetParts().OverlayCamera.Get();
        RaycastHit hit;
        if (camera && Physics::Raycast(camera->ScreenPointToRay(Input::MousePosition()), hit) && hit.collider) {
            const auto& colliders = controller->GetParts().SlidingOpenColliders;
            // A hit on something other than a tear collider leaves NONE, which breaks off a slide
            // just as letting go does. A ray that hits nothing never gets here and changes
            // nothing.
            int index = Logic::TearGesture::NONE;
            for (size_t i = 0; i < colliders.size(); ++i)
                if (colliders[i].Get() == hit.collider) index = static_cast<int>(i);
            // An index equal to the gesture's current one is not passed on, so a pointer resting
            // on that collider does not repeat the step on each call.
            if (index != _tear.CurrentSlidingIndex()) OnSlideColliderDrag(index);
        }
    }
    // Stands outside the raycast, so letting go is reported wherever the pointer is.
    if (Input::GetMouseButtonUp(0)) OnSlideColliderDrag(Logic::TearGesture::NONE);
}

// Carries one gesture step over to the view. The slider moves only if the step holds a value, and
// a finished step turns the hint off and starts the opening as a detached task.
void OpeningAnimationManager::OnSlideColliderDrag(int index) {
    const Logic::TearGesture::Step step = _tear.OnSlideColliderDrag(index);
    Scene::DisplayAnimationController* controller = _controller.Get();
    if (!controller) return;
    if (step.Slider)
        if (BoosterAnimationWidget* front = controller->GetParts().UniqueBoosterWidget.Get()) front->SetSliderValue(*step.Slider);
    if (!step.Finished) return;
    controller->SetTearOpenPulseActive(false);
    OnSlideCutFinished(Token()).Forget();
}

Task<> OpeningAnimationManager::OnSlideCutFinished(CancellationToken token) {
    Scene::DisplayAnimationController* controller = _controller.Get();
    BoosterAnimationWidget* front = controller ? controller->GetParts().UniqueBoosterWidget.Get() : nullptr;
    if (!front) co_return;
    front->GetGameObject().SetActive(true);
    // The front booster is not waited for: the cards come as soon as the boosters behind it have opened.
    front->OpenAnimation(true, 0, token).Forget();
    // The delays grow with the place in the list, and a duplicate that no longer exists leaves the
    // delays of the others unchanged. Without duplicates there is nothing to wait for, and the
    // cards follow directly.
    std::vector<Task<>> openings;
    for (size_t i = 0; i < _duplicatedBoosters.size(); ++i)
        if (BoosterAnimationWidget* duplicate = _duplicatedBoosters[i].Get())
            openings.push_back(duplicate->OpenAnimation(false, OPEN_FIRST_MS + OPEN_STEP_MS * static_cast<int>(i), token));
    try {
        auto all = WhenAll(std::move(openings));
        co_await all;
    } catch (const OperationCanceledException&) {
        co_return;
    }
    // Openings that end quietly on cancellation throw nothing to catch, so the token is tested as
    // well before the cards are sent in.
    if (token.IsCancellationRequested()) co_return;
    auto fly = CardsApparitionAnimationAsync(token);
    co_await fly;
}

// Destroys the cards of the stack but spares the template, which CreateCardDisplayers needs for
// the next set. The objects go before the list is cleared, since their handles are in it.
void OpeningAnimationManager::ClearCards() {
    Scene::DisplayAnimationController* controller = _controller.Get();
    const CardDisplayer3D* original = controller ? controller->GetParts().CardDisplayerTemplate.Get() : nullptr;
    for (const auto& card : _cards)
        if (CardDisplayer3D* view = card.Get(); view && view != original) Platform::Destroy(view->GetGameObject());
    _cards.clear();
    _currentRevealedCard = {};
    _sentAwayCard = {};
}

// Makes one card per model in list order. That order is kept in _cards and so decides both the
// place in the stack and the turn in which a card is revealed. The paints run side by side, and
// the method ends when they have all finished.
Task<> OpeningAnimationManager::CreateCardDisplayers(std::shared_ptr<Texture> cardBackTexture, std::vector<CardPtr> models,
                                                     CancellationToken token) {
    Scene::DisplayAnimationController* controller = _controller.Get();
    CardDisplayer3D* original = controller ? controller->GetParts().CardDisplayerTemplate.Get() : nullptr;
    if (!original) co_return;
    Transform* parent = original->GetTransform().Parent();
    std::vector<Task<>> paints;
    paints.reserve(models.size());
    for (const CardPtr& model : models) {
        CardDisplayer3D& card = Platform::Instantiate(*original, parent);
        Transform& at = card.GetTransform();
        // Half a turn about the vertical axis keeps the face turned away; RevealNextCardAsync
        // later turns the card from here to the identity rotation.
        at.SetRotation(Quaternion::Euler(0.0f, 180.0f, 0.0f));
        // Out of sight until the fly-in brings it down into the stack.
        at.SetPosition(at.Position() + Vector3{0.0f, CARD_WAIT_HEIGHT, 0.0f});
        card.SetBackSide(cardBackTexture);
        card.GetGameObject().SetActive(true);
        _cards.emplace_back(&card);
        paints.push_back(_displayCards.DisplayCardAsync(model, &card, true, token, std::nullopt, false, std::nullopt, true, false, {},
                                                        false, false));
    }
    auto all = WhenAll(std::move(paints));
    co_await all;
}

// Taps are unlocked only when the last card has landed, because a reveal during the flights would
// move cards that are still being moved. A cancelled fly-in returns before the unlock.
Task<> OpeningAnimationManager::CardsApparitionAnimationAsync(CancellationToken token) {
    std::vector<Task<>> flights;
    flights.reserve(_cards.size());
    for (size_t i = 0; i < _cards.size(); ++i) flights.push_back(CardApparitionAnimationAsync(_cards[i], static_cast<int>(i), token));
    try {
        auto all = WhenAll(std::move(flights));
        co_await all;
    } catch (const OperationCanceledException&) {
        co_return;
    }
    if (token.IsCancellationRequested()) co_return;
    _canRevealCards = true;
}

// The cards start one after another: index 0 without delay, index 3 after three times
// CARD_FLY_STEP_SECONDS.
Task<> OpeningAnimationManager::CardApparitionAnimationAsync(Handle<CardDisplayer3D> card, int index, CancellationToken token) {
    auto wait = Delay(CARD_FLY_STEP_SECONDS * index, token);
    co_await wait;
    CardDisplayer3D* view = card.Get();
    if (!view) co_return;
    const Vector3 from = view->GetTransform().LocalPosition();
    // Each card rests one CARD_SPACING deeper than the one before it: index 0 at CARD_REST_DEPTH,
    // index 2 two spacings further. AnimatedCardOffsetAsync relies on this even spacing.
    const Vector3 to{0.0f, 0.0f, CARD_REST_DEPTH + CARD_SPACING * static_cast<float>(index)};
    auto fly = Interpolation::Async(
        [card, from, to](float t) {
            if (CardDisplayer3D* moved = card.Get()) moved->GetTransform().SetLocalPosition(Vector3::Lerp(from, to, t));
        },
        0.0f, 1.0f, CARD_FLY_SECONDS, Easing::EasingFunction::EaseInOutCubic, token);
    co_await fly;
}

void OpeningAnimationManager::OnCardButtonClick() {
    // Taps during the fly-in or a reveal step are dropped, never queued.
    if (!_canRevealCards || !_tokenSource || Token().IsCancellationRequested()) return;
    RevealNextCardAsync(Token()).Forget();
}

// Handles one tap: the card on show is moved away, then the front of the stack is turned over.
// With three cards, taps one to three reveal a card each, and the fourth sends the third card away
// and closes the overlay. _canRevealCards is the lock that keeps two such steps from overlapping.
Task<> OpeningAnimationManager::RevealNextCardAsync(CancellationToken token) {
    if (!_canRevealCards) co_return;
    // An empty stack alone is not the end, since the last card may still be on show and must first
    // be moved away.
    if (_cards.empty() && !_currentRevealedCard) {
        _service.Close();
        co_return;
    }
    // Lowered before the first wait, so a second tap during the pause is already turned down.
    _canRevealCards = false;
    try {
        if (const Handle<CardDisplayer3D> shown = _currentRevealedCard) {
            auto pause = Delay(CARD_AWAY_PAUSE_MS / 1000.0, token);
            co_await pause;
            if (CardDisplayer3D* view = shown.Get()) {
                const Vector3 from = view->GetTransform().Position();
                // Moves along the negative x axis in world space, while the moves within the stack
                // use local positions.
                const Vector3 to = from + Vector3{-CARD_AWAY_DISTANCE, 0.0f, 0.0f};
                auto away = Interpolation::Async(
                    [shown, from, to](float t) {
                        if (CardDisplayer3D* moved = shown.Get()) moved->GetTransform().SetPosition(Vector3::Lerp(from, to, t));
                    },
                    0.0f, 1.0f, CARD_STEP_SECONDS, Easing::EasingFunction::EaseInCubic, token);
                co_await away;
            }
            // The card it lands on lies in the same place, covered whole: hidden, so that the two faces
            // never show through each other.
            if (CardDisplayer3D* below = _sentAwayCard.Get(); below && below != shown.Get()) below->GetGameObject().SetActive(false);
            // Remembered so that the next card sent here can hide this one.
            _sentAwayCard = shown;
            _currentRevealedCard = {};
            // The card just sent away was the last, so there is no front card to turn over.
            if (_cards.empty()) {
                _canRevealCards = true;
                _service.Close();
                co_return;
            }
        }
        // The stack cannot be empty here, as both cases with no card left have returned above. The
        // card stays in the list until its turn has ended.
        const Handle<CardDisplayer3D> next = _cards.front();
        // The rest of the stack moves up a slot while the front card turns over.
        for (size_t i = 1; i < _cards.size(); ++i) AnimatedCardOffsetAsync(_cards[i], token).Forget();
        if (CardDisplayer3D* view = next.Get()) {
            const Vector3 from = view->GetTransform().LocalPosition();
            // The card comes forward out of the stack by CARD_SHOW_DEPTH, which gives it room to
            // turn.
            const Vector3 to = from + Vector3{0.0f, 0.0f, -CARD_SHOW_DEPTH};
            const Quaternion facing = view->GetTransform().Rotation();
            auto turn = Interpolation::Async(
                [next, from, to, facing](float t) {
                    if (CardDisplayer3D* moved = next.Get()) {
                        moved->GetTransform().SetLocalPosition(Vector3::Lerp(from, to, t));
                        // Position and rotation follow the same eased t, so the card arrives in
                        // front just as its face is fully shown.
                        moved->GetTransform().SetRotation(Quaternion::Lerp(facing, Quaternion::Identity(), t));
                    }
                },
                0.0f, 1.0f, CARD_STEP_SECONDS, Easing::EasingFunction::EaseOutCubic, token);
            co_await turn;
        }
    } catch (const OperationCanceledException&) {
        // The lock stays lowered, which fits a cancelled run: OnCardButtonClick turns down taps
        // for its token anyway.
        co_return;
    }
    if (token.IsCancellationRequested()) co_return;
    // Only a completed turn makes the card the one on show. It is copied before the erase, which
    // removes it from the front, and the unlock comes last so that the next tap finds both fields
    // up to date.
    _currentRevealedCard = _cards.front();
    _cards.erase(_cards.begin());
    _canRevealCards = true;
}

// Moves a card one slot forward: from CARD_REST_DEPTH + 2 * CARD_SPACING it goes to
// CARD_REST_DEPTH + CARD_SPACING. It lasts CARD_STEP_SECONDS, as long as the turn of the front
// card, so the stack closes up during that turn.
Task<> OpeningAnimationManager::AnimatedCardOffsetAsync(Handle<CardDisplayer3D> card, CancellationToken token) {
    CardDisplayer3D* view = card.Get();
    if (!view) co_return;
    const Vector3 from = view->GetTransform().LocalPosition();
    const Vector3 to = from + Vector3{0.0f, 0.0f, -CARD_SPACING};
    // The caller forgets this task, so a cancellation is ended here and not left to somebody who
    // awaits it.
    try {
        auto step = Interpolation::Async(
            [card, from, to](float t) {
                if (CardDisplayer3D* moved = card.Get()) moved->GetTransform().SetLocalPosition(Vector3::Lerp(from, to, t));
            },
            0.0f, 1.0f, CARD_STEP_SECONDS, Easing::EasingFunction::EaseOutCubic, token);
        co_await step;
    } catch (const OperationCanceledException&) {
    }
}

// Cancels before it resets, so a flow that wakes up later finds its token cancelled before it can
// show boosters that were just hidden.
void OpeningAnimationManager::OnSkipButtonClick() {
    if (_tokenSource) _tokenSource->Cancel();
    Reset();
    _service.Close();
}

// Brings boxes, boosters, sounds and tear gesture back to their starting state. The cards are left
// alone on purpose of order: PlayDisplayAnimationAsync calls this after it has prepared them.
void OpeningAnimationManager::Reset() {
    if (Scene::DisplayAnimationController* controller = _controller.Get()) {
        const auto& parts = controller->GetParts();
        BoosterAnimationWidget* front = parts.UniqueBoosterWidget.Get();
        if (front) front->GetGameObject().SetActive(false);
        // Goes over all the boxes and not just the one played, so no record of the last display
        // type is needed.
        for (const DisplayBoxParts& box : parts.Displays) {
            SetOpeningActive(box.RootObject.Get(), false);
            SetOpeningActive(box.VfxObject.Get(), false);
            SetOpeningFloatOf(box.Renderer.Get(), ALPHA_FIELD_NAME, 1.0f);
        }
        if (front) front->Reset();
    }
    // Stands outside the controller check, so the sounds end even when the view is already gone.
    for (const auto& sound : _soundDisposables)
        if (sound) sound->Dispose();
    _soundDisposables.clear();
    _tear.Reset();
    DestroyDuplicatedBoosters();
}

// Destroys every child of the container, so nothing but duplicates may be placed in it. Counting
// down keeps the remaining indices valid even if a destroyed child leaves the list at once.
void OpeningAnimationManager::DestroyDuplicatedBoosters() {
    if (Scene::DisplayAnimationController* controller = _controller.Get())
        if (Transform* container = controller->GetParts().DuplicatedBoosterContainer.Get())
            for (int i = container->ChildCount() - 1; i >= 0; --i) Platform::Destroy(container->GetChild(i).GetGameObject());
    _duplicatedBoosters.clear();
}

void OpeningAnimationManager::Dispose() {
    // The clicks are cut off first, so no button can start a new step while the token is being
    // cancelled.
    _subscriptions.Dispose();
    CancellationTokenSourceExtensions::CancelAndDispose(_tokenSource);
}

}  // namespace VMR::Core::Scenes::Transition::DisplayAnimation::Manager
