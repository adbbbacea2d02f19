/*
 * Shows and hides the backdrop by switching the underlay at once and moving the pivots of two
 * bands between 0 and 1. Each accepted change renews the token, which calls off the slide still
 * running, and the next slide starts from wherever the bands are. Bands are switched on before
 * they slide in, and off only after a slide out has run to its end.
 */
#include "matchmaking/lobby/preparation/view/LobbyBackgroundController.h"

#include "platform/app/Input.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "utils/Interpolation.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Transition::Lobby::Preparation::View {

using namespace Platform;
using Utils::Extensions::CancellationTokenSourceExtensions;

LobbyBackgroundController::~LobbyBackgroundController() { CancellationTokenSourceExtensions::CancelAndDispose(_token); }

void LobbyBackgroundController::RemapReferences(const ReferenceMap& map) {
    map.RemapAll(_parts.Underlay, _parts.Top, _parts.Bottom);
}

void LobbyBackgroundController::OnDestroy() {
    // Cancelled first, so that a slide in progress stops with the object instead of moving its
    // bands further.
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
    _token.reset();
}

void LobbyBackgroundController::Update() {
    if (!_shortcuts) return;
    if (Input::GetKeyUp(KeyCode::G)) {
        SetVisible(true);
    } else if (Input::GetKeyUp(KeyCode::H)) {
        SetVisible(false);
    }
}

Task<> LobbyBackgroundController::SetVisibleAwaitable(bool isVisible) {
    // Compares with the last visibility asked for, not with the bands' position. A repeated
    // request gets an empty task at once and does not wait for the running slide.
    if (isVisible == _isVisible) return {};
    _isVisible = isVisible;
    if (auto* underlay = _parts.Underlay.Get()) underlay->GetGameObject().SetActive(isVisible);
    _token = CancellationTokenSourceExtensions::Renew(_token);
    return SetVisibleAsync(isVisible, _token->Token());
}

Task<> LobbyBackgroundController::SetVisibleAsync(bool isVisible, CancellationToken token) {
    // Copies of the handles go into the tween, which resolves them at every step, so a band
    // destroyed during the slide is skipped.
    Handle<Image> top = _parts.Top;
    Handle<Image> bottom = _parts.Bottom;
    // A slide cut short by a newer one leaves the bands where they are; the newer one starts from there.
    const float topStart = top.Get() ? top.Get()->RectRef().Pivot().y : 0.0f;
    const float bottomStart = bottom.Get() ? bottom.Get()->RectRef().Pivot().y : 1.0f;
    const float topEnd = isVisible ? 1.0f : 0.0f;
    const float bottomEnd = isVisible ? 0.0f : 1.0f;
    if (isVisible) {
        if (auto* live = top.Get()) live->GetGameObject().SetActive(true);
        if (auto* live = bottom.Get()) live->GetGameObject().SetActive(true);
    }
    auto tween = Utils::Interpolation::Async(
        [top, bottom, topStart, bottomStart, topEnd, bottomEnd](float p) {
            if (auto* live = top.Get()) {
                auto& rect = live->RectRef();
                // Example: a hide cut short at 0.4 and followed by a show gives, at p = 0.5, 0.4 +
                // 0.5 * (1 - 0.4) = 0.7.
                rect.SetPivot({rect.Pivot().x, topStart + p * (topEnd - topStart)});
            }
            if (auto* live = bottom.Get()) {
                auto& rect = live->RectRef();
                rect.SetPivot({rect.Pivot().x, bottomStart + p * (bottomEnd - bottomStart)});
            }
        },
        0.0f, 1.0f, SLIDE_DURATION, Utils::Easing::EasingFunction::EaseInOutCubic, token);
    co_await tween;
    // A cancelled hide must not switch the bands off, because the newer show is already using
    // them.
    if (token.IsCancellationRequested() || isVisible) co_return;
    if (auto* live = top.Get()) live->GetGameObject().SetActive(false);
    if (auto* live = bottom.Get()) live->GetGameObject().SetActive(false);
}

}  // namespace VMR::Core::Scenes::Transition::Lobby::Preparation::View
