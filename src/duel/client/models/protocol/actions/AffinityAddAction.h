#pragma once

#include <cstdint>

#include "contracts/common/CommonEnums.h"
#include "duel/client/MessageSource.h"
#include "duel/client/models/protocol/actions/ActionAliases.h"
#include "duel/scene/grid/Coordinates.h"

namespace VMR::Core::Services::Duel::Models::Protocol::Actions {

// Two cells became linked by an affinity.
class AffinityAddAction {
public:
    static constexpr DTO::TcgCommon::ActionTypes TYPE = DTO::TcgCommon::ActionTypes::AFFINITY_ADD;

    AffinityAddAction(const Coordinates& start, const Coordinates& end, DTO::TcgCommon::AffinityState state,
                      MessageSource source)
        : Source(source), Start(start), End(end), State(state) {}

    const MessageSource Source;
    const Coordinates Start;
    const Coordinates End;
    const DTO::TcgCommon::AffinityState State;

    bool IsPlayers() const { return State == DTO::TcgCommon::AffinityState::PLAYER; }

    // Filled by the duel scene's enricher before the action is published; zero or none until then.
    bool IsConcord() const { return _isConcord; }
    void Enrich(bool isConcord) { _isConcord = isConcord; }

private:
    bool _isConcord = false;
};

}  // namespace VMR::Core::Services::Duel::Models::Protocol::Actions
