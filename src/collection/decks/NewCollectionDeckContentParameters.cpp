/*
 * Reads the deck page's animation and carousel settings from a file and returns them only if the
 * reading and the range checks succeed.
 */
#include "collection/decks/NewCollectionDeckContentParameters.h"

#include "duel/scene/parameters/ParametersReader.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckContent {

// Returns nullopt if the file cannot be opened or anything in it fails, so a caller never gets a
// half-filled record.
std::optional<NewCollectionDeckContentParameters> NewCollectionDeckContentParameters::Load(const std::string& path) {
    auto reader = Play::Root::Parameters::ParametersReader::Open(path, LOG);
    if (!reader) return std::nullopt;
    NewCollectionDeckContentParameters record;
    reader->Float("CopiedAnimationDuration", record.CopiedAnimationDuration);
    reader->Curve("CopiedCurve", record.CopiedCurve);
    reader->Curve("CarouselCenteringCurve", record.CarouselCenteringCurve);
    reader->Float("CarouselBiggerScale", record.CarouselBiggerScale);
    reader->Float("CarouselSmallerScale", record.CarouselSmallerScale);
    // Testing Ok first keeps an earlier reading error as the one reported. A duration of 0 passes
    // and -0.5 fails, whereas a scale of 0 already fails.
    if (reader->Ok() && record.CopiedAnimationDuration < 0) reader->Fail("negative duration");
    if (reader->Ok() && (record.CarouselBiggerScale <= 0 || record.CarouselSmallerScale <= 0)) reader->Fail("a scale that is not positive");
    if (!reader->Ok()) return std::nullopt;
    return record;
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckContent
