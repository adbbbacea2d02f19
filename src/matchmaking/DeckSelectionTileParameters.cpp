/*
 * Loads the tile's hover settings from a JSON record through the field table below, then rejects
 * unusable numbers, so a caller gets either a checked record or nothing.
 */
#include "matchmaking/DeckSelectionTileParameters.h"

#include "utils/RecordFile.h"

namespace VMR::Core::Scenes::Transition::DeckSelection {

const Utils::Json::RecordTable<DeckSelectionTileParameters>& DeckSelectionTileParameters::JsonTable() {
    static const Utils::Json::RecordTable<DeckSelectionTileParameters> table{Utils::Json::Rules::Helper, {
        Utils::Json::Field<&DeckSelectionTileParameters::HoverScale>("HoverScale"),
        Utils::Json::Field<&DeckSelectionTileParameters::HoverDuration>("HoverDuration"),
    }};
    return table;
}

std::optional<DeckSelectionTileParameters> DeckSelectionTileParameters::Load(const std::string& path) {
    auto record = Utils::RecordFile::Read<DeckSelectionTileParameters>(path, LOG);
    if (!record) return std::nullopt;
    // Written as a negated comparison so that a NaN, for which every ordering test is false, is
    // rejected as well as 0 and below.
    if (!(record->HoverScale > 0)) {
        Utils::RecordFile::ReportInvalid(path, LOG, "HoverScale must be above 0");
        return std::nullopt;
    }
    // Zero passes, so a tween of no length is a valid setting.
    if (!(record->HoverDuration >= 0)) {
        Utils::RecordFile::ReportInvalid(path, LOG, "negative HoverDuration");
        return std::nullopt;
    }
    return record;
}

}  // namespace VMR::Core::Scenes::Transition::DeckSelection
