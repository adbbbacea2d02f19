#pragma once

#include <cstdint>

#include "contracts/common/CommonEnums.h"
#include "duel/client/MessageSource.h"
#include "duel/client/models/protocol/actions/ActionAliases.h"

namespace VMR::Core::Services::Duel::Models::Protocol::Actions {

// One side's new playable power.
class PlayablePowerUpdateAction {
public:
    static constexpr DTO::TcgCommon::ActionTypes TYPE = DTO::TcgCommon::ActionTypes::PLAYABLE_POWER_UPDATE;

    PlayablePowerUpdateAction(bool isPlayers, int32_t playablePower, MessageSource source)
        : Source(source), IsPlayers(isPlayers), PlayablePower(playablePower) {}

    const MessageSource Source;
    const bool IsPlayers;
    const int32_t PlayablePower;

    // Filled by the duel scene's enricher before the action is published; zero or none until then.
    int32_t OldPlayablePower() const { return _oldPlayablePower; }
    void Enrich(int32_t oldPlayablePower) { _oldPlayablePower = oldPlayablePower; }

private:
    int32_t _oldPlayablePower = 0;
};

}  // namespace VMR::Core::Services::Duel::Models::Protocol::Actions
