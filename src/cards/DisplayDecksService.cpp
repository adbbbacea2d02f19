/*
 * Copies a deck model onto its tile in one synchronous pass, then hands the showcase card to
 * DisplayCardsService. It is no coroutine: the model is read before the return, so the caller need
 * not keep it alive while the artwork loads.
 */
#include "cards/DisplayDecksService.h"

#include "cards/CardModel.h"
#include "cards/display/ArtworkDisplayerUI.h"
#include "cards/DeckSelectionWidget.h"

namespace VMR::Core::Services::Cards {

Platform::Task<> DisplayDecksService::DisplayDeckAsync(const DeckDisplayModel& model, Matchmaking::DeckSelectionWidget& displayer,
                                                       Platform::CancellationToken) {
    displayer.SetName(model.Name);
    displayer.SetPower(model.Power);
    if (!model.SpecialAttacks.empty()) {
        // front() on an empty vector is undefined, hence the check above.
        const auto& first = model.SpecialAttacks.front();
        displayer.SetBlast(_blastLib.GetIcon(first.Name, first.Level));
    }
    displayer.SetBox(_deckLib.GetDeckBox(model.Element));
    displayer.SetInfo(_deckLib.GetDeckBackground(model.Element));
    if (!model.ShowcaseCard) return Platform::Task<>();
    return _display.DisplayArtworkAwaitable(model.ShowcaseCard->IAN.value_or(""), displayer.Artwork(), false, false, false,
                                            DTO::TcgCommon::ECardSkin::ANIMATION_LEVEL_0, nullptr, true, {}, false);
}

}  // namespace VMR::Core::Services::Cards
