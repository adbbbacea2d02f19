#include "duel/scene/root/logic/PlayNavigationManager.h"

#include <string>

#include "duel/client/DuelFacade.h"
#include "duel/client/DuelStatusService.h"
#include "duel/client/models/protocol/steps/EndStep.h"
#include "shell/navigation/NavigationService.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::Play::Root::Logic {

PlayNavigationManager::PlayNavigationManager(Core::Services::Navigation::NavigationService& nav,
                                             Core::Services::Duel::DuelStatusService& duelStatus,
                                             Core::Services::Duel::DuelFacade& facade)
    : _nav(nav), _duelStatus(duelStatus), _facade(facade) {}

PlayNavigationManager::~PlayNavigationManager() {
    _sub.Dispose();
    Core::Utils::Extensions::CancellationTokenSourceExtensions::CancelAndDispose(_token);
}

void PlayNavigationManager::Initialize() {
    _token = std::make_unique<Platform::CancellationTokenSource>();
    // Nobody waits for the sequence: a failed add reaches the unobserved-failure log.
    InitializeAsync(_token->Token()).Forget();
    // The end step may be set already: the property hands it over at once.
    _sub = _duelStatus.End().Subscribe(
        [this](const Core::Services::Duel::DuelStatusService::EndValue& step) { OnEnd(step); });
}

Platform::Task<> PlayNavigationManager::InitializeAsync(Platform::CancellationToken token) {
    bool first = true;
    for (const auto scene : LOADING_ORDER) {
        // Only looked at between adds: an add under way runs to its end. Once cancelled, the manager
        // may be gone, so nothing of it is touched.
        if (!first && token.IsCancellationRequested()) co_return;
        first = false;
        co_await _nav.AddTransitionSceneAsync(std::string(scene));
    }
    if (token.IsCancellationRequested()) co_return;
    _facade.SetPlayReady();
}

void PlayNavigationManager::OnEnd(const std::shared_ptr<const Core::Services::Duel::Models::Protocol::Steps::EndStep>& step) {
    if (!step) return;
    _nav.AddTransitionSceneAsync(std::string(END_SCENE)).Forget();
}

void PlayNavigationManager::Dispose() {
    _sub.Dispose();
    Core::Utils::Extensions::CancellationTokenSourceExtensions::CancelAndDispose(_token);
    _token.reset();
    for (const auto scene : REMOVAL_ORDER) _nav.RemoveTransitionSceneAsync(std::string(scene)).Forget();
}

}  // namespace VMR::Core::Scenes::Main::Play::Root::Logic
