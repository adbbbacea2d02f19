#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/UserNetService.h"
#include "duel/client/DuelStatusService.h"
#include "net/NetworkTestSupport.h"
#include "profile/rank/RankIconLibrary.h"
#include "profile/rank/RankService.h"
#include "support/FakeUserService.h"

namespace VMR::Tests {
namespace {

using namespace NetworkTesting;
using Core::Models::UserModel;
using Core::Services::Duel::DuelParameters;
using Core::Services::Duel::DuelStatusService;
using Core::Services::Rank::RankIconLibrary;
using Core::Services::Rank::RankName;
using Core::Services::Rank::RankService;
using Core::Services::User::UserNetService;
using DTO::TcgCommon::ERating;
using Stats = std::optional<DTO::TcgApi::FUserProfileStats>;
namespace Protocol = Core::Services::Duel::Models::Protocol;

constexpr const char* OPERATION = "UserGetPublicProfileStats";

// The real queries through the stand-in, each call counted with the player it asks for: two identical
// queries in flight share one request, so the stand-in's count alone cannot tell one fetch from two.
class CountingUserNet final : public UserNetService {
public:
    explicit CountingUserNet(NetworkSystem& net) : UserNetService(net) {}
    Platform::Task<Response<Stats>> GetUserPublicProfileStatsAsync(std::string userUuid, Platform::CancellationToken token) override {
        // Copied before the call below moves the string away.
        Asked.push_back(userUuid);
        // Counted outside the double, which may be gone when a late answer lands.
        const auto answered = _answered;
        auto response = co_await UserNetService::GetUserPublicProfileStatsAsync(std::move(userUuid), std::move(token));
        // Reached once the awaited call has given its response, so the answered count trails the
        // asked list while a query is in flight.
        ++*answered;
        co_return response;
    }
    size_t Answered() const { return *_answered; }
    std::vector<std::string> Asked;

private:
    std::shared_ptr<size_t> _answered = std::make_shared<size_t>(0);
};

// Each call makes a new object, so setting the same uuid twice still gives the user source a
// different pointer. rankedFrom is the duel count from which the player is ranked; with the
// default 0 any answer reaches it.
std::shared_ptr<const UserModel> Player(const std::string& uuid, int rankedFrom = 0) {
    auto user = std::make_shared<UserModel>();
    user->Uuid = uuid;
    user->DuelRankedEnabledIn = rankedFrom;
    return user;
}

// rank: the member as sent, or empty to leave it out.
std::string StatsAnswer(int duelCount, const std::string& rank) {
    // The comma is added only together with a rank member, so the JSON stays valid when the rank
    // is left out. The three closing braces end the statistics, the data and the whole answer.
    return R"({"data":{"userGetPublicProfileStats":{"username":"Kay","level":3,"currentEraDuelCount":)" +
           std::to_string(duelCount) + (rank.empty() ? "" : "," + rank) + "}}}";
}
// Gives a bare member without a leading comma, for StatsAnswer to insert. Rank("GOLD", 1620)
// yields "currentEraRank":{"rank":"GOLD","points":1620}.
std::string Rank(const char* rating, int points) {
    return std::string(R"("currentEraRank":{"rank":")") + rating + R"(","points":)" + std::to_string(points) + "}";
}

std::shared_ptr<const Protocol::DuelStep> ResultStep(bool ranked) {
    DTO::TcgGame::FResultPvpStep record;
    record.IsRanked = ranked;
    return std::make_shared<const Protocol::DuelStep>(
        std::make_shared<const Protocol::Steps::ResultStep>(record, Core::Services::Duel::MessageSource::WebSocket));
}

// One sprite per tier, named after it.
RankIconLibrary EveryTier() {
    std::vector<Core::Services::Rank::RankSprite> sprites;
    for (const auto& entry : Core::Utils::Json::Detail::EnumTableOf<RankName>.Names)
        sprites.push_back({std::make_shared<Platform::Sprite>(std::string(entry.Name), nullptr, Platform::Rect(0, 0, 1, 1)), entry.Value});
    return RankIconLibrary(std::move(sprites));
}

// Turns a null sprite into "none", so a failed comparison prints a name and a missing icon does
// not crash the test.
std::string IconName(const std::shared_ptr<Platform::Sprite>& sprite) { return sprite ? sprite->Name : "none"; }

TEST(RankTiersTest, MmrBandsPutEachBoundaryInTheHigherTier) {
    // Both sides of each boundary are listed: 1149 is still BRONZE and 1150 is SILVER. Negative
    // values fall into the lowest tier, the last tier has no upper end, and no MMR here gives
    // UNRANKED.
    const std::vector<std::pair<int, RankName>> cases = {
        {INT_MIN, RankName::BRONZE}, {-10, RankName::BRONZE},      {0, RankName::BRONZE},
        {1149, RankName::BRONZE},    {1150, RankName::SILVER},     {1499, RankName::SILVER},
        {1500, RankName::GOLD},      {1849, RankName::GOLD},       {1850, RankName::PLATINUM},
        {2199, RankName::PLATINUM},  {2200, RankName::DIAMOND},    {2549, RankName::DIAMOND},
        {2550, RankName::GLADIATOR}, {2699, RankName::GLADIATOR},  {2700, RankName::CHAMPION},
        {INT_MAX, RankName::CHAMPION},
    };
    for (const auto& [mmr, tier] : cases) EXPECT_EQ(RankService::GetRankNameFromMmr(mmr), tier) << mmr;
}

// Service is declared last because it is built from Net, Users, Library and Status. Members are
// destroyed in reverse order, so it goes before the objects it was given.
class RankServiceTest : public NetworkFixture {
protected:
    RankServiceTest() {
        // Only the status service is started here. The rank service stays uninitialized, so a test
        // that calls Fetch directly sees no fetches of the service's own.
        Status.Initialize();
        _standin.Api().Answer(OPERATION, StatsAnswer(24, Rank("GOLD", 1620)));
    }
    ~RankServiceTest() override {
        // The service goes first, while the status service it listens to is still running. One
        // test has already disposed it by now, so a second Dispose has to be harmless.
        Service.Dispose();
        Status.Dispose();
    }

    Stats Fetch(Platform::CancellationToken token = {}) { return Await(Service.FetchRankDataAsync(token)); }
    size_t Requests() { return _standin.Api().Count(OPERATION); }
    // Every fetch started so far has its answer.
    void Settle() {
        // The two frames let a fetch that was just triggered enter the asked list. Without them
        // both counts could still be equal from before, and the wait would end at once.
        Loop().StepFrames(2);
        EXPECT_TRUE(Until([&] { return Net.Answered() == Net.Asked.size(); }));
    }
    void Start(std::shared_ptr<const UserModel> user) {
        // Initialized with nobody signed in, so the user set next leads to two fetches: one for
        // the user change and one from the start that was waiting for a player. Tests that use
        // this helper begin with two entries in Net.Asked.
        Service.Initialize();
        Users.SetUser(std::move(user));
        Settle();
    }
    void Publish(bool ranked) { Status.SetStepAsync(ResultStep(ranked), {}).Forget(); }

    FakeUserService Users;
    DuelParameters Parameters;
    DuelStatusService Status{Parameters};
    RankIconLibrary Library = EveryTier();
    CountingUserNet Net{*_network};
    RankService Service{Net, Users, Library, Status};
};

TEST_F(RankServiceTest, IconsByRatingByMmrAndByTier) {
    // Unknown and numbers outside the enum, such as 42 and -7, have to end at the UNRANKED icon.
    const std::vector<std::pair<ERating, std::string>> ratings = {
        {ERating::BRONZE, "BRONZE"}, {ERating::CHAMPION, "CHAMPION"}, {ERating::DIAMOND, "DIAMOND"},
        {ERating::GOLD, "GOLD"},     {ERating::PLATINUM, "PLATINUM"}, {ERating::SILVER, "SILVER"},
        {ERating::UNRANKED, "UNRANKED"}, {ERating::Unknown, "UNRANKED"}, {static_cast<ERating>(42), "UNRANKED"},
        {static_cast<ERating>(-7), "UNRANKED"},
    };
    for (const auto& [rating, icon] : ratings)
        EXPECT_EQ(IconName(Service.GetRankIcon(rating)), icon) << static_cast<int>(rating);
    // Only the MMR reaches the band that no rating names.
    EXPECT_EQ(IconName(Service.GetRankIcon(2600)), "GLADIATOR");
    // The int overload goes through the MMR bands: -10 is BRONZE here, while a rating of -7 above
    // is UNRANKED.
    EXPECT_EQ(IconName(Service.GetRankIcon(-10)), "BRONZE");
    EXPECT_EQ(IconName(Service.GetRankIcon(RankName::GLADIATOR)), "GLADIATOR");
    EXPECT_EQ(IconName(Service.GetRankIcon(RankName::CHAMPION)), "CHAMPION");
}

TEST_F(RankServiceTest, FetchAsksForTheSignedInPlayerAndKeepsTheirRank) {
    // The required count of 24 equals the count in the default answer, so the player is ranked
    // exactly at the limit.
    Users.SetUser(Player("u-1", 24));
    const auto stats = Fetch();
    ASSERT_TRUE(stats.has_value());
    EXPECT_EQ(stats->CurrentEraDuelCount, 24);
    // Guards the dereference on the next line.
    ASSERT_NE(_standin.Api().Last(OPERATION), nullptr);
    EXPECT_EQ(_standin.Api().Last(OPERATION)->Variables.at("input").at("userUuid").as_string(), "u-1");
    EXPECT_TRUE(Service.IsRanked());
    EXPECT_EQ(Service.Mmr(), 1620);
    EXPECT_EQ(Service.Rank(), ERating::GOLD);
}

TEST_F(RankServiceTest, RankedFromTheRequiredDuelCountAndNeverBackToUnranked) {
    Users.SetUser(Player("u-1", 10));
    struct Step {
        int DuelCount;
        bool Ranked;
    };
    // One service throughout: each answer meets the flag the previous ones left.
    for (const Step step : {Step{9, false}, Step{10, true}, Step{3, true}, Step{0, true}}) {
        // With 10 duels required, 9 leaves the flag off and 10 sets it. The later counts 3 and 0
        // are below the limit again, yet the flag has to stay on.
        _standin.Api().Answer(OPERATION, StatsAnswer(step.DuelCount, Rank("SILVER", 1200)));
        ASSERT_TRUE(Fetch().has_value()) << step.DuelCount;
        EXPECT_EQ(Service.IsRanked(), step.Ranked) << step.DuelCount;
    }
}

TEST_F(RankServiceTest, StatisticsWithoutACurrentRankMeanUnrankedWithNoMmr) {
    Users.SetUser(Player("u-1"));
    for (const std::string& rank : {std::string(), std::string(R"("currentEraRank":null)")}) {
        // Each round first stores a DIAMOND rank, so the zero and UNRANKED expected afterwards
        // must come from the second answer and not from an earlier state.
        _standin.Api().Answer(OPERATION, StatsAnswer(5, Rank("DIAMOND", 2300)));
        ASSERT_TRUE(Fetch().has_value());
        ASSERT_EQ(Service.Rank(), ERating::DIAMOND);
        _standin.Api().Answer(OPERATION, StatsAnswer(5, rank));
        ASSERT_TRUE(Fetch().has_value()) << rank;
        EXPECT_EQ(Service.Mmr(), 0) << rank;
        EXPECT_EQ(Service.Rank(), ERating::UNRANKED) << rank;
    }
}

TEST_F(RankServiceTest, AFetchThatCannotEndChangesNothingAndSaysNothing) {
    // The required 100 duels are above the 24 of the default answer, so the player starts out
    // unranked with 1620 and GOLD. All cases below must leave exactly that.
    Users.SetUser(Player("u-1", 100));
    ASSERT_TRUE(Fetch().has_value());
    ASSERT_EQ(Service.Mmr(), 1620);
    struct Case {
        const char* Name;
        std::function<void(Platform::CancellationTokenSource&)> DuringTheRequest;
    };
    const std::vector<Case> cases = {
        {"refused", nullptr},
        {"cancelled", [](Platform::CancellationTokenSource& source) { source.Cancel(); }},
        {"signed out", [this](Platform::CancellationTokenSource&) { Users.SetUser(nullptr); }},
        {"another player signed in", [this](Platform::CancellationTokenSource&) { Users.SetUser(Player("u-2")); }},
    };
    for (const auto& c : cases) {
        // Signs the first player back in, since the last two cases leave nobody or another player
        // behind.
        Users.SetUser(Player("u-1", 100));
        if (c.DuringTheRequest) {
            // This answer would change every kept value if it were applied: 500 duels pass the
            // limit of 100, and the rank and MMR differ from GOLD and 1620.
            _standin.Api().Answer(OPERATION, StatsAnswer(500, Rank("CHAMPION", 2900)));
            // Keeps the answer back long enough for the action to happen in between.
            _standin.Api().DelayFrames(OPERATION, 10);
        } else {
            _standin.Api().AnswerErrors(OPERATION, {"USER_NOT_FOUND"});
        }
        // Drops earlier lines, so the count below belongs to this case alone.
        _log.Lines.clear();
        const size_t before = Requests();
        Platform::CancellationTokenSource source;
        auto fetch = Service.FetchRankDataAsync(source.Token());
        if (c.DuringTheRequest) {
            ASSERT_TRUE(Until([&] { return Requests() > before; })) << c.Name;
            c.DuringTheRequest(source);
        }
        ASSERT_TRUE(Finish(fetch)) << c.Name;
        // Accepts a task that did not succeed as well as one that succeeded without statistics.
        EXPECT_FALSE(fetch.IsSucceeded() && fetch.Result().has_value()) << c.Name;
        EXPECT_FALSE(Service.IsRanked()) << c.Name;
        EXPECT_EQ(Service.Mmr(), 1620) << c.Name;
        EXPECT_EQ(Service.Rank(), ERating::GOLD) << c.Name;
        EXPECT_EQ(Lines("RankService"), 0u) << c.Name;
        // Removes the delay and waits for the late answers, so none of them lands in the next
        // case.
        _standin.Api().DelayFrames(OPERATION, 0);
        Settle();
    }
    // Signed out: nothing to ask.
    Users.SetUser(nullptr);
    const size_t asked = Net.Asked.size();
    EXPECT_FALSE(Fetch().has_value());
    EXPECT_EQ(Net.Asked.size(), asked);
}

TEST_F(RankServiceTest, StartWaitsForASignedInPlayerThenFetchesForTheUserAndOnceMore) {
    _standin.Api().Answer(OPERATION, StatsAnswer(2, Rank("PLATINUM", 1900)));
    Service.Initialize();
    // Gives the waiting start time to ask too early; with nobody signed in it must stay silent.
    Loop().StepFrames(10);
    EXPECT_TRUE(Net.Asked.empty());
    EXPECT_EQ(Requests(), 0u);
    // A required count of 2 matches the answer's 2 duels, so IsRanked turning true shows that an
    // answer was applied.
    Users.SetUser(Player("u-1", 2));
    ASSERT_TRUE(Until([&] { return Service.IsRanked(); }));
    Settle();
    // Compares the calls and not the requests, because two identical queries in flight may share
    // one request.
    EXPECT_EQ(Net.Asked, (std::vector<std::string>{"u-1", "u-1"}));
    EXPECT_EQ(Service.Mmr(), 1900);
    EXPECT_EQ(Service.Rank(), ERating::PLATINUM);
}

TEST_F(RankServiceTest, OnlyARankedResultStepFetchesAndEachOneFetchesOnce) {
    Start(Player("u-1"));
    ASSERT_EQ(Net.Asked.size(), 2u);
    _standin.Api().Answer(OPERATION, StatsAnswer(30, Rank("DIAMOND", 2310)));
    struct Step {
        const char* Name;
        std::function<void()> Publish;
        size_t Fetches;
    };
    // The steps run in order on one service. Clearing the result in between must not fetch, and
    // the ranked result after it must fetch again although it has the same content as the one
    // before.
    const std::vector<Step> steps = {
        {"unranked result", [this] { Publish(false); }, 0},
        {"ranked result", [this] { Publish(true); }, 1},
        {"result cleared", [this] { Status.Clear(); }, 0},
        {"next ranked result", [this] { Publish(true); }, 1},
    };
    for (const auto& step : steps) {
        // Both counts are taken before the step, so the checks see only what this step added.
        const size_t asked = Net.Asked.size();
        const size_t requests = Requests();
        step.Publish();
        Settle();
        EXPECT_EQ(Net.Asked.size() - asked, step.Fetches) << step.Name;
        // Each step settles before the next begins, so no two fetches overlap and requests match
        // calls one to one.
        EXPECT_EQ(Requests() - requests, step.Fetches) << step.Name;
    }
    EXPECT_EQ(Service.Mmr(), 2310);
    EXPECT_EQ(Service.Rank(), ERating::DIAMOND);
}

TEST_F(RankServiceTest, EveryUserChangeFetchesForTheNewUser) {
    Start(Player("u-1"));
    ASSERT_EQ(Net.Asked.size(), 2u);
    Users.SetUser(Player("u-2"));
    Settle();
    // Signed out: the fetch it starts has nobody to ask for.
    Users.SetUser(nullptr);
    // Settles at once, as nobody was asked for. That is why the expected list has no entry between
    // u-2 and u-3.
    Settle();
    Users.SetUser(Player("u-3"));
    Settle();
    // A refresh of the same player is a new value too.
    Users.SetUser(Player("u-3"));
    Settle();
    EXPECT_EQ(Net.Asked, (std::vector<std::string>{"u-1", "u-1", "u-2", "u-3", "u-3"}));
}

TEST_F(RankServiceTest, AfterDisposeNothingFetchesAndAnAnswerInFlightIsDropped) {
    Start(Player("u-1"));
    ASSERT_EQ(Service.Mmr(), 1620);
    _standin.Api().Answer(OPERATION, StatsAnswer(30, Rank("CHAMPION", 2800)));
    // Holds back the answer for u-2, so that Dispose falls between the request and its answer.
    _standin.Api().DelayFrames(OPERATION, 10);
    const size_t before = Requests();
    Users.SetUser(Player("u-2"));
    ASSERT_TRUE(Until([&] { return Requests() > before; }));
    Service.Dispose();
    const size_t asked = Net.Asked.size();
    // Both triggers that would normally start a fetch are fired after Dispose.
    Publish(true);
    Users.SetUser(Player("u-3"));
    // Forty frames are well past the delay of ten, so the answer for u-2 has had its chance to be
    // applied. The values still have to be those of u-1.
    Loop().StepFrames(40);
    EXPECT_EQ(Net.Asked.size(), asked);
    EXPECT_EQ(Service.Mmr(), 1620);
    EXPECT_EQ(Service.Rank(), ERating::GOLD);
}

}  // namespace
}  // namespace VMR::Tests
