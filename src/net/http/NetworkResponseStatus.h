/*
 * Names the three outcomes of a request and pairs each with its JSON text; Failure is zero, so a
 * zero-initialised status means failure.
 */
#pragma once

#include <cstdint>

#include "utils/json/EnumTable.h"

namespace VMR::Core::Systems::Network::Http {

enum class NetworkResponseStatus : int32_t { Failure = 0, Canceled = 1, Success = 2 };

constexpr auto JsonEnumTable(NetworkResponseStatus) {
    using enum NetworkResponseStatus;
    return Utils::Json::MakeEnumTable<NetworkResponseStatus>({{Failure, "Failure"}, {Canceled, "Canceled"}, {Success, "Success"}});
}

}  // namespace VMR::Core::Systems::Network::Http
