#pragma once

#include <optional>
#include <string>

#include "contracts/common/CommonEnums.h"

namespace VMR::Core::Services::Duel {

// Whether a duel is under way, for the card displays and the overlays that sit below the duel and know it
// only by this.
class IDuelStatus {
public:
    struct HeldDuel {
        std::string Uuid;
        DTO::TcgCommon::DuelType Type{};
    };

    virtual ~IDuelStatus() = default;
    // The server's initialise step is held: the duel is loading or running.
    virtual bool IsDuelInitialized() const = 0;
    // The start step is held: the board is in play.
    virtual bool IsDuelStarted() const = 0;
    // The duel the held initialise step names; absent before one.
    virtual std::optional<HeldDuel> CurrentDuel() const = 0;
};

}  // namespace VMR::Core::Services::Duel
