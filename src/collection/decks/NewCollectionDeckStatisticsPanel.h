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
