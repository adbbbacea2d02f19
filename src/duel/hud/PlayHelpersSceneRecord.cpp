/*
 * Loads the card-selection record and turns its number lists into engine types. Load returns a
 * record only if each check passes, so the scene builder can use the sizes, colours and positions
 * without testing them again. ColorOf and VectorOf do the conversion and fall back to a default
 * when a list has the wrong length.
 */
#include "duel/hud/PlayHelpersSceneRecord.h"

#include <cmath>
#include <filesystem>

#include "utils/RecordFile.h"

namespace VMR::Core::Scenes::Main::Play::Branches::Helpers {

namespace {

bool HelpersRecordIsColor(const std::vector<float>& values) {
    if (values.size() != 4) return false;
    // The finite test is needed for NaN, which is neither below 0 nor above 1 and would pass both
    // comparisons.
    for (float value : values)
        if (!std::isfinite(value) || value < 0.0f || value > 1.0f) return false;
    return true;
}

bool HelpersRecordIsPair(const std::vector<float>& values) {
    // The length is tested first, so the indexing never reaches past a short list.
    return values.size() == 2 && std::isfinite(values[0]) && std::isfinite(values[1]);
}

// An empty string counts as blank too, since the search finds nothing in it.
bool HelpersRecordIsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

}  // namespace

std::optional<PlayHelpersSceneRecord> PlayHelpersSceneRecord::Load(const std::string& readOnlyFolder) {
    const std::string path = (std::filesystem::path(readOnlyFolder) / FILE).string();
    auto record = Core::Utils::RecordFile::Read<PlayHelpersSceneRecord>(path, LOG);
    if (!record) return std::nullopt;
    const char* reason = nullptr;
    // The first failing check supplies the reason, so one bad record gives one message. Order
    // matters within a check as well: CardSize is indexed only after it is known to be a pair.
    // Equal fan anchors are refused because the container would have no height.
    if (!std::isfinite(record->DragFactor))
        reason = "DragFactor is not a number";
    else if (!HelpersRecordIsColor(record->PositiveSelectionColor) || !HelpersRecordIsColor(record->NegativeSelectionColor) ||
             !HelpersRecordIsColor(record->SelectedOverlayColor) || !HelpersRecordIsColor(record->ShadeColor))
        reason = "a colour is not four numbers from 0 to 1";
    else if (HelpersRecordIsBlank(record->PositiveSelectionIcon) || HelpersRecordIsBlank(record->NegativeSelectionIcon))
        reason = "a selection icon is blank";
    else if (!HelpersRecordIsPair(record->CardSize) || record->CardSize[0] <= 0.0f || record->CardSize[1] <= 0.0f)
        reason = "CardSize is not two positive numbers";
    else if (!HelpersRecordIsPair(record->RevealBoardButtonPosition))
        reason = "RevealBoardButtonPosition is not two numbers";
    else if (!std::isfinite(record->FanBottom) || !std::isfinite(record->FanTop) || record->FanBottom >= record->FanTop)
        reason = "the fan's bottom is not below its top";
    else if (!std::isfinite(record->OutlineWidth) || record->OutlineWidth < 0.0f || !std::isfinite(record->TitleY) ||
             !std::isfinite(record->TimerY) || !std::isfinite(record->ValidateButtonY))
        reason = "a layout value is not a number";
    if (reason) {
        Core::Utils::RecordFile::ReportInvalid(path, LOG, reason);
        return std::nullopt;
    }
    return record;
}

Platform::Color PlayHelpersSceneRecord::ColorOf(const std::vector<float>& values) {
    if (values.size() != 4) return Platform::Color::White();
    return {values[0], values[1], values[2], values[3]};
}

Platform::Vector2 PlayHelpersSceneRecord::VectorOf(const std::vector<float>& values) {
    if (values.size() != 2) return {};
    return {values[0], values[1]};
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Helpers
