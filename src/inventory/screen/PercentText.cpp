/*
 * Turns a rate into percent text without using the locale.
 */
#include "inventory/screen/PercentText.h"

#include <charconv>

namespace VMR::Core::Scenes::Main::Inventory::UI {

std::string PercentText::Of(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminator, so result.ptr marks where the digits end.
    return std::string(buffer, result.ptr) + "%";
}

}  // namespace VMR::Core::Scenes::Main::Inventory::UI
