/*
 * Loads the timings and the easing curve of the mulligan and its blasts from a file, giving back a
 * record only when every read succeeded.
 */
#include "duel/scene/parameters/PlayMulliganParameters.h"

#include "duel/scene/parameters/ParametersReader.h"

namespace VMR::Core::Scenes::Main::Play::Root::Parameters {

std::optional<PlayMulliganParameters> PlayMulliganParameters::Load(const std::string& path) {
    auto reader = ParametersReader::Open(path, LOG);
    if (!reader) return std::nullopt;
    PlayMulliganParameters record;
    reader->Float("MulliganShowDelay", record.MulliganShowDelay);
    reader->Float("MulliganBlastsDelay", record.MulliganBlastsDelay);
    reader->Float("MulliganBlastsDuration", record.MulliganBlastsDuration);
    reader->Float("MulliganBlastsInterval", record.MulliganBlastsInterval);
    reader->Curve("MulliganBlastsEasing", record.MulliganBlastsEasing);
    // Tested after the last read, so one bad key is enough to return nothing.
    if (!reader->Ok()) return std::nullopt;
    return record;
}

}  // namespace VMR::Core::Scenes::Main::Play::Root::Parameters
