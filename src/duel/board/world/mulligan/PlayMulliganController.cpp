/*
 * Fills the banner's texts and icons, then fades it in or out and grows the icons in a cancellable
 * chain of tasks. Fill shrinks the widgets to nothing, so it belongs before SetVisible(true),
 * whose last stage scales them up again. One token covers the whole chain of delay, fade and
 * growth, and OnDestroy cancels it.
 */
#include "duel/board/world/mulligan/PlayMulliganController.h"

#include "duel/scene/parameters/PlayMulliganParameters.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Texture.h"
#include "platform/task/Awaiters.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "ui/widgets/BlastWidget.h"
#include "utils/Easing.h"
#include "utils/Interpolation.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"
#include "utils/extensions/CanvasGroupExtensions.h"

namespace VMR::Core::Scenes::Main::Play::Branches::World::Mulligan {

namespace {
using Core::Utils::Extensions::CancellationTokenSourceExtensions;
}

PlayMulliganController::PlayMulliganController() = default;
PlayMulliganController::~PlayMulliganController() { CancellationTokenSourceExtensions::CancelAndDispose(_token); }

void PlayMulliganController::SetParts(Platform::CanvasGroup& group, std::vector<Widget*> playerBlasts, std::vector<Widget*> opponentBlasts,
                                      Platform::Text& firstPlayerText, Platform::Text& hintText) {
    _group = group;
    // The raw pointers become handles, which the later steps test before they touch a widget.
    _playerBlasts.assign(playerBlasts.begin(), playerBlasts.end());
    _opponentBlasts.assign(opponentBlasts.begin(), opponentBlasts.end());
    _firstPlayerText = firstPlayerText;
    _hintText = hintText;
}

void PlayMulliganController::OnDestroy() {
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
    _token.reset();
}

void PlayMulliganController::Fill(const std::string& firstPlayer, const std::string& hint, const Sprites& playerBlasts,
                                  const Sprites& opponentBlasts) {
    if (_firstPlayerText) _firstPlayerText->SetText(firstPlayer);
    if (_hintText) _hintText->SetText(hint);
    Apply(_playerBlasts, playerBlasts);
    Apply(_opponentBlasts, opponentBlasts);
}

void PlayMulliganController::Apply(const std::vector<Platform::Handle<Widget>>& widgets, const Sprites& sprites) {
    // With no sprites the widgets keep their present icon and scale.
    if (widgets.empty() || !sprites || sprites->empty()) return;
    for (size_t i = 0; i < widgets.size(); ++i) {
        if (!widgets[i]) continue;
        // Widgets beyond the end of the list get a null icon: with three widgets and two sprites,
        // the third is cleared. It is still shrunk and grown like the others.
        widgets[i]->SetIcon(i < sprites->size() ? (*sprites)[i] : nullptr);
        widgets[i]->GetTransform().SetLocalScale(Platform::Vector3::Zero());
    }
}

void PlayMulliganController::SetVisible(bool isVisible) {
    _token = CancellationTokenSourceExtensions::Renew(_token);
    ShowAsync(isVisible, _token->Token()).Forget();
}

Platform::Task<> PlayMulliganController::ShowAsync(bool isVisible, Platform::CancellationToken token) {
    if (!_params || !_group) co_return;
    const auto params = *_params;
    const Platform::Handle<Platform::CanvasGroup> group = _group;
    // Only showing waits; hiding starts its fade at once.
    if (isVisible) co_await Platform::Delay(params.MulliganShowDelay, token);
    // Tested again because the group may have gone during the delay.
    if (!group) co_return;
    auto fade = Core::Utils::Extensions::CanvasGroupExtensions::ShowAsync(group.Value(), isVisible, token);
    co_await fade;
    // Hiding ends here and leaves the icons at their scale. A cancelled show must not go on to
    // grow them.
    if (!isVisible || token.IsCancellationRequested()) co_return;
    co_await Platform::Delay(params.MulliganBlastsDelay, token);
    auto players = GrowAllAsync(_playerBlasts, token);
    auto opponents = GrowAllAsync(_opponentBlasts, token);
    co_await players;
    co_await opponents;
}

// Takes the list by value, so the coroutine keeps its own copy across the waits even if SetParts
// replaces the members.
Platform::Task<> PlayMulliganController::GrowAllAsync(std::vector<Platform::Handle<Widget>> widgets, Platform::CancellationToken token) {
    const float interval = _params ? _params->MulliganBlastsInterval : 0.0f;
    for (const auto& widget : widgets) {
        // Not awaited, so the next icon starts after the interval and not after this growth ends.
        // With an interval of 0.1 and a duration of 0.3, up to three icons grow together.
        GrowAsync(widget, token).Forget();
        co_await Platform::Delay(interval, token);
    }
}

Platform::Task<> PlayMulliganController::GrowAsync(Platform::Handle<Widget> widget, Platform::CancellationToken token) {
    if (!_params || !widget) co_return;
    const Platform::AnimationCurve easing = _params->MulliganBlastsEasing;
    Core::Utils::Interpolation::Progress grow = [widget, easing](float p) {
        // The curve's value is not clamped: 1.2 shows the icon a fifth larger than its full size.
        if (widget) widget->GetTransform().SetLocalScale(Platform::Vector3::One() * easing.Evaluate(p));
    };
    // Linear here, so that p reaches the curve unchanged and the curve alone shapes the growth.
    co_await Core::Utils::Interpolation::Async(grow, 0.0f, 1.0f, _params->MulliganBlastsDuration, Core::Utils::Easing::EasingFunction::Linear,
                                               token);
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::World::Mulligan
