#pragma once

#include <string_view>

#include "platform/render/Animator.h"

namespace VMR::Core::Scenes::Context::Popup {

// The animator triggers of the popup's show and hide transitions.
class PopupUtils {
public:
    static constexpr std::string_view SHOW = "show";
    static constexpr std::string_view HIDE = "hide";

    static void Show(Platform::Animator& animator) { animator.SetTrigger(SHOW); }
    static void Hide(Platform::Animator& animator) { animator.SetTrigger(HIDE); }
};

}  // namespace VMR::Core::Scenes::Context::Popup
