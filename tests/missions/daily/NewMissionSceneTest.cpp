/*
 * Opens the daily missions screen on a world with prepared server answers, taps its buttons and
 * checks both what is drawn and what is sent. An answer has to be in place before the load that
 * reads it, whether that load comes from opening the screen, a refresh or a claim. Steps that take
 * several frames are waited for with Loop.RunUntil under a limit, so a stuck screen fails the
 * test. Counters such as User.Refreshes and Shown.Loads run on through a test, so checks compare
 * them with a value taken beforehand.
 */
#include <gtest/gtest.h>

#include "missions/daily/NewMissionSceneWorld.h"

namespace VMR::Tests::MissionServicesTesting {
namespace NewMissionSceneTest {

using Platform::Color;

class NewMissionSceneTest : public NewMissionSceneWorld {
protected:
    // False means either a disabled button or no Button component at all, so a false result alone
    // does not show that the button exists.
    bool Interactable(const Platform::GameObject& object) {
        const auto* button = object.GetComponent<Platform::Button>();
        return button && button->IsInteractable();
    }
    // Allows 0.01 per channel, about two and a half steps of 255, which absorbs rounding yet keeps
    // the three colours below well apart. Alpha is not compared.
    static bool Near(Color a, Color b) {
        return std::abs(a.r - b.r) < 0.01f && std::abs(a.g - b.g) < 0.01f && std::abs(a.b - b.b) < 0.01f;
    }
    // One WIN_DUELS mission worth one group point and 10 ARK. The two flags are written as given
    // and are not derived from the numbers: a tile can be claimed when completed is true and
    // claimed is false, whatever count and advancement say.
    static std::string Mission(const char* uuid, int count, int advancement, bool completed, bool claimed) {
        return std::string(R"({"missionUuid":")") + uuid + R"(","missionId":"WIN_DUELS","goal":{"count":)" + std::to_string(count) +
               R"(},"advancement":)" + std::to_string(advancement) + R"(,"completed":)" + (completed ? "true" : "false") +
               R"(,"rewardClaimed":)" + (claimed ? "true" : "false") + R"(,"rewardGroupExp":1,"rewards":[)" + CurrencyReward("ARK", 10) + "]}";
    }
    static constexpr Color ORANGE = Color::FromBytes(249, 166, 0);
    static constexpr Color GREEN = Color::FromBytes(24, 240, 147);
    // The same colour as the #0DE1F4 tag in an unfinished tile's count: 0D is 13, E1 is 225 and F4
    // is 244.
    static constexpr Color CYAN = Color::FromBytes(13, 225, 244);
};

TEST_F(NewMissionSceneTest, DailyGroupShowsItsBarChestAndTiles) {
    ASSERT_TRUE(Open());
    // Filters that are not used travel as explicit nulls; only the type narrows the request.
    EXPECT_EQ(Sent("MissionGroupGetStatus"), R"({"input":{"category":null,"claimable":null,"completed":null,"type":"DAILY"}})");
    EXPECT_EQ(TextOf("Group/ProgressGroup"), "<color=#ffffff>2</color>/5");
    const std::vector<float> separators = SeparatorsAt();
    ASSERT_EQ(separators.size(), 4u);
    // Separators stand between points and not at the ends of the bar: a goal of 5 gives four, at
    // 0.2, 0.4, 0.6 and 0.8.
    for (size_t i = 0; i < separators.size(); ++i) EXPECT_NEAR(separators[i], 0.2f * static_cast<float>(i + 1), 1e-5);
    // 2 of 5 points.
    EXPECT_FLOAT_EQ(BarFill(), 0.4f);
    EXPECT_TRUE(Near(ImageOf("Group/BarTrack/BarGroup").GetColor(), ORANGE));
    EXPECT_TRUE(Visible("Group/ChestArea/Lock"));
    EXPECT_TRUE(Visible("Group/ChestArea/ChestMask"));
    EXPECT_FALSE(Visible("Group/ChestArea/ClaimedIcon"));
    EXPECT_FALSE(Visible("Group/CollectButton"));
    EXPECT_EQ(ImageOf("Group/ChestArea/Chest").GetSprite(), Chests.Picture);
    // The localised text is "Non-mintable"; the screen puts it in capitals, as it does with the
    // header title below.
    EXPECT_EQ(TextOf("Group/StateChest"), "NON-MINTABLE");
    EXPECT_EQ(ImageOf("Group/ChestArea/StateChestIcon").GetSprite(), Rewards.Icon(Core::Services::Addressables::IconType::Static));
    ASSERT_TRUE(Get("ClaimAllButton").GetComponent<Platform::CanvasGroup>());
    // Full alpha because the first tile has a reward to claim; with none left the button fades to
    // 0.5.
    EXPECT_FLOAT_EQ(Get("ClaimAllButton").GetComponent<Platform::CanvasGroup>()->Alpha(), 1.0f);
    ASSERT_TRUE(App.Resolve<Core::Services::Layout::LayoutService>().Header().Value());
    EXPECT_EQ(App.Resolve<Core::Services::Layout::LayoutService>().Header().Value()->Title, "DAILY MISSIONS");
    ASSERT_TRUE(App.Resolve<Core::Services::Layout::LayoutService>().Footer().Value());
    EXPECT_TRUE(App.Resolve<Core::Services::Layout::LayoutService>().Footer().Value()->IsQuitOnly());

    // What one tile should show. An empty title means the title is not checked, while an empty
    // completion is a real expectation.
    struct Case {
        const char* title;
        const char* completion;
        bool claimable, claimed;
        Color gauge;
        float fill;
    };
    const Case tiles[] = {
        {"Win 3 duels", "3/3", true, false, GREEN, 1.0f},
        {"", "<color=#ffffff>4</color><color=#0DE1F4>/10</color>", false, false, CYAN, 0.4f},
        {"", "1/1", false, true, GREEN, 1.0f},
        // A rank to reach has no count: no "0/0" under it.
        {"Reach Gold", "", false, false, CYAN, 0.0f},
    };
    // Stops the test on a wrong tile count, so the indexes used below are in range.
    ASSERT_EQ(Children("MissionMain/MissionContainer").size(), 4u);
    for (size_t i = 0; i < std::size(tiles); ++i) {
        SCOPED_TRACE(i);
        if (*tiles[i].title) {
            EXPECT_EQ(TilePart(i, "Title").GetComponent<Platform::Text>()->GetText(), tiles[i].title);
        }
        EXPECT_EQ(TilePart(i, "Completion").GetComponent<Platform::Text>()->GetText(), tiles[i].completion);
        EXPECT_EQ(Interactable(TilePart(i, "ClaimButton")), tiles[i].claimable);
        EXPECT_EQ(TilePart(i, "Claimed").ActiveSelf(), tiles[i].claimed);
        EXPECT_TRUE(Near(TilePart(i, "Gauge/Fill").GetComponent<Platform::Image>()->GetColor(), tiles[i].gauge));
        // The gauge fills by moving its right anchor, so the anchor's x is the completed share: 4
        // of 10 puts it at 0.4.
        EXPECT_FLOAT_EQ(dynamic_cast<Platform::RectTransform&>(TilePart(i, "Gauge/Fill").GetTransform()).AnchorMax().x, tiles[i].fill);
        EXPECT_EQ(TilePart(i, "RewardContainer").GetTransform().ChildCount(), 1) << "one tile per reward";
    }
    auto& view = View();
    EXPECT_EQ(Tile(0).GetComponent<Platform::Image>()->GetSprite(), view.ClaimableBg);
    EXPECT_EQ(Tile(1).GetComponent<Platform::Image>()->GetSprite(), view.DefaultBg);
    EXPECT_EQ(Tile(2).GetComponent<Platform::Image>()->GetSprite(), view.ClaimedBg);
    // Without this, the claimable background check above would also pass if both sprites were
    // null.
    EXPECT_NE(view.ClaimableBg, nullptr) << "the scene's record names pictures of the sprite sheet";
    EXPECT_FALSE(Loading.Shown);
    // The world's texts hold one category only, which the localisation reports; nothing else may.
    std::vector<std::string> errors;
    // rfind with position 0 matches at the very start only, so this is a prefix test: a line that
    // mentions LocalizationService further on is still kept as an error.
    for (const auto& line : Rewards.Errors())
        if (line.rfind("LocalizationService", 0) != 0) errors.push_back(line);
    // Comparing with an empty list, rather than asking for emptiness, makes a failure print the
    // offending lines.
    EXPECT_EQ(errors, std::vector<std::string>{});
}

TEST_F(NewMissionSceneTest, GroupStatesDecideCollectLockClaimedAndFill) {
    // Only the world is made ready here. The screen opens inside the loop, once the first case's
    // answer is set.
    ASSERT_TRUE(Ready());
    // A mission already claimed leaves nothing for the claim-all button, hence its alpha of 0.5 in
    // the cases that use it.
    const std::string one = "[" + Mission("m-1", 1, 1, true, true) + "]";
    struct Case {
        const char* name;
        std::string group;
        bool collect, lock, claimed, mask, chest;
        float fill;
        Color bar;
        size_t separators, tiles;
        float claimAllAlpha;
        const char* text;
    };
    // The first two arguments of DailyGroup are the goal and the points gained. Separators number
    // one less than the goal, up to 49: goal 5 gives 4, goal 1 gives none, and a million is cut
    // into 50 parts. A goal of 0 cannot be divided by, so the complete flag decides the fill, 1 or
    // 0. The collect button needs a complete group with its chest unclaimed.
    const Case cases[] = {
        {"complete, nothing claimed", DailyGroup(5, 5, true, 0, one), true, false, false, false, true, 1.0f, GREEN, 4, 1, 0.5f, "5/5"},
        {"complete, all claimed", DailyGroup(5, 5, true, 1, one), false, false, true, true, true, 1.0f, GREEN, 4, 1, 0.5f, "5/5"},
        {"goal 1", DailyGroup(1, 0, false, 0, one), false, true, false, true, true, 0.0f, ORANGE, 0, 1, 0.5f, "<color=#ffffff>0</color>/1"},
        // The server's goal is not bounded: the bar marks one point in twenty thousand.
        {"goal of a million", DailyGroup(1000000, 0, false, 0, one), false, true, false, true, true, 0.0f, ORANGE, 49, 1, 0.5f,
         "<color=#ffffff>0</color>/1000000"},
        {"goal 0, not complete", DailyGroup(0, 0, false, 0, one), false, true, false, true, true, 0.0f, ORANGE, 0, 1, 0.5f,
         "<color=#ffffff>0</color>/0"},
        {"goal 0, complete", DailyGroup(0, 0, true, 0, one), true, false, false, false, true, 1.0f, GREEN, 0, 1, 0.5f, "0/0"},
        {"no missions", DailyGroup(5, 2, false, 0, "[]"), false, true, false, true, true, 0.4f, ORANGE, 4, 0, 0.5f,
         "<color=#ffffff>2</color>/5"},
        {"no chest", DailyGroup(5, 2, false, 0, "[" + Mission("m-1", 3, 3, true, false) + "]", "[]"), false, true, false, false, false, 0.4f,
         ORANGE, 4, 1, 1.0f, "<color=#ffffff>2</color>/5"},
    };
    bool opened = false;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before either branch, since both opening and refreshing fetch the group.
        Server().Api().Answer("MissionGroupGetStatus", c.group);
        if (!opened) {
            ASSERT_TRUE(Open());
            opened = true;
        } else {
            // As after a claim: the screen reloads without a tween.
            Scene()->Container()->Resolve<Core::Scenes::Main::Mission::Logic::NewMissionManager>().Refresh(false);
            ASSERT_TRUE(Settle());
        }
        EXPECT_EQ(Visible("Group/CollectButton"), c.collect);
        EXPECT_EQ(Visible("Group/ChestArea/Lock"), c.lock);
        EXPECT_EQ(Visible("Group/ChestArea/ClaimedIcon"), c.claimed);
        EXPECT_EQ(Visible("Group/ChestArea/ChestMask"), c.mask);
        EXPECT_EQ(Visible("Group/ChestArea/Chest"), c.chest);
        EXPECT_FLOAT_EQ(BarFill(), c.fill);
        EXPECT_TRUE(Near(ImageOf("Group/BarTrack/BarGroup").GetColor(), c.bar));
        // The cases run on one open screen and the expected count drops from 4 to 0 and from 49 to
        // 0, so separators kept from the previous load would show up here.
        EXPECT_EQ(SeparatorsAt().size(), c.separators);
        EXPECT_EQ(Children("MissionMain/MissionContainer").size(), c.tiles);
        EXPECT_FLOAT_EQ(Get("ClaimAllButton").GetComponent<Platform::CanvasGroup>()->Alpha(), c.claimAllAlpha);
        // Faded and disabled go together. The exact comparison holds because the alpha is copied
        // straight from the table's literal.
        EXPECT_EQ(Interactable(Get("ClaimAllButton")), c.claimAllAlpha == 1.0f);
        EXPECT_EQ(TextOf("Group/ProgressGroup"), c.text);
        EXPECT_FALSE(Loading.Shown);
    }
}

TEST_F(NewMissionSceneTest, ClaimShowsGrantedRewardsAndTheBarTweensToTheReload) {
    ASSERT_TRUE(Open());
    // Read after opening, so refreshes made while the screen loads do not count towards the claim.
    const int refreshes = User.Refreshes;
    // Holds the reply back long enough to see the cover open and to try a second tap before it
    // arrives.
    Server().Api().DelayFrames("MissionClaimReward", 10);
    TapOn(TilePart(0, "ClaimButton"));
    ASSERT_TRUE(Loop.RunUntil([&] { return Count("MissionClaimReward") == 1; }, 60));
    EXPECT_EQ(Sent("MissionClaimReward"), R"({"input":{"missionUuid":"daily-win"}})");
    EXPECT_TRUE(Loading.Shown);
    TapOn(TilePart(0, "ClaimButton"));
    // Three frames out of the ten delayed, so the first claim is still waiting when the count is
    // checked.
    Loop.StepFrames(3);
    EXPECT_EQ(Count("MissionClaimReward"), 1u) << "a second tap while the claim runs sends nothing";

    // The reload after the claim finds one more point.
    Server().Api().Answer("MissionGroupGetStatus",
                          DailyGroup(5, 3, false, 0, "[" + Mission("daily-win", 3, 3, true, true) + "," + Mission("m-2", 10, 4, false, false) + "]"));
    // The reward value has to be there before the next line dereferences it.
    ASSERT_TRUE(Loop.RunUntil([&] { return SceneLoaded() && Service().RewardsRx().Value(); }, 600));
    const auto shown = *Service().RewardsRx().Value();
    ASSERT_EQ(shown.size(), 2u) << "both granted rewards";
    EXPECT_EQ(User.Refreshes, refreshes + 1);
    Tap();
    // The bar moves from its old fill to the new one over 0.3 s.
    std::vector<float> fills;
    // Each check of the condition also records the bar's fill, which leaves a trace of the
    // movement from 2/5 to 3/5. The small slack keeps float rounding from making the loop miss its
    // end.
    ASSERT_TRUE(Loop.RunUntil(
        [&] {
            fills.push_back(BarFill());
            return fills.back() >= 0.6f - 1e-6f;
        },
        600));
    // Counts samples strictly between 0.4 and 0.6, with a margin that leaves out both ends. A bar
    // that jumped would give none.
    const auto between = std::count_if(fills.begin(), fills.end(), [](float fill) { return fill > 0.4f + 1e-4f && fill < 0.6f - 1e-4f; });
    EXPECT_GT(between, 3) << "a tween, not a jump";
    // The first sample, taken after the tap on the rewards, still has the old fill: the bar did
    // not move while the rewards were on show.
    EXPECT_FLOAT_EQ(fills.front(), 0.4f);
    ASSERT_TRUE(Settle());
    EXPECT_FLOAT_EQ(BarFill(), 0.6f);
    EXPECT_EQ(Children("MissionMain/MissionContainer").size(), 2u);
    EXPECT_TRUE(TilePart(0, "Claimed").ActiveSelf());
}

TEST_F(NewMissionSceneTest, EachClaimKindRefreshesThePlayerAsItShould) {
    // The group is complete and unclaimed and its mission is claimable, so all three kinds of
    // button can be tapped. Every reload reads this same answer, which keeps them available from
    // case to case.
    Server().Api().Answer("MissionGroupGetStatus", DailyGroup(5, 5, true, 0, "[" + Mission("m-1", 3, 3, true, false) + "]"));
    ASSERT_TRUE(Open());
    // An empty button name stands for the claim button on the first tile. The refreshes field is
    // the expected increase during the case, not a total.
    struct Case {
        const char* name;
        const char* button;
        const char* operation;
        bool fails;
        int refreshes;
        const char* sent;
    };
    // A failed group claim is the one case that leaves the player unrefreshed; the other failures
    // refresh once, just as a success does. The group and claim-all operations each succeed first
    // and get their error answer afterwards.
    const Case cases[] = {
        {"group", "Group/CollectButton", "MissionGroupClaimReward", false, 1, R"({"input":{"groupUuid":"daily-group-1"}})"},
        {"group, failed", "Group/CollectButton", "MissionGroupClaimReward", true, 0, R"({"input":{"groupUuid":"daily-group-1"}})"},
        {"all", "ClaimAllButton", "MissionClaimAllRewards", false, 1, R"({"input":{"type":"DAILY"}})"},
        {"all, failed", "ClaimAllButton", "MissionClaimAllRewards", true, 1, R"({"input":{"type":"DAILY"}})"},
        {"one, failed", "", "MissionClaimReward", true, 1, R"({"input":{"missionUuid":"m-1"}})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.fails) Server().Api().AnswerErrors(c.operation, {"MISSION_CLAIM_REFUSED"});
        const int refreshes = User.Refreshes;
        const int loads = Shown.Loads;
        const size_t reloads = Count("MissionGroupGetStatus");
        TapOn(*c.button ? Get(c.button) : TilePart(0, "ClaimButton"));
        // The reload is awaited after failures too, so a claim that stopped at its error would
        // time out here.
        ASSERT_TRUE(Loop.RunUntil([&] { return Count("MissionGroupGetStatus") > reloads; }, 600)) << "every claim reloads the group";
        ASSERT_TRUE(Settle());
        EXPECT_EQ(Sent(c.operation), c.sent);
        EXPECT_EQ(User.Refreshes - refreshes, c.refreshes);
        if (c.fails) {
            EXPECT_EQ(Shown.Loads, loads) << "a failed claim shows no rewards";
        } else {
            ASSERT_TRUE(Loop.RunUntil([&] { return SceneLoaded(); }, 600));
            Tap();
            // The rewards scene must be gone before the next case taps a button on the missions
            // screen.
            ASSERT_TRUE(Loop.RunUntil([&] { return Closed(); }, 600));
        }
        EXPECT_FALSE(Loading.Shown);
    }
}

TEST_F(NewMissionSceneTest, RewardTileOpensItsDetails) {
    ASSERT_TRUE(Open());
    auto tiles = Children("MissionMain/MissionContainer");
    auto& rewards = TilePart(0, "RewardContainer");
    ASSERT_EQ(rewards.GetTransform().ChildCount(), 1);
    TapOn(rewards.GetTransform().GetChild(0).GetGameObject());
    Loop.StepFrames(2);
    // The details overlay is read through the service's current value, which is empty until a
    // reward is shown, so it is asserted before use.
    const auto shown = InfoReward.DisplayRewardRx().Value();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->Amount, 50);
}

TEST_F(NewMissionSceneTest, CountdownStopsAtTheResetKeepingItsLastText) {
    // Set before opening, so the first text already counts from here: 90 seconds are 1 minute 30,
    // which is why both "30" and the minute sign are looked for.
    ResetIn(90);
    ASSERT_TRUE(Open());
    const std::string first = TextOf("Group/TimeRemaining");
    EXPECT_NE(first.find("30"), std::string::npos) << first;
    EXPECT_NE(first.find("m"), std::string::npos) << first;
    // 45 of the 90 seconds have passed, so 45 remain.
    Clock.Now += std::chrono::seconds(45);
    Loop.Step();
    const std::string later = TextOf("Group/TimeRemaining");
    EXPECT_NE(later.find("45"), std::string::npos) << later;
    // 95 seconds in all, 5 past the reset.
    Clock.Now += std::chrono::seconds(50);
    Loop.StepFrames(3);
    EXPECT_EQ(TextOf("Group/TimeRemaining"), later) << "past the reset the last text stays";
    // Turns the clock back to 35 seconds after the start, when 55 would remain. A countdown still
    // running would write that, so an unchanged text proves it has ended.
    Clock.Now -= std::chrono::seconds(60);
    Loop.StepFrames(3);
    EXPECT_EQ(TextOf("Group/TimeRemaining"), later) << "and the countdown has stopped";
}

TEST_F(NewMissionSceneTest, QuitGoesBackToTheDashboard) {
    ASSERT_TRUE(Open());
    App.Resolve<Core::Services::Layout::LayoutService>().TriggerClick(Core::Services::Layout::LayoutClickType::Quit);
    // The name and the busy flag are both awaited, because the scene name alone does not say that
    // the navigation has finished.
    ASSERT_TRUE(Loop.RunUntil([&] { return Shell().Nav().CurrentSceneName() == "DashboardV2Scene" && !Shell().Nav().IsBusy(); }, 300));
    Loop.StepFrames(5);
    EXPECT_EQ(Scene(), nullptr);
}

// The screen goes while its claim waits for the server: the cover still closes, and nothing is shown.
TEST_F(NewMissionSceneTest, LeavingDuringAClaimClosesTheCover) {
    ASSERT_TRUE(Open());
    const int loads = Shown.Loads;
    // Keeps the claim unanswered while the screen is being left.
    Server().Api().DelayFrames("MissionClaimReward", 30);
    TapOn(TilePart(0, "ClaimButton"));
    ASSERT_TRUE(Loop.RunUntil([&] { return Count("MissionClaimReward") == 1; }, 60));
    // Without an open cover at this point, finding it closed at the end would prove nothing.
    ASSERT_TRUE(Loading.Shown);
    App.Resolve<Core::Services::Layout::LayoutService>().TriggerClick(Core::Services::Layout::LayoutClickType::Quit);
    ASSERT_TRUE(Loop.RunUntil([&] { return Scene() == nullptr && !Shell().Nav().IsBusy(); }, 300));
    // Sixty frames outlast the 30 of the delay, so the reply has had time to arrive after the
    // screen is gone.
    Loop.StepFrames(60);
    EXPECT_FALSE(Loading.Shown);
    // The late reply must not bring up the rewards scene over the dashboard.
    EXPECT_EQ(Shown.Loads, loads);
}

}  // namespace NewMissionSceneTest
}  // namespace VMR::Tests::MissionServicesTesting
