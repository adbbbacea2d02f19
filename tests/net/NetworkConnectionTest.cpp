#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "NetworkTestSupport.h"
#include "platform/net/HttpConnections.h"
#include "support/TestCertificate.h"

namespace VMR::Tests {
namespace {

using namespace NetworkTesting;

// The network system against a stand-in that serves https and answers like a distant server.
class NetworkConnectionTest : public NetTest {
protected:
    NetworkConnectionTest()
        : _certificate(TestCertificate::Create("IP:127.0.0.1")),
          _standin(Loop().Io(), Options(_certificate)),
          _credentials("dev1", []() -> Platform::Task<std::unique_ptr<Platform::ISecretBackend>> { co_return nullptr; }),
          _persistance(_credentials, _data.Path().string(), "dev1") {
        Platform::Application::SetPersistentDataPath(_data.Path().string());
        std::string error;
        EXPECT_TRUE(_standin.Start(error)) << error;
        _standin.Server().SetAcceptDelay(0.03);
        _standin.Server().SetHandshakeDelay(0.03);
        _standin.Api().Answer("CardAcknowledgeCard", AckAnswer());
        _config.BugReportUploadFormat = _standin.BugReportUrl();
        _config.ApiGraphQLFormat = _standin.ApiGraphQLUrl();
        _config.GameGraphQLFormat = _standin.GameGraphQLUrl();
        _config.ApiWSFormat = _standin.ApiSocketUrl();
        _config.GameWSFormat = _standin.GameSocketUrl();
        _config.ReachablesFormat = _standin.ReachablesUrl();
        // The system's client trusts the system's authorities: here, the test's certificate alone.
        const auto authorities = _data.Path() / "authorities.pem";
        std::ofstream(authorities) << _certificate.CertificatePem;
        setenv("SSL_CERT_FILE", authorities.c_str(), 1);
        Platform::HttpConnections::SetIdleSeconds(Loop().Io(), 0.3);
        _network = std::make_unique<NetworkSystem>(_config, _persistance);
        _network->Initialize();
    }
    ~NetworkConnectionTest() override {
        _network->Dispose();
        _network.reset();
        _standin.Stop();
        unsetenv("SSL_CERT_FILE");
        Platform::Application::Reset();
    }
    static Standin::Standin::Options Options(const TestCertificate& certificate) {
        Standin::Standin::Options options;
        options.Tls = certificate.ServerContext();
        return options;
    }

    bool SendAck(const std::string& card) {
        auto task = _network->RequestApiAsync<AckGQL::Response, Success>(
            Ack(card), [](const AckGQL::Response& response) { return response.CardAcknowledgeCard; });
        EXPECT_TRUE(Finish(task)) << card;
        return task.IsSucceeded() && task.Result().IsSuccess();
    }

    LogCapture _log;
    TempDirectory _data;
    TestCertificate _certificate;
    Standin::Standin _standin;
    Core::Systems::Persistance::CredentialStore _credentials;
    Core::Systems::Persistance::PersistanceSystem _persistance;
    NetworkConfig _config;
    std::unique_ptr<NetworkSystem> _network;
};

TEST_F(NetworkConnectionTest, SequentialRequests_OneConnectionOneHandshake_ThenAResumedSessionAfterTheIdleTime) {
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(SendAck("card-" + std::to_string(i))) << i;
    auto& server = _standin.Server();
    EXPECT_EQ(server.AcceptedConnections(), 1u);
    EXPECT_EQ(server.FullHandshakes(), 1u);
    EXPECT_EQ(_standin.Api().Count("CardAcknowledgeCard"), 20u);

    ASSERT_TRUE(Until([&] { return server.OpenConnections() == 0; }));
    EXPECT_TRUE(SendAck("after-idle"));
    EXPECT_EQ(server.AcceptedConnections(), 2u);
    EXPECT_EQ(server.FullHandshakes(), 1u);
    EXPECT_EQ(server.ResumedHandshakes(), 1u);
}

}  // namespace
}  // namespace VMR::Tests
