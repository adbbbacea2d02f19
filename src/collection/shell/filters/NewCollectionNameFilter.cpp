/*
 * Feeds two text fields, the panel's and the popup's, into one stream of names and animates the
 * popup. The panel's field publishes on each change, the popup's only on submit or confirm. Awake
 * connects the parts and Release undoes that, from OnDestroy as well as from the destructor. The
 * slide, the reduction and the background fade each have a token source of their own, so they can
 * overlap, while the open and close sequences chain them with waits under the one life token.
 * Parts are looked up through handles at each use, and an absent part skips its own step.
 */
#include "collection/shell/filters/NewCollectionNameFilter.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "ui/widgets/NewCollectionFilterToggle.h"
#include "utils/Easing.h"
#include "utils/Interpolation.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::NewCollection::Filters {

using Utils::Extensions::CancellationTokenSourceExtensions;

NewCollectionNameFilter::~NewCollectionNameFilter() { Release(); }

void NewCollectionNameFilter::Awake() {
    // Created before the subscriptions, because the toggle's handler and CloseShortcutPanel start
    // a sequence only while this source exists.
    _lifeToken = std::make_unique<Platform::CancellationTokenSource>();
    if (auto* input = _parts.NameInput.Get())
        _subscriptions.Add(input->OnValueChangedAsObservable().Subscribe([this](const std::string& text) { OnMainText(text); }));
    if (auto* clear = _parts.ClearButton.Get())
        _subscriptions.Add(clear->OnClickAsObservable().Subscribe([this](const Platform::Unit&) { _clear.OnNext(Platform::Unit{}); }));
    // The field may already hold text when the widget wakes, and no change event announces it, so
    // the clear button's first state is read from the field.
    const auto* input = _parts.NameInput.Get();
    ShowClearBtn(input && !input->GetText().empty());
    if (auto* toggle = _parts.ShowShortcutToggle.Get())
        _subscriptions.Add(toggle->ToggleClickedEvent().Subscribe([this](bool isOn) {
            // Release resets the source, so a toggle event that arrives later must not dereference
            // it.
            if (!_lifeToken) return;
            if (isOn)
                OpenAsync(_lifeToken->Token()).Forget();
            else
                CloseAsync(_lifeToken->Token()).Forget();
        }));
    if (auto* popupInput = _parts.ShortcutNameInput.Get()) {
        // Submit and select hand out listener ids instead of disposables, so the ids are kept for
        // Release, which _subscriptions cannot cover here.
        _submitListener = popupInput->OnSubmit().AddListener([this](const std::string& text) { OnPopupText(text); });
        _selectListener = popupInput->OnSelect().AddListener([this](const std::string&) { OnPopupFocus(); });
    }
    if (auto* clear = _parts.ClearShortcutButton.Get())
        _subscriptions.Add(clear->OnClickAsObservable().Subscribe([this](const Platform::Unit&) { OnPopupClear(); }));
    // A tap on the background and the cancel button both close without publishing, so the text
    // left in the popup's field does not become the filter.
    for (auto* closer : {_parts.ShortcutBackgroundButton.Get(), _parts.ShortcutCancelButton.Get()})
        if (closer) _subscriptions.Add(closer->OnClickAsObservable().Subscribe([this](const Platform::Unit&) { CloseShortcutPanel(); }));
    if (auto* confirm = _parts.ShortcutConfirmButton.Get())
        _subscriptions.Add(confirm->OnClickAsObservable().Subscribe([this](const Platform::Unit&) {
            // The text is read at the click, not when subscribing. Without a field the confirm
            // counts as an empty name, which is published like any other.
            const auto* field = _parts.ShortcutNameInput.Get();
            OnPopupText(field ? field->GetText() : std::string());
        }));
}

void NewCollectionNameFilter::OnDestroy() { Release(); }

// Can run twice, first from OnDestroy and then from the destructor. The ids are zeroed and the
// sources reset so that the second pass holds no stale ones.
void NewCollectionNameFilter::Release() {
    _subscriptions.Dispose();
    if (auto* popupInput = _parts.ShortcutNameInput.Get()) {
        popupInput->OnSubmit().RemoveListener(_submitListener);
        popupInput->OnSelect().RemoveListener(_selectListener);
    }
    _submitListener = _selectListener = 0;
    for (auto* source : {&_showPanelToken, &_reducePanelToken, &_showBackgroundToken, &_lifeToken}) {
        CancellationTokenSourceExtensions::CancelAndDispose(*source);
        source->reset();
    }
}

void NewCollectionNameFilter::OnMainText(const std::string& text) {
    _nameChange.OnNext(text);
    ShowClearBtn(!text.empty());
}

// A confirmed name such as "abc" lowers the panel, shows the clear button and fades the background
// out, so the card list can be seen and tapped. An empty name does the reverse on all three and is
// still published.
void NewCollectionNameFilter::OnPopupText(const std::string& text) {
    _nameChange.OnNext(text);
    const bool hasText = !text.empty();
    ReduceQuickAccessPanel(hasText);
    ShowClearQuickAccessBtn(hasText);
    ShowQuickAccessBackground(!hasText);
}

// Brings back the full popup for editing and publishes nothing: the filter in force stays until
// the next submit or confirm.
void NewCollectionNameFilter::OnPopupFocus() {
    ReduceQuickAccessPanel(false);
    ShowQuickAccessBackground(true);
    ShowClearQuickAccessBtn(false);
}

void NewCollectionNameFilter::OnPopupClear() {
    ClearShortcut();
    ReduceQuickAccessPanel(false);
    ShowQuickAccessBackground(true);
    ShowClearQuickAccessBtn(false);
    ClearMain();
}

void NewCollectionNameFilter::SetFilter(const std::string& name) {
    for (auto* field : {_parts.NameInput.Get(), _parts.ShortcutNameInput.Get()}) {
        if (!field) continue;
        // Writing without notification breaks the circle in which a published name comes back from
        // the model, changes the field and is published again.
        field->SetTextWithoutNotify(name);
        // Replacing the text under a player who is typing could leave the caret in the middle, so
        // a focused field gets it moved behind the last character.
        if (field->IsFocused() && !name.empty()) field->MoveTextEnd(false);
    }
}

void NewCollectionNameFilter::ClearMain(const std::string* name) {
    if (name && !name->empty()) return;
    for (auto* field : {_parts.NameInput.Get(), _parts.ShortcutNameInput.Get()})
        if (field) field->SetTextWithoutNotify(std::string());
}

void NewCollectionNameFilter::ClearShortcut() {
    if (auto* field = _parts.ShortcutNameInput.Get()) field->SetTextWithoutNotify(std::string());
}

// The glass icon and the clear button exclude each other: exactly one of the two is switched on by
// a call, when both exist.
void NewCollectionNameFilter::ShowClearBtn(bool state) {
    if (auto* clear = _parts.ClearButton.Get()) clear->GetGameObject().SetActive(state);
    if (auto* glass = _parts.GlassIcon.Get()) glass->SetActive(!state);
}

void NewCollectionNameFilter::DisplayFilter(bool state) {
    if (auto* panel = _parts.FilterPanel.Get()) panel->SetActive(state);
}

void NewCollectionNameFilter::DisplayNameFilterShortcut(bool state) {
    if (auto* panel = _parts.NameShortcutPanel.Get()) panel->SetActive(state);
}

void NewCollectionNameFilter::FocusInputField() {
    if (auto* field = _parts.NameInput.Get()) field->ActivateInputField();
}

// Slides the popup sideways by its anchors. The right anchor is always the left one plus 1, so the
// popup stays one parent width wide: shown it spans 0 to 1, hidden -1 to 0, just beyond the left
// edge. A tween starts from the present anchor, so a slide turned round at -0.4 goes on from there
// without a jump.
void NewCollectionNameFilter::ShowQuickAccessPanel(bool show) {
    auto* popup = _parts.SlidingPopup.Get();
    if (!popup) return;
    _showPanelToken = CancellationTokenSourceExtensions::Renew(_showPanelToken);
    // The tween can outlast the popup, so the callback holds a handle and looks the rect up at
    // each step instead of keeping the raw pointer.
    const Platform::Handle<Platform::RectTransform> target(popup);
    Utils::Interpolation::Async(
        [target](float v) {
            if (auto* rect = target.Get()) {
                // Only x is written and y is read back at each step, because
                // ReduceQuickAccessPanel may be moving y at the same time.
                rect->SetAnchorMin({v, rect->AnchorMin().y});
                rect->SetAnchorMax({v + 1.0f, rect->AnchorMax().y});
            }
        },
        popup->AnchorMin().x, show ? 0.0f : -1.0f, _parts.AnimDelay, Utils::Easing::EasingFunction::EaseInOutCubic, _showPanelToken->Token())
        .Forget();
}

// The vertical counterpart of ShowQuickAccessPanel, writing only y. Reduced, the anchors run from
// -0.07 to 0.93: the popup keeps its height and sinks by 7% of its parent's.
void NewCollectionNameFilter::ReduceQuickAccessPanel(bool reduce) {
    auto* popup = _parts.SlidingPopup.Get();
    if (!popup) return;
    _reducePanelToken = CancellationTokenSourceExtensions::Renew(_reducePanelToken);
    const Platform::Handle<Platform::RectTransform> target(popup);
    Utils::Interpolation::Async(
        [target](float v) {
            if (auto* rect = target.Get()) {
                rect->SetAnchorMin({rect->AnchorMin().x, v});
                rect->SetAnchorMax({rect->AnchorMax().x, v + 1.0f});
            }
        },
        popup->AnchorMin().y, reduce ? REDUCED_MIN_Y : 0.0f, _parts.AnimDelay, Utils::Easing::EasingFunction::EaseInOutCubic,
        _reducePanelToken->Token())
        .Forget();
}

void NewCollectionNameFilter::ShowQuickAccessBackground(bool show) {
    auto* background = _parts.ShortcutBackground.Get();
    if (!background) return;
    _showBackgroundToken = CancellationTokenSourceExtensions::Renew(_showBackgroundToken);
    const Platform::Handle<NewCollectionNameFilter> self(this);
    Utils::Interpolation::Async(
        [self](float v) {
            if (auto* widget = self.Get()) widget->SetQuickAccessBackgroundAlpha(v);
        },
        background->GetColor().a, show ? BACKGROUND_SHOWN_ALPHA : 0.0f, _parts.AnimDelay, Utils::Easing::EasingFunction::EaseInOutCubic,
        _showBackgroundToken->Token())
        .Forget();
}

// Changes only the alpha and keeps the tint. Taps are blocked through the whole fade and let
// through once the value reaches 0.
void NewCollectionNameFilter::SetQuickAccessBackgroundAlpha(float value) {
    if (auto* background = _parts.ShortcutBackground.Get()) {
        auto color = background->GetColor();
        color.a = value;
        background->SetColor(color);
        // A faded-out background would still swallow taps meant for the card list under it.
        background->SetRaycastTarget(value > 0.0f);
    }
}

void NewCollectionNameFilter::ShowClearQuickAccessBtn(bool state) {
    if (auto* clear = _parts.ClearShortcutButton.Get()) clear->GetGameObject().SetActive(state);
}

void NewCollectionNameFilter::CloseShortcutPanel() {
    if (_lifeToken) CloseAsync(_lifeToken->Token()).Forget();
}

Platform::Task<> NewCollectionNameFilter::WaitAnimDelay(Platform::CancellationToken token) {
    // Cut to whole milliseconds: 0.25 gives 250 and a wait of 0.25 seconds, while a delay below
    // 0.001 gives no wait at all.
    const int milliseconds = static_cast<int>(_parts.AnimDelay * 1000.0f);
    co_await Platform::Delay(milliseconds / 1000.0, false, token);
}

// The background starts to fade in only after the time the slide takes, so it does not darken the
// list while the popup is still moving.
Platform::Task<> NewCollectionNameFilter::OpenAsync(Platform::CancellationToken token) {
    ShowQuickAccessPanel(true);
    co_await WaitAnimDelay(token);
    ShowQuickAccessBackground(true);
}

// Fades the background, slides the popup out and only then restores its height, with a wait after
// each of the first two steps: 0.5 seconds of waiting at the default delay. Cancelling the token
// during a wait ends the sequence there.
Platform::Task<> NewCollectionNameFilter::CloseAsync(Platform::CancellationToken token) {
    ShowQuickAccessBackground(false);
    co_await WaitAnimDelay(token);
    // The background and cancel buttons close the popup without touching the toggle, so it is
    // switched off here to match.
    if (auto* toggle = _parts.ShowShortcutToggle.Get()) toggle->SetIsOn(false);
    ShowQuickAccessPanel(false);
    co_await WaitAnimDelay(token);
    // Left until the popup is out of view, so the player does not see it rise, and the next
    // opening starts at full height.
    ReduceQuickAccessPanel(false);
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Filters
