/*
 * Slides one card in and out by moving its horizontal anchors, and fills in its name, pictures and
 * ready mark. Show records the wanted state, takes a fresh cancellation source and starts
 * SlideAsync under its token. Parts are held by handle and looked up at each use, so a call for a
 * part that is gone does nothing.
 */
#include "matchmaking/versus/VersusParticipantWidget.h"

#include <algorithm>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "utils/Easing.h"
#include "utils/Interpolation.h"
#include "utils/RichTextEscape.h"
#include "utils/ScreenMotion.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Transition::Versus {

using Utils::Extensions::CancellationTokenSourceExtensions;

VersusParticipantWidget::~VersusParticipantWidget() { CancellationTokenSourceExtensions::CancelAndDispose(_token); }

void VersusParticipantWidget::SetParts(const Parts& parts) {
    _rect = Platform::Handle<Platform::RectTransform>(parts.Rect);
    _nameText = Platform::Handle<Platform::Text>(parts.NameText);
    _readyText = Platform::Handle<Platform::Text>(parts.ReadyText);
    _avatar = Platform::Handle<Platform::Image>(parts.Avatar);
    _frame = Platform::Handle<Platform::Image>(parts.Frame);
    _isFromLeft = parts.IsFromLeft;
}

void VersusParticipantWidget::OnDestroy() {
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
    _token.reset();
}

void VersusParticipantWidget::SetParticipant(const std::string& name, std::shared_ptr<Platform::Sprite> avatar,
                                             std::shared_ptr<Platform::Sprite> frame) {
    if (Platform::Text* text = _nameText.Get()) text->SetText(Utils::RichTextEscape::Escape(name));
    if (Platform::Image* image = _avatar.Get()) image->SetSprite(std::move(avatar));
    if (Platform::Image* image = _frame.Get()) image->SetSprite(std::move(frame));
}

void VersusParticipantWidget::SetReady(bool isReady) {
    if (Platform::Text* text = _readyText.Get()) text->GetGameObject().SetActive(isReady);
}

void VersusParticipantWidget::Hide() {
    Platform::RectTransform* rect = _rect.Get();
    if (!rect) return;
    const float x = _isFromLeft ? -1.0f : 1.0f;
    // The anchors stay exactly one parent width apart: -1 to 0 for a card from the left, 1 to 2
    // for one from the right. The vertical anchors are kept.
    rect->SetAnchors({x, rect->AnchorMin().y}, {x + 1.0f, rect->AnchorMax().y});
}

void VersusParticipantWidget::Show(bool isVisible) {
    if (isVisible == _isVisible) return;
    // Set before the slide starts, so a repeated call during the slide returns above instead of
    // starting it over.
    _isVisible = isVisible;
    _token = CancellationTokenSourceExtensions::Renew(_token);
    SlideAsync(isVisible, _token->Token()).Forget();
}

Platform::Task<> VersusParticipantWidget::SlideAsync(bool isVisible, Platform::CancellationToken token) {
    // A show always enters from outside and a hide always leaves from the centre.
    const float start = _isFromLeft ? -1.0f : 1.0f;
    const float end = 0.0f;
    const Utils::ScreenMotion::Scope moving;
    // The lambda holds its own copy of the handle and looks it up at each step, so a card
    // destroyed mid-slide is skipped.
    auto rect = _rect;
    auto slide = Utils::Interpolation::Async(
        [rect, start, end, isVisible](float p) {
            Platform::RectTransform* live = rect.Get();
            if (!live) return;
            // A hide runs the same path backwards: for a left card, p = 0.25 gives t = 0.75 and x
            // = -0.25, on the way out to -1.
            const float t = isVisible ? p : 1.0f - p;
            const float x = start + (end - start) * std::clamp(t, 0.0f, 1.0f);
            live->SetAnchors({x, live->AnchorMin().y}, {x + 1.0f, live->AnchorMax().y});
        },
        0.0f, 1.0f, SLIDE_DURATION, Utils::Easing::EasingFunction::EaseInOutCubic, token);
    co_await slide;
}

}  // namespace VMR::Core::Scenes::Transition::Versus
