/*
 * Loads the camera record and derives pose values for the current screen shape. Load fills the
 * tall and wide ends of each range; the getters blend between them on each call and store nothing.
 * The blast values, AnimShift and AnimTilt have a single value each and are not blended here.
 */
#include "duel/scene/parameters/PlayCameraParameters.h"

#include "duel/scene/parameters/ParametersReader.h"
#include "duel/scene/parameters/ScreenShape.h"

namespace VMR::Core::Scenes::Main::Play::Root::Parameters {

std::optional<PlayCameraParameters> PlayCameraParameters::Load(const std::string& path) {
    auto reader = ParametersReader::Open(path, LOG);
    if (!reader) return std::nullopt;
    PlayCameraParameters record;
    reader->Float("WideAltitude", record.WideAltitude);
    reader->Float("WideShift", record.WideShift);
    reader->Float("WideTilt", record.WideTilt);
    reader->Float("TallAltitude", record.TallAltitude);
    reader->Float("TallShift", record.TallShift);
    reader->Float("TallTilt", record.TallTilt);
    reader->Float("BlastAltitude", record.BlastAltitude);
    reader->Float("BlastShift", record.BlastShift);
    reader->Float("BlastTilt", record.BlastTilt);
    reader->Float("BlastDuration", record.BlastDuration);
    reader->Curve("BlastEasing", record.BlastEasing);
    reader->Float("AnimWideAltitude", record.AnimWideAltitude);
    reader->Float("AnimTallAltitude", record.AnimTallAltitude);
    reader->Float("AnimShift", record.AnimShift);
    reader->Float("AnimTilt", record.AnimTilt);
    reader->Float("AnimDelay", record.AnimDelay);
    reader->Float("AnimDuration", record.AnimDuration);
    reader->Curve("AnimEasing", record.AnimEasing);
    if (!reader->Ok()) return std::nullopt;
    return record;
}

// The tall value goes first because factor 0 stands for a tall screen; swapping the two would
// mirror the result. With tall 12 and wide 8, a factor of 0.25 gives 12 + 0.25 x (8 - 12) = 11,
// and a factor of 1.5 is clamped to 1 and gives 8.
float PlayCameraParameters::GetAltitude(float factor) const { return BlendByScreenShape(TallAltitude, WideAltitude, factor); }
float PlayCameraParameters::GetShift(float factor) const { return BlendByScreenShape(TallShift, WideShift, factor); }
float PlayCameraParameters::GetTilt(float factor) const { return BlendByScreenShape(TallTilt, WideTilt, factor); }
// Only the altitude of the intro has two ends, so AnimShift and AnimTilt are read straight from
// the record.
float PlayCameraParameters::GetAnimAltitude(float factor) const {
    return BlendByScreenShape(AnimTallAltitude, AnimWideAltitude, factor);
}

}  // namespace VMR::Core::Scenes::Main::Play::Root::Parameters
