#pragma once

#include <string_view>

namespace VMR::Platform {
class SceneManager;
}

namespace VMR::Core::Scenes::Main::NewCollection::Branches::ItemDetails {

// An owned copy's page, built in code over the collection root: the card on the left, its details and
// actions on the right, the craft view in place of both, and the mint and pending-mint popups over them.
class NewCollectionItemDetailsScene {
public:
    static constexpr std::string_view PATH = "Scenes/NewCollection/NewCollectionItemDetailsSceneNewDA.scene";
    static constexpr std::string_view CANVAS = "NewCollectionItemDetailsCanvas";
    static void Register(Platform::SceneManager& scenes);
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::ItemDetails
