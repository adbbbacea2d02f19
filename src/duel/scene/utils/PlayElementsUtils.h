#pragma once

#include <array>
#include <map>

#include "contracts/common/CommonEnums.h"

namespace VMR::Core::Scenes::Main::Play::Utils {

// The seven elements on the element wheel and how they relate; read by the heptagram help, the draw of
// fate's wheel and the collection's wheel.
class PlayElementsUtils {
public:
    using CardElement = DTO::TcgCommon::CardElement;

    // Wheel order.
    static const std::array<CardElement, 7>& Elements();
    // Each element to the next on the wheel.
    static const std::map<CardElement, CardElement>& Advantages();
    // The inverse of Advantages: each element to the previous one.
    static const std::map<CardElement, CardElement>& Disadvantages();
    // Two places ahead on the wheel, then two places behind.
    static const std::map<CardElement, std::array<CardElement, 2>>& Affinities();
};

}  // namespace VMR::Core::Scenes::Main::Play::Utils
