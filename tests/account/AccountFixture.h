#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/NetworkStatusService.h"
#include "account/TimeService.h"
#include "account/UserNetService.h"
#include "account/UserService.h"
#include "account/WebSocketService.h"
#include "net/NetworkTestSupport.h"
#include "net/websocket/WebSocketSecrets.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/app/Reachability.h"
#include "platform/di/Di.h"
#include "systems/analytics/AnalyticsSystem.h"

namespace VMR::Tests::AccountTesting {

// The frame of the account tests that step through reconnections.
constexpr double STEP = 0.05;

using namespace NetworkTesting;
using Core::Services::Network::NetworkStatusService;
using Core::Services::Network::WebSocketService;
using Core::Services::Time::TimeService;
using Core::Services::User::UserNetService;
using Core::Services::User::UserService;
using Core::Systems::Network::WebSocket::WebSocketSecrets;

// The account services in a container of their own, on a network system wired to the stand-in.
class AccountFixture : public NetworkFixture {
protected:
    AccountFixture() {
        Platform::Reachability::Set(Platform::NetworkReachability::ReachableViaLocalAreaNetwork);
        EXPECT_TRUE(WebSocketSecrets::TryParse(_standin.SecretsJson(), _secrets));
        _container.Bind<NetworkConfig>().FromInstance(_config);
        _container.Bind<WebSocketSecrets>().FromInstance(_secrets);
        _container.Bind<NetworkSystem>().FromInstance(*_network);
        _container.Bind<Platform::AnalyticsService>().AsSingle();
        _container.BindInterfacesAndSelfTo<Core::Systems::Analytics::AnalyticsSystem>().AsSingle();
        _container.BindInterfacesAndSelfTo<NetworkStatusService>().AsSingle();
        _container.BindInterfacesAndSelfTo<WebSocketService>().AsSingle();
        _container.BindInterfacesAndSelfTo<UserService>().AsSingle().AlsoAs<VMR::Core::Services::User::ISignedInAccount>();
        _container.BindInterfacesAndSelfTo<TimeService>().AsSingle().AlsoAs<VMR::Core::Services::Time::IServerClock>();
        _container.Bind<UserNetService>().AsSingle();
    }
    ~AccountFixture() override {
        // A test may end before it called Start, so only a started container is disposed. The
        // frames after it let work still queued on the loop finish while the base fixture's
        // members are alive.
        if (_container.IsStarted()) _container.Dispose();
        Loop().StepFrames(20);
        Platform::Reachability::Set(std::nullopt);
    }

    void Start() {
        // The container joins the loop before it starts, so services are driven by the frames the
        // test steps.
        _container.AttachToLoop(Loop().Loop());
        _container.Start();
    }
    UserService& Users() { return _container.Resolve<UserService>(); }
    WebSocketService& Sockets() { return _container.Resolve<WebSocketService>(); }
    NetworkStatusService& Status() { return _container.Resolve<NetworkStatusService>(); }
    TimeService& Clock() { return _container.Resolve<TimeService>(); }

    // Installs the token as the sign-in flows do, then refreshes the user.
    UserService::UserResponse SignIn(const std::string& token = "standin-token") {
        // HTTP requests and the sockets hold the token separately, and both need it before the
        // refresh.
        _network->SetAccessToken(token);
        Sockets().SetHeader(token);
        return Await(Users().RefreshAsync({}));
    }

    bool Logged(std::string_view text) const { return Lines(text) > 0; }

    WebSocketSecrets _secrets;
    // Declared after _secrets, so it is destroyed before them.
    Platform::DiContainer _container;
};

}  // namespace VMR::Tests::AccountTesting
