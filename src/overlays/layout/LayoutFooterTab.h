/*
 * Defines the footer's tabs and pairs each with its text for JSON.
 */
#pragma once

#include "utils/json/EnumTable.h"

namespace VMR::Core::Services::Layout {

// The tabs of the footer bar.
enum class LayoutFooterTab { Collection = 0, Inventory = 1, Adventure = 2, Arena = 3, Shop = 4 };

// The unnamed parameter only selects the overload by its type; the value is not read.
constexpr auto JsonEnumTable(LayoutFooterTab) {
    using enum LayoutFooterTab;
    // The table is written by hand, so a new tab needs its own pair here.
    return Utils::Json::MakeEnumTable<LayoutFooterTab>(
        {{Collection, "Collection"}, {Inventory, "Inventory"}, {Adventure, "Adventure"}, {Arena, "Arena"}, {Shop, "Shop"}});
}

}  // namespace VMR::Core::Services::Layout
