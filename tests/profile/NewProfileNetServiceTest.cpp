/*
 * Checks the profile service in two directions: what it sends and what it makes of the answers.
 * One table-driven test runs calls against the test server and compares the logged operation name
 * and variables, and two more read answers back, first scripted ones and then the server's
 * defaults. A service call only yields a task, so it has to go through Finish before its result is
 * read. The service, the network and the server's request log are shared by the calls within one
 * test, which is why the table compares counts relative to a starting value.
 */
#include <gtest/gtest.h>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "net/NetworkTestSupport.h"
#include "profile/NewProfileNetService.h"

namespace VMR::Tests {
namespace {

using namespace NetworkTesting;
using Core::Scenes::Transition::Profile::Service::NewProfileNetService;
using DTO::TcgCommon::DuelType;

// The contracts write an unset field as null; the expectations list only the fields that carry a value.
boost::json::value WithoutNulls(const boost::json::value& value) {
    // The recursion ends at anything that is not an object. Arrays come back unchanged, so a null
    // inside an array element stays and still counts in a comparison.
    if (!value.is_object()) return value;
    boost::json::object kept;
    for (const auto& [key, member] : value.as_object()) {
        // An object left without members is kept as an empty one: {"input":{"skip":0,"type":null}}
        // becomes {"input":{"skip":0}}, and {"input":{"type":null}} becomes {"input":{}}.
        if (!member.is_null()) kept[key] = WithoutNulls(member);
    }
    return kept;
}

class NewProfileNetServiceTest : public NetworkFixture {
public:
    // Members are initialised before this body runs, so the service already exists when the token
    // is set; the token goes to the network, not to the service.
    NewProfileNetServiceTest() { _network->SetAccessToken("standin-token"); }

    template <class T>
    bool Run(Platform::Task<T> task) {
        // IsSucceeded is asked only once the task has finished. True means the task ended
        // normally; the answer it carries is not looked at.
        return Finish(task) && task.IsSucceeded();
    }

    NewProfileNetService _profile{*_network};
};

TEST_F(NewProfileNetServiceTest, EachOperationSendsItsNameAndVariables) {
    // Send starts the call and waits for it, Operation is the key in the server's log, and
    // Variables is JSON text. Since nulls are stripped before comparing, a field sent as null and
    // a field left out look the same here.
    struct Case {
        const char* Name;
        std::function<bool(NewProfileNetServiceTest&)> Send;
        const char* Operation;
        const char* Variables;
    };
    using T = NewProfileNetServiceTest;
    // JSON objects compare equal whatever the order of their keys, but arrays do not, so the row
    // with "e3" before "e1" does pin the order. The first two rows also fix the default page: skip
    // 0 and take 30 appear without being passed.
    const std::vector<Case> cases = {
        {"the history without a type", [](T& t) { return t.Run(t._profile.DuelHistoryFromPlayerAsync()); },
         "DuelHistoryFromPlayer", R"({"input":{"skip":0,"take":30}})"},
        {"the history of one type",
         [](T& t) { return t.Run(t._profile.DuelHistoryFromPlayerAsync({}, DuelType::RANKED)); }, "DuelHistoryFromPlayer",
         R"({"input":{"skip":0,"take":30,"type":"RANKED"}})"},
        {"a padded code is trimmed", [](T& t) { return t.Run(t._profile.RedeemCodeAsync(" \tgift-Code \n")); },
         "RedeemCodesClaimReward", R"({"input":{"code":"gift-Code"}})"},
        {"a blank code is sent empty", [](T& t) { return t.Run(t._profile.RedeemCodeAsync("   ")); }, "RedeemCodesClaimReward",
         R"({"input":{"code":""}})"},
        {"an empty emote list", [](T& t) { return t.Run(t._profile.EmoteUpdateSelectionAsync({})); }, "EmoteUpdateSelection",
         R"({"input":{"emoteIds":[]}})"},
        {"emotes in the order given",
         [](T& t) { return t.Run(t._profile.EmoteUpdateSelectionAsync({"e3", "e1"})); }, "EmoteUpdateSelection",
         R"({"input":{"emoteIds":["e3","e1"]}})"},
        {"all five cosmetics, a null one unset",
         [](T& t) { return t.Run(t._profile.UpdateUserCosmeticsAsync({}, "a1", "f1", std::nullopt, "t1", "b1")); },
         "UserUpdateOne",
         R"({"input":{"attackAnimationId":"t1","avatarFrameId":"f1","avatarId":"a1","specialAttackBarId":"b1"}})"},
        {"the private-profile flag", [](T& t) { return t.Run(t._profile.UpdateRestrictedProfileAsync(true)); },
         "userExtraUpdateOne", R"({"input":{"restrictProfile":true}})"},
        {"another player's profile", [](T& t) { return t.Run(t._profile.UserGetPublicProfileStatsV2Async("user-7")); },
         "UserGetPublicProfileStatsV2", R"({"input":{"userUuid":"user-7"}})"},
        {"the own profile", [](T& t) { return t.Run(t._profile.UserGetProfileStatsV2Async()); }, "UserGetProfileStatsV2", "{}"},
        {"the avatars", [](T& t) { return t.Run(t._profile.AvatarFindManyAsync()); }, "AvatarFindMany", "{}"},
        {"the frames", [](T& t) { return t.Run(t._profile.AvatarFrameFindManyAsync()); }, "AvatarFrameFindMany", "{}"},
        {"the insignias", [](T& t) { return t.Run(t._profile.EventInsigniaFindManyAsync()); }, "EventInsigniaFindMany", "{}"},
        {"the end-turn attacks", [](T& t) { return t.Run(t._profile.EndTurnAttackFindManyAsync()); }, "AttackAnimationFindMany",
         "{}"},
        {"the blast gauges", [](T& t) { return t.Run(t._profile.BlastGaugeFindManyAsync()); }, "SpecialAttackBarFindMany", "{}"},
        {"the emotes", [](T& t) { return t.Run(t._profile.EmoteFindManyAsync()); }, "EmoteFindMany", "{}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Some operations occur in two rows. The second history row, for example, starts at 1 and
        // must reach 2.
        const size_t before = _standin.Api().Count(c.Operation);
        ASSERT_TRUE(c.Send(*this));
        // Exactly one more request: a call sent twice fails here. Being fatal, the check also
        // ensures that Last has an entry to return before it is dereferenced.
        ASSERT_EQ(_standin.Api().Count(c.Operation), before + 1);
        const auto* request = _standin.Api().Last(c.Operation);
        EXPECT_EQ(request->OperationName, c.Operation);
        // A request logged without variables counts as an empty object, so the rows without input
        // can expect "{}".
        const boost::json::value sent = request->Variables.is_null() ? boost::json::object() : WithoutNulls(request->Variables);
        EXPECT_TRUE(sent == boost::json::parse(c.Variables)) << boost::json::serialize(sent);
    }
}

TEST_F(NewProfileNetServiceTest, AnswersArePassedOnWithTheirFailures) {
    // The ids come in descending order, so sorting them on the client would put "e1" first and be
    // noticed.
    _standin.Api().AnswerData("EmoteFindMany", boost::json::parse(R"({"emoteFindMany":[
        {"id":"e2","selected":true,"owned":true},{"id":"e1","selected":false,"owned":false}]})"));
    auto emotes = _profile.EmoteFindManyAsync();
    ASSERT_TRUE(Finish(emotes));
    const auto list = emotes.Result();
    ASSERT_TRUE(list.IsSuccess());
    ASSERT_TRUE(list.Data().has_value());
    ASSERT_EQ(list.Data()->size(), 2u);
    EXPECT_EQ((*list.Data())[0].Id, "e2") << "the server's order";
    EXPECT_TRUE((*list.Data())[0].Selected);

    _standin.Api().AnswerErrors("RedeemCodesClaimReward", {"CODE_ALREADY_USED"});
    auto redeem = _profile.RedeemCodeAsync("used");
    ASSERT_TRUE(Finish(redeem));
    EXPECT_FALSE(redeem.Result().IsSuccess());
    // The list may be absent as well as empty; both are ruled out before front() is called.
    ASSERT_TRUE(redeem.Result().Errors() && !redeem.Result().Errors()->empty());
    EXPECT_EQ(redeem.Result().Errors()->front().Message, "CODE_ALREADY_USED");

    // The flag's update ends normally even when the server refuses it.
    _standin.Api().AnswerErrors("userExtraUpdateOne", {"INTERNAL_SERVER_ERROR"});
    auto flag = _profile.UpdateRestrictedProfileAsync(false);
    ASSERT_TRUE(Finish(flag));
    // Only the task's end is checked here, whereas the refused code above is recognised by the
    // errors in its result.
    EXPECT_TRUE(flag.IsSucceeded());
}

TEST_F(NewProfileNetServiceTest, TheStandinsProfilesAndListsAreRead) {
    // The four calls are started before the first one is waited for, so none may depend on another
    // having finished.
    auto own = _profile.UserGetProfileStatsV2Async();
    auto other = _profile.UserGetPublicProfileStatsV2Async("user-7");
    auto avatars = _profile.AvatarFindManyAsync();
    auto emotes = _profile.EmoteFindManyAsync();
    ASSERT_TRUE(Finish(own) && Finish(other) && Finish(avatars) && Finish(emotes));

    ASSERT_TRUE(own.Result().IsSuccess() && own.Result().Data());
    const auto& mine = *own.Result().Data();
    EXPECT_EQ(mine.Level, 12);
    EXPECT_EQ(mine.LevelExpTotal, 1200);
    EXPECT_EQ(mine.NextLevelExpThreshold, 3000);
    EXPECT_FLOAT_EQ(mine.Em, 1.5f);
    ASSERT_TRUE(mine.CurrentEraRank.has_value());
    EXPECT_EQ(mine.CurrentEraRank->Rank, DTO::TcgCommon::ERating::GOLD);
    EXPECT_EQ(mine.CurrentEraRank->Points, 1600);
    EXPECT_EQ(mine.EventInsigniaLevel, 2);

    ASSERT_TRUE(other.Result().IsSuccess() && other.Result().Data());
    // A restricted profile is still a successful answer; it merely lacks the rank and the insignia
    // level.
    EXPECT_TRUE(other.Result().Data()->IsRestricted);
    EXPECT_FALSE(other.Result().Data()->CurrentEraRank.has_value());
    EXPECT_FALSE(other.Result().Data()->EventInsigniaLevel.has_value());

    ASSERT_TRUE(avatars.Result().Data().has_value());
    const auto& list = *avatars.Result().Data();
    // This count and the emote counts below describe the server's default lists, so changing those
    // lists means changing these numbers.
    EXPECT_EQ(std::count_if(list.begin(), list.end(), [](const auto& a) { return a.Selected; }), 1);
    EXPECT_TRUE(std::any_of(list.begin(), list.end(), [](const auto& a) { return !a.Owned; })) << "a locked one";
    ASSERT_TRUE(emotes.Result().Data().has_value());
    EXPECT_EQ(emotes.Result().Data()->size(), 10u);
    EXPECT_EQ(std::count_if(emotes.Result().Data()->begin(), emotes.Result().Data()->end(),
                            [](const auto& e) { return e.Selected; }),
              3);
}

}  // namespace
}  // namespace VMR::Tests
