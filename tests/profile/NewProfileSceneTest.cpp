/*
 * Runs the profile overlay as a player would and checks what it shows, which requests it sends and
 * what it leaves behind. A test scripts the server's answers where it needs special ones, opens
 * the own or another player's profile, and then reads texts, sprites and visibility by path.
 * Leaving goes through the quit click, the back key or the achievements button, after which the
 * header and footer held by the shared layout are checked. Answers must be in place before the
 * page opens, because opening it sends the requests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/engine/Handle.h"
#include "platform/task/Tasks.h"
#include "profile/NewProfileSceneWorld.h"
#include "shell/navigation/NavigationService.h"
#include "support/OverlayReopen.h"

namespace VMR::Tests::ProfileSceneTesting {
namespace NewProfileSceneTest {

using Core::Scenes::Transition::Profile::Service::ProfileBundle;


class NewProfileSceneTest : public NewProfileSceneWorld {
protected:
    // The share of the gauge that is filled, from 0 to 1.
    float GaugeFill() { return ImageOf("Container/XPGauge/Fill").FillAmount(); }
    // The own profile's statistics with some fields replaced.
    static std::string OwnStats(const std::string& rank, const std::string& em, const std::string& insigniaLevel, int nextLevel) {
        // The text arguments are pasted in as raw JSON, so they must be valid values such as null,
        // 1.5 or a whole object. The points are fixed at 1200, which leaves nextLevel alone to
        // decide the gauge: 3000 gives 0.4.
        return R"({"data":{"userGetProfileStatsV2":{"isRestricted":false,"username":"Standin","level":12,"levelExpTotal":1200,)"
               R"("nextLevelExpThreshold":)" + std::to_string(nextLevel) +
               R"(,"missionsGeneralTotalExp":4200,"attackAnimationId":"ATTACK_DEFAULT","avatarId":"AVATAR_BLUE_KNIGHT",)"
               R"("avatarFrameId":"FRAME_GOLD","specialAttackBarId":"GAUGE_DEFAULT","eventInsigniaId":"INSIGNIA_SPRING",)"
               R"("eventInsigniaLevel":)" + insigniaLevel + R"(,"currentEraRank":)" + rank + R"(,"collectionScore":830,"em":)" + em + "}}}";
    }
};

TEST_F(NewProfileSceneTest, OpeningSignedOutShowsNothingAndSendsNothing) {
    ASSERT_TRUE(Ready());
    // The user is taken away only after the world is ready, so the missing user is the one thing
    // that can stop the opening.
    User.SetUser(nullptr);
    Profile().OpenOwnProfile(std::nullopt);
    // There is no event to wait for when nothing should happen, so a wrongly started opening gets
    // 30 frames to show itself.
    Loop.StepFrames(30);
    EXPECT_EQ(Scene(), nullptr);
    EXPECT_EQ(Count("UserGetProfileStatsV2"), 0u);
}

TEST_F(NewProfileSceneTest, OwnProfileShowsItsTextsGaugeTierAndClaimableDot) {
    ASSERT_TRUE(Ready());
    // A mission that is completed but not yet claimed; it is what lights the dot on the
    // achievements button.
    AnswerGroup(R"([{"missionUuid":"m-1","missionId":"WIN_RANKED","goal":{"count":1},"advancement":1,"completed":true,)"
                R"("rewardClaimed":false,"rewardGroupExp":5,"category":"DUEL","rewards":[]}])");
    ASSERT_TRUE(OpenOwn());
    EXPECT_FALSE(Visible("Loading"));
    ASSERT_TRUE(Visible("Container"));
    EXPECT_EQ(TextOf("Container/PlayerName"), "Standin");
    EXPECT_EQ(TextOf("Container/PlayerLevel"), "12");
    EXPECT_EQ(TextOf("Container/CurrentXP"), "1200");
    EXPECT_EQ(TextOf("Container/NextLevelXP"), "3000");
    EXPECT_NEAR(GaugeFill(), 0.4f, 1e-5);
    EXPECT_EQ(TextOf("Container/SuccessPoints/Value"), "4200");
    EXPECT_EQ(TextOf("Container/AdventurePoints/Value"), "0");
    EXPECT_EQ(TextOf("Container/CollectionPoints/Value"), "830");
    EXPECT_EQ(TextOf("Container/Ranked/Value"), "1600");
    EXPECT_EQ(SpriteOf("Container/RankIcon"), "GOLD");
    EXPECT_TRUE(Visible("Container/EMContainer"));
    EXPECT_EQ(TextOf("Container/EMContainer/EMText"), "x 1.5");
    EXPECT_TRUE(Visible("Container/InsigniaBlock"));
    EXPECT_EQ(TextOf("Container/InsigniaBlock/InsigniaLevel"), "2");
    EXPECT_EQ(SpriteOf("Container/Portrait/Avatar"), "avatar-blue-knight");
    EXPECT_EQ(SpriteOf("Container/Portrait/AvatarFrame"), "frame-gold");
    EXPECT_TRUE(Visible("Container/PrivateButtons"));
    EXPECT_TRUE(Visible("Container/PrivateButtons/AchievementsButton/Notif")) << "one claimable status";
    // Compares the exact text sent, so the null fields and the order of the keys count here.
    EXPECT_EQ(Sent("MissionGroupGetStatus"), R"({"input":{"category":null,"claimable":true,"completed":null,"type":"GENERAL"}})");
    EXPECT_TRUE(QuitFooter());
    const auto& header = Layout().Header().Value();
    ASSERT_NE(header, nullptr);
    EXPECT_FALSE(header->Title.has_value());
    EXPECT_EQ(header->VisibleCurrencies->size(), 4u);
    EXPECT_GE(User.Refreshes, 1);
    // Position 0 means that the text begins with the link tag; a link found further on, or not at
    // all, fails.
    EXPECT_EQ(TextOf("EMPopup/PortalLink").find("<link=" + Core::Utils::URLUtils::PORTAL() + ">"), 0u);
}

TEST_F(NewProfileSceneTest, ProfileVariantsShowTheirRankPointsMultiplierInsigniaAndGauge) {
    // The strings rank, em and insigniaLevel are JSON pieces for OwnStats, and nextLevel goes
    // there too; the remaining fields say what the page must show.
    struct Case {
        const char* name;
        std::string rank, em, insigniaLevel;
        int nextLevel;
        const char* rankText;
        bool multiplier, insignia;
        float fill;
    };
    // Each row departs from an ordinary profile in one respect. A next level of 0 leaves nothing
    // to divide by, and the gauge must then be full.
    const std::vector<Case> cases = {
        {"no current-era rank", "null", "1.5", "2", 3000, "-", true, true, 0.4f},
        {"no multiplier", R"({"rank":"GOLD","points":10})", "0", "2", 3000, "10", false, true, 0.4f},
        {"no insignia", R"({"rank":"GOLD","points":10})", "1.5", "null", 3000, "10", true, false, 0.4f},
        {"a next level of 0", R"({"rank":"GOLD","points":10})", "1.5", "2", 0, "10", true, true, 1.0f},
    };
    ASSERT_TRUE(Ready());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Replaces the answer of the previous row, and has to come before the opening that reads
        // it.
        Server().Api().Answer("UserGetProfileStatsV2", OwnStats(c.rank, c.em, c.insigniaLevel, c.nextLevel));
        ASSERT_TRUE(OpenOwn());
        EXPECT_EQ(TextOf("Container/Ranked/Value"), c.rankText);
        EXPECT_EQ(Visible("Container/EMContainer"), c.multiplier);
        EXPECT_EQ(Visible("Container/InsigniaBlock"), c.insignia);
        EXPECT_NEAR(GaugeFill(), c.fill, 1e-5);
        Layout().TriggerClick(Core::Services::Layout::LayoutClickType::Quit);
        // The page must be gone before the next row opens it, or the checks could read the
        // previous row's page.
        ASSERT_TRUE(Closed());
    }
}

TEST_F(NewProfileSceneTest, AFailedClaimableCheckLeavesTheDotHidden) {
    ASSERT_TRUE(Ready());
    Server().Api().AnswerErrors("MissionGroupGetStatus", {"INTERNAL_ERROR"});
    ASSERT_TRUE(OpenOwn());
    // Shows that the question was really asked, and asked once; a hidden dot alone would also fit
    // a page that never asked.
    EXPECT_EQ(Count("MissionGroupGetStatus"), 1u);
    EXPECT_FALSE(Visible("Container/PrivateButtons/AchievementsButton/Notif"));
}

TEST_F(NewProfileSceneTest, AnotherPlayersProfileAsksNoCosmeticsAndHidesThePrivateButtonsAndMultiplier) {
    ASSERT_TRUE(Ready());
    Profile().OpenAnOtherProfile(RIVAL_UUID);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Sent("UserGetPublicProfileStatsV2"), std::string(R"({"input":{"userProfileId":null,"userUuid":")") + RIVAL_UUID + "\"}}");
    // GoogleTest builds a new fixture for each test, so a count of 0 means that this opening did
    // not ask for the own player's data.
    for (const char* operation : {"AvatarFindMany", "AvatarFrameFindMany", "EventInsigniaFindMany", "AttackAnimationFindMany",
                                  "SpecialAttackBarFindMany", "EmoteFindMany", "MissionGroupGetStatus", "UserGetProfileStatsV2"})
        EXPECT_EQ(Count(operation), 0u) << operation;
    EXPECT_EQ(TextOf("Container/PlayerName"), "Rival");
    EXPECT_EQ(TextOf("Container/Ranked/Value"), "-");
    EXPECT_EQ(SpriteOf("Container/RankIcon"), "UNRANKED");
    EXPECT_FALSE(Visible("Container/PrivateButtons"));
    EXPECT_FALSE(Visible("Container/EMContainer"));
    EXPECT_FALSE(Visible("Container/InsigniaBlock"));
}

TEST_F(NewProfileSceneTest, APlayerNameIsShownAsTextNotMarkup) {
    ASSERT_TRUE(Ready());
    // The answer also leaves out the rank, the cosmetics and the insignia, and the page has to
    // open without them.
    Server().Api().Answer("UserGetProfileStatsV2",
                          R"({"data":{"userGetProfileStatsV2":{"username":"<color=red>Evil</color>","level":1,"levelExpTotal":0,)"
                          R"("nextLevelExpThreshold":10,"em":0}}})");
    ASSERT_TRUE(OpenOwn());
    const std::string shown = TextOf("Container/PlayerName");
    // If Escape returned its input unchanged, the comparison below would pass with live markup;
    // this check rules that out.
    EXPECT_NE(shown, "<color=red>Evil</color>");
    EXPECT_EQ(shown, Core::Utils::RichTextEscape::Escape("<color=red>Evil</color>"));
}

TEST_F(NewProfileSceneTest, TheAchievementsButtonSwapsTheProfileForTheAchievementsAndLeavesTheFooter) {
    ASSERT_TRUE(OpenOwn());
    Tap("Container/PrivateButtons/AchievementsButton");
    // The profile has to go first and the achievements scene then has up to 120 frames to appear.
    // Unlike an ordinary quit, this way out must not bring the arena footer back.
    ASSERT_TRUE(Closed());
    ASSERT_TRUE(Loop.RunUntil([&] { return Scenes().GetSceneByName(SUCCESS) != nullptr; }, 120));
    EXPECT_TRUE(QuitFooter()) << "the footer stays as the achievements want it";
}

TEST_F(NewProfileSceneTest, QuitAndBackRemoveTheOverlayHideTheHeaderAndGiveTheArenaFooterBack) {
    ASSERT_TRUE(Ready());
    // Both ways out run in the same world, so the second round also shows that the profile opens
    // again after a close.
    for (const bool back : {false, true}) {
        SCOPED_TRACE(back ? "back key" : "quit");
        ASSERT_TRUE(OpenOwn());
        // The header must be there before the close, otherwise its absence afterwards would prove
        // nothing.
        ASSERT_NE(Layout().Header().Value(), nullptr);
        if (back)
            PressBack();
        else
            Layout().TriggerClick(Core::Services::Layout::LayoutClickType::Quit);
        ASSERT_TRUE(Closed());
        EXPECT_EQ(Layout().Header().Value(), nullptr);
        EXPECT_TRUE(ArenaFooter());
    }
}

TEST_F(NewProfileSceneTest, AProfileOpenedFromTheCollectionClearsItsBundleAndShowsNoFooterOnClose) {
    ASSERT_TRUE(OpenOwn(ProfileBundle(true, 2, 3)));
    int closes = 0;
    // Subscribed before the quit so that the event is not missed. The handler refers to the local
    // counter, so the subscription is disposed of before the test returns.
    auto closed = Profile().OnCloseProfileEvent().Subscribe([&](const Platform::Unit&) { ++closes; });
    Layout().TriggerClick(Core::Services::Layout::LayoutClickType::Quit);
    ASSERT_TRUE(Closed());
    EXPECT_FALSE(Profile().Bundle.has_value());
    // Without a bundle the same quit gives the arena footer back; with this one it must not.
    EXPECT_FALSE(ArenaFooter());
    EXPECT_EQ(closes, 1);
    closed.Dispose();
}

TEST_F(NewProfileSceneTest, TheMultiplierLinkOpensTheConfiguredPortal) {
    ASSERT_TRUE(Core::Utils::URLUtils::Load(SourceDir() + "/data"));
    // An empty address would make the comparison of the opened link meaningless, so the loaded one
    // is checked first.
    ASSERT_FALSE(Core::Utils::URLUtils::PORTAL().empty());
    ASSERT_TRUE(OpenOwn());
    Tap("Container/EMContainer/OpenEMButton");
    ASSERT_TRUE(Visible("EMPopup"));
    Tap("EMPopup/PortalLink");
    // Exactly one address may have been opened, and the entry has to exist before it is read.
    ASSERT_EQ(Portal.Opened.size(), 1u);
    EXPECT_EQ(Portal.Opened[0], Core::Utils::URLUtils::PORTAL());
    Tap("EMPopup/CloseEMButton");
    EXPECT_FALSE(Visible("EMPopup"));
}

TEST_F(NewProfileSceneTest, TheLeftOverlaysDisposalKeepsTheFreshCopyOpenedAtOnce) {
    ASSERT_TRUE(OpenOwn());
    // The handle follows the first copy, so its end can be told apart from the presence of the new
    // one.
    const Platform::Handle<Platform::Scene> first = Scene();
    auto reopened = ReopenOverlayAsync(Shell().Nav(), SCENE);
    ASSERT_TRUE(Loop.RunUntil([&] { return reopened.IsCompleted(); }, 300));
    reopened.Result();
    ASSERT_FALSE(first.IsAlive());
    ASSERT_TRUE(Shown());
    // Leaves time for late clean-up by the first copy. If that touched shared state, the new
    // scene, its entry in the navigation or the quit footer would be lost.
    Loop.StepFrames(30);
    EXPECT_NE(Scene(), nullptr) << "the copy stays";
    EXPECT_TRUE(Shell().Nav().IsTransitionSceneLoaded(SCENE));
    EXPECT_TRUE(QuitFooter());
    // The remaining copy must still answer a quit and give the footer back as usual.
    Layout().TriggerClick(Core::Services::Layout::LayoutClickType::Quit);
    ASSERT_TRUE(Closed());
    EXPECT_TRUE(ArenaFooter());
}

TEST_F(NewProfileSceneTest, AQuitInTheLastFramesOfAReplacedOverlayLeavesTheFreshCopy) {
    ASSERT_TRUE(OpenOwn());
    // The quit is handed over as an action, so the helper decides in which frame it fires.
    ExpectTheCopyStays(Loop, Shell().Nav(), Scenes(), SCENE, [&] { Layout().TriggerClick(Core::Services::Layout::LayoutClickType::Quit); });
}

}  // namespace NewProfileSceneTest
}  // namespace VMR::Tests::ProfileSceneTesting
