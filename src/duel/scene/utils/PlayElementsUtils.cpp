/*
 * Derives the element tables from one ring order. Advantages come from one step forward on the
 * ring, disadvantages from inverting that table, and affinities from two steps either way. Each
 * table is a local static, built on the first call and then returned by const reference, so a
 * change to the ring order reaches all of them.
 */
#include "duel/scene/utils/PlayElementsUtils.h"

namespace VMR::Core::Scenes::Main::Play::Utils {

namespace {

using Element = DTO::TcgCommon::CardElement;

const std::array<Element, 7>& WheelOrder() {
    static const std::array<Element, 7> order = {Element::FIRE, Element::LIFE, Element::EARTH, Element::LIGHT,
                                                 Element::DARK, Element::AIR,  Element::WATER};
    return order;
}

// The remainder of the offset may be negative, so count is added before the last modulo: index 0
// with offset -2 gives (0 - 2 + 7) % 7 = 5, AIR.
Element OnWheel(size_t index, int offset) {
    const auto count = static_cast<int>(WheelOrder().size());
    return WheelOrder()[static_cast<size_t>((static_cast<int>(index) + offset % count + count) % count)];
}

}  // namespace

const std::array<Element, 7>& PlayElementsUtils::Elements() { return WheelOrder(); }

const std::map<Element, Element>& PlayElementsUtils::Advantages() {
    static const std::map<Element, Element> table = [] {
        std::map<Element, Element> built;
        for (size_t i = 0; i < WheelOrder().size(); ++i) built[WheelOrder()[i]] = OnWheel(i, 1);
        return built;
    }();
    return table;
}

const std::map<Element, Element>& PlayElementsUtils::Disadvantages() {
    static const std::map<Element, Element> table = [] {
        std::map<Element, Element> built;
        // No key collides, because one step round the ring gives each element a different target:
        // FIRE to LIFE becomes LIFE to FIRE.
        for (const auto& [element, beaten] : Advantages()) built[beaten] = element;
        return built;
    }();
    return table;
}

const std::map<Element, std::array<Element, 2>>& PlayElementsUtils::Affinities() {
    static const std::map<Element, std::array<Element, 2>> table = [] {
        std::map<Element, std::array<Element, 2>> built;
        // FIRE, at index 0, gets EARTH and AIR.
        for (size_t i = 0; i < WheelOrder().size(); ++i) built[WheelOrder()[i]] = {OnWheel(i, 2), OnWheel(i, -2)};
        return built;
    }();
    return table;
}

}  // namespace VMR::Core::Scenes::Main::Play::Utils
