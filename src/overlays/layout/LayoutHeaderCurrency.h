/*
 * Defines the header's counters and pairs each with its text for JSON.
 */
#pragma once

#include "utils/json/EnumTable.h"

namespace VMR::Core::Services::Layout {

// The counters the header can show, in the order the header walks them.
enum class LayoutHeaderCurrency { Rir = 0, Vudoru = 1, VmrToken = 2, StaticStones = 3, EternalStones = 4, FreeMint = 5 };

// Only the argument's type matters: it picks this table among the overloads for other enums.
constexpr auto JsonEnumTable(LayoutHeaderCurrency) {
    using enum LayoutHeaderCurrency;
    // These texts are separate from the names LayoutCurrencyLook displays: VmrToken is "VmrToken"
    // here but "Token" there. Changing a displayed name therefore leaves the JSON text as it is,
    // and a new currency needs an entry in both.
    return Utils::Json::MakeEnumTable<LayoutHeaderCurrency>({{Rir, "Rir"},
                                                             {Vudoru, "Vudoru"},
                                                             {VmrToken, "VmrToken"},
                                                             {StaticStones, "StaticStones"},
                                                             {EternalStones, "EternalStones"},
                                                             {FreeMint, "FreeMint"}});
}

}  // namespace VMR::Core::Services::Layout
