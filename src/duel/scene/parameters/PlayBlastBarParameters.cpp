/*
 * Loads the blast bar's record and picks the colours for a power change. Load adds one rule to the
 * field reads, a positive ReflectDuration, and reports it through the same reader, so a broken
 * rule and a missing field both end in no value.
 */
#include "duel/scene/parameters/PlayBlastBarParameters.h"

#include "duel/scene/parameters/ParametersReader.h"

namespace VMR::Core::Scenes::Main::Play::Root::Parameters {

std::optional<PlayBlastBarParameters> PlayBlastBarParameters::Load(const std::string& path) {
    auto reader = ParametersReader::Open(path, LOG);
    if (!reader) return std::nullopt;
    PlayBlastBarParameters record;
    reader->Float("FillDelay", record.FillDelay);
    reader->Float("FillDuration", record.FillDuration);
    reader->Curve("FillEasing", record.FillEasing);
    // Each shine sweep starts as soon as the last ends: a sweep of no length would loop within one frame.
    if (reader->Float("ReflectDuration", record.ReflectDuration) && !(record.ReflectDuration > 0.0f))
        reader->Fail("ReflectDuration must be greater than 0");
    // These reads still run after a rejected ReflectDuration but fail quietly, so its reason stays
    // the only error line. The negated comparison above rejects 0, negative values and NaN alike.
    reader->Float("PowerDiffHeight", record.PowerDiffHeight);
    reader->Float("PowerDiffDuration", record.PowerDiffDuration);
    reader->Curve("PowerDiffPositionEasing", record.PowerDiffPositionEasing);
    reader->Curve("PowerDiffAlphaEasing", record.PowerDiffAlphaEasing);
    reader->Color("PowerDiffPositiveOutline", record.PowerDiffPositiveOutline);
    reader->Gradient("PowerDiffPositiveGradient", record.PowerDiffPositiveGradient);
    reader->Color("PowerDiffNegativeOutline", record.PowerDiffNegativeOutline);
    reader->Gradient("PowerDiffNegativeGradient", record.PowerDiffNegativeGradient);
    if (!reader->Ok()) return std::nullopt;
    return record;
}

// The reference points into this record, which must outlive its use. A change of 1 picks the
// positive outline, 0 or -4 the negative one.
const Platform::Color& PlayBlastBarParameters::PowerDiffOutline(int powerChange) const {
    return powerChange >= 1 ? PowerDiffPositiveOutline : PowerDiffNegativeOutline;
}

// The threshold must match PowerDiffOutline's, or one number would mix the two colour sets.
const Platform::VertexGradient& PlayBlastBarParameters::PowerDiffGradient(int powerChange) const {
    return powerChange >= 1 ? PowerDiffPositiveGradient : PowerDiffNegativeGradient;
}

}  // namespace VMR::Core::Scenes::Main::Play::Root::Parameters
