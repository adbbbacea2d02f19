/*
 * Defines the outcomes of opening the socket and of listening on it as 32-bit enums, and gives the
 * first of them a table of names for JSON.
 */
#pragma once

#include <cstdint>

#include "utils/json/EnumTable.h"

namespace VMR::Core::Systems::Network::WebSocket {

enum class WebSocketConnectionResult : int32_t { Succeed = 0, Failed = 1, AlreadyOpened = 2, AlreadyConnecting = 3, Canceled = 4 };

// The unnamed parameter's value is not used; its type alone picks this overload, which
// argument-dependent lookup can find in the enum's namespace.
constexpr auto JsonEnumTable(WebSocketConnectionResult) {
    using enum WebSocketConnectionResult;
    return Utils::Json::MakeEnumTable<WebSocketConnectionResult>({{Succeed, "Succeed"},
                                                                 {Failed, "Failed"},
                                                                 {AlreadyOpened, "AlreadyOpened"},
                                                                 {AlreadyConnecting, "AlreadyConnecting"},
                                                                 {Canceled, "Canceled"}});
}

// Success: the loop ended because its token was cancelled; UnexpectedEnd: for any other reason.
enum class WebSocketListeningResult : int32_t { Success = 0, UnexpectedEnd = 1 };

}  // namespace VMR::Core::Systems::Network::WebSocket
