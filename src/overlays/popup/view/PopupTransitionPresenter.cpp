/*
 * Turns the animator's state into plain on or off visibility of a canvas group. SetUpAnimator
 * builds the cycle from Hidden through Showing, Shown and Hiding, and LateUpdate applies the
 * current state each frame until Apply returns false and the component disables itself. A disabled
 * component gets no LateUpdate, so Wake has to follow a trigger.
 */
#include "overlays/popup/view/PopupTransitionPresenter.h"

#include "overlays/popup/PopupUtils.h"
#include "platform/render/Animator.h"
#include "platform/ui/CanvasGroup.h"

namespace VMR::Core::Scenes::Context::Popup::View {

void PopupTransitionPresenter::SetUpAnimator(Platform::Animator& animator) {
    animator.AddState(HIDDEN, 1.0f, true);
    animator.AddState(SHOWING, TRANSITION_SECONDS, false, SHOWN);
    animator.AddState(SHOWN, 1.0f, true);
    animator.AddState(HIDING, TRANSITION_SECONDS, false, HIDDEN);
    animator.SetDefaultState(HIDDEN);
    animator.AddTransition(std::string(PopupUtils::SHOW), SHOWING, HIDDEN);
    // A show during the hide transition turns straight back to Showing; likewise a hide during
    // Showing does not wait for Shown.
    animator.AddTransition(std::string(PopupUtils::SHOW), SHOWING, HIDING);
    animator.AddTransition(std::string(PopupUtils::HIDE), HIDING, SHOWING);
    animator.AddTransition(std::string(PopupUtils::HIDE), HIDING, SHOWN);
}

void PopupTransitionPresenter::Wake(Platform::Animator& animator) {
    if (auto* presenter = animator.GetGameObject().GetComponent<PopupTransitionPresenter>()) presenter->SetEnabled(true);
}

void PopupTransitionPresenter::LateUpdate() {
    if (!Apply()) SetEnabled(false);
}

bool PopupTransitionPresenter::Apply() {
    auto* animator = _animator.Get();
    auto* group = _group.Get();
    if (!animator || !group) return false;
    // The trigger may be set while the state is still Hidden, and without the second test the
    // presenter would go back to rest before the animator moved on. Hiding counts as shown, so
    // alpha stays at 1 through the transition and then drops to 0.
    const bool shown = !animator->GetCurrentAnimatorStateInfo().IsName(HIDDEN) ||
                       animator->IsTriggerSet(PopupUtils::SHOW);
    group->SetAlpha(shown ? 1.0f : 0.0f);
    group->SetBlocksRaycasts(shown);
    group->SetInteractable(shown);
    return shown;
}

}  // namespace VMR::Core::Scenes::Context::Popup::View
