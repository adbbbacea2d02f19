/*
 * Declares the manager that leads from a blast click to the phase-one command. Initialize and
 * Dispose frame its life, with Subscribe called at most once to effect in between. OnClick starts
 * the coroutine and gives it a token from the shared source, so that whoever holds the manager's
 * state can cancel a flow that is still waiting. EndInput is the common way back when a flow stops
 * early.
 */
#pragma once

#include <memory>
#include <string_view>

#include "contracts/common/CommonEnums.h"
#include "overlays/audio/AudioPlaySounds.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Roles.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

namespace VMR::Core::Services::Audio {
class AudioService;
}
namespace VMR::Core::Services::Duel {
class DuelFacade;
class DuelStatusService;
}  // namespace VMR::Core::Services::Duel
namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services {
class PlayBlastInput;
class PlayBlastService;
class PlaySwapTurnService;
}  // namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services
namespace VMR::Core::Scenes::Main::Play::Root::UI {
class PlayUiService;
}
namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::DrawOfFate::View {
class PlayDrawOfFateHeptagramController;
}

namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::DrawOfFate::Logic {

// The draw of fate's first phase: from the click on the bar (and, at level 3, the element named on the
// wheel) to the phase-one command.
class PlayDrawOfFateInputManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    using CardElement = DTO::TcgCommon::CardElement;
    using Input = std::shared_ptr<const Root::Gameplay::Services::PlayBlastInput>;

    using Inject = Platform::Deps<Core::Services::Audio::AudioService, Core::Services::Duel::DuelFacade, Core::Services::Duel::DuelStatusService,
                                  Root::Gameplay::Services::PlayBlastService, Root::UI::PlayUiService,
                                  Root::Gameplay::Services::PlaySwapTurnService, View::PlayDrawOfFateHeptagramController>;
    // Takes the same types in the same order as the Inject list; the two have to change together.
    PlayDrawOfFateInputManager(Core::Services::Audio::AudioService& audio, Core::Services::Duel::DuelFacade& facade,
                               Core::Services::Duel::DuelStatusService& status, Root::Gameplay::Services::PlayBlastService& blast,
                               Root::UI::PlayUiService& ui, Root::Gameplay::Services::PlaySwapTurnService& swapTurn,
                               View::PlayDrawOfFateHeptagramController& heptagram);
    ~PlayDrawOfFateInputManager() override;

    void Initialize() override;
    void Dispose() override;

    // Static and free of state, so it can be called without a manager.
    static Core::Services::Audio::AudioPlaySounds GetSound(CardElement element);

private:
    void Subscribe();
    void OnClick(const Input& input);
    // Both parameters are values on purpose: a reference could dangle once the coroutine is
    // suspended.
    Platform::Task<> DrawOfFatePhase1Async(Input input, Platform::CancellationToken token);
    void EndInput();

    Core::Services::Audio::AudioService& _audio;
    Core::Services::Duel::DuelFacade& _facade;
    Core::Services::Duel::DuelStatusService& _status;
    Root::Gameplay::Services::PlayBlastService& _blast;
    Root::UI::PlayUiService& _ui;
    Root::Gameplay::Services::PlaySwapTurnService& _swapTurn;
    // Reached through Get, which can give null once the view is gone, so test the pointer at each
    // use.
    Platform::Handle<View::PlayDrawOfFateHeptagramController> _heptagram;
    // Belongs to the latest click. Null before the first click, after a turn swap and after
    // Dispose.
    std::unique_ptr<Platform::CancellationTokenSource> _token;
    Platform::CompositeDisposable _disposables;
    // Set by the first Subscribe and never cleared, so a repeated initialise step can't double the
    // click handler and send the command twice.
    bool _isSubscribed = false;
    // Outlives the manager, so that an input resumed after the scene went touches nothing freed.
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::DrawOfFate::Logic
