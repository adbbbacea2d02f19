#pragma once

#include "contracts/game/records/FProbeMessage.h"
#include "duel/client/MessageSource.h"

namespace VMR::Core::Services::Duel::Models::Protocol {

// A probe with the way it reached the client.
class DuelProbe {
public:
    DuelProbe(DTO::TcgGame::FProbeMessage probe, MessageSource source) : Probe(std::move(probe)), Source(source) {}

    const DTO::TcgGame::FProbeMessage Probe;
    const MessageSource Source;
};

}  // namespace VMR::Core::Services::Duel::Models::Protocol
