/*
 * Implements the slot and the page toggle, which work alike: Awake links the button to a subject,
 * and the owner listens to that subject instead of the button. Both are built to be cloned, so a
 * copy takes the part handles but gets its own subject and starts unwired. The toggle also
 * remembers its state and slides its dot, with one token source for the running slide.
 */
#include "duel/hud/ui/emotes/sending/PlayEmoteSendingWidgets.h"

#include "duel/hud/ui/common/PlayBumper.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/rx/Subject.h"
#include "platform/task/CancellationToken.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "utils/Interpolation.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::Play::Branches::UI::Emotes::Sending {

using Core::Utils::Extensions::CancellationTokenSourceExtensions;

PlayEmoteSendingWidget::PlayEmoteSendingWidget() : _onClick(std::make_unique<Platform::Subject<Platform::Unit>>()) {}
// _wired is left at false on purpose: a copied true would make the clone's Awake return early and
// its button would publish nothing.
PlayEmoteSendingWidget::PlayEmoteSendingWidget(const PlayEmoteSendingWidget& other)
    : Platform::Behaviour(other), _parts(other._parts), _onClick(std::make_unique<Platform::Subject<Platform::Unit>>()) {}
PlayEmoteSendingWidget::~PlayEmoteSendingWidget() = default;

void PlayEmoteSendingWidget::Awake() {
    if (_wired) return;
    if (auto* button = _parts.Button.Get()) {
        // Set only once a button was found, so an Awake without one leaves the wiring open for a
        // later call.
        _wired = true;
        button->OnClick().AddListener([this] { _onClick->OnNext(Platform::Unit{}); });
    }
}

// Each handle in Parts must be listed here; one left out would not be remapped along with the
// others.
void PlayEmoteSendingWidget::RemapReferences(const Platform::ReferenceMap& map) {
    map.RemapAll(_parts.Image, _parts.Button, _parts.Bumper);
}

// Completing the subject tells subscribers that no more clicks will come.
void PlayEmoteSendingWidget::OnDestroy() { _onClick->OnCompleted(); }

Platform::Observable<Platform::Unit> PlayEmoteSendingWidget::ClickEvent() const { return _onClick->AsObservable(); }

void PlayEmoteSendingWidget::Set(std::shared_ptr<Platform::Sprite> emote) {
    auto* image = _parts.Image.Get();
    if (!image) return;
    // Read before the move below, which leaves the pointer empty.
    const bool hasPicture = emote != nullptr;
    image->SetSprite(std::move(emote));
    image->GetGameObject().SetActive(hasPicture);
}

void PlayEmoteSendingWidget::Bump() {
    if (auto* bumper = _parts.Bumper.Get()) bumper->Bump();
}

PlayEmoteSendingToggleWidget::PlayEmoteSendingToggleWidget() : _onClick(std::make_unique<Platform::Subject<Platform::Unit>>()) {}
// The toggled state is copied, but not the token source: a slide running on the original is not
// the clone's to cancel.
PlayEmoteSendingToggleWidget::PlayEmoteSendingToggleWidget(const PlayEmoteSendingToggleWidget& other)
    : Platform::Behaviour(other), _parts(other._parts), _onClick(std::make_unique<Platform::Subject<Platform::Unit>>()),
      _isToggled(other._isToggled) {}
PlayEmoteSendingToggleWidget::~PlayEmoteSendingToggleWidget() = default;

void PlayEmoteSendingToggleWidget::Awake() {
    if (_wired) return;
    if (auto* button = _parts.Button.Get()) {
        _wired = true;
        button->OnClick().AddListener([this] { _onClick->OnNext(Platform::Unit{}); });
    }
}

void PlayEmoteSendingToggleWidget::RemapReferences(const Platform::ReferenceMap& map) { map.RemapAll(_parts.Button, _parts.Dot); }

void PlayEmoteSendingToggleWidget::OnDestroy() {
    // Stops a slide that is still running before the click stream ends.
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
    _onClick->OnCompleted();
}

Platform::Observable<Platform::Unit> PlayEmoteSendingToggleWidget::ClickEvent() const { return _onClick->AsObservable(); }

void PlayEmoteSendingToggleWidget::SetToggled(bool isToggled) {
    // The state changes before the slide starts, so a caller that reads IsToggled right after
    // Toggle already gets the new page.
    _isToggled = isToggled;
    _token = CancellationTokenSourceExtensions::Renew(_token);
    SetToggledAsync(isToggled, _token->Token()).Forget();
}

Platform::Task<> PlayEmoteSendingToggleWidget::SetToggledAsync(bool isToggled, Platform::CancellationToken token) {
    auto* dot = _parts.Dot.Get();
    // Without a dot there is no slide, yet the toggled state set by SetToggled stands.
    if (!dot) co_return;
    // The callback looks the dot up on every step, as it may be destroyed during the slide.
    Platform::Handle<Platform::RectTransform> held(dot);
    auto progress = [held](float x) {
        if (auto* rect = held.Get()) rect->SetPivot({x, rect->Pivot().y});
    };
    // Starting from the current pivot lets a reversed slide go on from where it is: stopped at
    // 0.6, it runs from 0.6 to its new end without a jump.
    const float from = dot->Pivot().x;
    const float to = isToggled ? 0.0f : 1.0f;
    co_await Core::Utils::Interpolation::Async(progress, from, to, SLIDE_SECONDS, Core::Utils::Easing::EasingFunction::EaseInOutCubic,
                                               token);
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::Emotes::Sending
