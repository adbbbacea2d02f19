#pragma once

#include "utils/json/EnumTable.h"

namespace VMR::Core::Services::Layout {

// What a click on the bars asks for: the quit footer's button, the Rir and the token counters.
enum class LayoutClickType { Quit = 0, BuyArk = 1, BuyVmrToken = 2 };

constexpr auto JsonEnumTable(LayoutClickType) {
    using enum LayoutClickType;
    return Utils::Json::MakeEnumTable<LayoutClickType>({{Quit, "Quit"}, {BuyArk, "BuyArk"}, {BuyVmrToken, "BuyVmrToken"}});
}

}  // namespace VMR::Core::Services::Layout
