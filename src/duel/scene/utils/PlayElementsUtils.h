#pragma once

#include <array>
#include <map>

#include "contracts/common/CommonEnums.h"

namespace VMR::Core::Scenes::Main::Play::Utils {

// The seven elements in their order on the element wheel, and the relations that order gives: each
// element beats the next one, the last beating the first, and is affine to those two places away.
struct PlayElementsUtils {
    using CardElement = DTO::TcgCommon::CardElement;

    static const std::array<CardElement, 7>& Elements() {
        static const std::array<CardElement, 7> elements = {CardElement::FIRE, CardElement::LIFE, CardElement::EARTH, CardElement::LIGHT,
                                                            CardElement::DARK, CardElement::AIR,  CardElement::WATER};
        return elements;
    }
    static const std::map<CardElement, CardElement>& Advantages() {
        static const std::map<CardElement, CardElement> advantages = [] {
            std::map<CardElement, CardElement> table;
            const auto& wheel = Elements();
            for (size_t i = 0; i < wheel.size(); ++i) table[wheel[i]] = wheel[(i + 1) % wheel.size()];
            return table;
        }();
        return advantages;
    }
    // Advantages with key and value swapped: the element that beats the key.
    static const std::map<CardElement, CardElement>& Disadvantages() {
        static const std::map<CardElement, CardElement> disadvantages = [] {
            std::map<CardElement, CardElement> table;
            for (const auto& [element, beaten] : Advantages()) table[beaten] = element;
            return table;
        }();
        return disadvantages;
    }
    // Two places ahead, then two places behind.
    static const std::map<CardElement, std::array<CardElement, 2>>& Affinities() {
        static const std::map<CardElement, std::array<CardElement, 2>> affinities = [] {
            std::map<CardElement, std::array<CardElement, 2>> table;
            const auto& wheel = Elements();
            const size_t n = wheel.size();
            for (size_t i = 0; i < n; ++i) table[wheel[i]] = {wheel[(i + 2) % n], wheel[(i + n - 2) % n]};
            return table;
        }();
        return affinities;
    }
};

}  // namespace VMR::Core::Scenes::Main::Play::Utils
