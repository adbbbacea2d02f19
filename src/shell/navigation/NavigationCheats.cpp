/*
 * Polls the navigation keys once per tick and hands at most one request to the navigation service,
 * since the branches exclude each other.
 */
#include "shell/navigation/NavigationCheats.h"

#include "platform/app/Input.h"
#include "shell/navigation/NavigationService.h"
#include "shell/navigation/SceneUtils.h"

namespace VMR::Core::Services::Navigation {

using Platform::Input;
using Platform::KeyCode;

void NavigationCheats::Tick() {
    if (Input::GetKeyDown(KeyCode::F11)) {
        if (_nav.StackSize() > 1) {
            _nav.PopAsync().Forget();
        } else {
            _nav.Replace(std::string(SceneUtils::AUTH_SCENE));
        }
    } else if (Input::GetKeyDown(KeyCode::F2)) {
        _nav.Push(std::string(SceneUtils::PLAY_SCENE));
    } else if (Input::GetKeyDown(KeyCode::F3)) {
        _nav.Push("CardExportScene");
    } else if (Input::GetKeyDown(KeyCode::F4)) {
        _nav.Push("VideoTests");
    } else if (Input::GetKeyDown(KeyCode::F12)) {
        // Unlike F11 this has no fallback: with one scene on the stack, PopAsync logs an error and
        // changes nothing.
        _nav.PopAsync().Forget();
    }
}

}  // namespace VMR::Core::Services::Navigation
