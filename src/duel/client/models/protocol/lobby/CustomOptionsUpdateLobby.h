/*
 * Carries a complete set of duel options, not just the changed ones, together with the message's
 * source.
 */
#pragma once

#include <memory>

#include "duel/client/MessageSource.h"
#include "duel/client/models/protocol/entities/DuelCustomOptions.h"

namespace VMR::Core::Services::Duel::Models::Protocol::Lobby {

// The host changed the duel options.
class CustomOptionsUpdateLobby {
public:
    CustomOptionsUpdateLobby(std::shared_ptr<const Entities::DuelCustomOptions> customOptions, MessageSource source)
        : Source(source), CustomOptions(std::move(customOptions)) {}

    const MessageSource Source;
    // Shared and read-only, so a receiver can keep the pointer without copying the options.
    const std::shared_ptr<const Entities::DuelCustomOptions> CustomOptions;
};

}  // namespace VMR::Core::Services::Duel::Models::Protocol::Lobby
