#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "dashboard/DashboardWorld.h"
#include "utils/RichTextEscape.h"

namespace VMR::Tests::DashboardTesting {
namespace DashboardRootTest {

class DashboardRootTest : public DashboardWorld {
protected:
    // The argument goes into the array as it stands: one Mission, several joined by commas, or
    // nothing for an empty group.
    static std::string Group(const std::string& missions) {
        return R"({"groupUuid":"g","type":"DAILY","expGoal":5,"expGain":0,"complete":false,"rewardClaimed":0,"missionsStatus":[)" + missions +
               "]}";
    }
    // The goal is met in either case (advancement 1 of 1), so the completed and claimed flags are
    // what sets two missions apart.
    static std::string Mission(bool completed, bool claimed) {
        return std::string(R"({"missionUuid":"m","missionId":"WIN_DUELS","goal":{"count":1},"advancement":1,"rewards":[],"rewardGroupExp":1,)") +
               R"("type":"DAILY","completed":)" + (completed ? "true" : "false") + R"(,"rewardClaimed":)" + (claimed ? "true" : "false") + "}";
    }
    // One mail per letter, where 'r' is read and another letter is unread: "rr" gives two read
    // mails, "ru" one of each.
    static std::string Mails(const std::string& reads) {
        std::string mails;
        for (char read : reads) {
            mails += std::string(mails.empty() ? "" : ",") + R"({"uuid":"m","title":"t","from":"f","read":)" + (read == 'r' ? "true" : "false") +
                     R"(,"rewardClaimed":false,"hasRewardsToClaim":false,"acknowledged":false,"hasacknowledgements":false})";
        }
        return R"({"canDeleteReads":false,"canClaimAllAvailableRewards":false,"inAppMails":[)" + mails + "]}";
    }
    bool Dot(const char* button) { return Visible(std::string(button) + "/Notif"); }
};

TEST_F(DashboardRootTest, InformationSetsTheDotsTheClaimFlagsAndTheBanner) {
    ASSERT_TRUE(Open());
    // The fetch made by opening the screen names no deck: deckUuid is sent as an explicit null.
    EXPECT_EQ(Sent("UserGetDashboardInformation"), R"({"input":{"deckUuid":null}})");
    // The stand-in's own: a completed daily mission waits, one mail is unread, both claims are open.
    EXPECT_TRUE(Dot("MissionButton"));
    EXPECT_TRUE(Dot("MailButton"));
    EXPECT_FALSE(Dot("ProfileButton"));
    EXPECT_TRUE(Claims.CanClaimDailyArk().Value());
    EXPECT_TRUE(Claims.CanClaimDailyStone().Value());
    ASSERT_TRUE(Visible("Maintenance"));
    EXPECT_EQ(TextOf("Maintenance/Text"), "Servers restart for a short maintenance at 04:00 UTC");

    // One answer and what the screen must show for it. The members replace those of the fixture,
    // and a null bannerText leaves the banner's text unchecked, as for a hidden banner.
    struct Case {
        const char* name;
        std::string members;
        bool missionDot, achievementDot, mailDot, banner;
        const char* bannerText;
        bool arkClaim, stoneClaim;
    };
    // A dot needs a mission that is completed and not yet claimed: daily ones light MissionButton,
    // general ones ProfileButton. In the first row the daily mission is already claimed and the
    // general one not completed, so both dots stay off. For the banner, a message of three spaces
    // still counts as a message, while an empty or null one hides it.
    const Case cases[] = {
        {"claimed-only mission", R"("dailyMission":)" + Group(Mission(true, true)) + R"(,"generalMission":)" + Group(Mission(false, false)), false,
         false, true, true, nullptr, true, true},
        {"unclaimed achievement", R"("dailyMission":null,"generalMission":)" + Group(Mission(false, false) + "," + Mission(true, false)), false, true,
         true, true, nullptr, true, true},
        {"all mails read", R"("inAppMailFindMany":)" + Mails("rr"), true, false, false, true, nullptr, true, true},
        {"no inbox preview", R"("inAppMailFindMany":null)", true, false, false, true, nullptr, true, true},
        {"blank message", R"("systemMessage":"   ")", true, false, true, true, "   ", true, true},
        {"empty message", R"("systemMessage":"")", true, false, true, false, nullptr, true, true},
        {"claims closed", R"("dailyGoldClaim":{"canClaim":false},"dailyCraftingStoneStaticClaim":{"canClaim":false})", true, false, true, true,
         nullptr, false, false},
        // Absent claims leave the flags as the previous case set them.
        {"claims absent", R"("dailyGoldClaim":null,"dailyCraftingStoneStaticClaim":null,"systemMessage":null)", true, false, true, false, nullptr,
         false, false},
    };
    // All rows run in one open scene and their order matters: the last row expects both flags
    // false only because the row before it closed the claims. A new row between those two would
    // have to leave the flags closed as well.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AnswerInformation(c.members);
        ASSERT_TRUE(Refetch());
        EXPECT_EQ(Dot("MissionButton"), c.missionDot);
        EXPECT_EQ(Dot("ProfileButton"), c.achievementDot);
        EXPECT_EQ(Dot("MailButton"), c.mailDot);
        EXPECT_EQ(Visible("Maintenance"), c.banner);
        if (c.bannerText) {
            EXPECT_EQ(TextOf("Maintenance/Text"), c.bannerText);
        }
        EXPECT_EQ(Claims.CanClaimDailyArk().Value(), c.arkClaim);
        EXPECT_EQ(Claims.CanClaimDailyStone().Value(), c.stoneClaim);
    }
}

TEST_F(DashboardRootTest, ClaimOfAllMissionsHidesTheAchievementDotAndASingleClaimLeavesIt) {
    // Completed and unclaimed, so the achievement dot is lit before any claim event arrives.
    AnswerInformation(R"("generalMission":)" + Group(Mission(true, false)));
    ASSERT_TRUE(Open());
    ASSERT_TRUE(Dot("ProfileButton"));
    // The flag tells a claim of all missions (true) from a single one (false). No refetch happens
    // here, so the dot has to follow the event itself.
    Success.MissionClaimedEvent.OnNext(false);
    EXPECT_TRUE(Dot("ProfileButton"));
    Success.MissionClaimedEvent.OnNext(true);
    EXPECT_FALSE(Dot("ProfileButton"));
}

TEST_F(DashboardRootTest, PlayerBlockShowsTheEscapedNameLevelExperienceTooltipAndNoTokenAccount) {
    // AnswerInformation swaps whole members and does not merge inside them, so the lambda copies
    // the fixture's complete user and changes just the fields under test.
    AnswerInformation(R"("userFindCurrent":)" + [] {
        auto user = boost::json::parse(FixtureInformation()).at("data").at("userGetDashboardInformation").at("userFindCurrent").as_object();
        user["username"] = "<b>Ann</b>";
        user["level"] = 12;
        user["levelExpTotal"] = 300;
        user["nextLevelExpRequired"] = 200;
        user["currentLevelPercent"] = 50;
        return boost::json::serialize(user);
    }());
    ASSERT_TRUE(Open());
    ASSERT_TRUE(Users().CurrentUserRx().Value());
    // The service keeps the name as it was sent; only the label gets the escaped form, so that its
    // tags are not read as markup.
    EXPECT_EQ(Users().CurrentUserRx().Value()->Username, "<b>Ann</b>");
    EXPECT_EQ(TextOf("ProfileButton/Username"), Core::Utils::RichTextEscape::Escape("<b>Ann</b>"));
    EXPECT_NE(TextOf("ProfileButton/Username"), "<b>Ann</b>");
    EXPECT_EQ(TextOf("ProfileButton/LevelBox/Level"), "12");
    // The percentage becomes a fraction of the bar: 50 / 100 = 0.5.
    EXPECT_FLOAT_EQ(Get("ProfileButton/XpTrack/XpBar").GetComponent<Platform::Image>()->FillAmount(), 0.5f);
    EXPECT_EQ(TextOf("LevelTooltip/Title"), "LEVEL 12");
    // The second number is a sum, levelExpTotal + nextLevelExpRequired = 300 + 200 = 500, and not
    // the required points alone.
    EXPECT_EQ(TextOf("LevelTooltip/Description"), "300 of 500 points\n\nWin duels to level up");
    // No token account known: the balance reads zero.
    EXPECT_EQ(TextOf("TokenCurrency/Count"), "0");
    ASSERT_TRUE(App.Resolve<Core::Services::Layout::LayoutService>().Footer().Value());
    EXPECT_EQ(App.Resolve<Core::Services::Layout::LayoutService>().Footer().Value()->Tab, Core::Services::Layout::LayoutFooterTab::Arena);
    EXPECT_FALSE(App.Resolve<Core::Services::Layout::LayoutService>().Header().Value());
}

// The information carries the user again on every fetch: the same user changes nothing, and a user with
// one shown field changed still reaches the player block.
TEST_F(DashboardRootTest, EachShownFieldOfARefetchedUserReachesThePlayerBlock) {
    ASSERT_TRUE(Open());
    auto user = boost::json::parse(FixtureInformation()).at("data").at("userGetDashboardInformation").at("userFindCurrent").as_object();
    // Change edits the user object that is sent next, and Check reads what the screen shows after
    // that fetch.
    struct Case {
        const char* Field;
        std::function<void(boost::json::object&)> Change;
        std::function<void()> Check;
    };
    // The edits pile up, because every row changes the same user object. The nextLevelExpRequired
    // row therefore expects 100 of 150: the 100 was set by the row above it and 100 + 50 = 150.
    // Moving or removing a row can change what later ones should read.
    const std::vector<Case> cases = {
        {"unchanged", [](boost::json::object&) {}, [&] { EXPECT_EQ(TextOf("ProfileButton/Username"), "Standin Player"); }},
        {"username", [](boost::json::object& u) { u["username"] = "Bea"; }, [&] { EXPECT_EQ(TextOf("ProfileButton/Username"), "Bea"); }},
        {"level", [](boost::json::object& u) { u["level"] = 9; },
         [&] {
             EXPECT_EQ(TextOf("ProfileButton/LevelBox/Level"), "9");
             EXPECT_EQ(TextOf("LevelTooltip/Title"), "LEVEL 9");
         }},
        {"currentLevelPercent", [](boost::json::object& u) { u["currentLevelPercent"] = 25; },
         [&] { EXPECT_FLOAT_EQ(Get("ProfileButton/XpTrack/XpBar").GetComponent<Platform::Image>()->FillAmount(), 0.25f); }},
        {"levelExpTotal", [](boost::json::object& u) { u["levelExpTotal"] = 100; },
         [&] { EXPECT_EQ(TextOf("LevelTooltip/Description"), "100 of 350 points\n\nWin duels to level up"); }},
        {"nextLevelExpRequired", [](boost::json::object& u) { u["nextLevelExpRequired"] = 50; },
         [&] { EXPECT_EQ(TextOf("LevelTooltip/Description"), "100 of 150 points\n\nWin duels to level up"); }},
        {"gold", [](boost::json::object& u) { u["extra"].as_object()["gold"] = 42; },
         [&] { EXPECT_EQ(TextOf("ArkCurrency/Count"), "42"); }},
    };
    // The order in the loop is fixed: edit the user, put it into the answer, fetch, then check.
    // Each row alters at most one field, so a field left out of the comparison with the previous
    // user would show up as a stale label in its own row.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Field);
        c.Change(user);
        AnswerInformation(R"("userFindCurrent":)" + boost::json::serialize(user));
        ASSERT_TRUE(Refetch());
        c.Check();
    }
}

TEST_F(DashboardRootTest, InformationWithoutUserKeepsTheSignedInPlayer) {
    ASSERT_TRUE(Open());
    // Taken before the fetch, to compare with what the service holds after an answer whose user is
    // null.
    const auto before = Users().CurrentUserRx().Value();
    ASSERT_TRUE(before);
    AnswerInformation(R"("userFindCurrent":null)");
    ASSERT_TRUE(Refetch());
    EXPECT_EQ(Users().CurrentUserRx().Value(), before);
    EXPECT_EQ(TextOf("ProfileButton/Username"), before->Username);
}

TEST_F(DashboardRootTest, ChampionPopupFollowsTheVideoAndTheAcknowledgementGoesOnceWithIt) {
    // The same run with the popup accepted and with it dropped. The expectations are equal in both
    // rounds: one acknowledgement is sent and one request made, whether or not the popup gets
    // shown.
    for (bool dropped : {false, true}) {
        SCOPED_TRACE(dropped ? "popup dropped" : "popup shown");
        Popups.Requests.clear();
        Popups.Drop = dropped;
        // The request log keeps growing over both rounds, so the checks compare with this count
        // and not with fixed numbers.
        const size_t acknowledged = Count("UserAcknowledgeChampionNotification");
        AnswerInformation(R"("championNotification":true)");
        ASSERT_TRUE(Open());
        ASSERT_TRUE(Loop.RunUntil([&] { return Visible("Champion/VideoRenderer"); }, 120));
        EXPECT_EQ(Videos.Bound, std::vector<std::string>{"ui-rank-up-champion"});
        // The scripted video does not end by itself, so these frames all pass while it is still
        // playing.
        Loop.StepFrames(30);
        EXPECT_TRUE(Popups.Requests.empty()) << "no popup while the video plays";
        EXPECT_EQ(Count("UserAcknowledgeChampionNotification"), acknowledged);

        // Ends the video: with no key playing, IsPlaying turns false for it and the flow waiting
        // on it can go on.
        Videos.Playing.clear();
        ASSERT_TRUE(Loop.RunUntil([&] { return Count("UserAcknowledgeChampionNotification") > acknowledged; }, 300));
        // Room for a second acknowledgement to show up before the count is checked for exactly
        // one.
        Loop.StepFrames(30);
        EXPECT_EQ(Count("UserAcknowledgeChampionNotification"), acknowledged + 1);
        EXPECT_FALSE(Visible("Champion"));
        // Holds for the dropped round too, since the popup double records a request before it
        // matters whether it was shown.
        ASSERT_EQ(Popups.Requests.size(), 1u);
        EXPECT_EQ(Popups.Requests[0]->Title, "Champion");
        EXPECT_EQ(Popups.Requests[0]->Message, "You reached the top");
        ASSERT_TRUE(Popups.Requests[0]->Buttons);
        ASSERT_EQ(Popups.Requests[0]->Buttons->size(), 2u);
        EXPECT_EQ((*Popups.Requests[0]->Buttons)[0].Name, "Cancel");
        EXPECT_FALSE((*Popups.Requests[0]->Buttons)[0].IsEmphasized);
        EXPECT_EQ((*Popups.Requests[0]->Buttons)[1].Name, "Leaderboard");
        EXPECT_TRUE((*Popups.Requests[0]->Buttons)[1].IsEmphasized);
        // Bound is compared as a whole list above, so it is emptied before the next round binds
        // the same video again.
        Videos.Bound.clear();
        ASSERT_TRUE(Leave());
    }
}

TEST_F(DashboardRootTest, LeavingDuringTheChampionVideoSendsNoAcknowledgement) {
    AnswerInformation(R"("championNotification":true)");
    ASSERT_TRUE(Open());
    ASSERT_TRUE(Loop.RunUntil([&] { return Visible("Champion/VideoRenderer"); }, 120));
    ASSERT_TRUE(Leave());
    // The video ends only after the scene is gone. A wait that outlived the scene would now wake
    // up, and the 60 frames after this give it time to send or show something.
    Videos.Playing.clear();
    Loop.StepFrames(60);
    EXPECT_TRUE(Popups.Requests.empty());
    EXPECT_EQ(Count("UserAcknowledgeChampionNotification"), 0u);
}

}  // namespace DashboardRootTest
}  // namespace VMR::Tests::DashboardTesting
