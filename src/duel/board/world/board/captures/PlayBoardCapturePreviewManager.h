/*
 * Declares the manager that decides when capture marks are shown and for which card and slot. It
 * computes no captures itself: input and hand state come in through subscriptions, the preview
 * service supplies the cells, and the view draws them. Initialize starts the subscriptions and
 * Dispose ends them, so the injected objects must stay alive between those two calls.
 */
#pragma once

#include "platform/di/DiContainer.h"
#include "platform/di/Roles.h"
#include "platform/rx/Disposable.h"

namespace VMR::Core::Services::Persistance {
class PersistanceService;
}
namespace VMR::Core::Services::Duel {
class DuelStatusService;
}
namespace VMR::Core::Scenes::Main::Play::Branches::Helpers::SlotSelection {
class PlaySlotSelectionService;
}
namespace VMR::Core::Scenes::Main::Play::Root::Helpers {
class PlayInputService;
}
namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services {
class PlayHandService;
}
namespace VMR::Core::Scenes::Main::Play::Root::Supplement::Services {
class PlayCapturePreviewService;
}
namespace VMR::Core::Scenes::Main::Play::Branches::World::Board::Captures::View {
class PlayBoardCapturesPreviewController;
}

namespace VMR::Core::Scenes::Main::Play::Branches::World::Board::Captures::Logic {

// Marks the cells the selected hand card would capture on the hovered cell, as the server's capture
// preview says: never for a spectator, nor with the setting off, nor during a blast's target pick.
class PlayBoardCapturePreviewManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    using Inject = Platform::Deps<Services::Persistance::PersistanceService, Services::Duel::DuelStatusService,
                                  Branches::Helpers::SlotSelection::PlaySlotSelectionService, Root::Helpers::PlayInputService,
                                  Root::Gameplay::Services::PlayHandService, Root::Supplement::Services::PlayCapturePreviewService,
                                  View::PlayBoardCapturesPreviewController>;
    // Only stores references, in the same order as the Inject list; nothing is subscribed until
    // Initialize.
    PlayBoardCapturePreviewManager(Services::Persistance::PersistanceService& persistance, Services::Duel::DuelStatusService& status,
                                   Branches::Helpers::SlotSelection::PlaySlotSelectionService& slotSelection,
                                   Root::Helpers::PlayInputService& input, Root::Gameplay::Services::PlayHandService& hand,
                                   Root::Supplement::Services::PlayCapturePreviewService& previews,
                                   View::PlayBoardCapturesPreviewController& view)
        : _persistance(persistance),
          _status(status),
          _slotSelection(slotSelection),
          _input(input),
          _hand(hand),
          _previews(previews),
          _view(view) {}

    void Initialize() override;
    // Ends the hover, selection and setting subscriptions together; their handlers capture this
    // and must not run after the manager is gone.
    void Dispose() override;

private:
    Services::Persistance::PersistanceService& _persistance;
    Services::Duel::DuelStatusService& _status;
    // While it reports a selection in progress, hover changes do not reach the view.
    Branches::Helpers::SlotSelection::PlaySlotSelectionService& _slotSelection;
    Root::Helpers::PlayInputService& _input;
    // Supplies the selected card, both as a value read on hover and as a stream that signals its
    // loss.
    Root::Gameplay::Services::PlayHandService& _hand;
    // Asked with the card's identifier and the hovered coordinates; its answer goes to the view
    // unchanged.
    Root::Supplement::Services::PlayCapturePreviewService& _previews;
    View::PlayBoardCapturesPreviewController& _view;
    Platform::CompositeDisposable _disposables;
    // A cached copy of the account setting, so a hover does not have to read the stored one. It is
    // loaded in Initialize and refreshed when that setting changes.
    bool _isCapturePreviewEnabled = true;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::World::Board::Captures::Logic
