/*
 * Loads the draw of fate's twenty settings from one JSON file: seventeen for the heptagram and its
 * card, three for the reorder row. The reader gathers failures across all the reads, and one check
 * at the end decides between a full record and none.
 */
#include "duel/scene/parameters/blasts/BlastDrawOfFateParameters.h"

#include "duel/scene/parameters/ParametersReader.h"

namespace VMR::Core::Scenes::Main::Play::Root::Parameters::Blasts {

// The keys are spelled exactly like the members they fill, so renaming a member alone leaves the
// file format unchanged, while changing a key string means changing the JSON file with it.
std::optional<BlastDrawOfFateParameters> BlastDrawOfFateParameters::Load(const std::string& path) {
    auto reader = ParametersReader::Open(path, LOG);
    if (!reader) return std::nullopt;
    BlastDrawOfFateParameters record;
    reader->Float("HeptagramDuration", record.HeptagramDuration);
    reader->Float("HeptagramLength", record.HeptagramLength);
    reader->Curve("HeptagramLengthEasing", record.HeptagramLengthEasing);
    reader->Curve("HeptagramScaleEasing", record.HeptagramScaleEasing);
    reader->Float("HeptagramBreakLength", record.HeptagramBreakLength);
    reader->Float("HeptagramBreakTilt", record.HeptagramBreakTilt);
    reader->Float("HeptagramBreakDuration", record.HeptagramBreakDuration);
    reader->Curve("HeptagramBreakEasing", record.HeptagramBreakEasing);
    reader->Float("HeptagramJoinDuration", record.HeptagramJoinDuration);
    reader->Curve("HeptagramJoinEasing", record.HeptagramJoinEasing);
    // Scale and altitude each come as a default and emphasized pair. The four values are read
    // independently, and nothing in this method compares them.
    reader->Float("HeptagramCardDefaultScale", record.HeptagramCardDefaultScale);
    reader->Float("HeptagramCardEmphasizedScale", record.HeptagramCardEmphasizedScale);
    reader->Float("HeptagramCardDefaultAltitude", record.HeptagramCardDefaultAltitude);
    reader->Float("HeptagramCardEmphasizedAltitude", record.HeptagramCardEmphasizedAltitude);
    reader->Float("HeptagramBumpDuration", record.HeptagramBumpDuration);
    reader->Curve("HeptagramBumpEasing", record.HeptagramBumpEasing);
    reader->Float("HeptagramHideDelay", record.HeptagramHideDelay);
    reader->Float("ReorderItemWidth", record.ReorderItemWidth);
    reader->Float("ReorderLerpStrength", record.ReorderLerpStrength);
    reader->Float("ReorderDistanceThreshold", record.ReorderDistanceThreshold);
    // One bad key among the twenty is enough to reject the whole record.
    if (!reader->Ok()) return std::nullopt;
    return record;
}

}  // namespace VMR::Core::Scenes::Main::Play::Root::Parameters::Blasts
