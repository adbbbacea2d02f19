#pragma once

#include "platform/engine/Engine.h"
#include "platform/render/Animator.h"
#include "platform/ui/CanvasGroup.h"

namespace VMR::Core::Scenes::Context::Popup::View {

// Stands for the popup's animation clips: the dialog is visible and blocks input from the "show"
// trigger on, and lets input through again once the hide transition has ended. Hidden with no trigger
// pending, nothing changes until the next trigger: it rests (disabled) until that trigger wakes it.
class PopupTransitionPresenter : public Platform::Behaviour {
public:
    static constexpr const char* HIDDEN = "Hidden";
    static constexpr const char* SHOWING = "Showing";
    static constexpr const char* SHOWN = "Shown";
    static constexpr const char* HIDING = "Hiding";
    static constexpr float TRANSITION_SECONDS = 0.25f;

    // Gives the animator the four states and the two triggers.
    static void SetUpAnimator(Platform::Animator& animator);

    // Wakes the presenter beside the animator, if any, after a trigger is set on it.
    static void Wake(Platform::Animator& animator);

    void SetTargets(Platform::Animator& animator, Platform::CanvasGroup& group) {
        _animator = animator;
        _group = group;
    }

protected:
    void Awake() override { Apply(); }
    void LateUpdate() override;

private:
    // True when the popup is shown or about to be.
    bool Apply();

    Platform::Handle<Platform::Animator> _animator;
    Platform::Handle<Platform::CanvasGroup> _group;
};

}  // namespace VMR::Core::Scenes::Context::Popup::View
