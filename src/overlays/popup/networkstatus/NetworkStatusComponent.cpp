/*
 * Slides one status light in and out of its slot and swaps its sprite. SetVisible picks the target
 * anchors and starts MoveAnchorsXAsync without waiting for it; that method hands a step function
 * to the interpolation helper, which feeds it the eased progress. SetParts has to come first,
 * since with empty handles both the sprite change and the move are skipped. The component holds
 * the token source of the latest move, and OnDestroy cancels it.
 */
#include "overlays/popup/networkstatus/NetworkStatusComponent.h"

#include <algorithm>

#include "platform/engine/ReferenceMap.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "utils/Interpolation.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Context::Popup::NetworkStatus {

using namespace Platform;
using Utils::Extensions::CancellationTokenSourceExtensions;

void NetworkStatusComponent::SetParts(RectTransform& rect, Image& icon) {
    _rect = rect;
    _icon = icon;
}

void NetworkStatusComponent::RemapReferences(const ReferenceMap& map) { map.RemapAll(_rect, _icon); }

void NetworkStatusComponent::SetIcon(std::shared_ptr<Sprite> sprite) {
    if (auto* icon = _icon.Get()) icon->SetSprite(std::move(sprite));
}

void NetworkStatusComponent::SetVisible(bool visible) {
    _token = CancellationTokenSourceExtensions::Renew(_token);
    MoveAnchorsXAsync(visible ? 0.0f : 1.0f, visible ? 1.0f : 2.0f, _token->Token()).Forget();
}

void NetworkStatusComponent::OnDestroy() {
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
    _token.reset();
}

Task<> NetworkStatusComponent::MoveAnchorsXAsync(float targetMin, float targetMax, CancellationToken token) {
    if (!_rect.Get()) co_return;
    // The move starts from the current anchors and not from a fixed end, so one that begins
    // halfway through another goes on without a jump.
    const float startMin = _rect->AnchorMin().x;
    const float startMax = _rect->AnchorMax().x;
    // The rectangle is looked up at every step: the banner may be gone before the move ends.
    Handle<RectTransform> rect = _rect;
    Utils::Interpolation::Progress step = [rect, startMin, startMax, targetMin, targetMax](float p) {
        RectTransform* target = rect.Get();
        if (!target) return;
        p = std::clamp(p, 0.0f, 1.0f);
        // Coming in from 1-2 to 0-1, a progress of 0.5 gives 0.5-1.5, which is half inside the
        // slot. Both anchors travel the same distance, so the width is unchanged at the end of the
        // move.
        target->SetAnchorMin({startMin + p * (targetMin - startMin), target->AnchorMin().y});
        target->SetAnchorMax({startMax + p * (targetMax - startMax), target->AnchorMax().y});
    };
    Task<> tween = Utils::Interpolation::Async(std::move(step), 0.0f, 1.0f, MOVE_DURATION,
                                               Utils::Easing::EasingFunction::EaseInOutCubic, std::move(token));
    co_await tween;
}

}  // namespace VMR::Core::Scenes::Context::Popup::NetworkStatus
