/*
 * Tests the user model built from an API record, and the service that holds the signed-in user.
 * The model tests parse JSON into a record and check the derived fields; the service tests sign in
 * or set records by hand and watch the current user, the connection events, the API socket and the
 * log. The rule that runs through them is the difference between replacing a user and connecting
 * one: a new record replaces the model, but the connection event is raised only on the step from
 * no user to a user.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "account/AccountFixture.h"
#include "utils/JSON.h"

namespace VMR::Tests {
namespace {

using namespace AccountTesting;
using Core::Models::UserModel;
using DTO::TcgApi::FUser;
using Systems = Core::Systems::Network::ConnectionState;

// A parse failure is reported with its JSON and the record is returned all the same, so a broken
// literal shows as a parse failure followed by field mismatches. The result is optional to suit
// UserModel and Set, where nullopt stands for no user.
std::optional<FUser> Record(const std::string& json) {
    FUser user;
    EXPECT_TRUE(Core::Utils::JSON::TryDeserialize(json, user)) << json;
    return user;
}

// The uuid and the name are pasted in unescaped, so neither may contain a quote or a backslash.
std::string UserAnswer(const std::string& uuid, const std::string& name) {
    return R"({"data":{"userFindCurrent":{"uuid":")" + uuid + R"(","username":")" + name +
           R"(","freeGemsCount":5,"accountType":"STANDARD","languageCode":"EN_EN","dailyEternalCraftRefundAvailableAt":"2026-01-01T00:00:00Z"}}})";
}

TEST(UserModelTest, FieldsFromTheUserRecord) {
    // These three fields are in each record of the table. What a case adds comes after them and
    // therefore begins with its own comma.
    const std::string base = R"("accountType":"STANDARD","languageCode":"FR_FR","dailyEternalCraftRefundAvailableAt":"2026-01-01T00:00:00Z")";
    struct Case {
        std::string Name;
        std::string Json;
        std::function<void(const UserModel&)> Check;
    };
    const std::vector<Case> cases = {
        {"plain fields and token amounts",
         "{" + base + R"(,"uuid":"u-1","profileId":"p-1","username":"Kay","level":4,"freeGemsCount":9,
           "vmrTokenCountMpcLocked":"25000000000","vmrTokenCountDeci18":"10000000000","vmrTokenCountFormated":"1.0",
           "dailyClaimGoldAvailable":true,"legacyPackTier":2})",
         [](const UserModel& m) {
             EXPECT_EQ(m.Uuid, "u-1");
             EXPECT_EQ(m.ProfileId, "p-1");
             EXPECT_EQ(m.Username, "Kay");
             EXPECT_EQ(m.Level, 4);
             EXPECT_EQ(m.FreeGemsCount, 9);
             // Both amounts arrive as whole numbers in a string and are divided by 10^10, also the
             // one whose name ends in Deci18: 25000000000 gives 2.5 and 10000000000 gives 1.0.
             EXPECT_DOUBLE_EQ(m.VmrTokenLockedCount, 2.5);
             EXPECT_DOUBLE_EQ(m.VmrTokenOldWalletsAvailableCount, 1.0);
             EXPECT_EQ(m.VmrTokenOldWalletsAvailableCountFormated, "1.0");
             EXPECT_TRUE(m.DailyGoldClaimAvailable);
             EXPECT_EQ(m.LegacyPackTier, 2);
             EXPECT_EQ(m.LanguageCode, DTO::TcgCommon::LanguageCode::FR_FR);
         }},
        {"no extra record",
         "{" + base + R"(,"username":"Kay"})",
         [](const UserModel& m) {
             // Without an extra record the values it would carry fall back to off or zero, and the
             // presets stay absent instead of becoming an empty list.
             EXPECT_FALSE(m.DuelAiEnabled || m.DuelRaidEnabled || m.DuelNormalEnabled || m.DuelRankedEnabled);
             EXPECT_FALSE(m.CraftingEnabled || m.RankedEnabled);
             EXPECT_EQ(m.Rir + m.CraftingStonesStatic + m.CraftingStonesEternal, 0);
             EXPECT_FALSE(m.CardFilterPresets.has_value());
             EXPECT_FALSE(m.IsProfileRestricted);
         }},
        {"extra record",
         "{" + base + R"(,"username":"Kay","extra":{"gold":12,"craftingStonesStatic":3,"craftingStonesEternal":1,
           "rankedEnabled":true,"craftingEnabled":true,"isProfilePublic":false,"weeklyGamePoints":8,"termsRevision":2,
           "limitedPurchasableChestsCounts":{"s103ClassicOmega":4},"cardFilterPresets":[{"name":"A"}],"selectedCardFilterPreset":1}})",
         [](const UserModel& m) {
             // No field of the JSON names these four switches: the presence of an extra record
             // turns them on. The later case whose extra record holds only gold shows the same for
             // DuelAiEnabled.
             EXPECT_TRUE(m.DuelAiEnabled && m.DuelRaidEnabled && m.DuelNormalEnabled && m.DuelRankedEnabled);
             EXPECT_EQ(m.DuelNormalEnabledIn + m.DuelRankedEnabledIn, 0);
             // Some names change between record and model: gold is read as Rir, weeklyGamePoints
             // as WeeklyVictoryPoints, and s103ClassicOmega as Limiteds103ClassicOmega.
             EXPECT_EQ(m.Rir, 12);
             EXPECT_EQ(m.CraftingStonesStatic, 3);
             EXPECT_EQ(m.CraftingStonesEternal, 1);
             EXPECT_TRUE(m.RankedEnabled);
             // The sense is turned round: isProfilePublic false gives IsProfileRestricted true.
             // With no extra record the profile counts as unrestricted.
             EXPECT_TRUE(m.IsProfileRestricted);
             EXPECT_EQ(m.WeeklyVictoryPoints, 8);
             EXPECT_EQ(m.TermsRevision, 2);
             EXPECT_EQ(m.Limiteds103ClassicOmega, 4);
             // The presence test comes first so that size() is not called on an absent list. A
             // failure leaves only this lambda, and the loop goes on with the next case.
             ASSERT_TRUE(m.CardFilterPresets && m.CardFilterPresets->size() == 1);
             EXPECT_EQ(m.SelectedCardFilterPreset, 1);
         }},
        {"extra record without ranked switch or chest counts",
         "{" + base + R"(,"username":"Kay","extra":{"gold":1}})",
         [](const UserModel& m) {
             EXPECT_FALSE(m.RankedEnabled);
             // An absent chest count stays absent, so a reader can tell no count from a count of
             // zero.
             EXPECT_FALSE(m.Limiteds103ClassicOmega.has_value());
             EXPECT_TRUE(m.DuelAiEnabled);
         }},
        {"blank name", "{" + base + R"(,"username":"   "})", [](const UserModel& m) { EXPECT_EQ(m.Username, "Anonymous"); }},
        {"absent name", "{" + base + "}", [](const UserModel& m) { EXPECT_EQ(m.Username, "Anonymous"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Check(UserModel(Record(c.Json)));
    }
    const UserModel empty{std::nullopt};
    EXPECT_EQ(empty.Username, "") << "an absent record is not made anonymous";
    EXPECT_EQ(empty.Uuid, "");
}

TEST(UserModelTest, InPlaceOperations) {
    UserModel model;
    // Five different numbers make a swapped argument show, since a swap would still compile: total
    // 500, level 3, percent 40, next threshold 800, and 300 still required, which is 800 - 500.
    model.SetUserExp(500, 3, 40, 800, 300);
    EXPECT_EQ(model.LevelExpTotal, 500);
    EXPECT_EQ(model.Level, 3);
    EXPECT_EQ(model.CurrentLevelPercent, 40);
    EXPECT_EQ(model.NextLevelExpThreshold, 800);
    EXPECT_EQ(model.NextLevelExpRequired, 300);
    model.SetPveAutoplayState(true);
    model.SetPveSpeed(true);
    EXPECT_TRUE(model.IsPveAutomaticPlay && model.IsPveAnimationSpeedUp);
}

class UserServiceTest : public AccountFixture {};

TEST_F(UserServiceTest, SignInFetchesTheUserWithTheBearer_ThenOpensTheApiSocket) {
    Start();
    std::vector<std::string> order;
    Platform::CompositeDisposable subscriptions;
    subscriptions.Add(Users().UserConnectionEvent().Subscribe([&](const Platform::Unit&) {
        // The event carries no user, so the handler reads the current one. An entry "connected
        // without user" would mean that the event came before the model was published.
        const auto user = Users().CurrentUserRx().Value();
        order.push_back(user ? "connected " + user->Uuid : "connected without user");
    }));
    // The socket service, subscribed first, turns the channel on once the API socket is opening.
    subscriptions.Add(Status().IsApiEnabled().Subscribe([&](const bool& enabled) {
        // The handler also runs once at subscription with the current value, which gives the first
        // entry, "api off".
        const bool opening = Sockets().Api().CurrentState() == Systems::Connecting;
        order.push_back(enabled ? (opening ? "api on, opening" : "api on, not opening") : "api off");
    }));
    EXPECT_FALSE(Users().IsReady());

    const auto response = SignIn("tok-1");
    ASSERT_TRUE(response.IsSuccess());
    EXPECT_TRUE(Users().IsReady());
    ASSERT_EQ(_standin.Api().Count("UserFindCurrent"), 1u);
    EXPECT_EQ(_standin.Api().Last("UserFindCurrent")->Http.Headers.Get("Authorization"), "Bearer tok-1");
    EXPECT_EQ(Users().CurrentUserRx().Value()->Username, "Standin Player");
    // The API status goes on before this subscriber hears of the connection, and by then the
    // socket is already connecting. A change of that order in the service shows here.
    EXPECT_EQ(order, (std::vector<std::string>{"api off", "api on, opening", "connected 5d9c2f4a-1b7e-4c3a-a8f0-2e6b9d1c7a45"}));
    EXPECT_TRUE(Logged("UserService | User Standin Player refresh! (vudoru:320)"));

    auto& hub = _standin.ApiSocket();
    // Waiting for a first message as well as the open socket is what makes the read of
    // Received()[0] below valid.
    ASSERT_TRUE(Until([&] { return hub.OpenCount() == 1 && !hub.Received().empty(); }));
    EXPECT_EQ(Sockets().Api().CurrentState(), Systems::Connected);
    ASSERT_EQ(hub.Handshakes().size(), 1u);
    // The socket handshake carries the bearer in x-authorization, while the HTTP request above
    // uses Authorization.
    EXPECT_EQ(hub.Handshakes()[0].Get("x-authorization"), "Bearer tok-1");
    EXPECT_EQ(hub.Handshakes()[0].Get("User-Agent"), "VmrClient/1");
    EXPECT_EQ(hub.Received()[0], "{\"action\": \"ping\"}");

    // A refresh while signed in replaces the model and raises no second connection event.
    const auto first = Users().CurrentUserRx().Value();
    ASSERT_TRUE(Await(Users().RefreshAsync({})).IsSuccess());
    // This compares pointers, not contents: a refresh publishes a new model object even when the
    // answer has not changed.
    EXPECT_NE(Users().CurrentUserRx().Value(), first);
    EXPECT_EQ(std::count(order.begin(), order.end(), "connected 5d9c2f4a-1b7e-4c3a-a8f0-2e6b9d1c7a45"), 1);
    // Twenty more frames give a second socket, wrongly opened by the refresh, time to be accepted.
    Loop().StepFrames(20);
    EXPECT_EQ(hub.AcceptedCount(), 1u);
    // The handlers refer to the local list, while the services they listen to belong to the
    // fixture and live longer, so the subscriptions must end within this body.
    subscriptions.Dispose();
}

TEST_F(UserServiceTest, AFailedRefreshKeepsTheUser_AndStillMarksReady) {
    Start();
    ASSERT_TRUE(SignIn().IsSuccess());
    const auto user = Users().CurrentUserRx().Value();
    // This is a standing answer: it also fails the refresh of the second service further down.
    _standin.Api().AnswerErrors("UserFindCurrent", {"INTERNAL_ERROR"});
    const auto failed = Await(Users().RefreshAsync({}));
    EXPECT_FALSE(failed.IsSuccess());
    // The very same object has to stay, not an equal copy.
    EXPECT_EQ(Users().CurrentUserRx().Value(), user);
    EXPECT_EQ(Lines("UserService | Failed to fetch user!"), 1u);

    // The first refresh of a run that fails marks ready too.
    UserService fresh{Platform::Lazy<UserNetService>(_container),
                      Platform::Lazy<Core::Systems::Analytics::AnalyticsSystem>(_container)};
    // This service has not fetched yet, so it starts out not ready although another service on the
    // same container already has a user.
    EXPECT_FALSE(fresh.IsReady());
    EXPECT_FALSE(Await(fresh.RefreshAsync({})).IsSuccess());
    EXPECT_TRUE(fresh.IsReady());
    // Ready and null can hold together: readiness says that a fetch has ended, not that there is a
    // user.
    EXPECT_EQ(fresh.CurrentUserRx().Value(), nullptr);
}

TEST_F(UserServiceTest, OverlappingRefreshesSendTwoRequestsInTurn) {
    Start();
    // Two names for one uuid make the order of the answers visible in the list below.
    _standin.Api().AnswerOnce("UserFindCurrent", UserAnswer("u-1", "First"));
    _standin.Api().AnswerOnce("UserFindCurrent", UserAnswer("u-1", "Second"));
    // The answer takes 5 frames and the test looks after 3, so the first request is still open
    // when the count is read.
    _standin.Api().DelayFrames("UserFindCurrent", 5);
    std::vector<std::string> names;
    auto subscription = Users().CurrentUserRx().Subscribe([&](const UserService::UserPtr& user) {
        // A null user is left out, so the list holds only models that were really published.
        if (user) names.push_back(user->Username);
    });
    auto a = Users().RefreshAsync({});
    auto b = Users().RefreshAsync({});
    Loop().StepFrames(3);
    EXPECT_EQ(_standin.Api().Count("UserFindCurrent"), 1u) << "the second waits for the first";
    ASSERT_TRUE(Finish(a));
    ASSERT_TRUE(Finish(b));
    EXPECT_EQ(_standin.Api().Count("UserFindCurrent"), 2u);
    // Two entries show that the second call was not merged into the first: it sent its own request
    // and published its own result.
    EXPECT_EQ(names, (std::vector<std::string>{"First", "Second"}));
    subscription.Dispose();
}

TEST_F(UserServiceTest, SetAndClear_PublishAndLogAsTheyShould) {
    Start();
    int disconnections = 0;
    int connections = 0;
    // This event is raised at once when nobody is signed in at subscription, so the count starts
    // at 1 and the later checks build on it: 2 after the user is set to null, 3 after Clear. The
    // connection event does no such thing here, and its count starts at 0.
    auto onOff = Users().UserDisconnectionEvent().Subscribe([&](const Platform::Unit&) { ++disconnections; });
    auto onOn = Users().UserConnectionEvent().Subscribe([&](const Platform::Unit&) { ++connections; });
    EXPECT_EQ(disconnections, 1) << "nobody is signed in at subscription";

    Users().Set(std::nullopt);
    EXPECT_EQ(disconnections, 1) << "absent over absent publishes nothing";
    // The line is written for each Set(nullopt), also when there is no user to drop, so lines and
    // events must be counted apart.
    EXPECT_EQ(Lines("UserService | Current user set to null!"), 1u);

    Users().Set(Record(R"({"uuid":"u-1","username":"Kay","accountType":"STANDARD","languageCode":"EN_EN","dailyEternalCraftRefundAvailableAt":"2026-01-01T00:00:00Z"})"));
    Users().Set(Record(R"({"uuid":"u-2","username":"Other","accountType":"STANDARD","languageCode":"EN_EN","dailyEternalCraftRefundAvailableAt":"2026-01-01T00:00:00Z"})"));
    EXPECT_EQ(connections, 1) << "a second record, even of another account, only replaces the model";
    EXPECT_EQ(Users().CurrentUserRx().Value()->Uuid, "u-2");
    EXPECT_TRUE(Users().IsConnected());

    Users().Set(std::nullopt);
    EXPECT_EQ(disconnections, 2);
    EXPECT_EQ(Lines("UserService | Current user set to null!"), 2u);
    // Losing the user also switches the API status off, the counterpart of the switch at sign-in.
    EXPECT_FALSE(Status().IsApiEnabled().Value());
    // The user was null just before, so this record counts as a new connection, unlike the second
    // of the two records above.
    Users().Set(Record(R"({"uuid":"u-3","accountType":"STANDARD","languageCode":"EN_EN","dailyEternalCraftRefundAvailableAt":"2026-01-01T00:00:00Z"})"));
    EXPECT_EQ(connections, 2);
    Users().Clear(true);
    EXPECT_EQ(disconnections, 3);
    EXPECT_FALSE(Users().IsConnected());
    EXPECT_EQ(Lines("UserService | Current user set to null!"), 2u) << "Clear writes no line";
    // Both handlers refer to the counters of this body and must end before it does.
    onOff.Dispose();
    onOn.Dispose();
}

}  // namespace
}  // namespace VMR::Tests
