#pragma once

#include <cstdint>

#include "contracts/common/CommonEnums.h"

namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Models {

// The element field that covers the board.
class PlayFieldModel {
public:
    PlayFieldModel(DTO::TcgCommon::CardElement element, int32_t remainingTurnCount)
        : Element(element), RemainingTurnCount(remainingTurnCount) {}

    PlayFieldModel WithElement(DTO::TcgCommon::CardElement element) const {
        return PlayFieldModel(element, RemainingTurnCount);
    }
    PlayFieldModel WithRemainingTurnCount(int32_t remainingTurnCount) const {
        return PlayFieldModel(Element, remainingTurnCount);
    }

    const DTO::TcgCommon::CardElement Element;
    // At least 1 while the field covers the board.
    const int32_t RemainingTurnCount;
};

}  // namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Models
