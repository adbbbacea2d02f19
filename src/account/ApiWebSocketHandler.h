/*
 * Configures the shared ping handler for the API socket: how often to ping, how long an answer may
 * take, which messages count as answers and what part of them to pass on. The base class holds the
 * socket logic and calls these overrides.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "contracts/common/CommonEnums.h"
#include "contracts/gameplay/records/ApiMessage.h"
#include "contracts/gameplay/records/ApiPing.h"
#include "net/websocket/PingWebSocketHandler.h"

namespace VMR::Core::Services::Network {

// The API socket: account events pushed by the API server; its PING_SUCCESS events answer the pings.
class ApiWebSocketHandler final
    : public Systems::Network::WebSocket::PingWebSocketHandler<DTO::TcgGameplay::ApiMessage, std::optional<DTO::TcgGameplay::ApiPing>> {
public:
    static constexpr std::string_view LOG = "ApiWebSocketHandler";
    explicit ApiWebSocketHandler(std::string url) : PingWebSocketHandler(std::move(url), std::string(LOG)) {}

protected:
    double Interval() const override { return 30.0; }
    double AllowedResponseTime() const override { return 5.0; }
    // The event type is optional, so its presence is tested before it is read; a message without
    // one is not a ping.
    bool IsPing(const DTO::TcgGameplay::ApiMessage& message) const override {
        return message.EventType && *message.EventType == DTO::TcgCommon::ApiEvents::PING_SUCCESS;
    }
    // Stays empty when the message carries no ping payload.
    std::optional<DTO::TcgGameplay::ApiPing> Select(const DTO::TcgGameplay::ApiMessage& message) const override {
        return message.PayloadPing;
    }
};

}  // namespace VMR::Core::Services::Network
