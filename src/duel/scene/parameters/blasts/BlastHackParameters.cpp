/*
 * Loads the show and hide timings of the hack's effect panel from one JSON file. Levels 1 and 2
 * use the same six-key layout and level 3 a shorter one of four, sixteen keys in all, and a
 * failure in any of them discards the record.
 */
#include "duel/scene/parameters/blasts/BlastHackParameters.h"

#include "duel/scene/parameters/ParametersReader.h"

namespace VMR::Core::Scenes::Main::Play::Root::Parameters::Blasts {

std::optional<BlastHackParameters> BlastHackParameters::Load(const std::string& path) {
    auto reader = ParametersReader::Open(path, LOG);
    if (!reader) return std::nullopt;
    BlastHackParameters record;
    // The single show duration goes with three curves, one for each geometry layer and one for the
    // bar, so changing it retimes all three together. Hiding has one duration and one curve.
    reader->Float("Level1ShowDuration", record.Level1ShowDuration);
    reader->Curve("Level1ShowGeometry1Easing", record.Level1ShowGeometry1Easing);
    reader->Curve("Level1ShowGeometry2Easing", record.Level1ShowGeometry2Easing);
    reader->Curve("Level1ShowBarEasing", record.Level1ShowBarEasing);
    reader->Float("Level1HideDuration", record.Level1HideDuration);
    reader->Curve("Level1HideEasing", record.Level1HideEasing);
    reader->Float("Level2ShowDuration", record.Level2ShowDuration);
    reader->Curve("Level2ShowGeometry1Easing", record.Level2ShowGeometry1Easing);
    reader->Curve("Level2ShowGeometry2Easing", record.Level2ShowGeometry2Easing);
    reader->Curve("Level2ShowBarEasing", record.Level2ShowBarEasing);
    reader->Float("Level2HideDuration", record.Level2HideDuration);
    reader->Curve("Level2HideEasing", record.Level2HideEasing);
    // Level 3 shows and hides with one curve each, so it has no geometry or bar keys.
    reader->Float("Level3ShowDuration", record.Level3ShowDuration);
    reader->Curve("Level3ShowEasing", record.Level3ShowEasing);
    reader->Float("Level3HideDuration", record.Level3HideDuration);
    reader->Curve("Level3HideEasing", record.Level3HideEasing);
    if (!reader->Ok()) return std::nullopt;
    return record;
}

}  // namespace VMR::Core::Scenes::Main::Play::Root::Parameters::Blasts
