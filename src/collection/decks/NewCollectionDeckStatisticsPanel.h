#pragma once

namespace VMR::Platform {
class Button;
class RectTransform;
}  // namespace VMR::Platform
namespace VMR::Core::Scenes::Main::NewCollection {
class NewCollectionDeckContentStatisticsController;
}

namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckContent::DeckContentSceneLayout {

// The statistics panel of the deck screens, hidden behind its open button, on the screen's canvas.
NewCollectionDeckContentStatisticsController& BuildStatistics(Platform::RectTransform& canvas, Platform::Button& open);

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckContent::DeckContentSceneLayout

namespace VMR::Core::Scenes::Main::NewCollection {
class NewCollectionDeckSAUIController;
}
namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckContent {
struct NewCollectionDeckContentParameters;
}

namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckContent::DeckContentSceneLayout {

// The blast selection panel over the whole of its parent, hidden; the carousel tuned from the deck page's
// parameters, which are read from the data folder.
NewCollectionDeckContentParameters DeckContentTuning();
NewCollectionDeckSAUIController& BuildBlastPanel(Platform::RectTransform& parent, const NewCollectionDeckContentParameters& tuning);

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckContent::DeckContentSceneLayout
