#pragma once

#include <string>

#include "overlays/layout/LayoutHeaderCurrency.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

namespace VMR::Platform {
class RectTransform;
class Transform;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Context::Layout {

// How a currency shows wherever its amount is counted: its name, its colour and a symbol of its own, so
// that two counters side by side are told apart at a glance.
struct LayoutCurrencyLook {
    using Currency = Services::Layout::LayoutHeaderCurrency;
    // Dark on every currency's colour, and on the footer's tab icons.
    static constexpr Platform::Color SYMBOL_INK{0.08f, 0.09f, 0.12f, 1.0f};

    static std::string Name(Currency currency);
    static Platform::Color Colour(Currency currency);
    // One glyph of the default font.
    static std::string Symbol(Currency currency);
    // A square of the currency's colour with its symbol, named "Icon"; it takes no taps.
    static Platform::RectTransform& BuildIcon(Platform::Transform& parent, Currency currency, Platform::Vector2 position,
                                              float size);
};

}  // namespace VMR::Core::Scenes::Context::Layout
