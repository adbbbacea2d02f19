/*
 * Moves the filter panel by its horizontal anchors, switches its bar and canvases, and gives a
 * small button its selected look. Clicks on the back button and on a FilterButton are passed on
 * through subjects, and what they lead to is left to the subscribers. A slide runs on after
 * SetOpened returns, under a token that the controller owns and cancels when it ends.
 */
#include "collection/shell/filters/NewCollectionFiltersController.h"

#include <algorithm>

#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "utils/Interpolation.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::NewCollection::Filters {

using Utils::Extensions::CancellationTokenSourceExtensions;

NewCollectionFiltersController::~NewCollectionFiltersController() {
    _backSubscription.Dispose();
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
}

void NewCollectionFiltersController::Awake() {
    if (auto* back = _parts.BackButton.Get())
        _backSubscription = back->OnClickAsObservable().Subscribe([this](const Platform::Unit&) { _backClicks.OnNext(Platform::Unit{}); });
}

void NewCollectionFiltersController::OnDestroy() {
    _backSubscription.Dispose();
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
}

void NewCollectionFiltersController::SetOpened(bool isOpened) {
    auto* panel = _parts.Panel.Get();
    if (!panel) return;
    // The slide gets a token of its own, and its start is read from the anchor as it stands:
    // closing a panel caught at x 0.4 runs from 0.4 to 1 without a jump.
    _token = CancellationTokenSourceExtensions::Renew(_token);
    const float start = panel->AnchorMin().x;
    const float end = isOpened ? 0.0f : 1.0f;
    // The step captures a handle, not the raw pointer, because the panel may be destroyed before
    // the slide ends; the step then does nothing.
    const Platform::Handle<Platform::RectTransform> target(panel);
    Utils::Interpolation::Async(
        [target, start, end](float progress) {
            auto* rect = target.Get();
            if (!rect) return;
            // Opening from x 1, a progress of 0.25 gives 1 + 0.25 * (0 - 1) = 0.75, and the right
            // anchor below becomes 1.75. The fixed distance of 1 keeps the panel one parent width
            // wide; both y anchors are left as they are.
            const float x = start + std::clamp(progress, 0.0f, 1.0f) * (end - start);
            rect->SetAnchorMin({x, rect->AnchorMin().y});
            rect->SetAnchorMax({x + 1.0f, rect->AnchorMax().y});
        },
        0.0f, 1.0f, SLIDE_SECONDS, Utils::Easing::EasingFunction::EaseInOutCubic, _token->Token())
        .Forget();
}

void NewCollectionFiltersController::ShowShortcut(bool show) {
    auto* bar = _parts.ShortcutPanel.Get();
    if (bar && bar->ActiveSelf() != show) bar->SetActive(show);
}

void NewCollectionFiltersController::SetCanvasVisible(bool visible) {
    for (auto* canvas : {_parts.Canvas.Get(), _parts.QuickAccessCanvas.Get()})
        if (canvas) canvas->SetActive(visible);
}

void FilterButton::SetParts(Platform::Button* button, Platform::GameObject* glow, Platform::Text* text) {
    _btn = button;
    _glow = glow;
    _text = text;
}

void FilterButton::Awake() {
    if (auto* button = _btn.Get())
        _subscription = button->OnClickAsObservable().Subscribe([this](const Platform::Unit&) { _clicks.OnNext(Platform::Unit{}); });
}

void FilterButton::SetSelected(bool state) {
    if (auto* glow = _glow.Get()) glow->SetActive(state);
    // With no text set, the first one found among the children is kept in the handle for later
    // calls.
    if (!_text.Get()) _text = GetGameObject().GetComponentInChildren<Platform::Text>(true);
    if (auto* text = _text.Get()) text->SetColor(state ? SELECT_COLOR : UNSELECT_COLOR);
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Filters
