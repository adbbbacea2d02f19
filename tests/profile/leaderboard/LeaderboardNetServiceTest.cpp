#include <gtest/gtest.h>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include <functional>
#include <string>
#include <vector>

#include "net/NetworkTestSupport.h"
#include "profile/leaderboard/LeaderboardNetService.h"

namespace VMR::Tests {
namespace {

using namespace NetworkTesting;
using Core::Scenes::Main::Leaderboard::Service::LeaderboardNetService;
using DTO::TcgApi::LeaderboardPosition;
using DTO::TcgApi::LeaderboardType;
using DTO::TcgCommon::ERating;

// The token is set in the constructor, so it is in place before a test sends its first request.
class LeaderboardNetServiceTest : public NetworkFixture {
public:
    LeaderboardNetServiceTest() { _network->SetAccessToken("standin-token"); }

    template <class T>
    bool Run(Platform::Task<T> task) {
        // Finish() comes first, so the outcome is read just for a task that has ended. True says
        // that the call completed without throwing; an answer with server errors would also pass,
        // as the last test shows.
        return Finish(task) && task.IsSucceeded();
    }

    LeaderboardNetService _leaderboard{*_network};
};

TEST_F(LeaderboardNetServiceTest, EachOperationSendsItsNameAndExactlyItsVariables) {
    struct Case {
        const char* Name;
        // The fixture is passed in, so the table can hold calls that return different result types
        // behind one signature.
        std::function<bool(LeaderboardNetServiceTest&)> Send;
        const char* Operation;
        const char* Variables;  // null: no variables at all
    };
    using T = LeaderboardNetServiceTest;
    // The empty braces passed to the two list calls add no key to the expected variables. The
    // player's statistics differ: an unused userProfileId is still sent, as an explicit null.
    const std::vector<Case> cases = {
        {"the screen's top 100",
         [](T& t) {
             return t.Run(t._leaderboard.LeaderboardUserFindManyAsync(100, LeaderboardPosition::TOP, ERating::CHAMPION, {},
                                                                       LeaderboardType::WEEK_CURRENT, 0));
         },
         "LeaderboardUserFindMany", R"({"input":{"limit":100,"position":"TOP","rank":"CHAMPION","type":"WEEK_CURRENT","weekNumber":0}})"},
        // Values no caller sends still reach the server as given.
        {"a past week around the player",
         [](T& t) {
             return t.Run(t._leaderboard.LeaderboardUserFindManyAsync(7, LeaderboardPosition::CENTERED_OR_ME, ERating::GOLD, {},
                                                                       LeaderboardType::WEEK_N, 12));
         },
         "LeaderboardUserFindMany",
         R"({"input":{"limit":7,"position":"CENTERED_OR_ME","rank":"GOLD","type":"WEEK_N","weekNumber":12}})"},
        {"the podium",
         [](T& t) { return t.Run(t._leaderboard.LeaderboardUserFindTop3Async({}, LeaderboardType::WEEK_CURRENT, 0)); },
         "LeaderboardUserFindTop3", R"({"input":{"type":"WEEK_CURRENT","weekNumber":0}})"},
        {"the player's statistics", [](T& t) { return t.Run(t._leaderboard.UserGetPublicProfileStatsAsync("user-7")); },
         "UserGetPublicProfileStatsV2", R"({"input":{"userProfileId":null,"userUuid":"user-7"}})"},
        {"the global data", [](T& t) { return t.Run(t._leaderboard.LeaderboardGetGlobalDataAsync()); }, "LeaderboardGetGlobalData",
         nullptr},
        {"the rewards", [](T& t) { return t.Run(t._leaderboard.LeaderboardUserFindRewardsAsync()); }, "LeaderboardRewards", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The count is compared with its value just before the call because two cases share
        // LeaderboardUserFindMany; for the second of them it goes from 1 to 2.
        const size_t before = _standin.Api().Count(c.Operation);
        ASSERT_TRUE(c.Send(*this));
        ASSERT_EQ(_standin.Api().Count(c.Operation), before + 1);
        const auto* request = _standin.Api().Last(c.Operation);
        EXPECT_EQ(request->OperationName, c.Operation);
        if (c.Variables == nullptr) {
            // Null and an empty object both count as "no variables", since either form carries
            // nothing to the server.
            const bool none = request->Variables.is_null() || (request->Variables.is_object() && request->Variables.as_object().empty());
            EXPECT_TRUE(none) << boost::json::serialize(request->Variables);
        } else {
            // Both sides are compared as JSON values, so the order of keys is irrelevant, but an
            // extra or missing key fails.
            EXPECT_TRUE(request->Variables == boost::json::parse(c.Variables)) << boost::json::serialize(request->Variables);
        }
    }
}

TEST_F(LeaderboardNetServiceTest, AnswersArePassedOnAndAFailureComesBackWithoutData) {
    // The second user deliberately has no rankNumber, while the first has 1, so one answer covers
    // both a present and an absent place.
    _standin.Api().AnswerData("LeaderboardUserFindTop3", boost::json::parse(R"({"leaderboardUserFindTop3":{
        "nextSnapshotAt":"2026-12-28T22:10:00.000Z",
        "users":[{"rankNumber":1,"rank":{"rank":"CHAMPION","points":2400},"username":"first","level":31,"avatarId":"a1",
                  "avatarFrameId":"f1","userUuid":"u1","profileId":"p1","rankedDuelWonCount":9,"rankedDuelDrawCount":1,
                  "rankedDuelLostCount":2,"rankedMostPlayedSas":[{"name":"SA_FIREBALL","level":2}]},
                 {"rank":{"rank":"DIAMOND","points":1800},"username":"second","level":4,"avatarId":"a2","avatarFrameId":"f2",
                  "userUuid":"u2","profileId":"p2","rankedDuelWonCount":0,"rankedDuelDrawCount":0,"rankedDuelLostCount":0,
                  "rankedMostPlayedSas":[]}]}})"));
    auto top3 = _leaderboard.LeaderboardUserFindTop3Async({}, LeaderboardType::WEEK_CURRENT, 0);
    // The task must be finished before Result() is read, and each optional is asserted before it
    // is dereferenced; otherwise a failed answer would end in undefined behaviour instead of a
    // test failure.
    ASSERT_TRUE(Finish(top3));
    const auto answer = top3.Result();
    ASSERT_TRUE(answer.IsSuccess());
    ASSERT_TRUE(answer.Data().has_value());
    ASSERT_TRUE(answer.Data()->Users.has_value());
    ASSERT_EQ(answer.Data()->Users->size(), 2u);
    const auto& first = (*answer.Data()->Users)[0];
    EXPECT_EQ(first.Username, "first") << "the server's order";
    EXPECT_EQ(first.RankNumber, 1);
    EXPECT_FALSE((*answer.Data()->Users)[1].RankNumber.has_value()) << "an absent place stays absent";

    // A server error travels inside the result: the task succeeds, IsSuccess() is false and no
    // data is present. Callers must therefore test the result, as waiting for an exception would
    // miss the error.
    _standin.Api().AnswerErrors("LeaderboardRewards", {"INTERNAL_SERVER_ERROR"});
    auto rewards = _leaderboard.LeaderboardUserFindRewardsAsync();
    ASSERT_TRUE(Finish(rewards));
    ASSERT_TRUE(rewards.IsSucceeded()) << "the method itself does not fail";
    EXPECT_FALSE(rewards.Result().IsSuccess());
    EXPECT_FALSE(rewards.Result().Data().has_value());
}

}  // namespace
}  // namespace VMR::Tests
