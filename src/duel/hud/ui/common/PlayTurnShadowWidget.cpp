/*
 * Crossfades two images in opposite directions: as the shadow rises to its partial alpha the edge
 * falls to 0, and the reverse. Each SetVisible call renews the token and starts a new fade from
 * the alphas on screen.
 */
#include "duel/hud/ui/common/PlayTurnShadowWidget.h"

#include "platform/task/CancellationToken.h"
#include "platform/ui/Image.h"
#include "utils/Easing.h"
#include "utils/Interpolation.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::Play::Branches::UI::Common {

namespace {
float ShadowAlphaOf(const Platform::Image* image) { return image ? image->GetColor().a : 0.0f; }
void ShadowSetAlpha(Platform::Image* image, float alpha) {
    if (!image) return;
    auto color = image->GetColor();
    color.a = alpha;
    image->SetColor(color);
}
}  // namespace

PlayTurnShadowWidget::~PlayTurnShadowWidget() = default;

void PlayTurnShadowWidget::SetVisible(bool isVisible) {
    _token = Core::Utils::Extensions::CancellationTokenSourceExtensions::Renew(_token);
    FadeAsync(isVisible, _token->Token()).Forget();
}

Platform::Task<> PlayTurnShadowWidget::FadeAsync(bool isVisible, Platform::CancellationToken token) {
    // Reading the present alphas keeps a reversal smooth: a show turned back at shadow 0.2 and
    // edge 0.5 fades from there to 0 and 1.
    const float shadowStart = ShadowAlphaOf(_parts.Shadow.Get());
    const float edgeStart = ShadowAlphaOf(_parts.Edge.Get());
    const float shadowEnd = isVisible ? SHADOW_ALPHA : 0.0f;
    const float edgeEnd = isVisible ? 0.0f : 1.0f;
    Core::Utils::Interpolation::Progress fade = [this, shadowStart, edgeStart, shadowEnd, edgeEnd](float t) {
        // Parts are fetched on every step, so an image that goes away mid-fade is skipped.
        ShadowSetAlpha(_parts.Shadow.Get(), shadowStart + (shadowEnd - shadowStart) * t);
        ShadowSetAlpha(_parts.Edge.Get(), edgeStart + (edgeEnd - edgeStart) * t);
    };
    co_await Core::Utils::Interpolation::Async(fade, 0.0f, 1.0f, FADE_SECONDS, Core::Utils::Easing::EasingFunction::EaseInOutCubic, token);
}

// The fade callback captures this, so it is cancelled with the widget.
void PlayTurnShadowWidget::OnDestroy() { Core::Utils::Extensions::CancellationTokenSourceExtensions::CancelAndDispose(_token); }

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::Common
