#pragma once

namespace VMR::Core::Services::Cards {
class CardModel;
class NewCardUIDisplayer;
}  // namespace VMR::Core::Services::Cards
namespace VMR::Core::Services::Localization {
class LocalizationService;
}

namespace VMR::Core::Scenes::Main::NewCollection {

// Writes the card's first rune, its name and level, into the tooltip of the card view's runes; a card
// without runes or a view without that tooltip is left as it is.
void SetRuneTooltipContent(Services::Localization::LocalizationService& localization, Services::Cards::NewCardUIDisplayer* displayer,
                           const Services::Cards::CardModel& card);

}  // namespace VMR::Core::Scenes::Main::NewCollection
