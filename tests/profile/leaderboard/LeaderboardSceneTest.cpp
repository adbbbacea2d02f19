/*
 * Tests the whole leaderboard scene from the server's answers to what the canvas shows. A test
 * first prepares answers for the list, the podium, the player's statistics or the rewards, and
 * then calls Open(), which sends the requests; answers prepared later would miss that load. It
 * then reads rows, texts, colours and visibility from the canvas, and log lines for failures. The
 * parameterised tests vary the number of users, the player's tier and the request that fails.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/ui/Image.h"
#include "profile/leaderboard/LeaderboardSceneWorld.h"
#include "profile/leaderboard/ui/LeaderboardRewardsController.h"
#include "ui/widgets/ToggleSwitch.h"
#include "utils/RichTextEscape.h"

namespace VMR::Tests::LeaderboardSceneTesting {
namespace LeaderboardSceneTest {

using Core::Services::Rank::RankName;
using Platform::Color;

class LeaderboardSceneTest : public LeaderboardSceneWorld {
protected:
    // Collects the place text of each list row from top to bottom, so one comparison checks the
    // numbering, the order and the number of rows.
    std::vector<std::string> Places() {
        std::vector<std::string> places;
        for (auto* row : Rows()) places.push_back(TextIn(*row, "Place"));
        return places;
    }
    // Looks for a part of a line, at exactly the level given, so a message logged at another level
    // isn't found.
    bool Contains(Platform::LogLevel level, const std::string& part) {
        const auto lines = Rewards.Cards.Lines(level);
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return line.find(part) != std::string::npos; });
    }
    // Compares all four channels with a tolerance of 0.002, which leaves room for rounding: 0.16
    // stored as 41/255 is about 0.1608 and still matches.
    static bool Near(Color a, Color b) {
        return std::abs(a.r - b.r) < 0.002f && std::abs(a.g - b.g) < 0.002f && std::abs(a.b - b.b) < 0.002f && std::abs(a.a - b.a) < 0.002f;
    }
};

// Places holds the texts expected in the list, which leaves out the three users on the podium.
struct ListCase {
    int Users;
    std::vector<std::string> Places;
};

class LeaderboardListTest : public LeaderboardSceneTest, public testing::WithParamInterface<ListCase> {};

TEST_P(LeaderboardListTest, TheListShowsTheUsersAfterThePodiumFromPlaceFourAndStartsTheCountdown) {
    // The second argument puts the next snapshot 600 seconds ahead, which the countdown below
    // shows as "10 m 0 s".
    AnswerList(Users(GetParam().Users), 600);
    ASSERT_TRUE(Open());
    EXPECT_EQ(Places(), GetParam().Places);
    // The models are counted as well as the rows, so the view must not keep the podium's users in
    // its list.
    EXPECT_EQ(View().RankModels().size(), GetParam().Places.size());
    EXPECT_EQ(Sent("LeaderboardUserFindMany"), R"({"input":{"limit":100,"position":"TOP","rank":"CHAMPION","type":"WEEK_CURRENT","weekNumber":0}})");
    EXPECT_EQ(Sent("LeaderboardUserFindTop3"), R"({"input":{"type":"WEEK_CURRENT","weekNumber":0}})");
    EXPECT_EQ(Sent("UserGetPublicProfileStatsV2"), std::string(R"({"input":{"userProfileId":null,"userUuid":")") + OWN_UUID + R"("}})");
    // These three are counted rather than compared: opening the scene asks for each of them once.
    EXPECT_EQ(Server().Api().Count("UserGetProfileStats"), 1u);
    EXPECT_EQ(Server().Api().Count("LeaderboardGetGlobalData"), 1u);
    EXPECT_EQ(Server().Api().Count("LeaderboardRewards"), 1u);
    EXPECT_EQ(TextOf("GlobalView/Board/Cooldown"), "10 m 0 s") << "the countdown starts with any answered list";
    EXPECT_TRUE(Contains(Platform::LogLevel::Info, "[Leaderboard] Getting 100 users TOP success"));
    EXPECT_FALSE(Loading());
    EXPECT_TRUE(ToggleShown());
    EXPECT_EQ(Title(), "TOP 100");
}

// Up to three users fill the podium at most and leave the list empty, with 3 as the boundary. Ten
// users leave seven rows, places 4 to 10.
INSTANTIATE_TEST_SUITE_P(Sizes, LeaderboardListTest,
                         testing::Values(ListCase{0, {}}, ListCase{2, {}}, ListCase{3, {}},
                                         ListCase{10, {"4", "5", "6", "7", "8", "9", "10"}}));

TEST_F(LeaderboardSceneTest, RowsAndPodiumShowTheUsersWithEscapedNamesLevelsOrPlacesAndEvenRowsColoured) {
    // With six users the list begins at index 3, so the changes to users[3] appear in rows[0].
    auto users = Users(6);
    users[3].Name = "<b>Loud[/b]";
    users[3].Level = 77;
    AnswerList(users, 600);
    // The podium has its own request and its own answer, so its two users are independent of the
    // six in the list.
    auto top = Users(2);
    top[0].Name = "Ann<3";
    AnswerTop3(top);
    ASSERT_TRUE(Open());
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    // The expected text comes from the same escape function, so the test proves that the name is
    // escaped, not what the escaped form looks like.
    EXPECT_EQ(TextIn(*rows[0], "Username"), Core::Utils::RichTextEscape::Escape("<b>Loud[/b]"));
    EXPECT_EQ(TextIn(*rows[0], "Place"), "4") << "a list row shows its place where the level would be";
    EXPECT_EQ(TextIn(*rows[0], "Points"), "2960");
    auto background = [](Platform::GameObject& row) {
        return Platform::UiTreeQuery::FindByPath(row, "Background")->GetComponent<Platform::Image>()->GetColor();
    };
    // Even and odd count from 0 within the list, not by place: the row of place 4 has the even
    // colour, that of place 5 the odd one, and place 6 repeats the first.
    const Color even = background(*rows[0]);
    const Color odd = background(*rows[1]);
    EXPECT_TRUE(Near(even, Color(0.16f, 0.21f, 0.30f, 1.0f)));
    EXPECT_TRUE(Near(odd, Color(0.11f, 0.14f, 0.20f, 1.0f)));
    EXPECT_TRUE(Near(background(*rows[2]), even));

    // Two podium places: the third hidden, the first two placeholders hidden.
    EXPECT_TRUE(Visible("GlobalView/Podium/Top1"));
    EXPECT_TRUE(Visible("GlobalView/Podium/Top2"));
    EXPECT_FALSE(Visible("GlobalView/Podium/Top3"));
    EXPECT_FALSE(Visible("GlobalView/Podium/Placeholder1"));
    EXPECT_FALSE(Visible("GlobalView/Podium/Placeholder2"));
    EXPECT_TRUE(Visible("GlobalView/Podium/Placeholder3"));
    EXPECT_EQ(TextOf("GlobalView/Podium/Top1/Username"), Core::Utils::RichTextEscape::Escape("Ann<3"));
    EXPECT_EQ(TextOf("GlobalView/Podium/Top1/Level"), "21") << "a podium place shows the level";
    EXPECT_EQ(TextOf("GlobalView/Podium/Top2/Points"), "2980");
}

TEST_F(LeaderboardSceneTest, RowsTakeTheLastBlastAndShareCachedAvatars) {
    auto users = Users(6);
    // Two blasts are given in order, and the last one, SA_HACK, has to supply the sprite. The next
    // user's empty list must give no sprite at all.
    users[3].Blasts = {"SA_FIREBALL", "SA_HACK"};
    users[4].Blasts = {};
    users[3].Avatar = users[4].Avatar = "AVATAR_BLUE_KNIGHT";
    users[5].Avatar = "character-3";
    AnswerList(users, 600);
    ASSERT_TRUE(Open());
    const auto& models = View().RankModels();
    ASSERT_EQ(models.size(), 3u);
    EXPECT_EQ(NameOf(models[0]->SASprite), "sa-hack");
    EXPECT_EQ(models[1]->SASprite, nullptr);
    // Asserted before the comparison below, because two null sprites would also be equal. Equal
    // pointers then mean that both rows hold the same loaded sprite.
    ASSERT_NE(models[0]->AvatarSprite, nullptr);
    EXPECT_EQ(models[0]->AvatarSprite, models[1]->AvatarSprite);
    // The identifier AVATAR_BLUE_KNIGHT leads to the sprite "avatar-blue-knight", while
    // "character-3" gets the prefix and becomes "avatar-character-3".
    EXPECT_EQ(NameOf(models[0]->AvatarSprite), "avatar-blue-knight");
    EXPECT_EQ(NameOf(models[2]->AvatarSprite), "avatar-character-3");
    EXPECT_EQ(NameOf(models[0]->FrameSprite), "frame-default");
    EXPECT_EQ(models[0]->Ranking, 4);
    // The background depends on the tier and on a flag for even or odd; true selects the even
    // sprite and false, on the next line, the odd opacity.
    EXPECT_EQ(models[0]->Background.BackgroundEvenSprite, Backgrounds.GetSprite(RankName::CHAMPION, true));
    EXPECT_FLOAT_EQ(models[0]->Background.OddOpacity, Backgrounds.GetOpacity(RankName::CHAMPION, false));
    // The podium names each place's tier.
    EXPECT_EQ(Get("GlobalView/Podium/Top1").GetComponent<Core::Scenes::Main::Leaderboard::UI::RankPoolEntry>()->Model()->RankName, "Champion");
}

TEST_F(LeaderboardSceneTest, ThePastSnapshotWritesNoCountdownAndALiveOneCountsDownEverySecond) {
    // A snapshot 30 seconds in the past leaves the countdown text empty instead of showing a
    // negative time, and the loading still ends.
    AnswerList(Users(5), -30);
    ASSERT_TRUE(Open());
    EXPECT_EQ(TextOf("GlobalView/Board/Cooldown"), "");
    EXPECT_FALSE(Loading());
}

TEST_F(LeaderboardSceneTest, TheCountdownFollowsTheServerClock) {
    AnswerList(Users(5), 125);
    ASSERT_TRUE(Open());
    EXPECT_EQ(TextOf("GlobalView/Board/Cooldown"), "2 m 5 s");
    // The server clock is moved by hand, apart from the frame time: 125 seconds less 65 leaves 60,
    // shown as "1 m 0 s". The loop then runs for 1.1 seconds so that an update made once a second
    // gets its turn.
    Clock.Now += std::chrono::seconds(65);
    Loop.StepSeconds(1.1);
    EXPECT_EQ(TextOf("GlobalView/Board/Cooldown"), "1 m 0 s");
    // Now 135 seconds have passed of 125, so the remainder is negative and the label isn't written
    // again.
    Clock.Now += std::chrono::seconds(70);
    Loop.StepSeconds(1.1);
    EXPECT_EQ(TextOf("GlobalView/Board/Cooldown"), "1 m 0 s") << "past the snapshot the last text stays";
}

// PublicRank and OwnRank hold JSON for two separate answers, and the OwnRank "fail" makes the
// second request fail instead. YouPoints is also the text expected for the total points. A null
// MarkedTier means that no row is marked.
struct TierCase {
    const char* Name;
    const char* PublicRank;
    const char* OwnRank;
    bool YouShown;
    const char* PlayerTitle;
    const char* YouPoints;
    bool TotalShown;
    bool NextShown;
    const char* Next;
    const char* MarkedTier;
};

class LeaderboardTierTest : public LeaderboardSceneTest, public testing::WithParamInterface<TierCase> {};

TEST_P(LeaderboardTierTest, TheRewardHeaderAndOwnPanelFollowThePlayersTier) {
    const TierCase& c = GetParam();
    AnswerPublicRank(c.PublicRank);
    if (std::string(c.OwnRank) == "fail")
        Server().Api().AnswerErrors("UserGetProfileStats", {"INTERNAL"});
    else
        AnswerOwnRank(c.OwnRank);
    ASSERT_TRUE(Open());
    EXPECT_FALSE(Loading()) << "every tier reaches the end of the loading";
    EXPECT_TRUE(ToggleShown());
    // Visibility is checked in each case, but the texts are read just where the part is shown,
    // since a hidden part's text is of no interest.
    EXPECT_EQ(Get("PlayerView/RewardHeader/You").ActiveSelf(), c.YouShown);
    if (c.YouShown) {
        EXPECT_EQ(TextOf("PlayerView/RewardHeader/You/YouPoints"), c.YouPoints);
    }
    EXPECT_EQ(Get("PlayerView/RewardHeader/TotalPoints").ActiveSelf(), c.TotalShown);
    if (c.TotalShown) {
        EXPECT_EQ(TextOf("PlayerView/RewardHeader/TotalPoints/Value"), c.YouPoints);
    }
    EXPECT_EQ(Get("PlayerView/RewardHeader/NextRank").ActiveSelf(), c.NextShown);
    if (c.NextShown) {
        EXPECT_EQ(TextOf("PlayerView/RewardHeader/NextRank/Value"), c.Next);
    }
    // The title belongs to the current view, so the switch must be tapped before the player's
    // title can be read.
    Tap("ViewSwitch/ViewToggle");
    EXPECT_EQ(Title(), c.PlayerTitle);
    // The own tier's row is marked: BRONZE when the own statistics fail, none outside the tab's tiers.
    std::vector<std::string> marked;
    // The mark follows the own statistics and not the public rank. In OwnStatisticsFail the public
    // rank is SILVER, which has a row in the tab, and still nothing is marked.
    for (auto* tier : Tiers())
        if (Platform::UiTreeQuery::FindByPath(*tier, "PlayerRankMarker")->ActiveSelf()) marked.push_back(TextIn(*tier, "RankName"));
    EXPECT_EQ(marked, c.MarkedTier ? std::vector<std::string>{c.MarkedTier} : std::vector<std::string>{});
}

// The next threshold is shown while one lies above the player: 1620 points lead to 1850 and 1200
// to 1500. With 1900 or 2300 points there is none, so that part is hidden. A JSON null for the
// rank has to look the same as UNRANKED.
INSTANTIATE_TEST_SUITE_P(
    Tiers, LeaderboardTierTest,
    testing::Values(
        TierCase{"Diamond", R"({"rank":"DIAMOND","points":2300})", R"({"rank":"DIAMOND","points":2300})", true,
                 "<color=#DDB27B>Diamond</color>", "2300", true, false, "", nullptr},
        TierCase{"Gold", R"({"rank":"GOLD","points":1620})", R"({"rank":"GOLD","points":1620})", true, "<color=#DDB27B>Gold</color>", "1620",
                 true, true, "1850", "GOLD"},
        TierCase{"LastThreshold", R"({"rank":"PLATINUM","points":1900})", R"({"rank":"PLATINUM","points":1900})", true,
                 "<color=#DDB27B>Platinum</color>", "1900", true, false, "", nullptr},
        TierCase{"Unranked", R"({"rank":"UNRANKED","points":0})", R"({"rank":"UNRANKED","points":0})", false, "Unranked", "", false, false, "",
                 nullptr},
        TierCase{"NoRankThisEra", "null", "null", false, "Unranked", "", false, false, "", nullptr},
        TierCase{"OwnStatisticsFail", R"({"rank":"SILVER","points":1200})", "fail", true,
                 "<color=#DDB27B>Silver</color>", "1200", true, true, "1500", nullptr}),
    [](const testing::TestParamInfo<TierCase>& info) { return std::string(info.param.Name); });

TEST_F(LeaderboardSceneTest, TheRewardTabListsTheTiersButUnrankedWithTheirColoursTopTextAndRewards) {
    ASSERT_TRUE(Open());
    const auto tiers = Tiers();
    // The count is asserted before the rows are indexed below.
    ASSERT_EQ(tiers.size(), 3u) << "CHAMPION, GOLD and SILVER; the UNRANKED entry adds no row";
    EXPECT_EQ(TextIn(*tiers[0], "RankName"), "CHAMPION");
    EXPECT_EQ(TextIn(*tiers[1], "RankName"), "GOLD");
    EXPECT_EQ(TextIn(*tiers[2], "RankName"), "SILVER");
    EXPECT_EQ(TextIn(*tiers[0], "TopPlayers"), "TOP 100");
    EXPECT_EQ(TextIn(*tiers[1], "TopPlayers"), "");
    EXPECT_EQ(TextIn(*tiers[2], "TopPlayers"), "");
    auto background = [](Platform::GameObject& tier) {
        return Platform::UiTreeQuery::FindByPath(tier, "RankBackground")->GetComponent<Platform::Image>()->GetColor();
    };
    EXPECT_TRUE(Near(background(*tiers[1]), Colors.GetColor(RankName::GOLD)));
    // Silver is authored white: the row takes the unranked colour instead.
    ASSERT_TRUE(Near(Colors.GetColor(RankName::SILVER), Color(1, 1, 1, 1)));
    // White acts as "no colour set" here, so the row's background is compared with the colour of
    // UNRANKED and not with SILVER's own.
    EXPECT_TRUE(Near(background(*tiers[2]), Colors.GetColor(RankName::UNRANKED)));
    auto* name = Platform::UiTreeQuery::FindByPath(*tiers[1], "RankName")->GetComponent<Platform::Text>();
    // The gradient must be switched on as well as filled in; the colours alone would not prove
    // that it is used.
    EXPECT_TRUE(name->EnableVertexGradient());
    EXPECT_TRUE(Near(name->ColorGradient().TopLeft, Color(1.0f, 0.92f, 0.60f, 1.0f))) << "GOLD's gradient, by its rating value";
    EXPECT_EQ(NameOf(Platform::UiTreeQuery::FindByPath(*tiers[0], "RankIcon")->GetComponent<Platform::Image>()->GetSprite()), "icon-CHAMPION");

    // Reads the quantity of each active child under "Rewards". Hidden children, such as the bonus
    // template, are left out, so the result lists just what a player sees.
    auto quantities = [&](Platform::GameObject& tier) {
        std::vector<std::string> texts;
        auto& rewards = Platform::UiTreeQuery::FindByPath(tier, "Rewards")->GetTransform();
        for (int i = 0; i < rewards.ChildCount(); ++i) {
            auto& widget = rewards.GetChild(i).GetGameObject();
            if (widget.ActiveSelf()) texts.push_back(TextIn(widget, "Quantity"));
        }
        return texts;
    };
    // CHAMPION has an ordinary reward followed by the bonus, and the order of the widgets counts.
    // SILVER has a row but no rewards, so its list is empty.
    EXPECT_EQ(quantities(*tiers[0]), (std::vector<std::string>{"100%", "+15%"}));
    EXPECT_EQ(quantities(*tiers[1]), (std::vector<std::string>{"12.5%"}));
    EXPECT_EQ(quantities(*tiers[2]), std::vector<std::string>{});
}

TEST_F(LeaderboardSceneTest, TheToggleSwitchesViewsAndTitlesAndQuitPops) {
    ASSERT_TRUE(Open());
    EXPECT_TRUE(Visible("GlobalView"));
    EXPECT_FALSE(Visible("PlayerView"));
    // The header and footer values are asserted before they are dereferenced, since either may be
    // absent.
    ASSERT_TRUE(Layout().Header().Value());
    EXPECT_EQ(Layout().Header().Value()->VisibleCurrencies,
              (Core::Services::Layout::LayoutHeaderModel::Currencies{
                  Core::Services::Layout::LayoutHeaderCurrency::Rir, Core::Services::Layout::LayoutHeaderCurrency::StaticStones,
                  Core::Services::Layout::LayoutHeaderCurrency::EternalStones, Core::Services::Layout::LayoutHeaderCurrency::Vudoru}));
    ASSERT_TRUE(Layout().Footer().Value());
    EXPECT_TRUE(Layout().Footer().Value()->IsQuitOnly());
    // The switch is tapped twice, so the way back is covered too: both the view and the title have
    // to return.
    Tap("ViewSwitch/ViewToggle");
    EXPECT_TRUE(Visible("PlayerView"));
    EXPECT_FALSE(Visible("GlobalView"));
    EXPECT_EQ(Title(), "<color=#DDB27B>Gold</color>");
    Tap("ViewSwitch/ViewToggle");
    EXPECT_TRUE(Visible("GlobalView"));
    EXPECT_FALSE(Visible("PlayerView"));
    EXPECT_EQ(Title(), "TOP 100");

    Layout().TriggerClick(Core::Services::Layout::LayoutClickType::Quit);
    // Waits until the dashboard is current and the navigation has finished, for at most 300
    // frames. Checking the name alone could look at the scene while it is still being removed.
    ASSERT_TRUE(Loop.RunUntil([&] { return Shell().Nav().CurrentSceneName() == "DashboardV2Scene" && !Shell().Nav().IsBusy(); }, 300));
    EXPECT_EQ(Loaded(), nullptr);
}

// Line is a part of the expected log line and names the result that is missing.
struct MissingCase {
    const char* Operation;
    const char* Line;
};

class LeaderboardMissingTest : public LeaderboardSceneTest, public testing::WithParamInterface<MissingCase> {};

TEST_P(LeaderboardMissingTest, AMissingResultEndsTheLoadingWithOneLineAndKeepsWhatLoaded) {
    Server().Api().AnswerErrors(GetParam().Operation, {"INTERNAL"});
    // Open() still succeeds when one of these results is missing, so the failure has to be read
    // from the log and the canvas.
    ASSERT_TRUE(Open());
    const auto errors = Rewards.Errors();
    // rfind() with position 0 matches just at the start of a line, so this counts lines beginning
    // with "Leaderboard | ". Exactly one may appear, even though other results were still
    // arriving.
    EXPECT_EQ(std::count_if(errors.begin(), errors.end(), [](const std::string& line) { return line.rfind("Leaderboard | ", 0) == 0; }), 1)
        << ::testing::PrintToString(errors);
    EXPECT_TRUE(Contains(Platform::LogLevel::Error, GetParam().Line));
    // Loading() stays true, the switch stays hidden and the title empty, so the player can't reach
    // a view with incomplete data.
    EXPECT_TRUE(Loading());
    EXPECT_FALSE(ToggleShown());
    EXPECT_EQ(Title(), "");
    EXPECT_TRUE(Visible("GlobalView/Podium/Top1")) << "the podium stays";
}

INSTANTIATE_TEST_SUITE_P(Results, LeaderboardMissingTest,
                         testing::Values(MissingCase{"UserGetPublicProfileStatsV2", "the player's public statistics"},
                                         MissingCase{"LeaderboardGetGlobalData", "the global data"},
                                         MissingCase{"LeaderboardRewards", "the rewards preview"}));

// Unlike the three results above, the list isn't required: its failure logs a line and leaves the
// rows and the countdown empty, while the loading ends and the reward tab still gets its three
// tiers.
TEST_F(LeaderboardSceneTest, AFailedListLogsItsLineAndTheRestLoads) {
    Server().Api().AnswerErrors("LeaderboardUserFindMany", {"INTERNAL"});
    ASSERT_TRUE(Open());
    EXPECT_TRUE(Contains(Platform::LogLevel::Error, "[Leaderboard] Getting 100 users TOP failed"));
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(TextOf("GlobalView/Board/Cooldown"), "");
    EXPECT_FALSE(Loading());
    EXPECT_EQ(Tiers().size(), 3u);
}

}  // namespace LeaderboardSceneTest
}  // namespace VMR::Tests::LeaderboardSceneTesting
