/*
 * Loads the board record from JSON, giving back no value if the file cannot be opened or a read
 * fails. Fields are read one after another into a local record, and the reader's state is tested
 * once after the last of them.
 */
#include "duel/scene/parameters/PlayBoardParameters.h"

#include "duel/scene/parameters/ParametersReader.h"

namespace VMR::Core::Scenes::Main::Play::Root::Parameters {

std::optional<PlayBoardParameters> PlayBoardParameters::Load(const std::string& path) {
    auto reader = ParametersReader::Open(path, LOG);
    if (!reader) return std::nullopt;
    PlayBoardParameters record;
    reader->Float("BoardCardScale", record.BoardCardScale);
    reader->Float("BoardCardAltitude", record.BoardCardAltitude);
    reader->Float("BoardSelectorsAltitude", record.BoardSelectorsAltitude);
    reader->Float("BoardSlotSinking", record.BoardSlotSinking);
    reader->Float("TransferDuration", record.TransferDuration);
    reader->Curve("TransferEasing", record.TransferEasing);
    reader->Curve("TransferWithDiveEasing", record.TransferWithDiveEasing);
    reader->Curve("DiveEasing", record.DiveEasing);
    reader->Float("DiveAltitude", record.DiveAltitude);
    reader->Float("SplineStartDuration", record.SplineStartDuration);
    reader->Curve("SplineStartEasing", record.SplineStartEasing);
    // This duration is not part of SplineTotalDuration, which adds only the start and end
    // segments: with 0.25, 0.5 and 0.75 for start, middle and end the total is 1.0, and changing
    // the middle value leaves it there.
    reader->Float("SplineMiddleDuration", record.SplineMiddleDuration);
    reader->Curve("SplineMiddleEasing", record.SplineMiddleEasing);
    reader->Float("SplineEndDuration", record.SplineEndDuration);
    reader->Curve("SplineEndEasing", record.SplineEndEasing);
    reader->Curve("SlotImpactEasing", record.SlotImpactEasing);
    reader->Float("SlotImpactDepth", record.SlotImpactDepth);
    reader->Float("SlotImpactDuration", record.SlotImpactDuration);
    // Zero is also the initial value of each float, so only the reader can tell an authored 0 from
    // a field that was not read.
    if (!reader->Ok()) return std::nullopt;
    return record;
}

}  // namespace VMR::Core::Scenes::Main::Play::Root::Parameters
