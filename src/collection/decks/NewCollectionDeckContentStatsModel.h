#pragma once

#include <string>

#include "contracts/common/CommonEnums.h"

namespace VMR::Core::Scenes::Main::NewCollection {

// One count line of a statistics panel: an element's count, or a card type's when IsColor is false.
// The deck page's own panel binds its lines directly; this is the line for panels built from a list.
struct NewCollectionDeckContentStatsModel {
    DTO::TcgCommon::CardElement Color{};
    DTO::TcgCommon::CardType CardType{};
    bool IsColor = true;
    std::string CountTxt;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection
