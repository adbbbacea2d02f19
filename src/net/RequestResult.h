#pragma once

#include <cstdint>

#include "utils/json/EnumTable.h"

namespace VMR::Core::Systems::Network {

// How one sent request ended, for the observers of NetworkSystem::ResultEvent.
enum class RequestResult : int32_t { Success = 0, NetworkFailure = 1, LogicFailure = 2, KycError = 3 };

constexpr auto JsonEnumTable(RequestResult) {
    using enum RequestResult;
    return Utils::Json::MakeEnumTable<RequestResult>(
        {{Success, "Success"}, {NetworkFailure, "NetworkFailure"}, {LogicFailure, "LogicFailure"}, {KycError, "KycError"}});
}

}  // namespace VMR::Core::Systems::Network
