#include "account/auth/ui/AuthDownloadUIController.h"

#include <algorithm>
#include <cmath>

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

void AuthDownloadUIController::SetDownloadDescription(const std::string& description) {
    if (auto* text = _parts.DownloadDescription.Get()) text->SetText(description);
}

void AuthDownloadUIController::SetDownloadPercentage(float percentage) {
    // NaN reads as nothing done.
    const float value = std::isnan(percentage) ? 0.0f : std::clamp(percentage, 0.0f, 1.0f);
    if (auto* bar = _parts.DownloadBar.Get()) {
        auto anchor = bar->AnchorMax();
        anchor.x = value;
        bar->SetAnchorMax(anchor);
    }
    if (auto* text = _parts.DownloadPercentage.Get()) {
        text->SetText(std::to_string(static_cast<int>(std::trunc(value * 100.0f))) + "%");
    }
}

void AuthDownloadUIController::SetCardText(const std::string& name, const std::string& title, const std::string& description,
                                           const std::string& name2, const std::string& title2,
                                           const std::string& description2) {
    const std::string current[] = {name, title, description};
    const std::string next[] = {name2, title2, description2};
    for (size_t i = 0; i < 3; ++i) {
        if (auto* text = _parts.Shown[i].Get()) text->SetText(current[i]);
        if (auto* text = _parts.Incoming[i].Get()) text->SetText(next[i]);
    }
    SetAlpha(_parts.Shown, 1.0f);
    SetAlpha(_parts.Incoming, 0.0f);
}

Platform::Task<> AuthDownloadUIController::TransiTextAsync(Platform::CancellationToken token) {
    // Copies: the screen may go while the fades run.
    const TextSet shown = _parts.Shown;
    const TextSet incoming = _parts.Incoming;
    const Platform::Handle<Platform::ScrollRect> scroll = ScrollDescription;
    SetAlpha(incoming, 0.0f);
    SetAlpha(shown, 1.0f);
    Interpolation::Async([shown](float p) { SetAlpha(shown, 1.0f - p); }, 0.0f, 1.0f, TEXT_FADE_SECONDS,
                         Easing::EasingFunction::EaseInOutCubic, token)
        .Forget();
    auto gap = Platform::Delay(TEXT_FADE_GAP_SECONDS, token);
    co_await gap;
    auto fadeIn = Interpolation::Async([incoming](float p) { SetAlpha(incoming, p); }, 0.0f, 1.0f, TEXT_FADE_SECONDS,
                                       Easing::EasingFunction::EaseInOutCubic, token);
    co_await fadeIn;
    if (token.IsCancellationRequested()) co_return;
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
