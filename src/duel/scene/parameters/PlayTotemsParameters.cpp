/*
 * Loads the timings, easings and halo scale for totems and roots from one JSON file, handing back
 * a record only when the reader is still good after the last key.
 */
#include "duel/scene/parameters/PlayTotemsParameters.h"

#include "duel/scene/parameters/ParametersReader.h"

namespace VMR::Core::Scenes::Main::Play::Root::Parameters {

std::optional<PlayTotemsParameters> PlayTotemsParameters::Load(const std::string& path) {
    auto reader = ParametersReader::Open(path, LOG);
    if (!reader) return std::nullopt;
    PlayTotemsParameters record;
    reader->Float("TotemDuration", record.TotemDuration);
    reader->Curve("TotemEasing", record.TotemEasing);
    reader->Float("TotemHaloScale", record.TotemHaloScale);
    reader->Curve("TotemBumpEasing", record.TotemBumpEasing);
    reader->Float("TotemMoveDuration", record.TotemMoveDuration);
    reader->Float("RootDuration", record.RootDuration);
    reader->Curve("RootEasing", record.RootEasing);
    // Must stay below the last read: a key read after this check could fail without turning the
    // result into nullopt.
    if (!reader->Ok()) return std::nullopt;
    return record;
}

}  // namespace VMR::Core::Scenes::Main::Play::Root::Parameters
