#pragma once

#include <string_view>

#include "overlays/popup/view/PopupTransitionPresenter.h"
#include "platform/render/Animator.h"

namespace VMR::Core::Scenes::Context::Popup {

// The animator triggers of the popup's show and hide transitions.
class PopupUtils {
public:
    static constexpr std::string_view SHOW = "show";
    static constexpr std::string_view HIDE = "hide";

    // The presenter beside the animator rests while the popup stays hidden: a trigger wakes it.
    static void Show(Platform::Animator& animator) {
        animator.SetTrigger(SHOW);
        View::PopupTransitionPresenter::Wake(animator);
    }
    static void Hide(Platform::Animator& animator) {
        animator.SetTrigger(HIDE);
        View::PopupTransitionPresenter::Wake(animator);
    }
};

}  // namespace VMR::Core::Scenes::Context::Popup
