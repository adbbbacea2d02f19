/*
 * Ties the duel's turn stream to the pause overlay and the reconnection service. Initialize
 * subscribes, the private task waits out the delay, and Dispose stops both.
 */
#pragma once

#include <memory>
#include <string_view>

#include "platform/di/Di.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/task/Task.h"

namespace VMR::Platform {
class CancellationToken;
class CancellationTokenSource;
}  // namespace VMR::Platform
namespace VMR::Core::Services::Reconnection {
class ReconnectionService;
}
namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services {
class PlaySwapTurnService;
}

namespace VMR::Core::Scenes::Main::Play::Branches::UI::Pause {

class PlayPauseController;

// Covers the screen while the duel is paused; half a second after a resume it restarts the game
// connection's recovery, which fetches the whole duel again.
class PlayPauseManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "PlayPauseManager";
    // In seconds, passed to the delay that precedes the reconnection.
    static constexpr float RESYNC_DELAY = 0.5f;

    using Inject = Platform::Deps<Core::Services::Reconnection::ReconnectionService, Root::Gameplay::Services::PlaySwapTurnService,
                                  PlayPauseController>;
    // The parameters follow the order of the types in Inject; keep the two in step.
    PlayPauseManager(Core::Services::Reconnection::ReconnectionService& reconnection,
                     Root::Gameplay::Services::PlaySwapTurnService& swapTurn, PlayPauseController& view);
    // Defined in the source file, because the unique_ptr to the forward-declared token source
    // needs the full type to delete it.
    ~PlayPauseManager() override;

    void Initialize() override;
    void Dispose() override;

private:
    Platform::Task<> ResynchronizeAsync(float delay, Platform::CancellationToken token);

    Core::Services::Reconnection::ReconnectionService& _reconnection;
    Root::Gameplay::Services::PlaySwapTurnService& _swapTurn;
    // A handle rather than a reference, so each use checks that the view still exists.
    Platform::Handle<PlayPauseController> _view;
    Platform::Disposable _sub;
    // Created on the first resume and reused by later ones; null until then.
    std::unique_ptr<Platform::CancellationTokenSource> _token;
    // Starts false, so a first turn that is not paused does not count as a resume.
    bool _isPaused = false;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::Pause
