/*
 * Loads the settings of the duel hand from a file and works out the hand's height for the current
 * screen shape. Load reads them in one pass through ParametersReader and returns a record only if
 * the reader is still Ok at the end. GetAltitude then derives its result from two of the loaded
 * values on each call and stores nothing, so it can be called again whenever the screen shape
 * changes.
 */
#include "duel/scene/parameters/PlayHandParameters.h"

#include "duel/scene/parameters/ParametersReader.h"
#include "duel/scene/parameters/ScreenShape.h"

namespace VMR::Core::Scenes::Main::Play::Root::Parameters {

std::optional<PlayHandParameters> PlayHandParameters::Load(const std::string& path) {
    auto reader = ParametersReader::Open(path, LOG);
    if (!reader) return std::nullopt;
    PlayHandParameters record;
    // Each key is spelled like its member, and the two must be kept in step by hand. A member
    // added without a read here would stay at its initial value, and the check at the end would
    // not report it.
    reader->Float("HandCardScale", record.HandCardScale);
    reader->Float("HandAltitudeWide", record.HandAltitudeWide);
    reader->Float("HandAltitudeTall", record.HandAltitudeTall);
    reader->Float("HandSpacing", record.HandSpacing);
    reader->Float("HandRotation", record.HandRotation);
    reader->Float("HandScaleMin", record.HandScaleMin);
    reader->Curve("HandScaleDistribution", record.HandScaleDistribution);
    reader->Float("HandCompensation", record.HandCompensation);
    reader->Float("HandMargin", record.HandMargin);
    reader->Float("HandSwipeFactor", record.HandSwipeFactor);
    reader->Float("HandSwipeLerpStrength", record.HandSwipeLerpStrength);
    reader->Float("HandDragLerpStrength", record.HandDragLerpStrength);
    reader->Float("HandDragCardAltitude", record.HandDragCardAltitude);
    reader->Float("HandEmphasizeAltitude", record.HandEmphasizeAltitude);
    reader->Float("HandEmphasizeDepth", record.HandEmphasizeDepth);
    reader->Float("HandHoverScaleGain", record.HandHoverScaleGain);
    reader->Float("HandHoverDepth", record.HandHoverDepth);
    reader->Float("VortexMinDistance", record.VortexMinDistance);
    reader->Float("VortexMaxDistance", record.VortexMaxDistance);
    reader->Float("VortexMinStrength", record.VortexMinStrength);
    reader->Float("VortexMaxStrength", record.VortexMaxStrength);
    reader->Float("VortexPowerAlphaSinking", record.VortexPowerAlphaSinking);
    reader->Curve("VortexCompleteCardEasing", record.VortexCompleteCardEasing);
    reader->Curve("VortexCompletePowerAndGlowEasing", record.VortexCompletePowerAndGlowEasing);
    reader->Float("VortexCompleteDuration", record.VortexCompleteDuration);
    reader->Float("ShowDelay", record.ShowDelay);
    reader->Float("ShowDuration", record.ShowDuration);
    reader->Curve("ShowEasing", record.ShowEasing);
    reader->Vector3("DrawPositionStart", record.DrawPositionStart);
    reader->Vector3("DrawPositionEnd", record.DrawPositionEnd);
    reader->Vector3("DrawScaleStart", record.DrawScaleStart);
    reader->Vector3("DrawScaleEnd", record.DrawScaleEnd);
    reader->Float("DrawEntranceDuration", record.DrawEntranceDuration);
    reader->Curve("DrawEntranceEasing", record.DrawEntranceEasing);
    reader->Float("DrawRotationDelay", record.DrawRotationDelay);
    reader->Float("DrawRotationDuration", record.DrawRotationDuration);
    reader->Curve("DrawRotationEasing", record.DrawRotationEasing);
    reader->Float("DrawEndDelay", record.DrawEndDelay);
    // Placed after the last read on purpose: a read added below it would not be covered by the
    // check.
    if (!reader->Ok()) return std::nullopt;
    return record;
}

// The tall value goes first because it belongs to factor 0; swapping the two would invert the
// layout. Factors outside the range stop at the ends: 1.5 gives HandAltitudeWide and -0.2 gives
// HandAltitudeTall.
float PlayHandParameters::GetAltitude(float factor) const { return BlendByScreenShape(HandAltitudeTall, HandAltitudeWide, factor); }

}  // namespace VMR::Core::Scenes::Main::Play::Root::Parameters
