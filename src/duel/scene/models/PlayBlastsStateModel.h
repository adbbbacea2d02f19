/*
 * Holds three blast slots by value as a read-only set. A change goes through a With method, which
 * copies the two other slots into a new object, so a caller has to store the returned value for
 * the change to last. WithIndex and GetIndex translate an index into First, Second or Third.
 */
#pragma once

#include <optional>

#include "duel/scene/models/PlayBlastStateModel.h"

namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Models {

// The three blast slots of a side, at index 0, 1 and 2.
class PlayBlastsStateModel {
public:
    PlayBlastsStateModel(const PlayBlastStateModel& first, const PlayBlastStateModel& second,
                         const PlayBlastStateModel& third)
        : First(first), Second(second), Third(third) {}

    PlayBlastsStateModel WithFirst(const PlayBlastStateModel& first) const { return {first, Second, Third}; }
    PlayBlastsStateModel WithSecond(const PlayBlastStateModel& second) const {
        return {First, second, Third};
    }
    PlayBlastsStateModel WithThird(const PlayBlastStateModel& third) const { return {First, Second, third}; }
    // The same slots for an index that is not 0 to 2.
    PlayBlastsStateModel WithIndex(int index, const PlayBlastStateModel& slot) const {
        switch (index) {
            case 0:
                return WithFirst(slot);
            case 1:
                return WithSecond(slot);
            case 2:
                return WithThird(slot);
            default:
                // Index 3 or -1 gives a plain copy, so the result does not show that the slot was
                // dropped.
                return *this;
        }
    }
    // None for an index that is not 0 to 2.
    std::optional<PlayBlastStateModel> GetIndex(int index) const {
        switch (index) {
            case 0:
                return First;
            case 1:
                return Second;
            case 2:
                return Third;
            default:
                return std::nullopt;
        }
    }

    // Const members also rule out assigning one whole object to another; a holder has to construct
    // the new set instead.
    const PlayBlastStateModel First;
    const PlayBlastStateModel Second;
    const PlayBlastStateModel Third;
};

}  // namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Models
