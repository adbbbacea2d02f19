#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "utils/json/Json.h"

namespace VMR::Core::Scenes::Main::Play::Branches::Helpers {

// What the editor set on the helpers sub-scene's card-selection views ("data/duel/PlayHelpersScene.json"):
// the fan's drag factor, the selected look of either mode (outline colour, sprite-sheet icon) and the
// overlay's layout in canvas units of a 1920 x 1080 reference screen.
struct PlayHelpersSceneRecord {
    static constexpr std::string_view LOG = "PlayHelpersScene";
    static constexpr const char* FILE = "duel/PlayHelpersScene.json";

    float DragFactor = 0.0f;
    std::vector<float> PositiveSelectionColor;
    std::vector<float> NegativeSelectionColor;
    std::string PositiveSelectionIcon;
    std::string NegativeSelectionIcon;
    std::vector<float> SelectedOverlayColor;
    std::vector<float> ShadeColor;
    // The card's size, and the outline's width around it.
    std::vector<float> CardSize;
    float OutlineWidth = 0.0f;
    // The fan turns about the bottom of its container; both are anchors on the screen's height, the
    // bottom one below the screen.
    float FanBottom = 0.0f;
    float FanTop = 0.0f;
    float TitleY = 0.0f;
    float TimerY = 0.0f;
    float ValidateButtonY = 0.0f;
    std::vector<float> RevealBoardButtonPosition;

    static const Core::Utils::Json::RecordTable<PlayHelpersSceneRecord>& JsonTable() {
        static const Core::Utils::Json::RecordTable<PlayHelpersSceneRecord> table{{
            Core::Utils::Json::Field<&PlayHelpersSceneRecord::DragFactor>("DragFactor").Required(),
            Core::Utils::Json::Field<&PlayHelpersSceneRecord::PositiveSelectionColor>("PositiveSelectionColor").Required(),
            Core::Utils::Json::Field<&PlayHelpersSceneRecord::NegativeSelectionColor>("NegativeSelectionColor").Required(),
            Core::Utils::Json::Field<&PlayHelpersSceneRecord::PositiveSelectionIcon>("PositiveSelectionIcon").Required(),
            Core::Utils::Json::Field<&PlayHelpersSceneRecord::NegativeSelectionIcon>("NegativeSelectionIcon").Required(),
            Core::Utils::Json::Field<&PlayHelpersSceneRecord::SelectedOverlayColor>("SelectedOverlayColor").Required(),
            Core::Utils::Json::Field<&PlayHelpersSceneRecord::ShadeColor>("ShadeColor").Required(),
            Core::Utils::Json::Field<&PlayHelpersSceneRecord::CardSize>("CardSize").Required(),
            Core::Utils::Json::Field<&PlayHelpersSceneRecord::OutlineWidth>("OutlineWidth").Required(),
            Core::Utils::Json::Field<&PlayHelpersSceneRecord::FanBottom>("FanBottom").Required(),
            Core::Utils::Json::Field<&PlayHelpersSceneRecord::FanTop>("FanTop").Required(),
            Core::Utils::Json::Field<&PlayHelpersSceneRecord::TitleY>("TitleY").Required(),
            Core::Utils::Json::Field<&PlayHelpersSceneRecord::TimerY>("TimerY").Required(),
            Core::Utils::Json::Field<&PlayHelpersSceneRecord::ValidateButtonY>("ValidateButtonY").Required(),
            Core::Utils::Json::Field<&PlayHelpersSceneRecord::RevealBoardButtonPosition>("RevealBoardButtonPosition").Required(),
        }};
        return table;
    }

    // Absent, with one error line naming the file, when it is missing, malformed or holds a value the
    // views cannot use (a colour that is not four numbers in 0-1, a blank icon, a card without area).
    static std::optional<PlayHelpersSceneRecord> Load(const std::string& readOnlyFolder);

    static Platform::Color ColorOf(const std::vector<float>& values);
    static Platform::Vector2 VectorOf(const std::vector<float>& values);
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Helpers
