/*
 * Shows or hides one cell's capture mark by scaling two alternative looks. SetVisible renews the
 * token and starts SetVisibleAsync, which scales the wanted look and shrinks the other through
 * ScaleLookAsync. Objects are switched on before they grow and off only after they have shrunk,
 * provided the token has not been cancelled meanwhile.
 */
#include "duel/board/world/board/captures/PlayBoardCapturePreviewWidget.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"
#include "utils/Easing.h"
#include "utils/Interpolation.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::Play::Branches::World::Board::Captures::View {

namespace {
using Core::Utils::Extensions::CancellationTokenSourceExtensions;
void CapturePreviewZeroScale(const Platform::Handle<Platform::Transform>& look) {
    if (look) look->SetLocalScale(Platform::Vector3::Zero());
}
}  // namespace

PlayBoardCapturePreviewWidget::~PlayBoardCapturePreviewWidget() { CancellationTokenSourceExtensions::CancelAndDispose(_token); }

void PlayBoardCapturePreviewWidget::Start() {
    CapturePreviewZeroScale(_previewWithoutIcon);
    CapturePreviewZeroScale(_previewWithIcon);
}

void PlayBoardCapturePreviewWidget::OnDestroy() {
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
    _token.reset();
}

// Points the look handles of a cloned widget at the clone's own children, since the copy
// constructor takes over the source's handles.
void PlayBoardCapturePreviewWidget::RemapReferences(const Platform::ReferenceMap& map) {
    map.Remap(_previewWithoutIcon);
    map.Remap(_previewWithIcon);
}

void PlayBoardCapturePreviewWidget::SetVisible(bool isVisible, bool withIcon) {
    _isVisible = isVisible;
    // Each call gets a fresh token, so a hide that has been overtaken does not switch off what a
    // later show has switched on.
    _token = CancellationTokenSourceExtensions::Renew(_token);
    SetVisibleAsync(isVisible, withIcon, _token->Token()).Forget();
}

Platform::Task<> PlayBoardCapturePreviewWidget::SetVisibleAsync(bool isVisible, bool withIcon, Platform::CancellationToken token) {
    if (!_initialScale) {
        _initialScale = _previewWithoutIcon ? _previewWithoutIcon->LocalScale().x : 1.0f;
        CapturePreviewZeroScale(_previewWithoutIcon);
        CapturePreviewZeroScale(_previewWithIcon);
    }
    const float initialScale = *_initialScale;
    // The widget can be destroyed during the wait below, so it is tested through a handle before
    // any member is used again.
    const Platform::Handle<PlayBoardCapturePreviewWidget> self(this);
    if (isVisible) GetGameObject().SetActive(true);
    // With withIcon true, the look without the icon shrinks to 0 and the one with it is scaled;
    // when hiding, both go to 0.
    const auto other = withIcon ? _previewWithoutIcon : _previewWithIcon;
    const auto look = withIcon ? _previewWithIcon : _previewWithoutIcon;
    // The other look shrinks on its own; it may still run once this widget is off.
    ScaleLookAsync(other, false, initialScale, token).Forget();
    co_await ScaleLookAsync(look, isVisible, initialScale, token);
    if (!self || token.IsCancellationRequested()) co_return;
    // Comes after the awaited shrink, as switching the widget off earlier would cut the animation
    // short.
    if (!isVisible) GetGameObject().SetActive(false);
}

Platform::Task<> PlayBoardCapturePreviewWidget::ScaleLookAsync(Platform::Handle<Platform::Transform> look, bool show, float initialScale,
                                                               Platform::CancellationToken token) {
    if (!look) co_return;
    // Starts from the present scale, so a look interrupted at 0.6 shrinks on from 0.6 without a
    // jump.
    const float start = look->LocalScale().x;
    const float end = show ? initialScale : 0.0f;
    // Already at its target, such as a look at 0 that is told to hide, so there is nothing to
    // animate.
    if (start == end) co_return;
    if (show) look->GetGameObject().SetActive(true);
    // Holds its own handle and tests it at each step, because the look may be destroyed while the
    // scaling runs.
    Core::Utils::Interpolation::Progress step = [look](float scale) {
        if (look) look->SetLocalScale(Platform::Vector3::One() * scale);
    };
    co_await Core::Utils::Interpolation::Async(step, start, end, SCALE_DURATION, Core::Utils::Easing::EasingFunction::EaseInOutCubic, token);
    if (!show && look && !token.IsCancellationRequested()) look->GetGameObject().SetActive(false);
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::World::Board::Captures::View
