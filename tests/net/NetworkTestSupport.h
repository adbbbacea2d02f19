#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "contracts/LogCapture.h"
#include "contracts/api/operations/CardAcknowledgeCardGQL.h"
#include "contracts/api/operations/CardCollectionUpdateCollectionGQL.h"
#include "contracts/api/records/FSuccess.h"
#include "contracts/game/operations/DuelEndTurnGQL.h"
#include "net/NetworkSystem.h"
#include "platform/app/Application.h"
#include "platform/secrets/ISecretBackend.h"
#include "standin/Standin.h"
#include "support/NetTest.h"
#include "support/TempDirectory.h"

namespace VMR::Tests {

namespace NetworkTesting {

using namespace VMR::Core::Systems::Network;
using Core::Systems::Network::Http::NetworkResponse;
using Core::Systems::Network::Http::NetworkResponseStatus;
using AckGQL = DTO::TcgApi::CardAcknowledgeCardGQL;
using UpdateGQL = DTO::TcgApi::CardCollectionUpdateCollectionGQL;
using EndTurnGQL = DTO::TcgGame::DuelEndTurnGQL;
using Success = std::optional<DTO::TcgApi::FSuccess>;

// Requests built from equal cards are equal in operation and variables, which the tests on sharing
// rely on.
inline DTO::OperationRequest<AckGQL::Variables> Ack(std::string card) {
    AckGQL::Variables variables;
    variables.Input.CardUuid = std::move(card);
    return AckGQL::Request(std::move(variables));
}

// AckAnswer(false) gives {"data":{"cardAcknowledgeCard":{"success":false}}}; the three closing
// braces match the three objects opened in the literal.
inline std::string AckAnswer(bool success = true) {
    return std::string(R"({"data":{"cardAcknowledgeCard":{"success":)") + (success ? "true" : "false") + "}}}";
}

// A network system wired to an in-process stand-in on loopback.
class NetworkFixture : public NetTest {
protected:
    NetworkFixture() : NetworkFixture(Standin::Standin::Options{}) {}
    // The backend factory yields null, so the tests run without a secret store behind the
    // credentials.
    explicit NetworkFixture(Standin::Standin::Options options)
        : _standin(Loop().Io(), std::move(options)),
          _credentials("dev1", []() -> Platform::Task<std::unique_ptr<Platform::ISecretBackend>> { co_return nullptr; }),
          _persistance(_credentials, _data.Path().string(), "dev1") {
        Platform::Application::SetPersistentDataPath(_data.Path().string());
        std::string error;
        EXPECT_TRUE(_standin.Start(error)) << error;
        _config.BugReportUploadFormat = _standin.BugReportUrl();
        _config.ApiGraphQLFormat = _standin.ApiGraphQLUrl();
        _config.GameGraphQLFormat = _standin.GameGraphQLUrl();
        _config.ApiWSFormat = _standin.ApiSocketUrl();
        _config.GameWSFormat = _standin.GameSocketUrl();
        _config.ReachablesFormat = _standin.ReachablesUrl();
        _config.SignInFormat = _standin.SignInUrl();
        _config.ConnectivityProbeFormat = _standin.ProbeUrl();
        // The configuration must be complete by now, since the system is built from it.
        _network = std::make_unique<NetworkSystem>(_config, _persistance);
        _network->Initialize();
        _subscription = _network->ResultEvent().Subscribe([this](const RequestResult& result) { _results.push_back(result); });
    }
    // The observer goes first because it writes to this object, then the client side, and only
    // then the server it talks to.
    ~NetworkFixture() override {
        _subscription.Dispose();
        _network->Dispose();
        _network.reset();
        _standin.Stop();
        Platform::Application::Reset();
    }

    template <class T>
    T Await(const Platform::Task<T>& task, int maxFrames = 20000) {
        // A task that is late, cancelled or failed gives a default-made T. A late one also fails
        // the test, which then runs on, so callers check the content as well.
        EXPECT_TRUE(Finish(task, maxFrames));
        return task.IsSucceeded() ? task.Result() : T{};
    }

    Platform::Task<NetworkResponse<Success>> SendAck(std::string card, Platform::CancellationToken token = {}) {
        return _network->RequestApiAsync<AckGQL::Response, Success>(
            Ack(std::move(card)), [](const AckGQL::Response& response) { return response.CardAcknowledgeCard; }, token);
    }

    // Counts entries, not occurrences: an entry that holds the text twice adds one.
    size_t Lines(std::string_view text) const {
        return static_cast<size_t>(std::count_if(_log.Lines.begin(), _log.Lines.end(), [&](const auto& entry) {
            return entry.second.find(text) != std::string::npos;
        }));
    }

    // Members are built in this order and destroyed in reverse. The directory must therefore come
    // before the persistence that uses its path, and the results before the subscription that
    // writes to them.
    LogCapture _log;
    TempDirectory _data;
    Standin::Standin _standin;
    Core::Systems::Persistance::CredentialStore _credentials;
    Core::Systems::Persistance::PersistanceSystem _persistance;
    NetworkConfig _config;
    std::unique_ptr<NetworkSystem> _network;
    std::vector<RequestResult> _results;
    Platform::Disposable _subscription;
};

}  // namespace NetworkTesting
}  // namespace VMR::Tests
