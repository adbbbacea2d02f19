/*
 * Loads the gravitational wave's fifteen settings from one JSON file, mixing plain numbers,
 * curves, a two-part distance and orb colours. As the reader is checked only after the last key,
 * the caller sees a complete record or none.
 */
#include "duel/scene/parameters/blasts/BlastWaveParameters.h"

#include "duel/scene/parameters/ParametersReader.h"

namespace VMR::Core::Scenes::Main::Play::Root::Parameters::Blasts {

std::optional<BlastWaveParameters> BlastWaveParameters::Load(const std::string& path) {
    auto reader = ParametersReader::Open(path, LOG);
    if (!reader) return std::nullopt;
    BlastWaveParameters record;
    reader->Float("BallLerpStrength", record.BallLerpStrength);
    reader->Float("BallAltitude", record.BallAltitude);
    reader->Float("OrbsAltitude", record.OrbsAltitude);
    // A Vector2, so the distance is authored as two components and can differ between the two
    // axes.
    reader->Vector2("OrbsDistance", record.OrbsDistance);
    reader->Float("OrbsDuration", record.OrbsDuration);
    reader->Curve("OrbsEasing", record.OrbsEasing);
    reader->Float("ElevatedAltitude", record.ElevatedAltitude);
    reader->Float("ElevatedTilt", record.ElevatedTilt);
    reader->Float("ShockwaveDelay", record.ShockwaveDelay);
    reader->Float("ShockwaveDuration", record.ShockwaveDuration);
    reader->Curve("ShockwaveEasing", record.ShockwaveEasing);
    // Default and hovered colours are authored for levels 1 and 3 only; level 2 has no colour key
    // of its own.
    reader->Color("Level1OrbDefaultColor", record.Level1OrbDefaultColor);
    reader->Color("Level1OrbHoveredColor", record.Level1OrbHoveredColor);
    reader->Color("Level3OrbDefaultColor", record.Level3OrbDefaultColor);
    reader->Color("Level3OrbHoveredColor", record.Level3OrbHoveredColor);
    if (!reader->Ok()) return std::nullopt;
    return record;
}

}  // namespace VMR::Core::Scenes::Main::Play::Root::Parameters::Blasts
