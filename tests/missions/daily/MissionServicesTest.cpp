#include <gtest/gtest.h>

#include "missions/daily/MissionServicesWorld.h"

namespace VMR::Tests::MissionServicesTesting {
namespace MissionServicesTest {

using DTO::TcgCommon::MissionGeneralCategory;
using DTO::TcgCommon::MissionType;
using Core::Scenes::Transition::Success::Logic::SuccessMissionsFilterModel;
using Core::Scenes::Transition::Success::Logic::SuccessStatusFilter;

class MissionServicesTest : public MissionServicesWorld {};

// Uses EXPECT because ASSERT cannot stand in a function that returns a value. Text that does not
// parse fails the test, prints itself and still yields a status.
DTO::TcgApi::FMissionStatus Status(const std::string& json) {
    DTO::TcgApi::FMissionStatus status;
    EXPECT_TRUE(Core::Utils::JSON::TryDeserialize(json, status)) << json;
    return status;
}

TEST_F(MissionServicesTest, MissionRequestsCarryTheirVariables) {
    ASSERT_TRUE(Ready());
    struct Case {
        const char* operation;
        // A function rather than a task, so that a row's request is made when the row's turn comes
        // and not while the table is being built.
        std::function<Platform::Task<bool>()> send;
        const char* sent;
    };
    // The calls answer with different response types; this turns each into a plain success flag so
    // that they fit one table. The task is taken by value, which keeps it in the coroutine's own
    // frame while it is awaited.
    auto ok = [](auto task) -> Platform::Task<bool> {
        const auto response = co_await task;
        co_return response.IsSuccess();
    };
    // Filters that are not set travel as explicit nulls, not as missing fields. The achievement
    // service's claim-all takes no type and sends GENERAL by itself. The rows that expect "null"
    // are operations sent without variables.
    const Case cases[] = {
        {"MissionGroupGetStatus", [&] { return ok(Missions.GetMissionsStatusAsync(MissionType::DAILY, {})); },
         R"({"input":{"category":null,"claimable":null,"completed":null,"type":"DAILY"}})"},
        {"MissionClaimReward", [&] { return ok(Missions.MissionClaimRewardAsync("daily-win", {})); }, R"({"input":{"missionUuid":"daily-win"}})"},
        {"MissionGroupClaimReward", [&] { return ok(Missions.MissionGroupClaimReward("daily-group-1", {})); },
         R"({"input":{"groupUuid":"daily-group-1"}})"},
        {"MissionClaimAllRewards", [&] { return ok(Missions.MissionClaimAllRewardsAsync(MissionType::DAILY, {})); },
         R"({"input":{"type":"DAILY"}})"},
        {"MissionClaimAllRewards", [&] { return ok(Missions.MissionClaimAllRewardsAsync(MissionType::EVENT, {})); },
         R"({"input":{"type":"EVENT"}})"},
        {"MissionClaimAllRewards", [&] { return ok(SuccessNet.MissionClaimAllRewardsAsync({})); }, R"({"input":{"type":"GENERAL"}})"},
        {"MissionGeneralFilterCount", [&] { return ok(Missions.GetGeneralMissionFilterCountAsync({})); }, "null"},
        {"EventGetInformations", [&] { return ok(EventNet.GetHappeningEventAsync({})); }, "null"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.operation) + " " + c.sent);
        EXPECT_TRUE(Rewards.Run(c.send()));
        // The variables are compared as one text, so an added, missing or reordered field fails
        // the row.
        EXPECT_EQ(Sent(c.operation), c.sent);
    }
    // The two claims of a mission group answer with what they granted.
    const auto granted = Rewards.Run(Missions.MissionClaimRewardAsync("daily-win", {}));
    ASSERT_TRUE(granted.IsSuccess());
    EXPECT_EQ(granted.Data()->size(), 2u);

    Server().Api().AnswerErrors("MissionClaimReward", {"MISSION_ALREADY_CLAIMED"});
    EXPECT_FALSE(Rewards.Run(Missions.MissionClaimRewardAsync("daily-win", {})).IsSuccess()) << "a failure comes back as the response";
}

// The status flags are sent only for the filter that asks for them; the stand-in narrows the group as the server does.
TEST_F(MissionServicesTest, AchievementFilterSendsOnlyTheFlagsItSets) {
    ASSERT_TRUE(Ready());
    struct Case {
        const char* name;
        // No filter and a default filter are kept apart here to show that both lead to the same
        // request.
        std::optional<SuccessMissionsFilterModel> filter;
        const char* sent;
        size_t statuses;
    };
    // The status and the category narrow together: of the 5 achievements 2 are claimable, and only
    // 1 of those is in CRAFTING. ALL sets neither flag, so the duel row sends just its category.
    const Case cases[] = {
        {"no filter", std::nullopt, R"({"input":{"category":null,"claimable":null,"completed":null,"type":"GENERAL"}})", 5},
        {"all", SuccessMissionsFilterModel{}, R"({"input":{"category":null,"claimable":null,"completed":null,"type":"GENERAL"}})", 5},
        {"claimable", SuccessMissionsFilterModel{SuccessStatusFilter::CLAIMABLE, std::nullopt},
         R"({"input":{"category":null,"claimable":true,"completed":null,"type":"GENERAL"}})", 2},
        {"completed", SuccessMissionsFilterModel{SuccessStatusFilter::COMPLETED, std::nullopt},
         R"({"input":{"category":null,"claimable":null,"completed":true,"type":"GENERAL"}})", 3},
        {"duel", SuccessMissionsFilterModel{SuccessStatusFilter::ALL, MissionGeneralCategory::DUEL},
         R"({"input":{"category":"DUEL","claimable":null,"completed":null,"type":"GENERAL"}})", 3},
        {"claimable crafting", SuccessMissionsFilterModel{SuccessStatusFilter::CLAIMABLE, MissionGeneralCategory::CRAFTING},
         R"({"input":{"category":"CRAFTING","claimable":true,"completed":null,"type":"GENERAL"}})", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The service takes a pointer, with null for no filter. It points into the table row,
        // which outlives the call because Run finishes the coroutine first.
        const auto answer = Rewards.Run(SuccessNet.GetSuccessMissionsStatusAsync(c.filter ? &*c.filter : nullptr, {}));
        ASSERT_TRUE(answer.IsSuccess());
        EXPECT_EQ(Sent("MissionGroupGetStatus"), c.sent);
        ASSERT_TRUE(answer.Data()->MissionsStatus);
        EXPECT_EQ(answer.Data()->MissionsStatus->size(), c.statuses);
    }
}

// The stand-in's live-event group the home screen's event popup is built against: goals out of order
// (two alike), every one with a count, and each of claimed, completed and open.
TEST_F(MissionServicesTest, TheStandinsEventGroupKeepsItsOrderAndStates) {
    ASSERT_TRUE(Ready());
    const auto answer = Rewards.Run(Missions.GetMissionsStatusAsync(MissionType::EVENT, {}));
    ASSERT_TRUE(answer.IsSuccess());
    ASSERT_TRUE(answer.Data() && answer.Data()->MissionsStatus);
    struct Expected {
        const char* uuid;
        std::optional<int> goal;
        bool claimed, completed;
    };
    // The goals 10, 3, 5, 3, 1 follow no sorting, so sorting anywhere on the way would show up
    // here. The two goals of 3 differ in state: event-win-3 is already claimed, event-open-3 is
    // completed and still to be claimed, which is why the claim at the end uses it.
    const Expected expected[] = {
        {"event-win-10", 10, false, false}, {"event-win-3", 3, true, true},        {"event-play-5", 5, false, false},
        {"event-open-3", 3, false, true},   {"event-free", 1, false, true},
    };
    const auto& statuses = *answer.Data()->MissionsStatus;
    // Must stop the test on a mismatch, because the loop indexes the expected table by the
    // server's count.
    ASSERT_EQ(statuses.size(), std::size(expected));
    for (size_t i = 0; i < statuses.size(); ++i) {
        SCOPED_TRACE(expected[i].uuid);
        EXPECT_EQ(statuses[i].MissionUuid, expected[i].uuid);
        // A status without a goal and a goal without a count both compare as an absent count.
        EXPECT_EQ(statuses[i].Goal ? statuses[i].Goal->Count : std::nullopt, expected[i].goal);
        EXPECT_EQ(statuses[i].RewardClaimed, expected[i].claimed);
        EXPECT_EQ(statuses[i].Completed, expected[i].completed);
    }
    const auto claim = Rewards.Run(Missions.MissionClaimRewardAsync("event-open-3", {}));
    ASSERT_TRUE(claim.IsSuccess());
    ASSERT_TRUE(claim.Data());
    EXPECT_FALSE(claim.Data()->empty()) << "the claim grants rewards";
    EXPECT_EQ(Sent("MissionClaimReward"), R"({"input":{"missionUuid":"event-open-3"}})");
}

TEST_F(MissionServicesTest, MappingReadsProgressGoalAndTexts) {
    ASSERT_TRUE(Ready());
    struct Case {
        const char* name;
        std::string status;
        int current, total;
        float percent;
        const char* title;
        const char* description;
        size_t rewards;
    };
    // The percentage is advancement / count * 100: 2 of 5 gives 40. It is not capped, so 30 of 20
    // gives 150. Without a count, as with an empty goal or a rank goal, the total is 0 and the
    // percentage stays 0 instead of dividing by zero, even when there is an advancement. Absent
    // rewards give an empty list.
    const Case cases[] = {
        {"2 of 5", R"({"missionUuid":"u","missionId":"WIN_DUELS","goal":{"count":5},"advancement":2,"rewards":[)" + CurrencyReward("ARK", 5) + "]}",
         2, 5, 40.0f, "Win 5 duels", "Win 5 duels today", 1},
        {"no advancement", R"({"missionUuid":"u","missionId":"WIN_DUELS","goal":{"count":5}})", 0, 5, 0.0f, "Win 5 duels", "Win 5 duels today", 0},
        {"no count", R"({"missionUuid":"u","missionId":"NO_GOAL","goal":{},"advancement":3})", 3, 0, 0.0f, "Free []", "Nothing []", 0},
        {"30 of 20", R"({"missionUuid":"u","missionId":"WIN_DUELS","goal":{"count":20},"advancement":30})", 30, 20, 150.0f, "Win 20 duels",
         "Win 20 duels today", 0},
        {"rank goal", R"({"missionUuid":"u","missionId":"REACH_RANK","goal":{"rank":"GOLD"},"advancement":1})", 1, 0, 0.0f, "Reach Gold",
         "Climb to Gold", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The parsed status is a temporary that lives until the end of this statement; the mapping
        // has to be run to its end within it.
        const auto model = Rewards.Run(Mapper.MapMissionAsync(Status(c.status), {}));
        ASSERT_TRUE(model);
        EXPECT_EQ(model->CurrentProgress, c.current);
        EXPECT_EQ(model->TotalProgress, c.total);
        EXPECT_FLOAT_EQ(model->PercentCompletion, c.percent);
        EXPECT_EQ(model->Title, c.title);
        EXPECT_EQ(model->Description, c.description);
        EXPECT_EQ(model->Rewards.size(), c.rewards);
    }
}

// Calls a static function only, so no server is needed and Ready is left out.
TEST_F(MissionServicesTest, TierInfoPlacesPointsOnEqualBands) {
    struct Case {
        float points;
        std::optional<std::vector<int>> thresholds;
        int tier;
        float fraction;
    };
    // Each threshold owns an equal share of the bar, whatever its distance in points. With 100,
    // 300 and 600, 200 points have passed one threshold and half the way to the next: (1 + 0.5) /
    // 3 = 0.5. Exactly 100 already counts as reached. Past the last of several thresholds the
    // fraction stops at 1, but a single threshold is a plain ratio: 300 / 200 = 1.5. A lone
    // threshold of 0, an empty list and no list give -1 for both values.
    const Case cases[] = {
        {0, std::vector{100, 300, 600}, 0, 0.0f},          {200, std::vector{100, 300, 600}, 1, 0.5f},
        {450, std::vector{100, 300, 600}, 2, 2.5f / 3.0f}, {100, std::vector{100, 300, 600}, 1, 1.0f / 3.0f},
        {600, std::vector{100, 300, 600}, 3, 1.0f},        {900, std::vector{100, 300}, 2, 1.0f},
        {50, std::vector{200}, 0, 0.25f},                  {300, std::vector{200}, 1, 1.5f},
        {10, std::vector{0}, -1, -1.0f},                   {10, std::vector<int>{}, -1, -1.0f},
        {10, std::nullopt, -1, -1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.points);
        const auto [tier, fraction] = SuccessService::GetTierInfo(c.points, c.thresholds ? &*c.thresholds : nullptr);
        EXPECT_EQ(tier, c.tier);
        // Compared with a tolerance because fractions such as 2.5 / 3 have no exact float.
        EXPECT_NEAR(fraction, c.fraction, 1e-5);
    }
}

TEST_F(MissionServicesTest, AchievementGroupGathersStepsByIdAndAddsTheirPoints) {
    ASSERT_TRUE(Ready());
    // A template with two % marks, the first for the uuid's ending and the second for the goal's
    // count.
    const std::string step = R"({"missionUuid":"s-%","missionId":"WIN_RANKED","goal":{"count":%},"rewardGroupExp":15,"category":"DUEL","rewards":[)" +
                             CurrencyReward("ARK", 100) + "]}";
    auto of = [&](const char* uuid, const char* count) {
        std::string text = step;
        // The first replacement uses up the first mark, so the same search then finds the second.
        // This holds as long as the uuid itself contains no %.
        text.replace(text.find('%'), 1, uuid);
        text.replace(text.find('%'), 1, count);
        return text;
    };
    // The lone mission is placed between the steps on purpose: the three WIN_RANKED statuses are
    // not neighbours, so they can only come together by their id.
    AnswerGroup("[" + of("10", "10") + "," + R"({"missionUuid":"lone","missionId":"WIN_DUELS","goal":{"count":5},"rewardGroupExp":0,"rewards":[)" +
                CurrencyReward("ARK", 5) + "]}," + of("50", "50") + "," + of("100", "100") + "]");
    auto load = Success.GetSuccessMissionsAsync({}, {});
    const auto group = Rewards.Run(load);
    ASSERT_TRUE(group && group->Missions);
    // No thresholds are handed to AnswerGroup, so the tier and the progress rest on the ones it
    // uses by default, not on the 15 points of the steps.
    EXPECT_EQ(group->Tier, 1);
    EXPECT_EQ(group->TierMax, 3);
    EXPECT_EQ(group->CurrentProgress, 200);
    EXPECT_EQ(group->MaxProgress, 600);
    ASSERT_EQ(group->Missions->size(), 2u);
    const auto& [firstId, steps] = *group->Missions->begin();
    EXPECT_EQ(firstId, "WIN_RANKED") << "ids keep the order of their first status";
    ASSERT_EQ(steps.size(), 3u);
    std::vector<std::string> uuids;
    for (const auto& model : steps) {
        uuids.push_back(model->Uuid);
        // The step count is the number of statuses that share the id. Three make a step mission;
        // the lone one below has a count of 1 and is not one.
        EXPECT_EQ(model->TotalStepCount, 3);
        EXPECT_TRUE(model->IsStepMission);
        EXPECT_EQ(model->CategoryIcon, DuelIcon);
        ASSERT_EQ(model->Rewards.size(), 2u) << "the points come after the server's reward";
        // The 15 of rewardGroupExp becomes a reward of its own, in the MISSION_POINT currency,
        // behind the 100 ARK. The lone mission has 0 there and gets no such reward.
        EXPECT_EQ(model->Rewards.back()->Amount, 15);
        EXPECT_EQ(model->Rewards.back()->CurrencyRewardData->front().Type, DTO::TcgCommon::CurrencyType::MISSION_POINT);
    }
    // Within an id the steps keep the order of the answer.
    EXPECT_EQ(uuids, (std::vector<std::string>{"s-10", "s-50", "s-100"}));
    const auto* lone = group->Missions->Find("WIN_DUELS");
    ASSERT_TRUE(lone && lone->size() == 1);
    EXPECT_EQ(lone->front()->TotalStepCount, 1);
    EXPECT_FALSE(lone->front()->IsStepMission);
    EXPECT_EQ(lone->front()->Rewards.size(), 1u) << "no points, no extra reward";
    // The lone status names no category, so there is no icon to look up.
    EXPECT_EQ(lone->front()->CategoryIcon, nullptr);
}

TEST_F(MissionServicesTest, AchievementGroupWithoutListsKeepsThemAbsent) {
    ASSERT_TRUE(Ready());
    struct Case {
        const char* name;
        std::string thresholds;
        int tier, tierMax;
    };
    // Without thresholds the highest tier is 1, with an empty list it is 0. Neither has a current
    // tier, so tier and percentage are -1, as GetTierInfo answers for both.
    const Case cases[] = {{"no thresholds", "", -1, 1}, {"empty thresholds", "[]", -1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AnswerGroup("", c.thresholds);
        const auto group = Rewards.Run(Success.GetSuccessMissionsAsync({}, {}));
        ASSERT_TRUE(group);
        EXPECT_EQ(group->Tier, c.tier);
        EXPECT_FLOAT_EQ(group->PercentageProgress, -1.0f);
        EXPECT_EQ(group->TierMax, c.tierMax);
        // An absent mission list has to stay absent and not turn into an empty one, so that a
        // reader can tell the two apart.
        EXPECT_FALSE(group->Missions.has_value());
    }
}

TEST_F(MissionServicesTest, AchievementLoadPublishesEachEndAndClosesTheCover) {
    ASSERT_TRUE(Ready());
    std::vector<std::string> published;
    // Subscribing replays the current value at once. Nothing has been loaded yet, so the list
    // starts with one "null".
    auto subscription = Success.MissionsRx().Subscribe([&](const auto& group) { published.push_back(group ? group->Uuid : "null"); });
    EXPECT_EQ(published, std::vector<std::string>{"null"});

    Rewards.Run(Success.RefreshSuccessMissionsAsync({}, {}));
    Server().Api().AnswerErrors("MissionGroupGetStatus", {"BROKEN"});
    Rewards.Run(Success.RefreshSuccessMissionsAsync({}, {}));
    // A failed load publishes null over the group that was there, so the earlier achievements do
    // not stay on screen.
    EXPECT_EQ(published, (std::vector<std::string>{"null", "general-group-1", "null"}));
    // One true and one false for each load: the cover closes after the failed one too.
    EXPECT_EQ(Loading.Calls, (std::vector<bool>{true, false, true, false}));

    // A reward the converter cannot build ends the load like a failed request, with one error line.
    Server().Api().Forget("MissionGroupGetStatus");
    // Here the request itself succeeds and the failure comes later, while the chest reward is
    // being converted.
    Rewards.Chests.Fail = true;
    AnswerGroup(R"([{"missionUuid":"x","missionId":"WIN_DUELS","goal":{"count":1},"rewards":[{"type":"CHESTS","count":1,)"
                R"("payload":{"potentialChestOdds":[{"name":"starter-pack","odds":100}]}}]}])");
    // Taken just before the load, so that lines logged by the broken request above do not count.
    const size_t errors = Rewards.Errors().size();
    Rewards.Run(Success.RefreshSuccessMissionsAsync({}, {}));
    EXPECT_EQ(Rewards.Errors().size(), errors + 1);
    EXPECT_EQ(published.back(), "null");
    EXPECT_FALSE(Loading.Shown);
    // The handler writes to a local of this test and must not outlive it.
    subscription.Dispose();
}

// A reload started while another runs cancels it: only the newer one publishes.
TEST_F(MissionServicesTest, NewerAchievementRefreshCancelsTheRunningOne) {
    ASSERT_TRUE(Ready());
    int published = 0;
    auto subscription = Success.MissionsRx().Subscribe([&](const auto&) { ++published; });
    // Keeps the first request unanswered while the second load starts; otherwise there would be
    // nothing left to cancel.
    Server().Api().DelayFrames("MissionGroupGetStatus", 5);
    // These calls start a load and return without a task, so the test can only follow them through
    // what they publish.
    Success.RefreshSuccessMissions({});
    Success.RefreshSuccessMissions(SuccessMissionsFilterModel{SuccessStatusFilter::CLAIMABLE, std::nullopt});
    ASSERT_TRUE(Loop.RunUntil([&] { return published == 2; }, 600));
    // Well beyond the delay of 5 frames, so a late publish by the cancelled load would have raised
    // the count by now.
    Loop.StepFrames(30);
    EXPECT_EQ(published, 2) << "the replay, then the newer load only";
    ASSERT_TRUE(Success.MissionsRx().Value() && Success.MissionsRx().Value()->Missions);
    // Adds up the lists of each id. The unfiltered group has 5 statuses, so a sum of 2 shows that
    // the published group belongs to the second, filtered load.
    size_t steps = 0;
    for (const auto& [id, list] : *Success.MissionsRx().Value()->Missions) steps += list.size();
    EXPECT_EQ(steps, 2u) << "the claimable ones";
    EXPECT_FALSE(Loading.Shown) << "the cancelled load closes the cover too";
    EXPECT_TRUE(Success.FilterCountRx().Value());
    EXPECT_EQ(Success.FilterCountRx().Value()->Claimable, 2);
    subscription.Dispose();
}

// The service made by a container that goes while one of its requests is held: the coroutine unwinds with
// its owner, and the cover it opened goes all the same.
TEST_F(MissionServicesTest, AnAchievementServiceGoneWhileItsRequestIsHeldLeavesNoCover) {
    ASSERT_TRUE(Ready());
    struct Case {
        const char* Name;
        const char* Held;
        // A plain function pointer is enough, since the lambdas capture nothing and get the
        // service passed in.
        Platform::Task<> (*Run)(SuccessService&);
    };
    const Case cases[] = {
        {"load", "MissionGroupGetStatus", [](SuccessService& success) { return success.RefreshSuccessMissionsAsync({}, {}); }},
        {"claim", "MissionClaimReward", [](SuccessService& success) { return success.ClaimMissionAsync("ranked-50", {}); }},
        {"claim all", "MissionClaimAllRewards", [](SuccessService& success) { return success.ClaimAllAsync({}); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        Platform::DiContainer owner;
        // The collaborators are bound as existing instances of the fixture and outlive the
        // container. Only the SuccessService is created by it, and so goes with it.
        owner.Bind<SuccessNetService>().FromInstance(SuccessNet);
        owner.Bind<Core::Services::Localization::LocalizationService>().FromInstance(Rewards.Cards.Localization);
        owner.Bind<Core::Services::Cards::RewardDisplayService>().FromInstance(*Rewards.Service);
        owner.Bind<Core::Services::User::UserService>().FromInstance(User);
        owner.Bind<Core::Services::Addressables::MissionExtrasLibrary>().FromInstance(Categories);
        owner.Bind<Core::Scenes::Transition::InfoReward::UI::InfoRewardService>().FromInstance(InfoReward);
        owner.Bind<NewRewardServiceTesting::NewRewardService>().FromInstance(Service());
        owner.Bind<Core::Scenes::Transition::Loading::LoadingService>().FromInstance(Loading);
        owner.Bind<SuccessService>().AsSingle();
        owner.Start();
        // Counted first, so that the wait below sees this row's request and not an earlier one of
        // the same operation.
        const size_t before = Count(test.Held);
        // Long enough that the answer is still held back when the owner is disposed.
        Server().Api().DelayFrames(test.Held, 200);
        auto running = test.Run(owner.Resolve<SuccessService>());
        ASSERT_TRUE(Loop.RunUntil([&] { return Count(test.Held) > before; }, 600));
        // Proves that the cover was opened at all; without this the check after the disposal could
        // pass with nothing to close.
        ASSERT_TRUE(Loading.Shown);
        owner.Dispose();
        // The task has to complete as well, so a coroutine left hanging after its owner is gone
        // fails the row.
        EXPECT_TRUE(Loop.RunUntil([&] { return !Loading.Shown && running.IsCompleted(); }, 600));
        Server().Api().Forget(test.Held);
    }
}

TEST_F(MissionServicesTest, AchievementClaimShowsMergedRewardsAndRaisesTheEvent) {
    ASSERT_TRUE(Ready());
    std::vector<bool> claimed;
    auto subscription = Success.MissionClaimedEvent.Subscribe([&](bool all) { claimed.push_back(all); });

    // The claim does not end by itself: it shows the overlay and waits for the player, so the test
    // waits for the rewards and finishes the task only after the tap.
    auto claim = Success.ClaimMissionAsync("ranked-50", {});
    ASSERT_TRUE(Loop.RunUntil([&] { return SceneLoaded() && Service().RewardsRx().Value(); }, 600));
    // Copied, because the service may change its value while the checks go on.
    const auto shown = *Service().RewardsRx().Value();
    ASSERT_EQ(shown.size(), 1u) << "two rewards of one currency make one tile";
    EXPECT_EQ(shown.front()->Amount, 75);
    // The flag tells the claims apart: false for a single mission, true for claiming them all.
    EXPECT_EQ(claimed, std::vector<bool>{false}) << "raised while the overlay shows";
    EXPECT_EQ(User.Refreshes, 1);
    EXPECT_EQ(Sent("MissionClaimReward"), R"({"input":{"missionUuid":"ranked-50"}})");
    Tap();
    ASSERT_TRUE(Finish(claim));

    Server().Api().AnswerData("MissionClaimAllRewards", boost::json::parse(R"({"missionClaimAllRewards":[]})"));
    // The first overlay must be gone before its loads are counted, so that a further load can only
    // come from the next claim.
    ASSERT_TRUE(Loop.RunUntil([&] { return Closed(); }, 600));
    const int loads = Shown.Loads;
    ASSERT_TRUE(Finish(Success.ClaimAllAsync({})));
    // Some extra frames, so that an overlay opened late would still be noticed.
    Loop.StepFrames(10);
    EXPECT_EQ(claimed, (std::vector<bool>{false, true})) << "a claim that grants nothing still tells the screens";
    EXPECT_EQ(Shown.Loads, loads) << "and shows no overlay";

    Server().Api().AnswerErrors("MissionClaimReward", {"MISSION_NOT_COMPLETED"});
    ASSERT_TRUE(Finish(Success.ClaimMissionAsync("ranked-100", {})));
    EXPECT_EQ(claimed.size(), 2u) << "a failed claim raises nothing";
    // One refresh from the single claim and one from the claim that granted nothing; the failed
    // claim adds none.
    EXPECT_EQ(User.Refreshes, 2) << "and refreshes nobody";
    EXPECT_FALSE(Loading.Shown);
    subscription.Dispose();
}

TEST_F(MissionServicesTest, LiveEventKeepsTheLastEventSeen) {
    ASSERT_TRUE(Ready());
    HappeningEventService events{EventNet};
    // Keeps three states apart: a name, "?" for an event without one, and "null" for no event.
    auto name = [&] { return events.EventRx().Value() ? events.EventRx().Value()->EventName.value_or("?") : std::string("null"); };
    const std::string none = R"({"eventGetInformations":[]})";

    ASSERT_TRUE(Finish(events.FetchEventAwaitable()));
    EXPECT_EQ(name(), "harvest-moon") << "the first of two";

    // A second service with no history of its own. Both ask through the same EventNet, yet what
    // one has seen does not reach the other.
    HappeningEventService fresh{EventNet};
    Server().Api().AnswerData("EventGetInformations", boost::json::parse(none));
    ASSERT_TRUE(Finish(fresh.FetchEventAwaitable()));
    EXPECT_FALSE(fresh.EventRx().Value()) << "no event before any";

    std::vector<std::string> heard;
    auto subscription = events.EventRx().Subscribe([&](const auto& event) { heard.push_back(event ? *event->EventName : "null"); });
    EXPECT_EQ(heard, std::vector<std::string>{"harvest-moon"}) << "a late subscriber hears the current event";

    // An empty answer first and then an error: neither may replace the event nor publish it again,
    // which the final list of two names confirms.
    Server().Api().AnswerData("EventGetInformations", boost::json::parse(none));
    ASSERT_TRUE(Finish(events.FetchEventAwaitable()));
    Server().Api().AnswerErrors("EventGetInformations", {"BROKEN"});
    ASSERT_TRUE(Finish(events.FetchEventAwaitable()));
    EXPECT_EQ(name(), "harvest-moon") << "none after one, or a failure, keeps it";

    // The later fetch cancels the earlier one: the answer they share is published once, by the later.
    Server().Api().AnswerData("EventGetInformations",
                              boost::json::parse(R"({"eventGetInformations":[{"eventName":"frost-fair","eventEndDate":"2026-02-01T00:00:00Z"}]})"));
    Server().Api().DelayFrames("EventGetInformations", 5);
    auto earlier = events.FetchEventAwaitable();
    // One step gets the earlier fetch under way, so that the later one meets a running request and
    // not one that has yet to start.
    Loop.Step();
    auto later = events.FetchEventAwaitable();
    // The cancelled fetch has to complete too, so whoever awaits it is not left waiting.
    ASSERT_TRUE(Finish(earlier) && Finish(later));
    // More frames than the delay of 5, so a second publish of the shared answer would have been
    // heard.
    Loop.StepFrames(20);
    EXPECT_EQ(name(), "frost-fair");
    EXPECT_EQ(heard, (std::vector<std::string>{"harvest-moon", "frost-fair"}));
    subscription.Dispose();
}

}  // namespace MissionServicesTest
}  // namespace VMR::Tests::MissionServicesTesting
