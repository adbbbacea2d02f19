#include "DashboardWorld.h"

#include <chrono>

#include "account/TimeService.h"
#include "cards/rewards/NewRewardWidget.h"
#include "dashboard/MissionEventManager.h"
#include "dashboard/MissionEventPopupUIController.h"
#include "dashboard/StepWidget.h"
#include "missions/daily/NewMissionWidget.h"
#include "platform/loop/Clock.h"
#include "platform/render/Texture.h"
#include "platform/ui/CanvasGroup.h"
#include "shop/NewShopService.h"
#include "utils/DateTime.h"

namespace VMR::Tests {
namespace {

using namespace DashboardTesting;
using Core::Scenes::Main::Dashboard::MissionEventManager;
using Core::Scenes::Main::Dashboard::UI::MissionEventPopupUIController;
using Core::Scenes::Main::Dashboard::UI::StepWidget;
using Core::Scenes::Main::Mission::UI::NewMissionWidget;

// These paths start at the scene's root. Everything below MissionEventPopup/Panel exists only once
// the panel is made, by Make() or by the first opening, so CLAIM, STEPS and INFO find nothing
// before that.
constexpr const char* POPUP = "MissionEventPopup";
constexpr const char* CLAIM = "MissionEventPopup/Panel/Missions/MissionWidget/ClaimButton";
constexpr const char* STEPS = "MissionEventPopup/Panel/Missions/StepContainer";
constexpr const char* INFO = "MissionEventPopup/Panel/Information";

// One event mission as the server sends it; no goal leaves the count out.
struct EventMission {
    const char* uuid;
    std::optional<int> goal;
    int advancement;
    // Claimed and completed are sent apart: completed without claimed is a reward still waiting,
    // which enables the claim button and lights the notification.
    bool claimed;
    bool completed;
};

// Builds the whole answer of MissionGroupGetStatus, keeping the missions in the order given, so a
// test can send them unsorted and check the sorting. Each mission carries the same two rewards, 20
// ARK and 5 VUDORU, which is where the two reward tiles expected later come from.
std::string Group(const std::vector<EventMission>& missions) {
    std::string statuses;
    for (const auto& mission : missions) {
        // The comma goes in front of every mission but the first, told by the still empty text. A
        // mission without a goal sends "goal":{} rather than null, so the object is there and only
        // its count is absent.
        statuses += std::string(statuses.empty() ? "" : ",") + R"({"missionUuid":")" + mission.uuid + R"(","missionId":"WIN_DUELS","goal":)" +
                    (mission.goal ? R"({"count":)" + std::to_string(*mission.goal) + "}" : std::string("{}")) +
                    R"(,"advancement":)" + std::to_string(mission.advancement) + R"(,"rewards":[)" +
                    MissionServicesTesting::CurrencyReward("ARK", 20) + "," + MissionServicesTesting::CurrencyReward("VUDORU", 5) +
                    R"(],"rewardGroupExp":0,"rewardClaimed":)" + (mission.claimed ? "true" : "false") +
                    R"(,"completed":)" + (mission.completed ? "true" : "false") + R"(,"type":"EVENT"})";
    }
    return R"({"data":{"missionGroupGetStatus":{"groupUuid":"event-group","expGoal":0,"expGain":0,"complete":false,"rewardClaimed":0,)"
           R"("rewardsChests":[],"type":"EVENT","claimAllPreview":[],"missionsStatus":[)" +
           statuses + "]}}}";
}

// The end date goes in as ready ISO 8601 text. Without a reward the list is sent empty, not left
// out.
std::string EventAnswer(const std::string& end, bool withReward = true) {
    return R"({"data":{"eventGetInformations":[{"eventName":"HARVEST_MOON","eventEndDate":")" + end + R"(","duelExclusiveRewards":)" +
           (withReward ? "[" + MissionServicesTesting::CurrencyReward("ARK", 100) + "]" : std::string("[]")) + "}]}}";
}

// Records the shop's openings instead of changing the scene.
class RecordingShop final : public Core::Services::Shop::NewShopService {
public:
    RecordingShop() = default;
    // Only the opening is replaced. The section asked for is still kept by the base class, where
    // the test reads it through Anchor().
    void OpenShop() override { ++Opened; }
    int Opened = 0;
};

class DashboardEventMissionsTest : public DashboardWorld {
protected:
    // Resolved from the open scene's container at each call, so a test needs Open() first and gets
    // the current scene's controller after a reopening.
    MissionEventPopupUIController& Popup() { return SceneContainer().Resolve<MissionEventPopupUIController>(); }
    MissionEventManager& Missions() { return SceneContainer().Resolve<MissionEventManager>(); }
    // Dereferenced without a check, so the panel has to be made before the row is read.
    NewMissionWidget& Row() { return *Popup().MissionWidget(); }
    // Returns the steps in the order of the container's children, which is the order on screen
    // that Goals() and Marks() spell out. The container also holds the separators, which carry no
    // StepWidget and are left out.
    std::vector<StepWidget*> Steps() {
        std::vector<StepWidget*> steps;
        auto& container = Get(STEPS).GetTransform();
        for (int i = 0; i < container.ChildCount(); ++i) {
            auto& child = container.GetChild(i).GetGameObject();
            if (!child.ActiveSelf()) continue;
            if (auto* step = child.GetComponent<StepWidget>()) steps.push_back(step);
        }
        return steps;
    }
    // Counts the active children that are not steps. Separators stand between steps, so five steps
    // go with four of them.
    size_t Separators() {
        size_t count = 0;
        auto& container = Get(STEPS).GetTransform();
        for (int i = 0; i < container.ChildCount(); ++i) {
            auto& child = container.GetChild(i).GetGameObject();
            // The && binds tighter than the ?:, so both conditions together choose between 1 and
            // 0.
            count += child.ActiveSelf() && !child.GetComponent<StepWidget>() ? 1 : 0;
        }
        return count;
    }
    // An image that is missing counts as not shown. Only the object's own active flag is read, so
    // an icon under a hidden parent still counts as shown.
    static bool Shown(const Platform::Handle<Platform::Image>& image) { return image.Get() && image.Get()->GetGameObject().ActiveSelf(); }
    std::string Goals() {
        std::string goals;
        for (auto* step : Steps()) goals += (goals.empty() ? "" : " ") + step->GetParts().GoalText.Get()->GetText();
        return goals;
    }
    // One letter a step: S the mission in detail, C claimed, - neither.
    std::string Marks() {
        std::string marks;
        // The detail icon is asked first, so a step showing both icons would read S. Missions of 1
        // in detail, 3 claimed and 5 open give "SC-".
        for (auto* step : Steps()) marks += Shown(step->GetParts().SeeIcon) ? 'S' : Shown(step->GetParts().ClaimedIcon) ? 'C' : '-';
        return marks;
    }
    // The stand-in answers this group from now on; the popup fetches it again and shows it.
    bool Show(const std::vector<EventMission>& missions) {
        Server().Api().Answer("MissionGroupGetStatus", Group(missions));
        // Taken before the refresh, so that only a request sent after the new answer was set can
        // end the wait below.
        const size_t before = Count("MissionGroupGetStatus");
        // Read here: made first. Cleared, so the old steps cannot pass for the new ones.
        Popup().Make();
        Popup().ClearStep();
        Missions().Refresh();
        if (!Loop.RunUntil([&] { return Count("MissionGroupGetStatus") > before; }, 600)) return false;
        // The request being counted does not mean its answer is painted, so this waits for one
        // step per mission. It works because ClearStep() emptied the row: two old steps could
        // otherwise pass for two new ones.
        return Loop.RunUntil([&] { return Steps().size() == missions.size(); }, 600);
    }
    // The button shows only while there is an event, so its absence makes this return false
    // instead of tapping nothing. The popup is expected to be visible right after the tap, with no
    // further wait.
    bool OpenPopup() {
        if (!Loop.RunUntil([&] { return Visible("EventButton"); }, 600)) return false;
        Tap("EventButton");
        return Visible(POPUP);
    }
    // The three backgrounds as pictures of their own, so the test can tell them apart.
    void DistinctBackgrounds() {
        // The sprites have no texture and are told apart by identity alone. They must be set
        // before the row is painted, as Background() compares the sprite in use with these three.
        Popup().DefaultBg = std::make_shared<Platform::Sprite>("default", nullptr, Platform::Rect{});
        Popup().ClaimableBg = std::make_shared<Platform::Sprite>("claimable", nullptr, Platform::Rect{});
        Popup().ClaimedBg = std::make_shared<Platform::Sprite>("claimed", nullptr, Platform::Rect{});
    }
    // Compares pointers, not names. A sprite that is none of the three gives "?", which matches no
    // expected value and so fails the test.
    std::string Background() {
        const auto& sprite = Row().GetParts().Background.Get()->GetSprite();
        return sprite == Popup().DefaultBg ? "default" : sprite == Popup().ClaimableBg ? "claimable" : sprite == Popup().ClaimedBg ? "claimed" : "?";
    }
};

TEST_F(DashboardEventMissionsTest, TheStandinsGroupShowsByGoalInServerOrderWithTheMarkForTheCompletedOne) {
    ASSERT_TRUE(Open());
    Popup().Make();
    ASSERT_TRUE(Loop.RunUntil([&] { return Steps().size() == 5; }, 600));
    // Goals 10, 3, 5, 3 and the login mission's 1: the 1 first; the claimed 3 stays before the completed 3,
    // as the server sent them.
    EXPECT_EQ(Goals(), "1 3 3 5 10");
    // The completed 3 in third place wears no mark of its own: S is for the mission in detail and
    // C for a claimed one, so it reads as "-" like the open ones.
    EXPECT_EQ(Marks(), "SC---") << "the first unclaimed one is in detail";
    EXPECT_EQ(Separators(), 4u);
    EXPECT_EQ(Row().GetParts().Completion.Get()->GetText(), "1/1");
    EXPECT_TRUE(Visible("EventButton/Notif")) << "a completed, unclaimed mission is waiting, though another is in detail";
    EXPECT_FALSE(Get("MissionEventPopup/Panel/Spinner").ActiveSelf());
    EXPECT_FLOAT_EQ(Get("MissionEventPopup/Panel/Missions").GetComponent<Platform::CanvasGroup>()->Alpha(), 1.0f);
}

// What the fetches brought before the first opening is kept and shown when the panel is made then: the
// texts, rank, countdown, exclusive reward, mission in detail and steps, with their taps followed. A
// second opening finds the same panel and paints nothing twice.
TEST_F(DashboardEventMissionsTest, WhatCameBeforeTheFirstOpeningShowsWhenThePanelIsMade) {
    ASSERT_TRUE(Open());
    // The notification sits on the home screen's button, outside the panel, so it can prove that
    // the missions have arrived while the panel is still not made.
    ASSERT_TRUE(Loop.RunUntil([&] { return Count("MissionGroupGetStatus") > 0 && Visible("EventButton/Notif"); }, 600));
    Loop.StepFrames(30);
    EXPECT_FALSE(Popup().IsMade());
    EXPECT_EQ(Find("MissionEventPopup/Panel"), nullptr);

    // Keeps the address of the first opening's panel. In the second round the same address must be
    // found, and the popup must still have one child, which rules out a rebuilt or added panel.
    Platform::GameObject* panel = nullptr;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "first opening" : "opened again");
        ASSERT_TRUE(OpenPopup());
        EXPECT_TRUE(Popup().IsMade());
        if (round == 0) panel = Find("MissionEventPopup/Panel");
        EXPECT_EQ(Find("MissionEventPopup/Panel"), panel);
        EXPECT_EQ(Get(POPUP).GetTransform().ChildCount(), 1);
        EXPECT_EQ(Goals(), "1 3 3 5 10");
        EXPECT_EQ(Marks(), "SC---");
        EXPECT_EQ(Separators(), 4u);
        EXPECT_EQ(Row().GetParts().Completion.Get()->GetText(), "1/1");
        EXPECT_EQ(Row().GetParts().RewardContainer.Get()->ChildCount(), 1u) << "the mission's one reward, not painted twice";
        EXPECT_TRUE(Visible(std::string(POPUP) + "/Panel/Missions/MissionWidget"));
        EXPECT_FALSE(Get("MissionEventPopup/Panel/Spinner").ActiveSelf());
        EXPECT_FLOAT_EQ(Get("MissionEventPopup/Panel/Missions").GetComponent<Platform::CanvasGroup>()->Alpha(), 1.0f);
        EXPECT_FALSE(TextOf(std::string(POPUP) + "/Panel/TitlePopup").empty());
        EXPECT_FALSE(TextOf(std::string(INFO) + "/Title").empty());
        EXPECT_FALSE(TextOf(std::string(INFO) + "/TimeRemaining").empty());
        EXPECT_FALSE(TextOf(std::string(INFO) + "/Rank/RankText").empty());
        EXPECT_FALSE(TextOf(std::string(INFO) + "/Rank/PointsText").empty());
        EXPECT_EQ(Get(std::string(INFO) + "/RewardWidget/DisplayerContainer").GetTransform().ChildCount(), 1u);
        // Its buttons are localised once it has started: the panel made late was injected as the scene's
        // objects were.
        Loop.Step();
        EXPECT_EQ(TextOf("MissionEventPopup/Panel/ShopButton/Label"), Rewards.Cards.Localization.Get("dashboard/event/shop"));
        Tap(std::string(INFO) + "/RewardWidget");
        EXPECT_TRUE(InfoReward.DisplayRewardRx().Value()) << "the exclusive reward answers taps";
        // Clears the reward on display, so that in the second round the tap itself has to set it
        // again and the check cannot pass on what the first round left.
        InfoReward.DisplayInfoReward(nullptr);
        Tap("MissionEventPopup/Panel/CloseButton");
        ASSERT_TRUE(Loop.RunUntil([&] { return !Visible(POPUP); }, 10));
    }
    // Both rounds tapped only the reward tile and the close button. The claim is tried last
    // because it reloads the missions and would change the marks checked above.
    const size_t claims = Count("MissionClaimReward");
    ASSERT_TRUE(OpenPopup());
    Tap(CLAIM);
    EXPECT_TRUE(Loop.RunUntil([&] { return Count("MissionClaimReward") > claims; }, 600)) << "the claim made late is followed";
}

// The home screen left with the popup's panel still to be made, or made while the missions' answer is on
// its way, frees at once; the late answer touches nothing.
TEST_F(DashboardEventMissionsTest, LeavingBeforeOrWhileThePanelIsFedFreesAtOnce) {
    // The first round leaves with no panel, the second with a panel that waits for its missions.
    // Both run on the same fixture, so the first must leave the world fit for another opening.
    for (bool made : {false, true}) {
        SCOPED_TRACE(made ? "made, the answer on its way" : "never made");
        Server().Api().DelayFrames("MissionGroupGetStatus", 20);
        ASSERT_TRUE(Open(false));
        if (made) Popup().Make();
        ASSERT_TRUE(Leave());
        Server().Api().Forget("MissionGroupGetStatus");
        // The answer was delayed by 20 frames. Stepping 40 lets it come due after the scene is
        // gone, which is when a callback into freed widgets would show.
        Loop.StepFrames(40);
        EXPECT_EQ(Scene(), nullptr);
    }
}

TEST_F(DashboardEventMissionsTest, TheMissionInDetailFollowsTheFirstUnclaimedOne) {
    ASSERT_TRUE(Open());
    DistinctBackgrounds();
    struct Case {
        const char* name;
        std::vector<EventMission> missions;
        std::string marks, title, completion, background;
        bool claimable, claimedMark, green, notif;
        float fill;
    };
    // In the first case the goals 10, 3, 4, 1 sort to 1, 3, 4, 10: the first two are claimed, so
    // the detail falls on 4 and the marks read "CCS-". With every mission claimed, the detail
    // shows the 5 and no step wears the S. A mission without a count sorts ahead of the goal of 2.
    const Case cases[] = {
        {"two claimed, the third completed",
         {{"m-10", 10, 2, false, false}, {"m-3", 3, 3, true, true}, {"m-4", 4, 4, false, true}, {"m-1", 1, 1, true, true}},
         "CCS-", "Win 4 duels", "4/4", "claimable", true, false, true, true, 1.0f},
        {"every one claimed", {{"m-5", 5, 5, true, true}, {"m-2", 2, 2, true, true}}, "CC", "Win 5 duels", "5/5", "claimed", false, true, true,
         false, 1.0f},
        {"none completed", {{"m-6", 6, 2, false, false}, {"m-8", 8, 1, false, false}}, "S-", "Win 6 duels",
         "<color=#ffffff>2</color><color=#0DE1F4>/6</color>", "default", false, false, false, false, 2.0f / 6.0f},
        // A goal without a count has no fraction to show: no "0/0", and the gauge is full only once done.
        {"an open goal without a count", {{"m-free", std::nullopt, 3, false, false}, {"m-2", 2, 1, false, false}}, "S-", "Win  duels", "",
         "default", false, false, false, false, 0.0f},
        {"a completed goal without a count", {{"m-free", std::nullopt, 0, false, true}, {"m-2", 2, 1, false, false}}, "S-", "Win  duels",
         "", "claimable", true, false, true, true, 1.0f},
    };
    // The cases run one after another on the same scene, so each also checks that the one before
    // is painted over: the claimed mark of the second must be gone in the third.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Show(c.missions));
        Loop.StepFrames(2);
        EXPECT_EQ(Marks(), c.marks);
        const auto& row = Row().GetParts();
        EXPECT_EQ(row.Title.Get()->GetText(), c.title);
        EXPECT_EQ(row.Completion.Get()->GetText(), c.completion);
        EXPECT_EQ(Background(), c.background);
        EXPECT_EQ(row.ClaimButton.Get()->IsInteractable(), c.claimable);
        EXPECT_EQ(row.Claimed.Get()->ActiveSelf(), c.claimedMark);
        // Green goes with a completed mission, claimed or not, and blue with one still in
        // progress.
        EXPECT_EQ(row.Fill.Get()->GetColor(), c.green ? Platform::Color::FromBytes(24, 240, 147) : Platform::Color::FromBytes(13, 225, 244));
        // The gauge is drawn by the right anchor of its fill, a share of the parent's width: 2 of
        // 6 puts it at a third. A goal without a count gives 0 or 1 only, by whether the mission
        // is completed.
        EXPECT_FLOAT_EQ(dynamic_cast<Platform::RectTransform&>(row.Fill.Get()->GetTransform()).AnchorMax().x, c.fill);
        EXPECT_EQ(Visible("EventButton/Notif"), c.notif);
        // The size is unsigned, so this holds only for cases with at least one mission; an empty
        // list would wrap around instead of giving -1.
        EXPECT_EQ(Separators(), c.missions.size() - 1);
        EXPECT_EQ(row.RewardContainer.Get()->ChildCount(), 2u) << "the mission's two rewards, the earlier tiles gone";
    }
}

TEST_F(DashboardEventMissionsTest, RankShowsTierAndPointsAndUnrankedShowsADash) {
    struct Case {
        const char* rank;
        int points;
        const char* pointsText;
        const char* tier;
    };
    // The unranked player is given 40 points on purpose: the dash must come from the rank, not
    // from the points being zero.
    const Case cases[] = {{"UNRANKED", 40, "-", "UNRANKED"}, {"GOLD", 1250, "1250", "GOLD"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        AnswerInformation(std::string(R"("userGetProfileStatsV2":{"currentEraRank":{"rank":")") + c.rank + R"(","points":)" +
                          std::to_string(c.points) + "}}");
        // The first case has its answer in place before the scene opens, the second changes it
        // under the open scene. So both the first painting and the repainting after a fetch are
        // checked.
        if (!Scene()) {
            ASSERT_TRUE(Open());
            Popup().Make();
        } else {
            ASSERT_TRUE(Refetch());
        }
        EXPECT_EQ(TextOf(std::string(INFO) + "/Rank/PointsText"), c.pointsText);
        EXPECT_EQ(TextOf(std::string(INFO) + "/Rank/RankText"), c.tier);
    }
}

TEST_F(DashboardEventMissionsTest, AFailedFetchKeepsTheSpinnerUntilOneSucceeds) {
    Server().Api().AnswerErrors("MissionGroupGetStatus", {"INTERNAL_SERVER_ERROR"});
    ASSERT_TRUE(Open());
    Popup().Make();
    ASSERT_TRUE(Loop.RunUntil([&] { return Count("MissionGroupGetStatus") > 0; }, 600));
    // The wait above ends when the request is counted. These frames let the error arrive, so that
    // the spinner is checked after the failure and not merely before any answer.
    Loop.StepFrames(10);
    EXPECT_TRUE(Get("MissionEventPopup/Panel/Spinner").ActiveSelf());
    EXPECT_FLOAT_EQ(Get("MissionEventPopup/Panel/Missions").GetComponent<Platform::CanvasGroup>()->Alpha(), 0.0f);
    EXPECT_TRUE(Steps().empty());
    // Show() sets a good answer in place of the error and refreshes, so the same panel recovers
    // without being reopened.
    ASSERT_TRUE(Show({{"m-3", 3, 1, false, false}}));
    EXPECT_FALSE(Get("MissionEventPopup/Panel/Spinner").ActiveSelf());
    EXPECT_FLOAT_EQ(Get("MissionEventPopup/Panel/Missions").GetComponent<Platform::CanvasGroup>()->Alpha(), 1.0f);
}

TEST_F(DashboardEventMissionsTest, TwoQuickClaimsSendOneThenTheRewardsShowAndTheMissionsReload) {
    ASSERT_TRUE(Open());
    ASSERT_TRUE(Show({{"m-3", 3, 3, false, true}, {"m-5", 5, 1, false, false}}));
    ASSERT_TRUE(OpenPopup());
    // Set after the popup has shown the unclaimed mission and before the claim, so that only the
    // reload after the claim can bring m-3 back as claimed.
    Server().Api().Answer("MissionGroupGetStatus", Group({{"m-3", 3, 3, true, true}, {"m-5", 5, 1, false, false}}));
    const size_t fetches = Count("MissionGroupGetStatus");
    const size_t users = Count("UserFindCurrent");
    Tap(CLAIM);
    // This tap falls while the first claim is still on its way, which is the only time a second
    // one could slip through.
    Tap(CLAIM);
    ASSERT_TRUE(Loop.RunUntil([&] { return Count("MissionGroupGetStatus") > fetches; }, 600));
    // The S moving from m-3 to m-5 shows that the reloaded group was painted. The claims are
    // counted only after this, when a second request would have been sent too.
    ASSERT_TRUE(Loop.RunUntil([&] { return Marks() == "CS"; }, 600)) << Marks();
    EXPECT_EQ(Count("MissionClaimReward"), 1u);
    EXPECT_EQ(Sent("MissionClaimReward"), R"({"input":{"missionUuid":"m-3"}})");
    EXPECT_TRUE(Loop.RunUntil([&] { return Count("UserFindCurrent") > users; }, 600)) << "the player is refreshed";
    EXPECT_TRUE(Loop.RunUntil([&] { return Scenes().GetSceneByName("NewRewardScene") != nullptr; }, 120)) << "the rewards are shown";
}

TEST_F(DashboardEventMissionsTest, AFailedClaimShowsNoRewardsButReloadsTheMissions) {
    ASSERT_TRUE(Open());
    ASSERT_TRUE(Show({{"m-3", 3, 3, false, true}}));
    Server().Api().AnswerErrors("MissionClaimReward", {"INTERNAL_SERVER_ERROR"});
    const size_t fetches = Count("MissionGroupGetStatus");
    // Calls the manager directly, as the button would, because the popup is never opened here.
    Missions().OnClaimMission("m-3");
    // Both conditions are needed: the reload may be counted while the claim still runs, and a
    // claim made during that time would be dropped.
    ASSERT_TRUE(Loop.RunUntil([&] { return Count("MissionGroupGetStatus") > fetches && !Missions().IsClaiming(); }, 600));
    Loop.StepFrames(30);
    EXPECT_EQ(Scenes().GetSceneByName("NewRewardScene"), nullptr);
    // The server's answer was not changed, so the reloaded mission is still unclaimed and stays in
    // detail, ready for the second attempt.
    EXPECT_EQ(Marks(), "S");
    Missions().OnClaimMission("m-3");
    EXPECT_TRUE(Loop.RunUntil([&] { return Count("MissionClaimReward") == 2; }, 600)) << "claims work again once it ended";
}

TEST_F(DashboardEventMissionsTest, TheButtonsAndTheBackKey) {
    auto shop = std::make_unique<RecordingShop>();
    // Bound before the scene opens, so that what the scene resolves is the recording shop, both as
    // the service and as the opener interface.
    App.Bind<Core::Services::Shop::NewShopService>().FromInstance(*shop).AlsoAs<Core::Services::Layout::IShopOpener>();
    // A scene with a single root object is enough for the navigation to have something to load.
    // Its name, as checked at the end, is the path's file name without the extension.
    Scenes().Register("Scenes/LeaderboardSceneNewDA.scene", [](Platform::SceneBuildContext& context) { context.CreateRoot("Leaderboard"); });
    ASSERT_TRUE(Open());
    // Counted with the popup closed. The popup adds one registration while it is open and must
    // take it back however it is closed, or a later back key would go to a hidden popup.
    const size_t registrations = Back.SubscriptionCount();
    ASSERT_TRUE(OpenPopup());
    EXPECT_EQ(Back.SubscriptionCount(), registrations + 1);
    const std::string scene = Shell().Nav().CurrentSceneName();
    PressBack();
    EXPECT_FALSE(Visible(POPUP));
    EXPECT_EQ(Shell().Nav().CurrentSceneName(), scene) << "the back key only closed the popup";
    EXPECT_EQ(Back.SubscriptionCount(), registrations);

    ASSERT_TRUE(OpenPopup());
    Tap("MissionEventPopup/Panel/CloseButton");
    EXPECT_FALSE(Visible(POPUP));
    EXPECT_EQ(Back.SubscriptionCount(), registrations);
    ASSERT_TRUE(OpenPopup());
    // The shade around the panel closes it too; the panel itself does not.
    Tap("MissionEventPopup/Panel/Information/Description");
    EXPECT_TRUE(Visible(POPUP));
    // The corners are those of the whole popup, not of its panel, so a point 20 units in from one
    // of them lands on the shade.
    const auto corners = dynamic_cast<const Platform::RectTransform&>(Get(POPUP).GetTransform()).GetWorldCorners();
    Platform::TestInput::Tap({corners[1].x + 20, corners[1].y - 20});
    Loop.Step();
    EXPECT_FALSE(Visible(POPUP));

    ASSERT_TRUE(OpenPopup());
    Tap("MissionEventPopup/Panel/ShopButton");
    EXPECT_EQ(shop->Opened, 1);
    ASSERT_TRUE(shop->Anchor());
    EXPECT_EQ(*shop->Anchor(), DTO::TcgApi::EShopSection::EVENT);
    // No reopening is needed before this tap: the recording shop changes no scene, so the popup is
    // still up after the shop button.
    Tap("MissionEventPopup/Panel/LeaderboardButton");
    EXPECT_TRUE(Loop.RunUntil([&] { return Shell().Nav().CurrentSceneName() == "LeaderboardSceneNewDA" && !Shell().Nav().IsBusy(); }, 600));
}

// The server's clock runs five hours ahead of the device's: the countdown follows the server's.
class DashboardEventCountdownTest : public DashboardEventMissionsTest {
protected:
    // The members are initialised before this body runs, so both clocks exist here. The time
    // service is bound before any scene opens, which makes the popup count on this one.
    DashboardEventCountdownTest() {
        Platform::SystemClock::Set(DeviceClock);
        App.Bind<Core::Services::Time::TimeService>().FromInstance(Clock);
    }
    // The time service is disposed while the device clock is still set. The clock is then taken
    // out of SystemClock, whose setting is static and would otherwise outlast this fixture.
    ~DashboardEventCountdownTest() override {
        Clock.Dispose();
        Platform::SystemClock::Set(nullptr);
    }
    // The socket open and its first ping answered, so the shift is known.
    bool ClockShifted() {
        // The shift, 5 * 3600 = 18000 seconds, has to be on the socket before Initialize(), as the
        // first ping's answer carries it.
        Server().ApiSocket().SetServerDateShift(SHIFT_HOURS * 3600.0);
        Clock.Initialize();
        // The measured shift need not be exactly five hours, so more than four is accepted.
        // Without a shift it would be near zero, well below that.
        return ApiSocketOpen() && Loop.RunUntil([&] { return Clock.Shift() > std::chrono::hours(SHIFT_HOURS - 1); }, 600);
    }
    // Sets an event that ends the given time from the server's now; a negative value makes one
    // that is already over. Call it after ClockShifted(), or the end is reckoned without the
    // shift.
    bool ShowEvent(Core::Utils::Ticks fromServerNow, bool withReward = true) {
        const auto end = Clock.ServerUtcNow() + fromServerNow;
        Server().Api().Answer("EventGetInformations", EventAnswer(Core::Utils::DateTimeFormat::ToIso8601(end), withReward));
        auto fetch = Events.FetchEventAwaitable();
        // A completed fetch may have failed and left the earlier event standing, so the end date
        // is compared as well. Both sides are in Ticks, the resolution the date was sent in.
        return Loop.RunUntil([&] { return fetch.IsCompleted(); }, 600) && Events.EventRx().Value() &&
               Events.EventRx().Value()->EventEndDate == std::chrono::time_point_cast<Core::Utils::Ticks>(end);
    }
    std::string Countdown() { return TextOf(std::string(INFO) + "/TimeRemaining"); }
    // The clock moves by exactly one second while the frames run slightly longer. Three ticks make
    // 3.15 seconds of frames but 3 of clock, so the text can follow only if it is computed from
    // the clock.
    void Tick() {
        DeviceClock->Advance(std::chrono::seconds(1));
        // A little over the second, so the frames surely pass the countdown's wait.
        Loop.StepSeconds(1.05);
    }

    static constexpr int SHIFT_HOURS = 5;
    // Starts at the real time, then moves only when Tick() advances it, so a slow run cannot cost
    // the countdown a second.
    std::shared_ptr<Platform::ManualSystemClock> DeviceClock =
        std::make_shared<Platform::ManualSystemClock>(std::chrono::system_clock::now());
    Core::Services::Time::TimeService Clock{Platform::Lazy<Core::Services::Network::WebSocketService>(_services)};
};

TEST_F(DashboardEventCountdownTest, TheCountdownTicksEachSecondOnTheServersClock) {
    Server().Api().Answer("EventGetInformations", R"({"data":{"eventGetInformations":[]}})");
    ASSERT_TRUE(ClockShifted());
    ASSERT_TRUE(Open());
    Popup().Make();
    EXPECT_FALSE(Visible("EventButton")) << "no event yet";
    EXPECT_EQ(Countdown(), "");

    // The extra half second keeps the reading away from a boundary: 90.5 seconds left shows as 1 m
    // 30 s, and after one tick 89.5 shows as 1 m 29 s.
    ASSERT_TRUE(ShowEvent(std::chrono::milliseconds(90500)));
    Loop.Step();
    EXPECT_TRUE(Visible("EventButton"));
    EXPECT_EQ(TextOf(std::string(POPUP) + "/Panel/TitlePopup"), "HARVEST MOON");
    EXPECT_EQ(TextOf(std::string(INFO) + "/Title"), "The harvest is in");
    EXPECT_EQ(TextOf(std::string(INFO) + "/Description"), "Win event duels");
    EXPECT_EQ(Countdown(), "1 m 30 s") << "not the device's five hours more";
    for (const char* expected : {"1 m 29 s", "1 m 28 s", "1 m 27 s"}) {
        Tick();
        EXPECT_EQ(Countdown(), expected);
    }
}

TEST_F(DashboardEventCountdownTest, AnEndedEventShowsZeroOnceAndANewEventTakesOver) {
    ASSERT_TRUE(ClockShifted());
    ASSERT_TRUE(Open());
    Popup().Make();
    ASSERT_TRUE(ShowEvent(-std::chrono::seconds(10)));
    Loop.Step();
    EXPECT_EQ(Countdown(), "0 s");
    // The text is overwritten as a marker: had the countdown kept running, even writing "0 s"
    // again would replace it within the three ticks.
    Get(std::string(INFO) + "/TimeRemaining").GetComponent<Platform::Text>()->SetText("left alone");
    for (int i = 0; i < 3; ++i) Tick();
    EXPECT_EQ(Countdown(), "left alone") << "an ended countdown writes no more";

    // 3725 seconds are 1 h 2 m 5 s; with hours to show, the seconds are dropped.
    ASSERT_TRUE(ShowEvent(std::chrono::seconds(3725)));
    Loop.Step();
    EXPECT_EQ(Countdown(), "1 h 2 m");
}

TEST_F(DashboardEventCountdownTest, TheExclusiveRewardShowsItsDetailsAndAnEventWithoutOneLeavesTheTile) {
    ASSERT_TRUE(ClockShifted());
    ASSERT_TRUE(Open());
    ASSERT_TRUE(OpenPopup());
    const std::string tile = std::string(INFO) + "/RewardWidget";
    ASSERT_TRUE(ShowEvent(std::chrono::hours(2)));
    ASSERT_TRUE(Loop.RunUntil([&] { return Get(tile + "/DisplayerContainer").GetTransform().ChildCount() == 1; }, 600));
    Tap(tile);
    ASSERT_TRUE(InfoReward.DisplayRewardRx().Value());
    // Emptied here so that the last check means something: the value can be set again only by the
    // second tap.
    InfoReward.DisplayInfoReward(nullptr);

    // The new end date makes this a different event, so ShowEvent() can tell that it replaced the
    // one with a reward.
    ASSERT_TRUE(ShowEvent(std::chrono::hours(3), false));
    Loop.StepFrames(10);
    EXPECT_EQ(Get(tile + "/DisplayerContainer").GetTransform().ChildCount(), 1u) << "the earlier reward stays painted";
    Tap(tile);
    EXPECT_FALSE(InfoReward.DisplayRewardRx().Value()) << "nothing subscribed for an event without a reward";
}

}  // namespace
}  // namespace VMR::Tests
