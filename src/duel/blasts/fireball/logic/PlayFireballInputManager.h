/*
 * Declares an injected object with an Initialize and Dispose lifetime, with plain handlers for
 * drag, click and turn swap on one side and cancellable coroutines on the other. The handlers
 * borrow the blast input by reference, while the coroutines take input, cell, level and token by
 * value, because they can still be suspended after their caller has returned. The collaborators
 * are borrowed from outside; the log, the subscriptions, the token source and a share in the loop
 * sound are held by the instance itself.
 */
#pragma once

#include <memory>
#include <string_view>
#include <utility>

#include "duel/scene/grid/Coordinates.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Roles.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"
#include "ui/pointer/ClickEvent.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Utils {
class IVerifiableDisposable;
}
namespace VMR::Core::Services::Audio {
class AudioService;
}
namespace VMR::Core::Services::Duel {
class DuelFacade;
class DuelStatusService;
}  // namespace VMR::Core::Services::Duel
namespace VMR::Core::Scenes::Main::Play::Root::Parameters::Blasts {
struct BlastFireballParameters;
}
namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services {
class PlayBlastInput;
class PlayBlastService;
class PlayBoardService;
class PlaySwapTurnService;
}  // namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services
namespace VMR::Core::Scenes::Main::Play::Root::Helpers {
class PlayInputService;
}
namespace VMR::Core::Scenes::Main::Play::Root::UI {
class PlayUiService;
}
namespace VMR::Core::Scenes::Main::Play::Branches::Helpers::SlotSelection {
class PlaySlotSelectionService;
}
namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Fireball::View {
class PlayFireballBallController;
class PlayFireballEdgesController;
}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Fireball::View

namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Fireball::Logic {

// The player's fireball: dragged from the bar onto a cell, or clicked then picked, then sent. A turn
// swap ends the aim where it is.
class PlayFireballInputManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "PlayFireballInputManager";
    using Coordinates = Play::Utils::Grid::Coordinates;
    using Input = std::shared_ptr<const Root::Gameplay::Services::PlayBlastInput>;

    using Inject = Platform::Deps<Core::Services::Audio::AudioService, Root::Parameters::Blasts::BlastFireballParameters,
                                  Core::Services::Duel::DuelStatusService, Root::Gameplay::Services::PlayBlastService,
                                  Root::Helpers::PlayInputService, Core::Services::Duel::DuelFacade,
                                  Root::Gameplay::Services::PlayBoardService, Root::UI::PlayUiService,
                                  Helpers::SlotSelection::PlaySlotSelectionService, Root::Gameplay::Services::PlaySwapTurnService,
                                  View::PlayFireballBallController, View::PlayFireballEdgesController>;
    // The parameters follow the Inject list above type for type and in the same order, so a
    // dependency added to one has to be added at the same place in the other.
    PlayFireballInputManager(Core::Services::Audio::AudioService& audio, const Root::Parameters::Blasts::BlastFireballParameters& params,
                             Core::Services::Duel::DuelStatusService& status, Root::Gameplay::Services::PlayBlastService& blast,
                             Root::Helpers::PlayInputService& input, Core::Services::Duel::DuelFacade& facade,
                             Root::Gameplay::Services::PlayBoardService& board, Root::UI::PlayUiService& ui,
                             Helpers::SlotSelection::PlaySlotSelectionService& slotSelection,
                             Root::Gameplay::Services::PlaySwapTurnService& swapTurn, View::PlayFireballBallController& ball,
                             View::PlayFireballEdgesController& edges);
    ~PlayFireballInputManager() override;

    void Initialize() override;
    void Dispose() override;

private:
    void Subscribe();
    // The input is borrowed for the length of the call. Work that goes on afterwards needs its own
    // copy of the shared pointer, which is why PickAsync takes it by value.
    void OnDrag(const Core::UI::DragEvent& evt, const Input& input);
    void OnClick(const Input& input);
    void OnSwapTurn();
    // The level matters because the ball controller keeps separate widgets for levels 1, 2 and 3,
    // and its SetBallVisible acts on the one that belongs to the level it is given.
    void HideAim(int level);
    Platform::Task<> PickAsync(Input input, Platform::CancellationToken token);
    Platform::Task<> SendAsync(Coordinates cell, int level, Platform::CancellationToken token);
    void StopLoop();

    Core::Services::Audio::AudioService& _audio;
    const Root::Parameters::Blasts::BlastFireballParameters& _params;
    Core::Services::Duel::DuelStatusService& _status;
    Root::Gameplay::Services::PlayBlastService& _blast;
    Root::Helpers::PlayInputService& _input;
    Core::Services::Duel::DuelFacade& _facade;
    Root::Gameplay::Services::PlayBoardService& _board;
    Root::UI::PlayUiService& _ui;
    Helpers::SlotSelection::PlaySlotSelectionService& _slotSelection;
    Root::Gameplay::Services::PlaySwapTurnService& _swapTurn;
    // The two views are kept as handles, not as references like the services, because they can be
    // gone while this object still lives. Get the pointer and test it before each use.
    Platform::Handle<View::PlayFireballBallController> _ball;
    Platform::Handle<View::PlayFireballEdgesController> _edges;
    Core::Utils::Logging::Log _log{LOG};
    Platform::CompositeDisposable _disposables;
    bool _isSubscribed = false;
    // Sole owner of the source, and empty after construction, so a source has to be put here
    // before a token can be asked of it.
    std::unique_ptr<Platform::CancellationTokenSource> _token;
    // The forward declaration of the type is enough for this field: a std::shared_ptr fixes its
    // deleter when it takes over the pointer, not when it lets go.
    std::shared_ptr<Core::Utils::IVerifiableDisposable> _loopSound;
    // Outlives the manager, so that a pick resumed after the scene went touches nothing freed.
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Fireball::Logic
