/*
 * Plays a scale bump on its own transform, on request or on a click. Start subscribes to an
 * optional button and an optional clickable, and both lead to Bump, which runs the animation on a
 * renewed token.
 */
#include "duel/hud/ui/common/PlayBumper.h"

#include "duel/scene/utils/PlayFeedbackUtils.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/task/CancellationToken.h"
#include "platform/ui/Button.h"
#include "ui/Clickable.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::Play::Branches::UI::Common {

using Core::Utils::Extensions::CancellationTokenSourceExtensions;

PlayBumper::~PlayBumper() = default;

void PlayBumper::Bump() {
    Platform::Transform& target = GetTransform();
    // Remembered once, at the first bump: reading it again during a bump would take the enlarged
    // scale as the resting one. Only x is read, so a uniform scale is assumed.
    if (!_initialScale) _initialScale = target.LocalScale().x;
    _token = CancellationTokenSourceExtensions::Renew(_token);
    Play::Utils::PlayFeedbackUtils::BumpAsync(target, *_initialScale, _token->Token()).Forget();
}

void PlayBumper::Start() {
    if (auto* button = ButtonOptional.Get()) {
        _buttonListener = button->OnClickAsObservable().Subscribe([this](const Platform::Unit&) { Bump(); });
    }
    if (auto* clickable = ClickableOptional.Get()) {
        _sub = clickable->LeftClickEvent().Subscribe([this](const Core::UI::ClickEvent&) { Bump(); });
    }
}

void PlayBumper::OnDestroy() {
    // Both subscriptions call into this object, so they end with it.
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
    _buttonListener.Dispose();
    _sub.Dispose();
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::Common
