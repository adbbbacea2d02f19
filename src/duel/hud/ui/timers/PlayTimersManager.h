/*
 * Declares the owner of the turn countdown, which listens to the start step and to turn swaps and
 * shows the time left on the footer or header chrono. One cancellation source and one sound handle
 * are shared by all countdowns, so the state kept here always concerns the latest one. Initialize
 * opens the subscriptions, and Dispose closes them and cancels the running countdown.
 */
#pragma once

#include <memory>
#include <string_view>

#include "platform/di/Di.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/task/Task.h"
#include "utils/DateTime.h"

namespace VMR::Platform {
class CancellationTokenSource;
class CancellationToken;
}  // namespace VMR::Platform
namespace VMR::Core::Utils {
class IVerifiableDisposable;
}
namespace VMR::Core::Services::Audio {
class AudioService;
}
namespace VMR::Core::Services::Time {
class TimeService;
}
namespace VMR::Core::Services::Duel {
class DuelStatusService;
}
namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services {
class PlaySwapTurnService;
}
namespace VMR::Core::Scenes::Main::Play::Branches::UI::Header {
class PlayHeaderController;
}
namespace VMR::Core::Scenes::Main::Play::Branches::UI::Footer {
class PlayFooterController;
}

namespace VMR::Core::Scenes::Main::Play::Branches::UI::Timers {

class PlayVignetteController;

// Counts each turn down on the chrono of the side to play; in its last seconds the chrono warns, and on
// the player's own turn the vignette pulses with a countdown sound. Reaching 0 sends nothing.
class PlayTimersManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "PlayTimersManager";
    // Seconds left at which the warning begins; the comparison is inclusive, so exactly 10 already
    // warns.
    static constexpr float THRESHOLD = 10.0f;

    using Inject = Platform::Deps<Core::Services::Audio::AudioService, Root::Gameplay::Services::PlaySwapTurnService,
                                  Core::Services::Duel::DuelStatusService, Core::Services::Time::TimeService, Header::PlayHeaderController,
                                  Footer::PlayFooterController, PlayVignetteController>;
    PlayTimersManager(Core::Services::Audio::AudioService& audio, Root::Gameplay::Services::PlaySwapTurnService& swapTurn,
                      Core::Services::Duel::DuelStatusService& status, Core::Services::Time::TimeService& time,
                      Header::PlayHeaderController& header, Footer::PlayFooterController& footer, PlayVignetteController& vignette);
    // Defined in the source file, because destroying the unique_ptr below needs the complete
    // CancellationTokenSource, which is only declared here.
    ~PlayTimersManager() override;

    // Meant to run once, since a second call would subscribe again and start two countdowns per
    // turn.
    void Initialize() override;
    void Dispose() override;

private:
    // Started without being awaited; it ends when the time runs out or when its token is
    // cancelled.
    Platform::Task<> CountdownAsync(Core::Utils::DateTime end, bool isPlayer, Platform::CancellationToken token);
    // In this and the next two setters, true for isPlayer means the footer and false means the
    // header.
    void SetChronoVisible(bool isPlayer, bool isVisible);
    void SetChronoPulsing(bool isPlayer, bool isPulsing);
    void SetChronoTime(bool isPlayer, float seconds);
    // Takes no side, because the vignette is used for the player's turn alone.
    void StopVignette();

    Core::Services::Audio::AudioService& _audio;
    Root::Gameplay::Services::PlaySwapTurnService& _swapTurn;
    Core::Services::Duel::DuelStatusService& _status;
    Core::Services::Time::TimeService& _time;
    // Each use looks the controller up again and tests for null, which matters in the countdown,
    // as it spans many frames.
    Platform::Handle<Header::PlayHeaderController> _header;
    Platform::Handle<Footer::PlayFooterController> _footer;
    Platform::Handle<PlayVignetteController> _vignette;
    Platform::CompositeDisposable _disposables;
    // Empty until the first countdown; replaced for each new one.
    std::unique_ptr<Platform::CancellationTokenSource> _token;
    // Set when the player's own countdown reaches the threshold, and null before that.
    std::shared_ptr<Core::Utils::IVerifiableDisposable> _afkSound;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::Timers
