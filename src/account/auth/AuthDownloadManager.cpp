/*
 * Plays the sign-in slideshow by cross-fading two stacked images while the card texts change with
 * them. A change to the Download step renews the animation token and starts LoopAnimAsync, which
 * shows a card, scrolls its description to the end, then fades to the next. Screen objects are
 * held through handles and looked up again after waits, because the scene can go while a coroutine
 * is suspended. One token covers the loop, the scrolling and the fades, so a restart cancels them
 * together.
 */
#include "account/auth/AuthDownloadManager.h"

#include "account/auth/ui/AuthDownloadUIController.h"
#include "account/auth/ui/AuthUIController.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "shell/localization/LocalizationService.h"
#include "utils/Interpolation.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::Auth::Logic {

using Ext = Utils::Extensions::CancellationTokenSourceExtensions;
using Utils::Easing;
using Utils::Interpolation;

namespace {

void SetImageAlpha(const Platform::Handle<Platform::Image>& image, float alpha) {
    if (auto* target = image.Get()) {
        auto color = target->GetColor();
        color.a = alpha;
        target->SetColor(color);
    }
}

// Callers do not await this, so cancellation ends here. The image handle is taken by value because
// the fade runs on after the caller has moved past it.
Platform::Task<> FadeAsync(Platform::Handle<Platform::Image> image, float from, float to, float seconds,
                           Platform::CancellationToken token) {
    try {
        auto fading = Interpolation::Async([image](float alpha) { SetImageAlpha(image, alpha); }, from, to, seconds,
                                           Easing::EasingFunction::Linear, token);
        co_await fading;
    } catch (const Platform::OperationCanceledException&) {
    }
}

}  // namespace

void AuthDownloadManager::Initialize() {
    _lifeDisposables.Add(_auth.CurrentStepRx().Subscribe([this](const std::optional<AuthStep>& step) { OnStepUpdate(step); }));
}

void AuthDownloadManager::Dispose() {
    _lifeDisposables.Dispose();
    Ext::CancelAndDispose(_animToken);
}

void AuthDownloadManager::OnStepUpdate(const std::optional<AuthStep>& step) {
    // An empty step never equals Download, so nothing starts before a step is set.
    if (step == AuthStep::Download) StartAnim();
}

void AuthDownloadManager::StartAnim() {
    _animToken = Ext::Renew(_animToken);
    LoopAnimAsync(_animToken->Token()).Forget();
}

AuthDownloadManager::CardTexts AuthDownloadManager::TextsOf(const std::string& ian) const {
    const std::string key = "card-info/" + ian;
    return {_localization.Get(key + "/name"), _localization.Get(key + "/title"), _localization.Get(key + "/description")};
}

// Moves the text up one unit every 0.025 s, at most 40 units a second, and returns at the bottom,
// when stuck, or when the view has gone. Cancellation passes through to LoopAnimAsync.
Platform::Task<> AuthDownloadManager::ScrollDescriptionAsync(Platform::CancellationToken token) {
    auto* screen = _ui.Download.Get();
    const Platform::Handle<Platform::ScrollRect> scroll = screen ? screen->GetParts().ScrollDescription : nullptr;
    int unmoved = 0;
    while (true) {
        auto* view = scroll.Get();
        if (!view) co_return;
        const float before = view->VerticalNormalizedPosition();
        // The second test ends the scroll for text that cannot move, which might never reach the
        // bottom position. With a limit of 4, the fifth unmoved step ends it; the count is never
        // reset, so those steps need not be consecutive.
        if (before <= SCROLL_END || unmoved > MAX_UNMOVED_STEPS) co_return;
        if (auto* content = view->Content()) {
            auto position = content->AnchoredPosition();
            position.y += 1.0f;
            content->SetAnchoredPosition(position);
        }
        auto step = Platform::Delay(SCROLL_STEP_SECONDS, token);
        co_await step;
        auto* after = scroll.Get();
        if (!after) co_return;
        if (after->VerticalNormalizedPosition() == before) ++unmoved;
    }
}

Platform::Task<> AuthDownloadManager::LoopAnimAsync(Platform::CancellationToken token) {
    auto* screen = _ui.Download.Get();
    if (!screen) co_return;
    const Platform::Handle<UI::AuthDownloadUIController> view = *screen;
    // The lists are copied, so the loop's indexes stay valid even if the screen's own lists
    // change.
    const auto ians = screen->Ians;
    const auto sprites = screen->Sprites;
    const auto parts = screen->GetParts();
    // Protects the modulo by the card count and the read of the first sprite below.
    if (ians.empty() || sprites.empty()) {
        _log.Error("The slideshow has no card to show");
        co_return;
    }
    size_t index = 0;
    SetImageAlpha(parts.ArtDisplayer, 0.0f);
    // The second image opens with card 0 and the first waits, transparent, for card 1. The flag
    // below swaps these roles on each pass.
    if (auto* second = parts.ArtDisplayer2.Get()) second->SetSprite(sprites[0]);
    SetImageAlpha(parts.ArtDisplayer2, 1.0f);
    bool secondShowsCurrent = true;
    try {
        while (!token.IsCancellationRequested()) {
            const auto current = TextsOf(ians[index]);
            // From here index names the next card. With three cards the passes pair 0 with 1, 1
            // with 2, then 2 with 0.
            index = (index + 1) % ians.size();
            const auto next = TextsOf(ians[index]);
            auto* live = view.Get();
            if (!live) co_return;
            live->SetCardText(current.Name, current.Title, current.Description, next.Name, next.Title, next.Description);
            const auto& shown = live->GetParts();
            const auto fadeOut = secondShowsCurrent ? shown.ArtDisplayer2 : shown.ArtDisplayer;
            const auto fadeIn = secondShowsCurrent ? shown.ArtDisplayer : shown.ArtDisplayer2;
            secondShowsCurrent = !secondShowsCurrent;
            // With five cards and three pictures, the third pass reaches index 3 and stops after
            // setting the texts, so card 2 stays on screen.
            if (index >= sprites.size()) {
                // A shorter picture list than the card list ends the show; the screen keeps working.
                _log.Error("No picture for card " + std::to_string(index) + " of the slideshow");
                co_return;
            }
            // This image is still transparent, so the change of sprite is not seen.
            if (auto* image = fadeIn.Get()) image->SetSprite(sprites[index]);

            auto showing = Platform::Delay(SHOW_SECONDS, token);
            co_await showing;
            auto scrolling = ScrollDescriptionAsync(token);
            co_await scrolling;
            auto pause = Platform::Delay(BEFORE_FADE_SECONDS, token);
            co_await pause;
            // Both fades run alongside the text transition, and only the text is awaited. The old
            // picture takes 0.7 s to go and the new one 0.5 s to appear.
            FadeAsync(fadeOut, 1.0f, 0.0f, PICTURE_OUT_SECONDS, token).Forget();
            FadeAsync(fadeIn, 0.0f, 1.0f, PICTURE_IN_SECONDS, token).Forget();
            live = view.Get();
            if (!live) co_return;
            auto texts = live->TransiTextAsync(token);
            co_await texts;
        }
    } catch (const Platform::OperationCanceledException&) {
        // A restart or the scene's end.
    }
}

}  // namespace VMR::Core::Scenes::Main::Auth::Logic
