#pragma once

#include <string>

#include "duel/client/MessageSource.h"

namespace VMR::Core::Services::Duel::Models::Protocol::Supplements {

// An emote was sent; IsPlayers when the local side sent it.
class EmoteSupplement {
public:
    EmoteSupplement(std::string emoteId, bool isPlayers, MessageSource source)
        : Source(source), EmoteId(std::move(emoteId)), IsPlayers(isPlayers) {}

    const MessageSource Source;
    const std::string EmoteId;
    const bool IsPlayers;
};

}  // namespace VMR::Core::Services::Duel::Models::Protocol::Supplements
