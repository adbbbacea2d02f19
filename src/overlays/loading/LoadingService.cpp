#include "overlays/loading/LoadingService.h"

#include "shell/navigation/NavigationService.h"
#include "utils/extensions/TaskExtensions.h"

namespace VMR::Core::Scenes::Transition::Loading {

using Utils::Extensions::TaskExtensions;

void LoadingService::EnableBlockingLoading(bool isVisible, const std::optional<std::string>& loadingMsg) {
    if (isVisible) {
        Open(loadingMsg, true);
    } else {
        Close();
    }
}

void LoadingService::Show(const std::optional<std::string>& customText) { Open(customText, false); }

void LoadingService::Hide() { Close(); }

void LoadingService::Open(const std::optional<std::string>& message, bool isBlocking) {
    _message = message;
    _isOpened = true;
    _isBlocking = isBlocking;
    if (!_nav) return;
    // Already shown (a screen left during its load opened it, and the next one opens it again): a second
    // add would only be refused with an error line. On its way out, it is added again after the removal.
    if (_nav->IsTransitionSceneLoaded(SCENE)) {
        if (TaskExtensions::IsPending(_removal) && !_retryPending) AddAfterRemovalAsync(_removal).Forget();
        return;
    }
    _nav->AddTransitionSceneAsync(std::string(SCENE)).Forget();
}

void LoadingService::Close() {
    _isOpened = false;
    if (!_nav) return;
    _removal = _nav->RemoveTransitionSceneAsync(std::string(SCENE));
}

Platform::Task<> LoadingService::AddAfterRemovalAsync(Platform::Task<> removal) {
    _retryPending = true;
    try {
        co_await removal;
    } catch (...) {
        _retryPending = false;
        throw;
    }
    _retryPending = false;
    if (_isOpened && !_nav->IsTransitionSceneLoaded(SCENE)) {
        auto add = _nav->AddTransitionSceneAsync(std::string(SCENE));
        co_await add;
    }
}

}  // namespace VMR::Core::Scenes::Transition::Loading
