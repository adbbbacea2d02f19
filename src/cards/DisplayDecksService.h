#pragma once

#include "assets/libraries/DeckExtrasLibrary.h"
#include "cards/DeckDisplayModel.h"
#include "cards/DisplayCardsService.h"
#include "cards/blasts/PlayBlastsLibrary.h"
#include "platform/di/Di.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Services::Matchmaking {
class DeckSelectionWidget;
}

namespace VMR::Core::Services::Cards {

// Fills a deck tile: name, power, the first blast's icon, the element's box and panel pictures, and the
// showcase card's static small artwork.
class DisplayDecksService {
public:
    using BlastsLibrary = Scenes::Main::Play::Branches::UI::Blasts::View::PlayBlastsLibrary;
    using Inject = Platform::Deps<DisplayCardsService, Addressables::DeckExtrasLibrary, BlastsLibrary>;
    DisplayDecksService(DisplayCardsService& display, Addressables::DeckExtrasLibrary& deckLib, BlastsLibrary& blastLib)
        : _display(display), _deckLib(deckLib), _blastLib(blastLib) {}

    // Ends once the showcase artwork is shown, or at once without one. The token is not used: a newer
    // artwork display on the same tile is what ends an older one.
    Platform::Task<> DisplayDeckAsync(const DeckDisplayModel& model, Matchmaking::DeckSelectionWidget& displayer,
                                      Platform::CancellationToken token = {});

private:
    DisplayCardsService& _display;
    Addressables::DeckExtrasLibrary& _deckLib;
    BlastsLibrary& _blastLib;
};

}  // namespace VMR::Core::Services::Cards
