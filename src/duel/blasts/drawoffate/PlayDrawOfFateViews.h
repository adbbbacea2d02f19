#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Handle.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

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

// Where the draw of fate's views stand on their canvas (UI units, centre origin) and their colours, as
// the "DrawOfFate…" members of the scene's record give them.
struct PlayDrawOfFateSceneSettings {
    Platform::Vector2 CardSize{300.0f, 420.0f};
    // The drawn card's element mark, this far in from its top left corner.
    float ElementMarkInset = 40.0f;
    Platform::Vector2 IconSize{120.0f, 120.0f};
    Platform::Vector2 WheelCentre{0.0f, 40.0f};
    float WheelTitleY = 420.0f;
    float ReorderTitleY = 380.0f;
    float ReorderRowY = 20.0f;
    float ReorderValidateY = -380.0f;
    Platform::Vector2 ButtonSize{320.0f, 90.0f};
    // The button panels' height over the bottom edge, and the distance between the two choices.
    float ButtonsHeight = 160.0f;
    float ChoiceSpacing = 400.0f;
    Platform::Color InkColor{0.95f, 0.95f, 0.95f, 1.0f};
    Platform::Color ButtonColor{0.16f, 0.45f, 0.78f, 1.0f};
    Platform::Color ShadeColor{0.04f, 0.03f, 0.08f, 0.7f};

    static std::optional<PlayDrawOfFateSceneSettings> Load(const std::string& path, std::string_view logTag);
};

// The draw of fate's four views on a canvas of the blasts scene, laid out as the editor would.
struct PlayDrawOfFateViews {
    // Above the HUD, below the input helpers' card selection.
    static constexpr int SORTING_ORDER = 0;

    Platform::Handle<View::PlayDrawOfFateHeptagramController> Heptagram;
    Platform::Handle<View::PlayDrawOfFateCardController> Card;
    Platform::Handle<View::PlayDrawOfFateReorderController> Reorder;
    Platform::Handle<View::PlayDrawOfFateUiController> Ui;

    static PlayDrawOfFateViews Build(Platform::SceneBuildContext& context, const PlayDrawOfFateSceneSettings& settings);
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::DrawOfFate
