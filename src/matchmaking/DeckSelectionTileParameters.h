#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "utils/json/Json.h"

namespace VMR::Core::Scenes::Transition::DeckSelection {

// The deck tile's hover look: the uniform scale while hovered (1 means none) and the tween's length.
struct DeckSelectionTileParameters {
    static constexpr std::string_view LOG = "DeckSelectionTileParameters";
    static constexpr std::string_view FILE = "DeckSelectionTileParameters.json";

    float HoverScale = 1.0f;
    // Seconds of game time.
    float HoverDuration = 0.0f;

    // Absent, with one error line naming the file, when it is missing or invalid (a scale of 0 or less,
    // a negative duration).
    static std::optional<DeckSelectionTileParameters> Load(const std::string& path);

    static const Utils::Json::RecordTable<DeckSelectionTileParameters>& JsonTable();
};

}  // namespace VMR::Core::Scenes::Transition::DeckSelection
