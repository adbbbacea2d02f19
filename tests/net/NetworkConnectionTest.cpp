#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "NetworkTestSupport.h"
#include "platform/net/HttpConnections.h"
#include "support/TestCertificate.h"

namespace VMR::Tests {
namespace {

using namespace NetworkTesting;

// The network system against a stand-in that serves https and answers like a distant server.
class NetworkConnectionTest : public NetworkFixture {
protected:
    NetworkConnectionTest() : NetworkFixture(Trusted()) {
        // The two delays of 0.03 s make each new connection cost about 0.06 s before a request can
        // go out.
        _standin.Server().SetAcceptDelay(0.03);
        _standin.Server().SetHandshakeDelay(0.03);
        _standin.Api().Answer("CardAcknowledgeCard", AckAnswer());
        Platform::HttpConnections::SetIdleSeconds(Loop().Io(), 0.3);
    }
    ~NetworkConnectionTest() override {
        // Both are undone so that a later fixture in this process does not look for a deleted
        // file. The error code keeps remove() from throwing inside the destructor.
        unsetenv("SSL_CERT_FILE");
        std::error_code ignored;
        std::filesystem::remove(AuthoritiesFile(), ignored);
    }

    static std::filesystem::path AuthoritiesFile() {
        // The process id keeps test processes running side by side from overwriting each other's
        // file.
        return std::filesystem::temp_directory_path() / ("vmr-authorities-" + std::to_string(getpid()) + ".pem");
    }
    // The system's client trusts the system's authorities: here, the test's certificate alone. Set before
    // the fixture initialises the system.
    static Standin::Standin::Options Trusted() {
        const auto certificate = TestCertificate::Create("IP:127.0.0.1");
        std::ofstream(AuthoritiesFile()) << certificate.CertificatePem;
        setenv("SSL_CERT_FILE", AuthoritiesFile().c_str(), 1);
        Standin::Standin::Options options;
        options.Tls = certificate.ServerContext();
        return options;
    }

    bool SendAckAndWait(const std::string& card) {
        auto task = SendAck(card);
        EXPECT_TRUE(Finish(task)) << card;
        return task.IsSucceeded() && task.Result().IsSuccess();
    }
};

TEST_F(NetworkConnectionTest, SequentialRequests_OneConnectionOneHandshake_ThenAResumedSessionAfterTheIdleTime) {
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(SendAckAndWait("card-" + std::to_string(i))) << i;
    auto& server = _standin.Server();
    EXPECT_EQ(server.AcceptedConnections(), 1u);
    EXPECT_EQ(server.FullHandshakes(), 1u);
    EXPECT_EQ(_standin.Api().Count("CardAcknowledgeCard"), 20u);

    // The client's idle time of 0.3 s closes the connection. The next request needs a second one,
    // but its handshake resumes the session, so the full count stays at 1.
    ASSERT_TRUE(Until([&] { return server.OpenConnections() == 0; }));
    EXPECT_TRUE(SendAckAndWait("after-idle"));
    EXPECT_EQ(server.AcceptedConnections(), 2u);
    EXPECT_EQ(server.FullHandshakes(), 1u);
    EXPECT_EQ(server.ResumedHandshakes(), 1u);
}

// Both mutations go on a connection that has served before, where a resend would be tempting.
TEST_F(NetworkConnectionTest, ServerClosings_AnIdleCloseIsSentOnceOnANewConnection_AClosingAfterTheMutationFails) {
    auto& server = _standin.Server();
    ASSERT_TRUE(SendAckAndWait("warm-up"));
    server.CloseConnections();
    ASSERT_TRUE(Until([&] { return server.OpenConnections() == 0; }));
    EXPECT_TRUE(SendAckAndWait("after-the-server-closed"));
    EXPECT_EQ(_standin.Api().Count("CardAcknowledgeCard"), 2u);
    EXPECT_EQ(server.AcceptedConnections(), 2u);

    _standin.Api().DropNext("CardAcknowledgeCard");
    auto dropped = SendAck("dropped");
    ASSERT_TRUE(Finish(dropped));
    EXPECT_EQ(dropped.Result().Status(), Core::Systems::Network::Http::NetworkResponseStatus::Failure);
    // The mutation reached the server before the closing, so it may have taken effect. The extra
    // frames give a resend time to show: the count has to stay at 3, on the same two connections.
    Loop().StepFrames(30);
    EXPECT_EQ(_standin.Api().Count("CardAcknowledgeCard"), 3u);
    EXPECT_EQ(server.AcceptedConnections(), 2u);
}

}  // namespace
}  // namespace VMR::Tests
