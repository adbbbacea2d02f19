#pragma once

#include <cstdint>

#include "contracts/common/CommonEnums.h"
#include "duel/client/MessageSource.h"
#include "duel/client/models/protocol/actions/ActionAliases.h"

namespace VMR::Core::Services::Duel::Models::Protocol::Actions {

// One side's new health.
class HealthUpdateAction {
public:
    static constexpr DTO::TcgCommon::ActionTypes TYPE = DTO::TcgCommon::ActionTypes::HEALTH_UPDATE;

    HealthUpdateAction(bool isPlayers, int32_t health, bool isAttack, MessageSource source)
        : Source(source), IsPlayers(isPlayers), IsAttack(isAttack), Health(health) {}

    const MessageSource Source;
    const bool IsPlayers;
    const bool IsAttack;
    const int32_t Health;

    // Filled by the duel scene's enricher before the action is published; zero or none until then.
    int32_t OldHealth() const { return _oldHealth; }
    void Enrich(int32_t oldHealth) { _oldHealth = oldHealth; }

private:
    int32_t _oldHealth = 0;
};

}  // namespace VMR::Core::Services::Duel::Models::Protocol::Actions
