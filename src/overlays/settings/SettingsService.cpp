/*
 * Open and Close record the request in the flag first, then start the scene change without
 * waiting; without a navigation only the flag moves.
 */
#include "overlays/settings/SettingsService.h"

#include <string>

#include "shell/navigation/NavigationService.h"

namespace VMR::Core::Services::Settings {

void SettingsService::Open() {
    _isOpened = true;
    if (_nav) _nav->AddTransitionSceneAsync(std::string(SCENE)).Forget();
}

void SettingsService::Close() {
    _isOpened = false;
    if (_nav) _nav->RemoveTransitionSceneAsync(std::string(SCENE)).Forget();
}

}  // namespace VMR::Core::Services::Settings
