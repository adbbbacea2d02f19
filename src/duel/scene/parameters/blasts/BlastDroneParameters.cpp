/*
 * Loads the drone's delay, drop and spline settings from one JSON file, all or nothing.
 */
#include "duel/scene/parameters/blasts/BlastDroneParameters.h"

#include "duel/scene/parameters/ParametersReader.h"

namespace VMR::Core::Scenes::Main::Play::Root::Parameters::Blasts {

std::optional<BlastDroneParameters> BlastDroneParameters::Load(const std::string& path) {
    auto reader = ParametersReader::Open(path, LOG);
    if (!reader) return std::nullopt;
    BlastDroneParameters record;
    reader->Float("Delay", record.Delay);
    // Altitude and Deviation are whole curves, not single numbers, so their keys need curve data
    // in the file; DropHeight below is the plain float.
    reader->Curve("Altitude", record.Altitude);
    reader->Curve("Deviation", record.Deviation);
    reader->Float("DropDuration", record.DropDuration);
    reader->Curve("DropEasing", record.DropEasing);
    reader->Float("DropHeight", record.DropHeight);
    reader->Float("SplineDuration", record.SplineDuration);
    reader->Curve("SplineEasing", record.SplineEasing);
    // Checked once for all eight keys, before the record can leave this method.
    if (!reader->Ok()) return std::nullopt;
    return record;
}

}  // namespace VMR::Core::Scenes::Main::Play::Root::Parameters::Blasts
