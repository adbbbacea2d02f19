#pragma once

#include <array>
#include <memory>
#include <vector>

#include "inventory/result/OpeningResultUIController.h"

namespace VMR::Core::Services::Cards {
class CardModel;
}

namespace VMR::Core::Scenes::Transition::OpeningResult {

// What the summary shows of the cards of an opening: the grid's order and the rows' counts.
struct OpeningResultSummary {
    using CardPtr = std::shared_ptr<Services::Cards::CardModel>;

    // Rarest first (a rarity outside the order, DIVINE, before all), then stronger, then the greater IAN,
    // foil before plain, then the lower numbering; equal cards keep their order. Absent cards go last.
    static std::vector<CardPtr> Sort(const std::vector<CardPtr>& models);

    // Per row of the view: cards of each rarity row, foil cards and field cards. A foil or field card
    // counts in its rarity row too; DIVINE and UNIQUE have no row.
    std::array<int, OpeningResultUIController::RowCount> Rows{};
    int Total = 0;

    static OpeningResultSummary Count(const std::vector<CardPtr>& models);
    bool ShowsSeparator() const { return Rows[OpeningResultUIController::Foil] > 0 || Rows[OpeningResultUIController::Field] > 0; }
};

}  // namespace VMR::Core::Scenes::Transition::OpeningResult
