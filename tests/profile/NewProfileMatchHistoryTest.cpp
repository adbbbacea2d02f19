/*
 * Opens the match history panel of the profile and checks its rows, its filter and the ways to
 * close it. OpenHistory brings the panel up, Rows collects the rows painted at that moment, and
 * the small readers take gauges and texts out of a row by path. Rows are plain pointers into the
 * live scene, so they have to be collected again after the list is refilled. Requests are read
 * from the same server double as the other profile tests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Slider.h"
#include "profile/logic/MatchModel.h"
#include "profile/ui/MatchHistoryUIController.h"
#include "profile/ui/MatchPoolContainer.h"
#include "profile/NewProfileSceneWorld.h"

namespace VMR::Tests::ProfileSceneTesting {
namespace NewProfileMatchHistoryTest {

class NewProfileMatchHistoryTest : public NewProfileSceneWorld {
protected:
    // False means that the profile or the panel did not open. The rows are not part of the result,
    // so a test checks them itself.
    bool OpenHistory() {
        if (!OpenOwn()) return false;
        Tap("Container/MatchHistoryButton");
        return Visible("MatchHistory");
    }
    // The painted rows, in order.
    std::vector<Platform::GameObject*> Rows() {
        std::vector<Platform::GameObject*> rows;
        auto& content = Get("MatchHistory/List/Content");
        for (int i = 0; i < content.GetTransform().ChildCount(); ++i) {
            auto& child = content.GetTransform().GetChild(i).GetGameObject();
            // The list also holds inactive children and ones already marked for destruction, which
            // stay attached for a while. Counting them would add rows nobody sees.
            if (!child.ActiveSelf() || child.IsDestroyPending()) continue;
            // A child counts only when its inner Row is active as well, so a holder without a
            // shown row is left out.
            auto* row = Platform::UiTreeQuery::FindByPath(child, "Row");
            if (row && row->ActiveSelf()) rows.push_back(row);
        }
        return rows;
    }
    static Platform::GameObject& Part(Platform::GameObject& row, const std::string& path) {
        auto* found = Platform::UiTreeQuery::FindByPath(row, path);
        // Throwing names the missing path in the test's failure, where dereferencing null would
        // end the whole run.
        if (!found) throw std::runtime_error("no " + path);
        return *found;
    }
    static float Fill(Platform::GameObject& row, const char* side) {
        return Part(row, std::string(side) + "/Gauge").GetComponent<Platform::Slider>()->Value();
    }
    static std::string Words(Platform::GameObject& row, const std::string& path) { return Part(row, path).GetComponent<Platform::Text>()->GetText(); }
};

TEST_F(NewProfileMatchHistoryTest, RowsShowTheirGaugesRanksWinLineAndBlasts) {
    ASSERT_TRUE(OpenHistory());
    EXPECT_TRUE(QuitFooter() == false) << "the panel hides the footer";
    EXPECT_FALSE(Visible("MatchHistory/Loader"));
    EXPECT_FALSE(Visible("MatchHistory/NoGame"));
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    auto& ranked = *rows[0];
    // 30 points at 0.25 and 60 at 0.5 both fit a full gauge of 120, so the two sides of a duel
    // share one scale.
    EXPECT_NEAR(Fill(ranked, "Player"), 0.25f, 1e-5) << "30 against 60";
    EXPECT_NEAR(Fill(ranked, "Opponent"), 0.5f, 1e-5);
    EXPECT_EQ(Words(ranked, "Player/Points"), "30");
    EXPECT_TRUE(Part(ranked, "Player/RankContainer").ActiveSelf());
    EXPECT_EQ(Words(ranked, "Player/RankContainer/RankPoints"), "1600");
    EXPECT_TRUE(Part(ranked, "Player/StartedFirst").ActiveSelf());
    EXPECT_FALSE(Part(ranked, "Opponent/StartedFirst").ActiveSelf());
    EXPECT_TRUE(Part(ranked, "WinTypeContainer").ActiveSelf());
    EXPECT_TRUE(Part(ranked, "VictoryTitle").ActiveSelf());
    EXPECT_FALSE(Part(ranked, "DefeatTitle").ActiveSelf());
    EXPECT_EQ(SpriteOfImage(Part(ranked, "Player/Blasts/Blast2")), "blast-wave-3");
    EXPECT_EQ(SpriteOfImage(Part(ranked, "Opponent/Blasts/Blast0")), "(none)") << "a side without blasts shows none";
    EXPECT_EQ(Words(ranked, "Opponent/Username"), "Rival");

    auto& friendly = *rows[1];
    // 12 / 20 gives 0.6. The other side is at zero, and its gauge must be empty.
    EXPECT_NEAR(Fill(friendly, "Player"), 0.6f, 1e-5) << "12 of 20";
    EXPECT_NEAR(Fill(friendly, "Opponent"), 0.0f, 1e-5);
    EXPECT_FALSE(Part(friendly, "Player/RankContainer").ActiveSelf()) << "a friendly duel shows no ranks";
    EXPECT_FALSE(Part(friendly, "Opponent/RankContainer").ActiveSelf());
    EXPECT_FALSE(Part(friendly, "WinTypeContainer").ActiveSelf()) << "a highest-health win has no win line";
    EXPECT_TRUE(Part(friendly, "DefeatTitle").ActiveSelf());
    // The container is hidden, but its text is still set, so a row that is reused cannot keep the
    // rank of an earlier duel.
    EXPECT_EQ(Words(friendly, "Player/RankContainer/RankPoints"), "-");
}

TEST_F(NewProfileMatchHistoryTest, ARowReboundToADuelWithoutGaugesOrBlastsKeepsNoneOfTheLastOnes) {
    ASSERT_TRUE(OpenHistory());
    auto* pool = Scene()->Container()->Resolve<Core::Scenes::Transition::Profile::UI::MatchHistoryUIController>().Pooler();
    ASSERT_NE(pool, nullptr);
    ASSERT_TRUE(pool->Models && !pool->Models->empty());
    // The ranked duel's row, handed a duel the server sent without scores, health or blasts.
    auto bare = std::make_shared<Core::Scenes::Transition::Profile::Logic::MatchModel>(*pool->Models->front());
    bare->PlayerScorePoints.reset();
    bare->OpponentScorePoints.reset();
    bare->PlayerHealth.reset();
    bare->OpponentHealth.reset();
    bare->PlayerSASprite.reset();
    bare->OpponentSASprite.reset();
    // Replaces the list instead of adding to it: the two rows shown before become one.
    pool->Fill({bare});
    Loop.StepFrames(3);
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 1u);
    auto& row = *rows[0];
    EXPECT_EQ(Words(row, "Player/Points"), "");
    EXPECT_EQ(Words(row, "Opponent/Points"), "");
    EXPECT_NEAR(Fill(row, "Player"), 0.0f, 1e-5);
    EXPECT_NEAR(Fill(row, "Opponent"), 0.0f, 1e-5);
    // In the ranked duel the player's Blast2 showed a sprite, so this fails if binding a duel
    // without blasts leaves the old picture in place.
    for (const char* blast : {"Player/Blasts/Blast0", "Player/Blasts/Blast2"}) EXPECT_EQ(SpriteOfImage(Part(row, blast)), "(none)") << blast;
}

TEST_F(NewProfileMatchHistoryTest, NoDuelsShowTheEmptyMessage) {
    // Has to be registered before the panel's data is requested, or the default duels would be
    // listed.
    Server().Api().Answer("DuelHistoryFromPlayer", R"({"data":{"duelHistoryFromPlayer":[]}})");
    ASSERT_TRUE(OpenHistory());
    EXPECT_TRUE(Visible("MatchHistory/NoGame"));
    EXPECT_FALSE(Visible("MatchHistory/Loader"));
    EXPECT_TRUE(Rows().empty());
}

TEST_F(NewProfileMatchHistoryTest, TheFifthTypeAsksForRankedDuels) {
    ASSERT_TRUE(OpenHistory());
    // Without a chosen type the filter is sent as an explicit null, with the first 30 duels asked
    // for.
    EXPECT_EQ(Sent("DuelHistoryFromPlayer"), R"({"input":{"skip":0,"take":30,"type":null}})");
    Tap("MatchHistory/TypeDropdown");
    auto& content = Get("MatchHistory/TypeDropdown/Content");
    // The hidden template comes first, then the five entries.
    ASSERT_EQ(content.GetTransform().ChildCount(), 6);
    // Index 0 is the template, so the fifth entry sits at index 5 and not at 4.
    TapOn(content.GetTransform().GetChild(5).GetGameObject());
    // The first request came from opening, so the second is the one caused by the choice.
    ASSERT_TRUE(Loop.RunUntil([&] { return Count("DuelHistoryFromPlayer") == 2; }, 120));
    EXPECT_EQ(Sent("DuelHistoryFromPlayer"), R"({"input":{"skip":0,"take":30,"type":"RANKED"}})");
}

TEST_F(NewProfileMatchHistoryTest, TheBackKeyAndTheCloseButtonBothHideThePanelAndGiveBackTheQuitFooter) {
    ASSERT_TRUE(Ready());
    // Both ways of closing run in one test. The second pass starts from the state the first left,
    // which also shows that the panel can be opened again.
    for (const bool back : {true, false}) {
        SCOPED_TRACE(back ? "back key" : "close button");
        // The profile is opened in the first pass; it stays open when the panel closes, so the
        // second pass goes on with the same scene.
        if (!Scene()) {
            ASSERT_TRUE(OpenOwn());
        }
        Tap("Container/MatchHistoryButton");
        ASSERT_TRUE(Visible("MatchHistory"));
        EXPECT_EQ(Layout().Footer().Value(), nullptr);
        if (back)
            PressBack();
        else
            Tap("MatchHistory/CloseButton");
        EXPECT_FALSE(Visible("MatchHistory"));
        EXPECT_TRUE(QuitFooter());
        ASSERT_NE(Scene(), nullptr) << "the profile stays";
    }
}

TEST_F(NewProfileMatchHistoryTest, AnotherPlayersProfileAsksForNoHistory) {
    ASSERT_TRUE(Ready());
    Profile().OpenAnOtherProfile(RIVAL_UUID);
    ASSERT_TRUE(Shown());
    // Counted once the profile is shown and before the button is tapped, so it covers the loading
    // of the profile.
    EXPECT_EQ(Count("DuelHistoryFromPlayer"), 0u);
    Tap("Container/MatchHistoryButton");
    // The panel can still be opened, and it shows its loader because no duels were fetched for it.
    EXPECT_TRUE(Visible("MatchHistory/Loader"));
}

}  // namespace NewProfileMatchHistoryTest
}  // namespace VMR::Tests::ProfileSceneTesting
