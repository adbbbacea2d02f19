/*
 * Loads the fireball's eighteen settings from one JSON file, covering the drag, the impact, the
 * glowing edges, the dissolve and the drop sound. The record is returned only if the file opened
 * and the reader is still good at the end.
 */
#include "duel/scene/parameters/blasts/BlastFireballParameters.h"

#include "duel/scene/parameters/ParametersReader.h"

namespace VMR::Core::Scenes::Main::Play::Root::Parameters::Blasts {

std::optional<BlastFireballParameters> BlastFireballParameters::Load(const std::string& path) {
    auto reader = ParametersReader::Open(path, LOG);
    if (!reader) return std::nullopt;
    BlastFireballParameters record;
    reader->Float("BallLerpStrength", record.BallLerpStrength);
    reader->Float("BallAltitude", record.BallAltitude);
    reader->Float("ImpactAltitude", record.ImpactAltitude);
    // Edge heights are authored separately for levels 1 and 2; there is no key for a third level.
    reader->Float("Level1EdgeHeight", record.Level1EdgeHeight);
    reader->Float("Level2EdgeHeight", record.Level2EdgeHeight);
    reader->Float("ImpactHeight", record.ImpactHeight);
    reader->Float("ImpactDuration", record.ImpactDuration);
    reader->Curve("ImpactEasing", record.ImpactEasing);
    reader->Float("ImpactShakeDuration", record.ImpactShakeDuration);
    // This is the amount per blast level, not the final strength: ImpactShakeMagnitudeAt
    // multiplies it by the level, so 0.2 in the file gives 0.2 at level 1 and 0.6 at level 3.
    reader->Float("ImpactShakeMagnitude", record.ImpactShakeMagnitude);
    reader->Float("SlotsEdgesHoverHeight", record.SlotsEdgesHoverHeight);
    reader->Float("BoardEdgesHoverHeight", record.BoardEdgesHoverHeight);
    reader->Float("EdgesImpactHeight", record.EdgesImpactHeight);
    reader->Float("EdgesImpactDuration", record.EdgesImpactDuration);
    reader->Curve("EdgesImpactEasing", record.EdgesImpactEasing);
    reader->Float("DissolveDelay", record.DissolveDelay);
    reader->Float("DissolveDuration", record.DissolveDuration);
    reader->Float("DropSoundDelay", record.DropSoundDelay);
    if (!reader->Ok()) return std::nullopt;
    return record;
}

}  // namespace VMR::Core::Scenes::Main::Play::Root::Parameters::Blasts
