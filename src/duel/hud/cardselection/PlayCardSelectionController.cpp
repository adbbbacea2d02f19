/*
 * Shows cards as a fan of cloned widgets and reports the player's clicks and drags on them. Add
 * creates the widgets and forwards their events into two subjects that outlast the single cards.
 * ShowAsync then spreads the fan, RevealAsync turns the cards and unlocks the confirm button, and
 * HideAsync folds the fan and fades the overlay; the widgets remain until Clear destroys them. The
 * list keeps the order of adding, which also fixes each card's place in the fan. The async methods
 * work on handles taken at their start, because a widget may be destroyed while they wait.
 */
#include "duel/hud/cardselection/PlayCardSelectionController.h"

#include <algorithm>
#include <cmath>

#include "cards/display/ICardDisplayer.h"
#include "duel/hud/cardselection/PlayCardSelectionWidget.h"
#include "duel/scene/parameters/PlayCardSelectionParameters.h"
#include "overlays/audio/AudioPlaySounds.h"
#include "overlays/audio/AudioService.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/math/Quaternion.h"
#include "platform/task/Awaiters.h"
#include "platform/task/WhenAll.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "systems/device/PlatformSystem.h"
#include "ui/Clickable.h"
#include "utils/extensions/CanvasGroupExtensions.h"

namespace VMR::Core::Scenes::Main::Play::Branches::Helpers::CardSelection {

using Core::Utils::Extensions::CanvasGroupExtensions;

namespace {

// An absent and an empty title both count as blank. The character is taken as unsigned because
// isspace is undefined for negative values.
bool CardSelectionIsBlank(const std::optional<std::string>& text) {
    return !text || std::all_of(text->begin(), text->end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

// The subjects exist from the start, so listeners can subscribe before the first card is added.
PlayCardSelectionController::PlayCardSelectionController()
    : _cardClickEvent(std::make_unique<Platform::Subject<std::string>>()),
      _dragEvent(std::make_unique<Platform::Subject<Core::UI::DragEvent>>()) {}

// A copy takes the parts, the look and the services but gets subjects of its own, so its clicks do
// not reach the original's listeners. The card list, the half angle and the subscriptions are not
// copied: the copy starts with an empty fan.
PlayCardSelectionController::PlayCardSelectionController(const PlayCardSelectionController& other)
    : Behaviour(other),
      _parts(other._parts),
      _look(other._look),
      _audio(other._audio),
      _parameters(other._parameters),
      _platform(other._platform),
      _cardClickEvent(std::make_unique<Platform::Subject<std::string>>()),
      _dragEvent(std::make_unique<Platform::Subject<Core::UI::DragEvent>>()) {}

// Repeats the disposal for an object that goes away without OnDestroy; the subscriptions capture
// this and must not outlive it.
PlayCardSelectionController::~PlayCardSelectionController() { _disposables.Dispose(); }

// Keeps plain pointers, so the three services must outlive the controller. Until this has run, the
// motions take no time, the angle between cards is 0 and no sound is played.
void PlayCardSelectionController::Construct(Core::Services::Audio::AudioService& audio,
                                            const Root::Parameters::PlayCardSelectionParameters& parameters,
                                            Systems::Device::PlatformSystem& platform) {
    _audio = &audio;
    _parameters = &parameters;
    _platform = &platform;
}

// After a clone, the copied handles still point at the original's objects; this redirects them to
// the copy's own. A handle added to the parts must be listed here as well.
void PlayCardSelectionController::RemapReferences(const Platform::ReferenceMap& map) {
    map.RemapAll(_parts.Template, _parts.Container, _parts.ValidateButton, _parts.RevealBoardButton, _parts.Group,
                 _parts.TitleText, _parts.Separator, _parts.TimerContainer, _parts.TimerTitleText, _parts.TimerValueText);
}

void PlayCardSelectionController::Awake() {
    if (auto* source = _parts.Template.Get()) source->GetGameObject().SetActive(false);
}

// The subscriptions go first, so no widget can send an event into a subject that has already
// completed.
void PlayCardSelectionController::OnDestroy() {
    _disposables.Dispose();
    _cardClickEvent->OnCompleted();
    _dragEvent->OnCompleted();
}

// Without a button the result is a stream that never emits, so callers can subscribe without a
// null check.
Platform::Observable<Platform::Unit> PlayCardSelectionController::ValidateEvent() const {
    if (auto* button = _parts.ValidateButton.Get()) return button->OnClickAsObservable();
    return Platform::Observable<Platform::Unit>([](Platform::Observer<Platform::Unit>) { return Platform::Disposable(); });
}

Platform::Observable<Core::UI::ClickEvent> PlayCardSelectionController::RevealBoardClickEvent() const {
    if (auto* button = _parts.RevealBoardButton.Get()) return button->CompleteClickEvent();
    return Platform::Observable<Core::UI::ClickEvent>([](Platform::Observer<Core::UI::ClickEvent>) { return Platform::Disposable(); });
}

// Skips widgets that have been destroyed and keeps the order of adding. The pointers are valid
// only for the moment, so code that awaits wraps them in handles first.
std::vector<PlayCardSelectionWidget*> PlayCardSelectionController::Widgets() const {
    std::vector<PlayCardSelectionWidget*> widgets;
    widgets.reserve(_cards.size());
    for (const auto& [uuid, widget] : _cards)
        if (auto* alive = widget.Get()) widgets.push_back(alive);
    return widgets;
}

// Null means either an unknown uuid or a widget that has since been destroyed.
PlayCardSelectionWidget* PlayCardSelectionController::WidgetOf(const std::string& cardUuid) const {
    for (const auto& [uuid, widget] : _cards)
        if (uuid == cardUuid) return widget.Get();
    return nullptr;
}

void PlayCardSelectionController::Clear() {
    if (auto* group = _parts.Group.Get()) CanvasGroupExtensions::Hide(*group);
    // Clear rather than Dispose, because Add puts new subscriptions into the same collection for
    // the next choice.
    _disposables.Clear();
    for (auto& [uuid, widget] : _cards)
        if (auto* alive = widget.Get()) Platform::Destroy(alive->GetGameObject());
    _cards.clear();
}

// Returns the displayer so that the caller can fill in the card. Null comes back for a missing
// template or container and for a uuid already on show, with nothing created.
Services::Cards::ICardDisplayer* PlayCardSelectionController::Add(const std::string& cardUuid,
                                                                   std::shared_ptr<Platform::Sprite> cardBack,
                                                                   bool isPositiveSelection) {
    auto* source = _parts.Template.Get();
    auto* container = _parts.Container.Get();
    if (!source || !container) {
        _log.Error("No card template to show " + cardUuid);
        return nullptr;
    }
    if (WidgetOf(cardUuid)) {
        // One widget per card: a second one could never be told apart by its clicks.
        _log.Error("Card " + cardUuid + " is shown already");
        return nullptr;
    }
    // The clone is inactive like its template. Its look is set before it is activated, so it never
    // appears half prepared.
    PlayCardSelectionWidget& widget = Platform::Instantiate(*source, &container->GetTransform());
    widget.GetGameObject().SetName("Card " + cardUuid);
    if (_parameters) widget.SetParameters(*_parameters);
    // The card starts lying on its side; ShowAsync turns it from here to its place in the fan.
    widget.SetRotation(90.0f);
    widget.SetCardBack(std::move(cardBack));
    widget.SetIcon(isPositiveSelection ? _look.PositiveSelectionIcon : _look.NegativeSelectionIcon);
    widget.SetOutlineColor(isPositiveSelection ? _look.PositiveSelectionColor : _look.NegativeSelectionColor);
    widget.IsRotatingIconAtSelection = !isPositiveSelection;
    widget.GetGameObject().SetActive(true);

    const Platform::Handle<PlayCardSelectionWidget> handle(widget);
    // The uuid is captured by value, since the click event alone does not tell listeners which
    // card was hit.
    _disposables.Add(widget.ClickEvent().Subscribe([this, cardUuid](const Core::UI::ClickEvent&) { _cardClickEvent->OnNext(cardUuid); }));
    _disposables.Add(widget.HoverEvent().Subscribe([handle](const bool& isHovered) {
        if (auto* hovered = handle.Get()) hovered->SetEmphasized(isHovered);
    }));
    // Drags are passed on without a uuid.
    _disposables.Add(widget.DragEvent().Subscribe([this](const Core::UI::DragEvent& drag) { _dragEvent->OnNext(drag); }));
    _cards.emplace_back(cardUuid, handle);

    Core::Services::Cards::ICardDisplayer* card = widget.GetDisplayer();
    if (card) {
        auto& view = card->DisplayerTransform();
        // Half a turn about the card's own vertical axis puts it back to front. Multiplying on the
        // right applies the turn in the card's local frame, on top of the rotation it already has.
        view.SetLocalRotation(view.LocalRotation() * Platform::Quaternion::Euler(0.0f, 180.0f, 0.0f));
    }
    return card;
}

// An empty fan and an unknown uuid are logged and otherwise ignored.
void PlayCardSelectionController::SetSelected(const std::string& cardUuid, bool isSelected) {
    if (_cards.empty()) {
        _log.Error("return 1");
        return;
    }
    auto* widget = WidgetOf(cardUuid);
    if (!widget) {
        _log.Error("return 2");
        return;
    }
    widget->SetSelected(isSelected);
}

// Spreads the cards evenly around the upright. With three cards and a delta of 10 the half angle
// is 10 and the cards go to 10, 0 and -10; the first one added gets the largest angle.
Platform::Task<> PlayCardSelectionController::ShowAsync(Platform::CancellationToken token) {
    const float delta = _parameters && _platform ? _parameters->GetAngleDelta(_platform->MiddleNormalized()) : 0.0f;
    std::vector<Platform::Handle<PlayCardSelectionWidget>> widgets;
    for (auto* widget : Widgets()) widgets.emplace_back(widget);
    // A lone card stands upright; no card leaves nothing to turn.
    _halfAngle = std::max(0.0f, delta * (static_cast<float>(widgets.size()) - 1.0f) * 0.5f);
    // The loop reads this local copy after each pause, so the whole fan uses one value even if the
    // member changes meanwhile.
    const float halfAngle = _halfAngle;
    std::vector<Platform::Task<>> motions;
    if (auto* group = _parts.Group.Get()) motions.push_back(CanvasGroupExtensions::ShowAsync(*group, true, token));
    if (!widgets.empty()) {
        if (_audio) _audio->PlaySound(Core::Services::Audio::AudioPlaySounds::sfx_play_mulligan_show);
        const float duration = _parameters ? _parameters->CardSelectionShowDuration : 0.0f;
        const float pause = _parameters ? _parameters->CardSelectionShowDelay : 0.0f;
        for (size_t i = 0; i < widgets.size(); ++i) {
            if (auto* widget = widgets[i].Get())
                motions.push_back(widget->RotateToAsync(duration, halfAngle - delta * static_cast<float>(i), false, false, token));
            // The pause separates the starts instead of waiting for a turn to end. With four cards
            // and a pause of 0.1 the fourth is called after 0.3, and the loop ends after 0.4
            // because the last card is followed by a pause too.
            auto wait = Platform::Delay(pause, token);
            co_await std::move(wait);
        }
    }
    auto all = Platform::WhenAll(std::move(motions), token);
    co_await std::move(all);
}

// Turns the cards one after another in the order of adding. With no cards there is nothing to wait
// for and the button is unlocked at once.
Platform::Task<> PlayCardSelectionController::RevealAsync(Platform::CancellationToken token) {
    std::vector<Platform::Handle<PlayCardSelectionWidget>> widgets;
    for (auto* widget : Widgets()) widgets.emplace_back(widget);
    const Platform::Handle<PlayCardSelectionController> self(*this);
    if (!widgets.empty()) {
        const float duration = _parameters ? _parameters->CardSelectionRevealDuration : 0.0f;
        const float pause = _parameters ? _parameters->CardSelectionRevealDelay : 0.0f;
        std::vector<Platform::Task<>> turns;
        for (auto& handle : widgets) {
            if (auto* widget = handle.Get()) turns.push_back(widget->RevealAsync(duration, token));
            auto wait = Platform::Delay(pause, token);
            co_await std::move(wait);
        }
        auto all = Platform::WhenAll(std::move(turns), token);
        co_await std::move(all);
    }
    // The controller itself may have been destroyed during the waits, hence the handle instead of
    // this. If an await ends in an exception, the button stays locked.
    if (auto* alive = self.Get()) alive->SetValidationButtonInteractable(true);
}

// The list of discarded cards is taken by value so that it lives as long as the coroutine. Without
// a list no card counts as discarded.
Platform::Task<> PlayCardSelectionController::HideAsync(std::optional<std::vector<std::string>> discardeds,
                                                        Platform::CancellationToken token) {
    // A copy of the entries, since Clear may empty the member while the loop is paused.
    std::vector<std::pair<std::string, Platform::Handle<PlayCardSelectionWidget>>> widgets = _cards;
    const Platform::Handle<Platform::CanvasGroup> group = _parts.Group;
    const float duration = _parameters ? _parameters->CardSelectionHideDuration : 0.0f;
    const float pause = _parameters ? _parameters->CardSelectionHideDelay : 0.0f;
    std::vector<Platform::Task<>> motions;
    for (auto& [uuid, handle] : widgets) {
        const bool isDiscarded = discardeds && std::find(discardeds->begin(), discardeds->end(), uuid) != discardeds->end();
        if (auto* widget = handle.Get()) motions.push_back(widget->RotateToAsync(duration, 0.0f, true, isDiscarded, token));
        auto wait = Platform::Delay(pause, token);
        co_await std::move(wait);
    }
    // The fade comes after the cards have been sent off, the reverse of ShowAsync, where it is
    // requested first.
    if (auto* faded = group.Get()) motions.push_back(CanvasGroupExtensions::ShowAsync(*faded, false, token));
    auto all = Platform::WhenAll(std::move(motions), token);
    co_await std::move(all);
}

// The separator follows the title, so a blank title leaves no lone line on the overlay.
void PlayCardSelectionController::SetTitle(const std::optional<std::string>& title) {
    const bool isShown = !CardSelectionIsBlank(title);
    if (auto* text = _parts.TitleText.Get()) {
        text->SetText(title.value_or(""));
        text->GetGameObject().SetActive(isShown);
    }
    if (auto* separator = _parts.Separator.Get()) separator->GetGameObject().SetActive(isShown);
}

// The value text needs no call of its own: it is a child of the container and disappears with it.
void PlayCardSelectionController::SetTimerVisible(bool isVisible) {
    if (auto* container = _parts.TimerContainer.Get()) container->GetGameObject().SetActive(isVisible);
    if (auto* title = _parts.TimerTitleText.Get()) title->GetGameObject().SetActive(isVisible);
}

void PlayCardSelectionController::SetTimerTitle(const std::string& title) {
    if (auto* text = _parts.TimerTitleText.Get()) text->SetText(title);
}

// For example 2.4 and 2.5 both show 2, while 3.5 shows 4. The last half second already shows 0.
void PlayCardSelectionController::SetTimerValue(float seconds) {
    // Halves go to the even neighbour (the default rounding mode).
    const auto rounded = static_cast<long long>(std::nearbyint(seconds));
    if (auto* text = _parts.TimerValueText.Get()) text->SetText(std::to_string(rounded));
}

void PlayCardSelectionController::SetValidationButtonInteractable(bool isInteractable) {
    if (auto* button = _parts.ValidateButton.Get()) button->SetInteractable(isInteractable);
}

// Visibility and interactability are separate: a button shown here can still be locked.
void PlayCardSelectionController::SetValidationButtonVisible(bool isVisible) {
    if (auto* button = _parts.ValidateButton.Get()) button->GetGameObject().SetActive(isVisible);
}

void PlayCardSelectionController::SetRevealBoardButtonVisible(bool isVisible) {
    if (auto* button = _parts.RevealBoardButton.Get()) button->GetGameObject().SetActive(isVisible);
}

// Moving both vertical offsets by the same amount shifts the fan without changing its height. The
// value is absolute: 50 followed by 20 leaves the fan 20 above its rest position, not 70.
void PlayCardSelectionController::SetShiftY(float shiftY) {
    auto* container = _parts.Container.Get();
    if (!container) return;
    container->SetOffsetMax({container->OffsetMax().x, shiftY});
    container->SetOffsetMin({container->OffsetMin().x, shiftY});
}

void PlayCardSelectionController::SetGrouplAlpha(float alpha) {
    if (auto* group = _parts.Group.Get()) group->SetAlpha(alpha);
}

// Turns the whole container, so the cards keep their spacing. Before the first ShowAsync, and with
// a single card, the half angle is 0 and the fan does not move.
void PlayCardSelectionController::RotateCards(float step) {
    auto* container = _parts.Container.Get();
    if (!container) return;
    float angle = container->LocalEulerAngles().z;
    // Euler angles come back as 0 to 360, so a fan turned to -10 reads 350. Without this step the
    // clamp would throw it over to the positive end.
    if (angle > 180.0f) angle -= 360.0f;
    angle -= _look.DragFactor * step;
    // At either limit an outermost card stands upright. With a half angle of 10, a factor of 0.1
    // and a step of 50, an angle of -10 becomes -15 and is held at -10. ShowAsync keeps the half
    // angle from going negative, which clamp requires.
    angle = std::clamp(angle, -_halfAngle, _halfAngle);
    container->SetLocalRotation(Platform::Quaternion::Euler(0.0f, 0.0f, angle));
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Helpers::CardSelection
