#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "contracts/common/CommonEnums.h"
#include "contracts/game/GameEnums.h"
#include "contracts/game/records/FGameMessage.h"
#include "contracts/game/records/FPingProbe.h"
#include "contracts/gameplay/records/ApiMessage.h"
#include "contracts/gameplay/records/ApiPing.h"
#include "net/websocket/PingWebSocketHandler.h"

namespace VMR::Tests::SocketTesting {

using namespace VMR::Core::Systems::Network;
using namespace VMR::Core::Systems::Network::WebSocket;
using DTO::TcgGame::FGameMessage;
using DTO::TcgGame::FPingProbe;
using DTO::TcgGameplay::ApiMessage;
using DTO::TcgGameplay::ApiPing;

// The two sockets' ping rules, as the account services set them.
class GameSocket final : public PingWebSocketHandler<FGameMessage, std::optional<FPingProbe>> {
public:
    static constexpr std::string_view LOG = "GameWebSocketHandler";
    explicit GameSocket(std::string url) : PingWebSocketHandler(std::move(url), std::string(LOG)) {}
    int Opens = 0;
    int Closes = 0;

protected:
    double Interval() const override { return 10.0; }
    double AllowedResponseTime() const override { return 3.0; }
    bool IsPing(const FGameMessage& message) const override {
        return message.Type == DTO::TcgGame::MessageTypes::PROBE && message.Probe &&
               message.Probe->Type == DTO::TcgGame::ProbeTypes::PING;
    }
    std::optional<FPingProbe> Select(const FGameMessage& message) const override {
        return message.Probe ? message.Probe->Ping : std::nullopt;
    }
    void OnOpen() override {
        ++Opens;
        PingWebSocketHandler::OnOpen();
    }
    void OnClose() override {
        ++Closes;
        PingWebSocketHandler::OnClose();
    }
};

class ApiSocket final : public PingWebSocketHandler<ApiMessage, std::optional<ApiPing>> {
public:
    static constexpr std::string_view LOG = "ApiWebSocketHandler";
    explicit ApiSocket(std::string url) : PingWebSocketHandler(std::move(url), std::string(LOG)) {}

protected:
    double Interval() const override { return 30.0; }
    double AllowedResponseTime() const override { return 5.0; }
    bool IsPing(const ApiMessage& message) const override {
        return message.EventType && *message.EventType == DTO::TcgCommon::ApiEvents::PING_SUCCESS;
    }
    std::optional<ApiPing> Select(const ApiMessage& message) const override { return message.PayloadPing; }
};

}  // namespace VMR::Tests::SocketTesting
