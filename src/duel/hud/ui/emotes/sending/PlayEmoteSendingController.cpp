/*
 * Runs the row of emotes that a player can send. Awake hooks up the toggle and hides the
 * templates, Set fills the slots with sprites and creates them on first use, and taps leave as
 * slot indexes or toggle events for the owner to act on. A toggle tap is only relayed here; the
 * switch itself goes through Toggle. ShowAsync slides and fades the whole row.
 */
#include "duel/hud/ui/emotes/sending/PlayEmoteSendingController.h"

#include <algorithm>

#include "duel/hud/ui/emotes/sending/PlayEmoteSendingWidgets.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/rx/Subject.h"
#include "platform/task/CancellationToken.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "utils/Interpolation.h"

namespace VMR::Core::Scenes::Main::Play::Branches::UI::Emotes::Sending {

PlayEmoteSendingController::PlayEmoteSendingController()
    : _emoteClickEvent(std::make_unique<Platform::Subject<int>>()),
      _emoteToggleEvent(std::make_unique<Platform::Subject<Platform::Unit>>()) {}
// Copies the parts but makes new subjects, so listeners of the original do not hear the copy.
// Slots and subscriptions are not carried over either.
PlayEmoteSendingController::PlayEmoteSendingController(const PlayEmoteSendingController& other)
    : Platform::Behaviour(other),
      _parts(other._parts),
      _emoteClickEvent(std::make_unique<Platform::Subject<int>>()),
      _emoteToggleEvent(std::make_unique<Platform::Subject<Platform::Unit>>()) {}
PlayEmoteSendingController::~PlayEmoteSendingController() = default;

void PlayEmoteSendingController::Awake() {
    // A second Awake would subscribe again and relay each toggle tap twice.
    if (_wired) return;
    _wired = true;
    if (auto* toggle = _parts.Toggle.Get())
        _disposables.Add(toggle->ClickEvent().Subscribe([this](const Platform::Unit&) { _emoteToggleEvent->OnNext(Platform::Unit{}); }));
    // Set clones these templates and activates the copies, so the originals stay hidden.
    if (auto* widget = _parts.Template.Get()) widget->GetGameObject().SetActive(false);
    if (auto* separator = _parts.Separator.Get()) separator->GetGameObject().SetActive(false);
}

void PlayEmoteSendingController::RemapReferences(const Platform::ReferenceMap& map) {
    map.RemapAll(_parts.Group, _parts.Container, _parts.Template, _parts.Separator, _parts.Toggle);
}

void PlayEmoteSendingController::OnDestroy() {
    _disposables.Dispose();
    _emoteClickEvent->OnCompleted();
    _emoteToggleEvent->OnCompleted();
}

Platform::Observable<int> PlayEmoteSendingController::EmoteClickEvent() const { return _emoteClickEvent->AsObservable(); }

Platform::Observable<Platform::Unit> PlayEmoteSendingController::EmoteToggleEvent() const { return _emoteToggleEvent->AsObservable(); }

bool PlayEmoteSendingController::IsToggled() const {
    auto* toggle = _parts.Toggle.Get();
    return toggle && toggle->IsToggled();
}

void PlayEmoteSendingController::Set(const std::vector<std::shared_ptr<Platform::Sprite>>& emotes) {
    auto* container = _parts.Container.Get();
    const int count = static_cast<int>(emotes.size());
    for (int i = 0; i < SLOTS; ++i) {
        // Slots past the end of the list get a null picture: with 2 emotes, slot 2 is the first
        // empty one.
        std::shared_ptr<Platform::Sprite> picture = i < count ? emotes[static_cast<size_t>(i)] : nullptr;
        // Slots are created once and reused, so later calls only swap pictures.
        if (static_cast<int>(_widgets.size()) <= i) {
            auto* original = _parts.Template.Get();
            if (!original || !container) return;
            auto& widget = Platform::Instantiate(*original, &container->GetTransform());
            Platform::Handle<PlayEmoteSendingWidget> held(&widget);
            // The index is captured by value, and the handle guards against a slot that is gone.
            _disposables.Add(widget.ClickEvent().Subscribe([this, held, i](const Platform::Unit&) {
                if (auto* clicked = held.Get()) OnEmoteWidgetClicked(*clicked, i);
            }));
            widget.GetGameObject().SetActive(true);
            _widgets.push_back(held);
            // A separator follows a new slot only if another emote comes after it: 3 emotes in a
            // row of at least 3 slots give one after slots 0 and 1, none after 2.
            if (i != SLOTS - 1 && i < count - 1)
                if (auto* separator = _parts.Separator.Get())
                    Platform::Instantiate(separator->GetGameObject(), &container->GetTransform()).SetActive(true);
        }
        if (auto* widget = _widgets[static_cast<size_t>(i)].Get()) widget->Set(std::move(picture));
    }
    // The toggle closes the row, after the slots made from the template.
    if (auto* toggle = _parts.Toggle.Get()) toggle->GetTransform().SetAsLastSibling();
}

void PlayEmoteSendingController::OnEmoteWidgetClicked(PlayEmoteSendingWidget& widget, int index) {
    widget.Bump();
    // Listeners get the slot's place in the row, counted from 0, not an emote id.
    _emoteClickEvent->OnNext(index);
}

void PlayEmoteSendingController::Toggle() {
    if (auto* toggle = _parts.Toggle.Get()) toggle->Toggle();
}

void PlayEmoteSendingController::HideToggle() {
    if (auto* toggle = _parts.Toggle.Get()) toggle->GetGameObject().SetActive(false);
}

void PlayEmoteSendingController::SetFlip(float angle) {
    for (const auto& held : _widgets)
        if (auto* widget = held.Get()) widget->GetTransform().SetLocalEulerAngles({0.0f, angle, 0.0f});
}

void PlayEmoteSendingController::SetPositionY(float y) {
    // ShowAsync moves the pivot, not this position, so the height can change without upsetting the
    // slide.
    if (auto* container = _parts.Container.Get()) container->SetAnchoredPosition({container->AnchoredPosition().x, y});
}

// Slides the row by its pivot: with the container at Y 240 and 150 high, pivot 1 spans 90 to 240,
// 0.5 spans 165 to 315 and 0 spans 240 to 390.
Platform::Task<> PlayEmoteSendingController::ShowAsync(bool isVisible, Platform::CancellationToken token) {
    auto* group = _parts.Group.Get();
    auto* container = _parts.Container.Get();
    if (!group || !container) co_return;
    if (isVisible) {
        group->GetGameObject().SetActive(true);
        group->SetInteractable(true);
        group->SetBlocksRaycasts(true);
    }
    Platform::Handle<Platform::CanvasGroup> heldGroup(group);
    Platform::Handle<Platform::RectTransform> heldContainer(container);
    // Starting from the present values lets a reversed slide carry on from where it stands.
    const float fromPivot = container->Pivot().y;
    const float fromAlpha = group->Alpha();
    const float toPivot = isVisible ? 0.0f : 1.0f;
    const float toAlpha = isVisible ? 1.0f : 0.0f;
    // Captures handles and numbers, not this, so the tween does not touch a destroyed controller.
    auto progress = [=](float p) {
        const float t = std::clamp(p, 0.0f, 1.0f);
        if (auto* rect = heldContainer.Get()) rect->SetPivot({rect->Pivot().x, fromPivot + (toPivot - fromPivot) * t});
        if (auto* g = heldGroup.Get()) g->SetAlpha(fromAlpha + (toAlpha - fromAlpha) * t);
    };
    co_await Core::Utils::Interpolation::Async(progress, 0.0f, 1.0f, FADE_SECONDS, Core::Utils::Easing::EasingFunction::EaseInOutCubic,
                                               token);
    // A cancelled hide must not switch the row off, since a newer show may already have turned it
    // on.
    if (token.IsCancellationRequested() || isVisible) co_return;
    if (auto* g = heldGroup.Get()) {
        g->GetGameObject().SetActive(false);
        g->SetInteractable(false);
        g->SetBlocksRaycasts(false);
    }
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::Emotes::Sending
