/*
 * Checks how the match history is fetched and shown: MatchHistoryService asks a scripted server
 * for duels and publishes them as a list of models, and MatchGauges turns one model's scores or
 * health into bar fills. The service tests script the answers, run the loop until the list changes
 * or things settle, then look at the request sent and the published value. The gauge test needs no
 * server and works from a table.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <string>
#include <vector>

#include "cards/blasts/PlayBlastsLibrary.h"
#include "profile/MatchHistoryService.h"
#include "profile/NewProfileNetService.h"
#include "profile/NewProfileSceneWorld.h"
#include "profile/logic/MatchGauges.h"

namespace VMR::Tests::ProfileSceneTesting {
namespace MatchHistoryServiceTest {

using Core::Scenes::Transition::Profile::Logic::MatchGauges;
using Core::Scenes::Transition::Profile::Logic::MatchModel;
using Core::Scenes::Transition::Profile::Service::MatchHistoryService;
using Core::Scenes::Transition::Profile::Service::NewProfileNetService;
using Core::Services::Rank::RankName;
using DTO::TcgCommon::DuelType;

// Members are built before the constructor body runs, so the service exists before the user is
// set.
class MatchHistoryServiceTest : public NewProfileSceneWorld {
protected:
    MatchHistoryServiceTest() {
        auto user = std::make_shared<Core::Models::UserModel>();
        user->Uuid = OWN_UUID;
        user->Username = "Standin";
        User.SetUser(user);
    }
    // Runs before the members are destroyed, so the service is disposed while the net service it
    // was built on is still alive.
    ~MatchHistoryServiceTest() override { History.Dispose(); }

    MatchHistoryService::MatchesPtr Fetch(std::optional<DuelType> type) {
        History.RefreshMatch(type);
        // Read after the request is made, so the wait is for a change that arrives while the loop
        // runs. If none comes within the bound of 600, the value already there is returned.
        const auto before = History.MatchesRx().Value();
        Loop.RunUntil([&] { return History.MatchesRx().Value() != before; }, 600);
        return History.MatchesRx().Value();
    }
    // A missing sprite gets a readable name, so a failed comparison prints "(none)" and no null is
    // dereferenced.
    static std::string Name(const MatchModel::SpritePtr& sprite) { return sprite ? sprite->Name : "(none)"; }

    NewProfileNetService Net{*Rewards.Net};
    // Declared after Net because it is built from it; destruction then runs in the reverse order.
    MatchHistoryService History{Net, *Rewards.Account, User, Ranks, Rewards.BlastIcons};
};

TEST_F(MatchHistoryServiceTest, TheServersDuelsAreMappedInItsOrderWithPicturesTiersAndAtMostThreeBlasts) {
    ASSERT_TRUE(Ready());
    const auto matches = Fetch(std::nullopt);
    ASSERT_NE(matches, nullptr);
    // No type is sent as an explicit null, not left out of the input.
    EXPECT_EQ(Sent("DuelHistoryFromPlayer"), R"({"input":{"skip":0,"take":30,"type":null}})");
    // Must stop the test on failure, as both entries are dereferenced below.
    ASSERT_EQ(matches->size(), 2u);
    const MatchModel& ranked = *(*matches)[0];
    EXPECT_EQ(ranked.Uuid, "duel-ranked-1");
    EXPECT_EQ(ranked.PlayerUsername, "Standin");
    EXPECT_EQ(ranked.OpponentUsername, "Rival");
    EXPECT_EQ(ranked.PlayerRankName, RankName::GOLD);
    EXPECT_EQ(ranked.PlayerRankPoint, 1600);
    EXPECT_EQ(Name(ranked.PlayerRankIcon), "GOLD");
    EXPECT_EQ(ranked.OpponentRankName, RankName::SILVER);
    EXPECT_EQ(Name(ranked.PlayerAvatarSprite), "avatar-blue-knight");
    EXPECT_EQ(Name(ranked.OpponentFrameSprite), "frame-default");
    ASSERT_TRUE(ranked.PlayerSASprite.has_value());
    std::vector<std::string> blasts;
    for (const auto& icon : *ranked.PlayerSASprite) blasts.push_back(Name(icon));
    EXPECT_EQ(blasts, (std::vector<std::string>{"blast-fireball-1", "blast-hack-2", "blast-wave-3"})) << "levels by place, three at most";
    EXPECT_FALSE(ranked.OpponentSASprite.has_value()) << "a side without blasts has no list";

    const MatchModel& friendly = *(*matches)[1];
    EXPECT_EQ(friendly.PlayerRankName, RankName::UNRANKED) << "a side without a rank record is unranked";
    EXPECT_FALSE(friendly.PlayerRankPoint.has_value());
    EXPECT_EQ(friendly.OpponentRankName, RankName::UNRANKED);
    EXPECT_FALSE(friendly.OpponentRankPoint.has_value()) << "an UNRANKED record has no points";
    EXPECT_EQ(Name(friendly.OpponentAvatarSprite), "avatar-red-mage");
}

TEST_F(MatchHistoryServiceTest, ATypeIsSentAndAFailureKeepsTheListShown) {
    ASSERT_TRUE(Ready());
    const auto first = Fetch(std::nullopt);
    ASSERT_NE(first, nullptr);
    Server().Api().Answer("DuelHistoryFromPlayer", R"({"data":{"duelHistoryFromPlayer":[]}})");
    const auto ranked = Fetch(DuelType::RANKED);
    EXPECT_EQ(Sent("DuelHistoryFromPlayer"), R"({"input":{"skip":0,"take":30,"type":"RANKED"}})");
    ASSERT_NE(ranked, nullptr);
    // An empty answer is published as an empty list, which is a different value from null.
    EXPECT_TRUE(ranked->empty());
    Server().Api().AnswerErrors("DuelHistoryFromPlayer", {"INTERNAL_ERROR"});
    // Not called through Fetch, which would wait for a change that must not come. Settle lets the
    // failed request finish, and the value has to be the same one as before.
    History.RefreshMatch(DuelType::AI);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(History.MatchesRx().Value(), ranked);
}

TEST_F(MatchHistoryServiceTest, OfTwoQuickFetchesOnlyTheSecondPublishes) {
    ASSERT_TRUE(Ready());
    // The delay keeps the first request in flight when the second starts 2 frames later, so both
    // answers are still to come.
    Server().Api().DelayFrames("DuelHistoryFromPlayer", 10);
    int published = 0;
    // A null value adds nothing, so one delivered on subscribing or while a fetch starts would not
    // disturb the count.
    auto counted = History.MatchesRx().Subscribe([&](const MatchHistoryService::MatchesPtr& value) { published += value ? 1 : 0; });
    History.RefreshMatch(std::nullopt);
    Loop.StepFrames(2);
    History.RefreshMatch(DuelType::FRIENDLY);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(published, 1);
    // The callback refers to a local counter, so the subscription ends before the counter does.
    counted.Dispose();
}

// The higher score fills half of the bar and the other its share of that: 30 against 60 gives 30 /
// 60 * 0.5 = 0.25. Health is divided by its own maximum, so 12 of 20 gives 0.6.
TEST(MatchGaugesTest, ScoresShareTheHigherHalfAndHealthItsMaximum) {
    struct Case {
        const char* name;
        std::optional<int> playerScore, opponentScore, playerHealth, playerMax, opponentHealth, opponentMax;
        bool shown;
        float player, opponent;
    };
    // Edge cases: two zeros share evenly at 0.5 each, a negative score is held at 0, and a maximum
    // of 0 gives 0 where a plain division would fail. A single score without health gives no
    // gauges at all.
    const std::vector<Case> cases = {
        {"30 against 60", 30, 60, {}, {}, {}, {}, true, 0.25f, 0.5f},
        {"60 against 30", 60, 30, {}, {}, {}, {}, true, 0.5f, 0.25f},
        {"0 and 0", 0, 0, {}, {}, {}, {}, true, 0.5f, 0.5f},
        {"a higher score of 0 against a negative", -4, 0, {}, {}, {}, {}, true, 0.0f, 0.5f},
        {"health 12 of 20 against 0 of 20", {}, {}, 12, 20, 0, 20, true, 0.6f, 0.0f},
        {"a maximum of 0", {}, {}, 12, 0, 5, 20, true, 0.0f, 0.25f},
        {"one score only, no health", 10, {}, {}, {}, {}, {}, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MatchModel match;
        match.PlayerScorePoints = c.playerScore;
        match.OpponentScorePoints = c.opponentScore;
        match.PlayerHealth = c.playerHealth;
        match.PlayerMaximumHealth = c.playerMax;
        match.OpponentHealth = c.opponentHealth;
        match.OpponentMaximumHealth = c.opponentMax;
        const auto gauges = MatchGauges::Of(match);
        ASSERT_EQ(gauges.has_value(), c.shown);
        // Without gauges there is nothing to compare; the zeros in that row are fillers.
        if (!gauges) continue;
        // The fills are fractions such as 0.6 that have no exact binary form, hence a tolerance.
        EXPECT_NEAR(gauges->PlayerFill, c.player, 1e-6);
        EXPECT_NEAR(gauges->OpponentFill, c.opponent, 1e-6);
    }
}

}  // namespace MatchHistoryServiceTest
}  // namespace VMR::Tests::ProfileSceneTesting
