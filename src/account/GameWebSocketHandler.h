#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "contracts/game/GameEnums.h"
#include "contracts/game/records/FGameMessage.h"
#include "contracts/game/records/FPingProbe.h"
#include "net/websocket/PingWebSocketHandler.h"

namespace VMR::Core::Services::Network {

// The game socket: duel, lobby and probe messages of the game server; its ping probes answer the pings.
class GameWebSocketHandler
    : public Systems::Network::WebSocket::PingWebSocketHandler<DTO::TcgGame::FGameMessage, std::optional<DTO::TcgGame::FPingProbe>> {
public:
    static constexpr std::string_view LOG = "GameWebSocketHandler";
    // Pings tried when a newly opened socket is checked.
    static constexpr int PING_MAX_FAIL_COUNT = 3;

    explicit GameWebSocketHandler(std::string url) : PingWebSocketHandler(std::move(url), std::string(LOG)) {}

protected:
    double Interval() const override { return 10.0; }
    double AllowedResponseTime() const override { return 3.0; }
    bool IsPing(const DTO::TcgGame::FGameMessage& message) const override {
        return message.Type == DTO::TcgGame::MessageTypes::PROBE && message.Probe &&
               message.Probe->Type == DTO::TcgGame::ProbeTypes::PING;
    }
    std::optional<DTO::TcgGame::FPingProbe> Select(const DTO::TcgGame::FGameMessage& message) const override {
        return message.Probe ? message.Probe->Ping : std::nullopt;
    }
};

}  // namespace VMR::Core::Services::Network
