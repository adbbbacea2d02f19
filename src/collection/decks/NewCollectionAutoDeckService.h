#pragma once

#include <memory>
#include <string>

#include "cards/models/DeckModel.h"

namespace VMR::Core::Scenes::Main::NewCollection {

// The hand-over to the automatic-deck wizard: the branch to go back to and, from the deck editor, the
// deck it is to complete. The wizard clears the deck when its scene unloads.
class NewCollectionAutoDeckService {
public:
    void SetPrefilledDeck(std::shared_ptr<DeckModel> deck) { PrefilledAutoDeck = std::move(deck); }
    void SetPreviousSceneName(std::string sceneName) { PreviousSceneName = std::move(sceneName); }

    std::string PreviousSceneName;
    std::shared_ptr<DeckModel> PrefilledAutoDeck;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection
