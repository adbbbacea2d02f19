/*
 * Loads the card selection record from JSON and derives the angle step for the current screen
 * shape. Load returns no value if a read fails, so GetAngleDelta works on authored limits once a
 * record has been obtained from it.
 */
#include "duel/scene/parameters/PlayCardSelectionParameters.h"

#include "duel/scene/parameters/ParametersReader.h"
#include "duel/scene/parameters/ScreenShape.h"

namespace VMR::Core::Scenes::Main::Play::Root::Parameters {

std::optional<PlayCardSelectionParameters> PlayCardSelectionParameters::Load(const std::string& path) {
    auto reader = ParametersReader::Open(path, LOG);
    if (!reader) return std::nullopt;
    PlayCardSelectionParameters record;
    reader->Float("CardSelectionShowDelay", record.CardSelectionShowDelay);
    reader->Float("CardSelectionShowDuration", record.CardSelectionShowDuration);
    reader->Float("CardSelectionRevealDelay", record.CardSelectionRevealDelay);
    reader->Float("CardSelectionRevealDuration", record.CardSelectionRevealDuration);
    reader->Float("CardSelectionHideDelay", record.CardSelectionHideDelay);
    reader->Float("CardSelectionHideDuration", record.CardSelectionHideDuration);
    reader->Float("CardSelectionAngleDeltaMin", record.CardSelectionAngleDeltaMin);
    reader->Float("CardSelectionAngleDeltaMax", record.CardSelectionAngleDeltaMax);
    reader->Float("CardSelectionIconRotationSpeed", record.CardSelectionIconRotationSpeed);
    reader->Float("CardSelectionEmphasizeScale", record.CardSelectionEmphasizeScale);
    if (!reader->Ok()) return std::nullopt;
    return record;
}

// Factor 0, a tall screen, gives the Min value and factor 1, a wide one, the Max value. With
// limits of 10 and 30, a factor of 0.5 gives 10 + 0.5 x (30 - 10) = 20, and factors outside 0 to 1
// are clamped to the nearer limit.
float PlayCardSelectionParameters::GetAngleDelta(float factor) const {
    return BlendByScreenShape(CardSelectionAngleDeltaMin, CardSelectionAngleDeltaMax, factor);
}

}  // namespace VMR::Core::Scenes::Main::Play::Root::Parameters
