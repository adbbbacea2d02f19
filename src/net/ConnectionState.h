/*
 * Defines the three connection states with fixed numbers and pairs each with its JSON name; a new
 * state needs an entry in the table too.
 */
#pragma once

#include <cstdint>

#include "utils/json/EnumTable.h"

namespace VMR::Core::Systems::Network {

// The published state of a socket handler.
enum class ConnectionState : int32_t { Disconnected = 0, Connecting = 1, Connected = 2 };

constexpr auto JsonEnumTable(ConnectionState) {
    using enum ConnectionState;
    return Utils::Json::MakeEnumTable<ConnectionState>(
        {{Disconnected, "Disconnected"}, {Connecting, "Connecting"}, {Connected, "Connected"}});
}

}  // namespace VMR::Core::Systems::Network
