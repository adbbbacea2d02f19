#include <gtest/gtest.h>

#include "account/auth/AuthTestSupport.h"
#include "account/auth/MaintenanceNetService.h"

namespace VMR::Tests::AuthTesting {
namespace {

using Core::Scenes::Main::Auth::Logic::NetCheckParameters;
using Core::Scenes::Main::Auth::Logic::NetCheckStatus;
using Core::Scenes::Main::Auth::Service::MaintenanceNetService;
using Probe = Standin::Standin::ProbeReply;


class MaintenanceNetServiceTest : public NetworkTesting::NetworkFixture {
protected:
    // The session cookie is set before each test, so a request that arrives without one shows that
    // the service left it out.
    MaintenanceNetServiceTest() : _service(*_network, _parameters) { _network->SetHeader("session=abc"); }

    // Runs the check to its end, stepping the loop's clock (the time limit counts on it).
    template <class T>
    T Run(Platform::Task<T> task) {
        // 2000 frames of 0.05 s give 100 s of loop time, ample for the 10 s probe limit, which
        // takes about 200 frames.
        EXPECT_TRUE(Until([&] { return task.IsCompleted(); }, 2000)) << "the check must end";
        // A task that did not succeed reads as T{}: false for a bool check, an empty optional for
        // the version check.
        return task.IsSucceeded() ? task.Result() : T{};
    }
    bool Until(const std::function<bool()>& predicate, int frames) { return Loop().RunUntil(predicate, frames, 0.05); }

    // Declared before _service because members are built in declaration order and the service's
    // constructor takes it.
    NetCheckParameters _parameters;
    MaintenanceNetService _service;
};

TEST_F(MaintenanceNetServiceTest, Probe_OnlyASuccessStatusInTimeCounts) {
    struct Case {
        std::string Name;
        Probe Reply;
        int Status;
        bool Reached;
    };
    const Case cases[] = {
        {"204", Probe::NoContent, 0, true},
        {"503", Probe::ErrorStatus, 503, false},
        {"404", Probe::ErrorStatus, 404, false},
        {"closed without answer", Probe::Refuse, 0, false},
        {"never answers", Probe::NoAnswer, 0, false},
    };
    for (const auto& c : cases) {
        _standin.ScriptProbe(c.Reply, c.Status);
        // Measured on the loop's unscaled clock, not real time, so the ten-second case does not
        // depend on the machine's speed.
        const double start = Loop().GetTime().UnscaledTime;
        EXPECT_EQ(Run(_service.FetchConnectivityProbeAsync({})), c.Reached) << c.Name;
        if (c.Reply == Probe::NoAnswer) {
            EXPECT_GE(Loop().GetTime().UnscaledTime - start, 10.0 - 0.1) << "the time limit ends it";
            EXPECT_LE(Loop().GetTime().UnscaledTime - start, 10.5);
        }
    }
    _standin.Server().ReleaseHeldAnswers();
}

TEST_F(MaintenanceNetServiceTest, Probe_IsAnonymousEvenWhenSignedIn) {
    _network->SetAccessToken("secret-token");
    EXPECT_TRUE(Run(_service.FetchConnectivityProbeAsync({})));
    // Stops the test here unless exactly one probe arrived, which also keeps the index 0 below
    // valid.
    ASSERT_EQ(_standin.ProbeRequests(), 1u);
    const auto& headers = _standin.Probes()[0].Headers;
    EXPECT_FALSE(headers.Get("Authorization").has_value());
    EXPECT_FALSE(headers.Get("cookie").has_value());
    EXPECT_EQ(headers.Get("User-Agent").value_or(""), "VmrClient/1");
    EXPECT_EQ(_standin.Probes()[0].Method, "GET");
}

TEST_F(MaintenanceNetServiceTest, NetStatus_ProbeThenVersionWithOneRetryWithoutCookie) {
    const std::string compatible = R"({"data":{"isClientVersionCompatible":{"compatible":true}}})";
    const std::string incompatible = R"({"data":{"isClientVersionCompatible":{"compatible":false}}})";
    const std::string nullRecord = R"({"data":{"isClientVersionCompatible":null}})";
    const std::string failure = Standin::GraphQLEndpoint::ErrorsDocument({"INTERNAL_ERROR"});
    struct Case {
        std::string Name;
        Probe ProbeReply;
        std::vector<std::string> Answers;  // in order; the last one stands
        bool Silent;
        NetCheckStatus Status;
        std::vector<bool> Cookies;  // per version request
    };
    // A null record is an answer, so it means outdated at once, with no retry; only an error or
    // silence leads to the second request. Both failed probe cases expect an empty cookie list
    // although a compatible answer is waiting: the version must not be asked for without a
    // connection.
    const std::vector<Case> cases = {
        {"compatible", Probe::NoContent, {compatible}, false, NetCheckStatus::Success, {true}},
        {"incompatible", Probe::NoContent, {incompatible}, false, NetCheckStatus::VersionOutdated, {true}},
        {"null record", Probe::NoContent, {nullRecord}, false, NetCheckStatus::VersionOutdated, {true}},
        {"fails then compatible", Probe::NoContent, {failure, compatible}, false, NetCheckStatus::Success, {true, false}},
        {"fails twice", Probe::NoContent, {failure}, false, NetCheckStatus::LimitedConnection, {true, false}},
        {"never answers", Probe::NoContent, {compatible}, true, NetCheckStatus::LimitedConnection, {true, false}},
        {"probe 503", Probe::ErrorStatus, {compatible}, false, NetCheckStatus::NoInternet, {}},
        {"probe never answers", Probe::NoAnswer, {compatible}, false, NetCheckStatus::NoInternet, {}},
    };
    for (const auto& c : cases) {
        _standin.Api().Forget(VERSION);
        // Set again for every case, since a case that retried leaves the network without its
        // cookie.
        _network->SetHeader("session=abc");
        _standin.ScriptProbe(c.ProbeReply);
        // Queues all answers but the last for one use each. With {failure, compatible} the failure
        // is served once and compatible from then on; with a single answer the loop does nothing.
        // The list must not be empty, because back() is read next.
        for (size_t i = 0; i + 1 < c.Answers.size(); ++i) _standin.Api().AnswerOnce(VERSION, c.Answers[i]);
        _standin.Api().Answer(VERSION, c.Answers.back());
        // A million frames lies far beyond the 2000 that Run allows, so only the client's own time
        // limit can end the request.
        if (c.Silent) _standin.Api().DelayFrames(VERSION, 1000000);
        // The request list grows across cases, so this count marks where the current case's
        // requests begin.
        const size_t before = _standin.Api().Count();
        std::vector<bool> cookies;
        EXPECT_EQ(Run(_service.CheckNetStatusAsync({})), c.Status) << c.Name;
        for (size_t i = before; i < _standin.Api().Requests().size(); ++i) {
            const auto& request = _standin.Api().Requests()[i];
            EXPECT_EQ(request.OperationName, VERSION) << c.Name;
            cookies.push_back(request.Http.Headers.Get("cookie").has_value());
        }
        EXPECT_EQ(cookies, c.Cookies) << c.Name;
        // The retry drops the cookie from the network itself, not just from that one request; with
        // one version request or none it stays.
        EXPECT_EQ(_network->HasCookie(), c.Cookies.size() < 2) << c.Name;
        _standin.Server().ReleaseHeldAnswers();
    }
}

TEST_F(MaintenanceNetServiceTest, VersionQuery_SendsThisVersionForTheBuildsPlatform) {
    Platform::Application::SetVersion("1.2.3");
    // The optional keeps "no verdict" apart from a plain false, so the comparison demands an
    // actual yes.
    EXPECT_EQ(Run(_service.CheckClientVersionAsync({})), std::optional<bool>(true));
    const auto* request = _standin.Api().Last(VERSION);
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->Variables.at("input").at("version"), "1.2.3");
    EXPECT_EQ(request->Variables.at("input").at("platform"), "ANDROID");
}

TEST_F(MaintenanceNetServiceTest, Maintenance_OnlyASuccessfulNoLetsThePlayerOn) {
    const std::string open = R"({"data":{"systemIsInMaintenance":{"isInMaintenance":false}}})";
    const std::string closed = R"({"data":{"systemIsInMaintenance":{"isInMaintenance":true}}})";
    const std::string nullRecord = R"({"data":{"systemIsInMaintenance":null}})";
    const std::string failure = Standin::GraphQLEndpoint::ErrorsDocument({"INTERNAL_ERROR"});
    struct Case {
        std::string Name;
        bool WithSecondTry;
        std::vector<std::string> Answers;
        bool Silent;
        bool Maintenance;
        std::vector<bool> Cookies;
    };
    // True in the fifth column means the player is held back. "failure without second try" has an
    // open answer ready behind the failure, so its verdict and single cookie entry prove that no
    // second request was made; the same answers with the second try allowed let the player on.
    const std::vector<Case> cases = {
        {"open", false, {open}, false, false, {true}},
        {"closed", false, {closed}, false, true, {true}},
        {"null record", false, {nullRecord}, false, true, {true}},
        {"failure without second try", false, {failure, open}, false, true, {true}},
        {"failure then open with second try", true, {failure, open}, false, false, {true, false}},
        {"failure twice with second try", true, {failure}, false, true, {true, false}},
        {"never answers", false, {open}, true, true, {true}},
    };
    for (const auto& c : cases) {
        _standin.Api().Forget(MAINTENANCE);
        _network->SetHeader("session=abc");
        for (size_t i = 0; i + 1 < c.Answers.size(); ++i) _standin.Api().AnswerOnce(MAINTENANCE, c.Answers[i]);
        _standin.Api().Answer(MAINTENANCE, c.Answers.back());
        if (c.Silent) _standin.Api().DelayFrames(MAINTENANCE, 1000000);
        const size_t before = _standin.Api().Count();
        EXPECT_EQ(Run(_service.FetchServerMaintenanceAsync(c.WithSecondTry, {})), c.Maintenance) << c.Name;
        std::vector<bool> cookies;
        for (size_t i = before; i < _standin.Api().Requests().size(); ++i) {
            cookies.push_back(_standin.Api().Requests()[i].Http.Headers.Get("cookie").has_value());
        }
        EXPECT_EQ(cookies, c.Cookies) << c.Name;
        _standin.Server().ReleaseHeldAnswers();
    }
}

}  // namespace
}  // namespace VMR::Tests::AuthTesting
