#pragma once

#include "platform/engine/Handle.h"

namespace VMR::Platform {
class SceneBuildContext;
}
namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::DrawOfFate::View {
class PlayDrawOfFateCardController;
class PlayDrawOfFateHeptagramController;
class PlayDrawOfFateReorderController;
class PlayDrawOfFateUiController;
}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::DrawOfFate::View

namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::DrawOfFate {

// The draw of fate's four views on a canvas of the blasts scene, laid out as the editor would.
struct PlayDrawOfFateViews {
    // Above the HUD, below the input helpers' card selection.
    static constexpr int SORTING_ORDER = 0;

    Platform::Handle<View::PlayDrawOfFateHeptagramController> Heptagram;
    Platform::Handle<View::PlayDrawOfFateCardController> Card;
    Platform::Handle<View::PlayDrawOfFateReorderController> Reorder;
    Platform::Handle<View::PlayDrawOfFateUiController> Ui;

    static PlayDrawOfFateViews Build(Platform::SceneBuildContext& context);
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::DrawOfFate
