#pragma once

#include <memory>
#include <optional>
#include <string>

#include "collection/pages/NewCollectionSetModel.h"

namespace VMR::Core::Scenes::Main::NewCollection {

// What the player is looking at, handed from one branch to the next: branches are unloaded on leaving.
class NewCollectionConsultationService {
public:
    void SetCurrentSet(std::shared_ptr<NewCollectionSetModel> set) { CurrentCardSet = std::move(set); }
    void SetDeckOpen(std::optional<std::string> deckUuid) { DeckUuidOpen = std::move(deckUuid); }
    void SetCurrentOpenedCardCount(int count) { CurrentOpenedCardCount = count; }

    // Absent on the set list itself.
    std::shared_ptr<NewCollectionSetModel> CurrentCardSet;
    std::optional<std::string> DeckUuidOpen;
    int CurrentOpenedCardCount = 0;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection
