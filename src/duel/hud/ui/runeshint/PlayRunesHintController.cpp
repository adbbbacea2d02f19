/*
 * Shows a hint by writing its text and fading the box in, and hides it by fading out and then
 * deactivating the object. A new fade renews the token source, and the running task checks its
 * token before it finishes.
 */
#include "duel/hud/ui/runeshint/PlayRunesHintController.h"

#include "contracts/helpers/StringUtils.h"
#include "platform/engine/GameObject.h"
#include "platform/task/CancellationToken.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "utils/Interpolation.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::Play::Branches::UI::RunesHint {

using Core::Utils::Extensions::CancellationTokenSourceExtensions;

PlayRunesHintController::PlayRunesHintController() = default;
// The token source is left out: a unique_ptr cannot be copied, and a copy must not own the
// original's fade. It starts with none.
PlayRunesHintController::PlayRunesHintController(const PlayRunesHintController& other)
    : Platform::Behaviour(other), RunesColor(other.RunesColor), _parts(other._parts) {}
PlayRunesHintController::~PlayRunesHintController() = default;

void PlayRunesHintController::Start() {
    if (auto* group = _parts.Group.Get()) {
        // Alpha 0 has to match the inactive state, because SetVisibleAsync compares alpha with its
        // target to decide whether to fade.
        group->SetAlpha(0.0f);
        group->GetGameObject().SetActive(false);
    }
}

void PlayRunesHintController::OnDestroy() { CancellationTokenSourceExtensions::CancelAndDispose(_token); }

void PlayRunesHintController::Show(const std::string& hint) {
    if (Core::Utils::StringUtils::IsBlank(hint)) {
        SetVisible(false);
        return;
    }
    if (auto* text = _parts.Text.Get()) text->SetText(hint);
    SetVisible(true);
}

void PlayRunesHintController::SetVisible(bool isVisible) {
    _token = CancellationTokenSourceExtensions::Renew(_token);
    SetVisibleAsync(isVisible, _token->Token()).Forget();
}

void PlayRunesHintController::SetY(float y) {
    if (auto* rect = _parts.Rect.Get()) rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
}

Platform::Task<> PlayRunesHintController::SetVisibleAsync(bool isVisible, Platform::CancellationToken token) {
    auto* group = _parts.Group.Get();
    if (!group) co_return;
    const float target = isVisible ? 1.0f : 0.0f;
    if (group->Alpha() == target) co_return;
    // Activated before the fade, so that the rising alpha is visible.
    if (isVisible) group->GetGameObject().SetActive(true);
    // The group may be destroyed while the task is suspended; the handle is resolved again at each
    // use, unlike the raw pointer.
    Platform::Handle<Platform::CanvasGroup> held(group);
    auto progress = [held](float alpha) {
        if (auto* g = held.Get()) g->SetAlpha(alpha);
    };
    // Starts from the current alpha, so a box caught at 0.4 while fading in goes from 0.4 to 0
    // without a jump.
    co_await Core::Utils::Interpolation::Async(progress, group->Alpha(), target, 0.25f,
                                               Core::Utils::Easing::EasingFunction::EaseInOutCubic, token);
    // A cancelled fade-out must not deactivate a box that a newer call is showing.
    if (token.IsCancellationRequested()) co_return;
    if (!isVisible)
        if (auto* g = held.Get()) g->GetGameObject().SetActive(false);
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::RunesHint
