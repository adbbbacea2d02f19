/*
 * Declares the installer and the set of views it is given. The scene fills in the handles, passes
 * them to the constructor and then calls InstallBindings with the container. The view types are
 * only forward declared, which keeps their headers out of the code that includes this one.
 */
#pragma once

#include "platform/engine/Handle.h"

namespace VMR::Platform {
class DiContainer;
}
namespace VMR::Core::Scenes::Main::Play::Branches::World {
namespace Helpers {
class PlayCamera;
}
namespace Transfer {
class PlayTransferHolder;
}
namespace Affinities::View {
class PlayAffinityCrystalsController;
class PlayAffinitySlotsController;
class PlayAffinityToastsController;
}  // namespace Affinities::View
namespace Board::Slots::View {
class PlayBoardSlotsController;
}
namespace Board::Cards::View {
class PlayBoardCardsController;
class PlayBoardSplineController;
}  // namespace Board::Cards::View
namespace Board::Captures::View {
class PlayBoardCapturesPreviewController;
}
namespace Board::Attack::View {
class PlayBoardPowerDiffController;
}
namespace Hand::View {
class PlayHandController;
}
namespace Mulligan {
class PlayMulliganController;
}
namespace Overflow::View {
class PlayOverflowController;
}

// The world sub-scene's bindings: its views as the scene built them, the transfer service, then its
// logic objects, initialised in binding order and disposed with the sub-scene.
class PlayWorldInstaller {
public:
    // Seven handles are required: Cam, Slots, Cards, Splines, CapturePreview, TransferHolder and
    // PowerDiff. The other six may stay empty, and InstallBindings then skips the view and the
    // manager that depends on it.
    struct Views {
        Platform::Handle<Helpers::PlayCamera> Cam;
        Platform::Handle<Board::Slots::View::PlayBoardSlotsController> Slots;
        Platform::Handle<Board::Cards::View::PlayBoardCardsController> Cards;
        Platform::Handle<Board::Cards::View::PlayBoardSplineController> Splines;
        Platform::Handle<Board::Captures::View::PlayBoardCapturesPreviewController> CapturePreview;
        Platform::Handle<Transfer::PlayTransferHolder> TransferHolder;
        // The three affinity handles belong together: if one is empty, the affinities manager is
        // not bound.
        Platform::Handle<Affinities::View::PlayAffinityCrystalsController> AffinityCrystals;
        Platform::Handle<Affinities::View::PlayAffinitySlotsController> AffinitySlots;
        Platform::Handle<Affinities::View::PlayAffinityToastsController> AffinityToast;
        Platform::Handle<Board::Attack::View::PlayBoardPowerDiffController> PowerDiff;
        Platform::Handle<Hand::View::PlayHandController> Hand;
        Platform::Handle<Mulligan::PlayMulliganController> Mulligan;
        Platform::Handle<Overflow::View::PlayOverflowController> Overflow;
    };

    // Takes the handles by value, so they must be filled in beforehand; later changes to the
    // caller's struct do not reach the installer.
    explicit PlayWorldInstaller(Views views) : _views(views) {}

    void InstallBindings(Platform::DiContainer& container);

private:
    Views _views;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::World
