/*
 * Loads the capture record and turns a battle's power difference into its text, outline and
 * gradient. Load returns a record only when each read has succeeded. The three helpers share one
 * threshold, 1, so that sign and colours agree; the text helper is static and needs no loaded
 * record.
 */
#include "duel/scene/parameters/PlayCaptureParameters.h"

#include "duel/scene/parameters/ParametersReader.h"

namespace VMR::Core::Scenes::Main::Play::Root::Parameters {

std::optional<PlayCaptureParameters> PlayCaptureParameters::Load(const std::string& path) {
    auto reader = ParametersReader::Open(path, LOG);
    if (!reader) return std::nullopt;
    PlayCaptureParameters record;
    reader->Float("JumpDuration", record.JumpDuration);
    reader->Float("JumpAltitude", record.JumpAltitude);
    reader->Curve("JumpEasing", record.JumpEasing);
    reader->Float("FlipDelay", record.FlipDelay);
    reader->Float("FlipDuration", record.FlipDuration);
    reader->Curve("FlipEasing", record.FlipEasing);
    // The direction has three components here, while PowerDiffShift below has two; a list of the
    // wrong length fails the load.
    reader->Vector3("ShakeDirection", record.ShakeDirection);
    reader->Float("ShakeMagnitude", record.ShakeMagnitude);
    reader->Float("ShakeDuration", record.ShakeDuration);
    reader->Color("PowerDiffPositiveColor", record.PowerDiffPositiveColor);
    reader->Gradient("PowerDiffPositiveGradient", record.PowerDiffPositiveGradient);
    reader->Color("PowerDiffNegativeColor", record.PowerDiffNegativeColor);
    reader->Gradient("PowerDiffNegativeGradient", record.PowerDiffNegativeGradient);
    reader->Curve("PowerDiffMoveEasing", record.PowerDiffMoveEasing);
    reader->Curve("PowerDiffAlphaEasing", record.PowerDiffAlphaEasing);
    reader->Float("PowerDiffDuration", record.PowerDiffDuration);
    reader->Float("PowerDiffLength", record.PowerDiffLength);
    reader->Vector2("PowerDiffShift", record.PowerDiffShift);
    if (!reader->Ok()) return std::nullopt;
    return record;
}

// std::to_string writes a minus sign but no plus, so only the positive branch adds one. A 0 is
// shown without a sign.
std::string PlayCaptureParameters::PowerDiffText(int powerDiff) {
    return powerDiff >= 1 ? "+" + std::to_string(powerDiff) : std::to_string(powerDiff);
}

// Returns a reference into the record rather than a copy, so the record must stay alive while the
// colour is in use.
const Platform::Color& PlayCaptureParameters::PowerDiffOutline(int powerDiff) const {
    return powerDiff >= 1 ? PowerDiffPositiveColor : PowerDiffNegativeColor;
}

// A change to this threshold belongs in PowerDiffOutline and PowerDiffText too; otherwise a "+1"
// could appear in the negative gradient.
const Platform::VertexGradient& PlayCaptureParameters::PowerDiffGradient(int powerDiff) const {
    return powerDiff >= 1 ? PowerDiffPositiveGradient : PowerDiffNegativeGradient;
}

}  // namespace VMR::Core::Scenes::Main::Play::Root::Parameters
