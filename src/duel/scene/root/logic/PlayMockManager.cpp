/*
 * Starts the bootstrap's mock duel when the editor opens the root without an initialised duel, and
 * cancels it through the token when the manager goes. The token source is made on that path only,
 * so in other runs the pointer stays null up to Dispose and the destructor.
 */
#include "duel/scene/root/logic/PlayMockManager.h"

#include "duel/client/DuelBootstrapService.h"
#include "duel/client/DuelStatusService.h"
#include "platform/app/Application.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Scenes::Main::Play::Root::Logic {

PlayMockManager::PlayMockManager(Core::Services::Duel::DuelBootstrapService& duelBootstrap,
                                 Core::Services::Duel::DuelStatusService& duelStatus)
    : _duelBootstrap(duelBootstrap), _duelStatus(duelStatus) {}

PlayMockManager::~PlayMockManager() { Core::Utils::Extensions::CancellationTokenSourceExtensions::CancelAndDispose(_token); }

void PlayMockManager::Initialize() {
    // A duel pushed by the bootstrap is initialised already; only a root opened on its own is mocked.
    if (!Platform::Application::IsEditor() || _duelStatus.IsDuelInitialized()) return;
    Core::Utils::Logging::Log::Info("Started from root play scene, will start from mock!", LOG);
    _token = std::make_unique<Platform::CancellationTokenSource>();
    // Initialize returns without waiting for the mock start, so the token is the only hold kept on
    // it.
    _duelBootstrap.StartFromMockAsync(_token->Token()).Forget();
}

void PlayMockManager::Dispose() {
    Core::Utils::Extensions::CancellationTokenSourceExtensions::CancelAndDispose(_token);
    // With the pointer cleared, the destructor that runs later has no source to cancel a second
    // time.
    _token.reset();
}

}  // namespace VMR::Core::Scenes::Main::Play::Root::Logic
