#pragma once

#include <string>

#include "cards/DeckFilters.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Services::Matchmaking {

// The deck for a duel: the remembered one, or the player's pick in the deck picker. Built by the
// matchmaking subsystem.
class DeckSelectionService {
public:
    virtual ~DeckSelectionService() = default;
    // The deck uuid; blank when the player quits the picker or the token is cancelled.
    virtual Platform::Task<std::string> GetOrSelectDeckAsync(Cards::DeckFilters filters, Platform::CancellationToken token) = 0;
};

}  // namespace VMR::Core::Services::Matchmaking
