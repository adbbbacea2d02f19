/*
 * Checks the start-up fetch of SystemInfoService: how many requests it sends, what it logs, and
 * which record readers get once it is ready. A service is built on the fixture's network and
 * stepped through its frame loop, and the published record is then compared with the fixture's
 * values, a case's own values or the defaults. The request count and the log belong to the fixture
 * and outlive a single service, so the table test works with differences against counts taken
 * before each case.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "net/NetworkTestSupport.h"
#include "net/SystemInfoService.h"

namespace VMR::Tests {
namespace {

using namespace NetworkTesting;
using Core::Services::SystemInfo::SystemInfos;
using Core::Services::SystemInfo::SystemInfoService;
using Core::Utils::DateTimeFormat;
using Standin::GraphQLEndpoint;

constexpr const char* INFO_OPERATION = "SystemGetInfo";

class SystemInfoServiceTest : public NetworkFixture {
protected:
    // The five frames after readiness let a late extra request or log line show up before the
    // caller counts. A failed ASSERT_TRUE leaves only this helper and the caller goes on, so a
    // caller that reads the record needs its own null check.
    void Run(SystemInfoService& service) {
        service.Initialize();
        ASSERT_TRUE(Until([&] { return service.IsReady(); }));
        Loop().StepFrames(5);
    }
    // The record published when no answer could be used: empty lists, both resets at the minimum
    // time and the five switches off. Readers then get a real object, not null.
    static void ExpectDefaults(const SystemInfos& infos) {
        EXPECT_TRUE(infos.DashboardFeaturedCardIans.empty());
        EXPECT_TRUE(infos.UnavailableAnimLv3Ians.empty());
        EXPECT_EQ(infos.DailyMissionReset, DateTimeFormat::MinValue());
        EXPECT_EQ(infos.WeeklyMissionReset, DateTimeFormat::MinValue());
        EXPECT_FALSE(infos.IsPaymentStripeEnabled || infos.IsPaymentPaypalEnabled || infos.IsPaymentUtrustEnabled);
        EXPECT_FALSE(infos.RankedEnabled || infos.ShredEnabled);
    }
    static void ExpectFixture(const SystemInfos& infos) {
        EXPECT_EQ(infos.DashboardFeaturedCardIans, (std::vector<std::string>{"S01-F-0001", "S01-F-0002"}));
        EXPECT_EQ(infos.UnavailableAnimLv3Ians, (std::vector<std::string>{"S01-F-0003"}));
        // The stand-in puts the reset minutes after its own clock.
        const auto now = DateTimeFormat::UtcNow();
        EXPECT_GT(infos.DailyMissionReset, now);
        // Only a window can be checked because the value moves with the clock: a reset 30 minutes
        // ahead passes, one 60 minutes ahead does not.
        EXPECT_LT(infos.DailyMissionReset, now + std::chrono::duration_cast<Core::Utils::Ticks>(std::chrono::hours(1)));
        // The first 19 characters hold the date and the time to the second, so a fraction or zone
        // suffix does not matter here.
        EXPECT_EQ(DateTimeFormat::ToIso8601(infos.WeeklyMissionReset).substr(0, 19), "2026-01-05T00:00:00");
        EXPECT_TRUE(infos.IsPaymentStripeEnabled);
        EXPECT_FALSE(infos.IsPaymentPaypalEnabled);
        EXPECT_TRUE(infos.IsPaymentUtrustEnabled);
        EXPECT_TRUE(infos.RankedEnabled);
        EXPECT_TRUE(infos.ShredEnabled);
    }
};

TEST_F(SystemInfoServiceTest, StartUpFetch_TriesAndOutcomes) {
    const std::string errors = GraphQLEndpoint::ErrorsDocument({"INTERNAL_SERVER_ERROR"});
    struct Case {
        std::string Name;
        std::vector<std::string> Once;  // answers before the fixture's
        bool AlwaysFail;
        size_t Requests;
        size_t ErrorLines;
        std::function<void(const SystemInfos&)> Check;
    };
    // The fetch makes at most three tries. Two failures and a success give 3 requests and no error
    // line; three failures give the same 3 requests and one line, written for the fetch as a whole
    // and not per try.
    const std::vector<Case> cases = {
        {"the first try succeeds", {}, false, 1, 0, ExpectFixture},
        {"two failures, then success", {errors, errors}, false, 3, 0, ExpectFixture},
        {"no payment record",
         {R"({"data":{"systemGetInfo":{"dashboardFeaturedVideoIans":["S02-F-0001"],"serverTime":"2026-01-01T00:00:00Z",
             "rankedEnabled":false,"dailyMissionReset":"2026-01-02T00:00:00Z","weeklyMissionReset":"2026-01-05T00:00:00Z",
             "vmrTokenStakingEnabled":false,"shredIsEnabled":true}}})"},
         false, 1, 0,
         [](const SystemInfos& infos) {
             // A missing payment record turns all three payment switches off, while the fields
             // beside it are still taken from the answer.
             EXPECT_FALSE(infos.IsPaymentStripeEnabled || infos.IsPaymentPaypalEnabled || infos.IsPaymentUtrustEnabled);
             // The answer calls this list dashboardFeaturedVideoIans, the model
             // DashboardFeaturedCardIans.
             EXPECT_EQ(infos.DashboardFeaturedCardIans, (std::vector<std::string>{"S02-F-0001"}));
             EXPECT_TRUE(infos.UnavailableAnimLv3Ians.empty());
             EXPECT_TRUE(infos.ShredEnabled);
             EXPECT_FALSE(infos.RankedEnabled);
         }},
        // The transport counts an answer without the record as no success: it is tried again.
        {"null answers", {R"({"data":{"systemGetInfo":null}})", R"({"data":{"systemGetInfo":null}})",
                          R"({"data":{"systemGetInfo":null}})"}, false, 3, 1, ExpectDefaults},
        // Last: its standing answer replaces the fixture's.
        {"three failures", {}, true, 3, 1, ExpectDefaults},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const size_t before = _standin.Api().Count(INFO_OPERATION);
        const size_t errorsBefore = Lines("SystemInfoService | Failed to fetch system infos !");
        if (c.AlwaysFail) _standin.Api().Answer(INFO_OPERATION, errors);
        // Queued answers are used up one per request, ahead of the standing one: with two errors
        // queued, the third request gets the fixture's answer.
        for (const auto& answer : c.Once) _standin.Api().AnswerOnce(INFO_OPERATION, answer);

        SystemInfoService service(*_network);
        EXPECT_FALSE(service.IsReady());
        // Null means that the fetch has not ended, which keeps this state apart from the defaults,
        // a record that is not null.
        EXPECT_EQ(service.GetSystemInfos(), nullptr);
        Run(service);
        EXPECT_EQ(_standin.Api().Count(INFO_OPERATION) - before, c.Requests);
        EXPECT_EQ(Lines("SystemInfoService | Failed to fetch system infos !") - errorsBefore, c.ErrorLines);
        ASSERT_NE(service.GetSystemInfos(), nullptr);
        c.Check(*service.GetSystemInfos());
        service.Dispose();
    }
}

TEST_F(SystemInfoServiceTest, SentWithoutBearer_AndAnEndedAppStillGetsTheDefaults) {
    {
        SystemInfoService service(*_network);
        Run(service);
        ASSERT_EQ(_standin.Api().Count(INFO_OPERATION), 1u);
        // The header has to be absent, not merely empty.
        EXPECT_FALSE(_standin.Api().Last(INFO_OPERATION)->Http.Headers.Get("Authorization").has_value());
        service.Dispose();
    }
    // Disposed before its first frame: nothing is sent, nothing logged, and readers are not left waiting.
    SystemInfoService service(*_network);
    service.Initialize();
    service.Dispose();
    Loop().StepFrames(5);
    EXPECT_TRUE(service.IsReady());
    ExpectDefaults(*service.GetSystemInfos());
    // Still the one request of the first service, in the block above.
    EXPECT_EQ(_standin.Api().Count(INFO_OPERATION), 1u);
    // The prefix matches lines of either service, so the successful run above must have logged
    // nothing under it as well.
    EXPECT_EQ(Lines("SystemInfoService |"), 0u);
}

}  // namespace
}  // namespace VMR::Tests
