/*
 * Takes the progress and phase text of a download and runs the cross-fade between two sets of card
 * texts. The screen's parts may not exist yet: the two progress setters then keep only their
 * latest value, and GetParts applies it in the pass that makes the parts. SetCardText loads both
 * text sets, and TransiTextAsync fades from one to the other and then swaps their texts, so the
 * shown set again holds the visible card.
 */
#include "account/auth/ui/AuthDownloadUIController.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "utils/Interpolation.h"

namespace VMR::Core::Scenes::Main::Auth::UI {

using Utils::Easing;
using Utils::Interpolation;

void AuthDownloadUIController::SetAlpha(const TextSet& set, float alpha) {
    for (const auto& handle : set) {
        if (auto* text = handle.Get()) {
            auto color = text->GetColor();
            color.a = alpha;
            text->SetColor(color);
        }
    }
}

// Make is true only in the pass that builds the parts, so the kept values are applied once and
// emptied by the exchange. The Show methods read Current instead of calling back here, which would
// recurse.
const AuthDownloadUIController::Parts& AuthDownloadUIController::GetParts() const {
    if (_content.Make(*this)) {
        // What it was fed before it was made.
        if (_description) ShowDescription(*std::exchange(_description, std::nullopt));
        if (_percentage) ShowPercentage(*std::exchange(_percentage, std::nullopt));
    }
    return _content.Current();
}

void AuthDownloadUIController::SetDownloadDescription(const std::string& description) {
    if (!_content.IsMade()) {
        _description = description;
        return;
    }
    ShowDescription(description);
}

// The raw value is kept; clamping waits until ShowPercentage.
void AuthDownloadUIController::SetDownloadPercentage(float percentage) {
    if (!_content.IsMade()) {
        _percentage = percentage;
        return;
    }
    ShowPercentage(percentage);
}

void AuthDownloadUIController::ShowDescription(const std::string& description) const {
    if (auto* text = _content.Current().DownloadDescription.Get()) text->SetText(description);
}

void AuthDownloadUIController::ShowPercentage(float percentage) const {
    // NaN reads as nothing done.
    const float value = std::isnan(percentage) ? 0.0f : std::clamp(percentage, 0.0f, 1.0f);
    const Parts& parts = _content.Current();
    if (auto* bar = parts.DownloadBar.Get()) {
        auto anchor = bar->AnchorMax();
        // Only the right anchor moves, so 0.25 ends the bar at a quarter of its parent's width.
        anchor.x = value;
        bar->SetAnchorMax(anchor);
    }
    if (auto* text = parts.DownloadPercentage.Get()) {
        // Cut, not rounded: 0.256 reads 25% and 0.999 still reads 99%. The clamped value keeps the
        // cast to int in range.
        text->SetText(std::to_string(static_cast<int>(std::trunc(value * 100.0f))) + "%");
    }
}

void AuthDownloadUIController::SetCardText(const std::string& name, const std::string& title, const std::string& description,
                                           const std::string& name2, const std::string& title2,
                                           const std::string& description2) {
    const std::string current[] = {name, title, description};
    const std::string next[] = {name2, title2, description2};
    // Unlike the progress setters this makes the parts at once, so no card text has to be kept.
    const Parts& parts = GetParts();
    for (size_t i = 0; i < 3; ++i) {
        if (auto* text = parts.Shown[i].Get()) text->SetText(current[i]);
        if (auto* text = parts.Incoming[i].Get()) text->SetText(next[i]);
    }
    SetAlpha(parts.Shown, 1.0f);
    SetAlpha(parts.Incoming, 0.0f);
}

Platform::Task<> AuthDownloadUIController::TransiTextAsync(Platform::CancellationToken token) {
    // Copies: the screen may go while the fades run.
    const Parts& parts = GetParts();
    const TextSet shown = parts.Shown;
    const TextSet incoming = parts.Incoming;
    const Platform::Handle<Platform::ScrollRect> scroll = parts.ScrollDescription;
    // Starts from known opacities even if an earlier run was cancelled halfway.
    SetAlpha(incoming, 0.0f);
    SetAlpha(shown, 1.0f);
    // Not awaited, so the fades overlap: the shown set fades from 0 to 1 s, the incoming one from
    // 0.5 to 1.5 s.
    Interpolation::Async([shown](float p) { SetAlpha(shown, 1.0f - p); }, 0.0f, 1.0f, TEXT_FADE_SECONDS,
                         Easing::EasingFunction::EaseInOutCubic, token)
        .Forget();
    auto gap = Platform::Delay(TEXT_FADE_GAP_SECONDS, token);
    co_await gap;
    auto fadeIn = Interpolation::Async([incoming](float p) { SetAlpha(incoming, p); }, 0.0f, 1.0f, TEXT_FADE_SECONDS,
                                       Easing::EasingFunction::EaseInOutCubic, token);
    co_await fadeIn;
    // A cancelled run leaves texts and opacities as they stand.
    if (token.IsCancellationRequested()) co_return;
    // After the swap the opacities flip back, so the picture stays the same while the incoming set
    // is free for the next card.
    for (size_t i = 0; i < 3; ++i) {
        auto* from = shown[i].Get();
        auto* to = incoming[i].Get();
        if (!from || !to) continue;
        std::string held = from->GetText();
        from->SetText(to->GetText());
        to->SetText(std::move(held));
    }
    SetAlpha(shown, 1.0f);
    SetAlpha(incoming, 0.0f);
    if (auto* view = scroll.Get()) view->SetVerticalNormalizedPosition(1.0f);
}

}  // namespace VMR::Core::Scenes::Main::Auth::UI
