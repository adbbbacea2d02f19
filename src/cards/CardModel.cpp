/*
 * Gives a card's log text and its rule for runes.
 */
#include "cards/CardModel.h"

namespace VMR::Core::Services::Cards {

std::string CardModel::ToString() const { return Name.value_or("") + " (" + Uuid.value_or("") + ")"; }

// A card without a grade gives false, since an empty optional never equals S.
bool CardModel::ShouldHaveRunes() const {
    return Type == DTO::TcgCommon::CardType::BATTLE && Grade == DTO::TcgCommon::CardGrade::S;
}

}  // namespace VMR::Core::Services::Cards
