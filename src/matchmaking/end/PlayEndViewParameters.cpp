/*
 * Reads the end screen's tuning into a record and hands it back only if the reader met no error
 * and no duration is negative.
 */
#include "matchmaking/end/PlayEndViewParameters.h"

#include "duel/scene/parameters/ParametersReader.h"

namespace VMR::Core::Scenes::Main::Play::End {

std::optional<PlayEndViewParameters> PlayEndViewParameters::Load(const std::string& path) {
    auto reader = Root::Parameters::ParametersReader::Open(path, LOG);
    if (!reader) return std::nullopt;
    PlayEndViewParameters record;
    reader->Float("AnnouncerDuration", record.AnnouncerDuration);
    reader->Curve("AnnouncerEasing", record.AnnouncerEasing);
    reader->Float("AvatarDuration", record.AvatarDuration);
    reader->Curve("AvatarCurve", record.AvatarCurve);
    reader->Float("ResultTimeout", record.ResultTimeout);
    // The sign check waits for a read without errors, so a bad field is not reported a second
    // time; zero passes, while -0.1 fails the load.
    if (reader->Ok() && (record.AnnouncerDuration < 0 || record.AvatarDuration < 0 || record.ResultTimeout < 0))
        reader->Fail("negative duration");
    if (!reader->Ok()) return std::nullopt;
    return record;
}

}  // namespace VMR::Core::Scenes::Main::Play::End
