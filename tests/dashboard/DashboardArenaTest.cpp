/*
 * Drives the arena panel of the dashboard end to end: a test sets the fake server's answers and
 * the stored deck first, opens the home screen, waits for both loading spinners to go, then reads
 * the result from scene objects and controller widgets. Input goes in as taps, the back key or
 * direct calls on the manager, and the loop must be stepped afterwards so that requests and slides
 * can finish. Table-driven tests that load data per case leave the screen at the end of the case,
 * so the next opening loads again. The fight and drag tables instead run on one opened screen, and
 * their cases build on each other.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/DeckSelectionWidget.h"
#include "cards/rewards/NewRewardWidget.h"
#include "dashboard/ArenaManager.h"
#include "dashboard/ArenaRewardWidget.h"
#include "dashboard/ArenaUIController.h"
#include "dashboard/DashboardWorld.h"
#include "platform/app/Input.h"
#include "ui/widgets/ExtendedScrollRect.h"

namespace VMR::Tests::DashboardTesting {
namespace DashboardArenaTest {

using Core::Scenes::Main::Dashboard::ArenaManager;
using Core::Scenes::Main::Dashboard::DashboardShowEvent;
using ArenaView = Core::Scenes::Main::Dashboard::UI::ArenaUIController;

// Has to be the player whom the fixture's champion page puts at place 7, and it also appears
// verbatim in the expected statistics request.
constexpr const char* PLAYER_UUID = "5d9c2f4a-1b7e-4c3a-a8f0-2e6b9d1c7a45";
constexpr const char* PANEL = "Arena/MainContainer/PanelContainer";
// Distance between neighbouring decks in the carousel. The deck at index i is centred when the
// content's x is -i * SHIFT, so the third deck gives -2 * SHIFT.
constexpr float SHIFT = ArenaManager::SHIFT;

// Three complete, ranked-valid decks, as the server lists them.
std::string ThreeDecks() {
    std::string decks;
    for (const char* uuid : {"deck-a", "deck-b", "deck-c"}) {
        // The separator is empty only while nothing has been written yet, which keeps the JSON
        // array free of a leading comma.
        decks += std::string(decks.empty() ? "" : ",") + R"({"uuid":")" + uuid + R"(","name":")" + uuid +
                 R"(","powerSum":400,"isComplete":true,"isValidForRanked":true,"specialAttacks":[],"showcasedCard":null,)"
                 R"("element":"FIRE","cardBack":null,"cardsBattleCount":28,"cardsFieldCount":2})";
    }
    return R"({"data":{"deckFindMany":[)" + decks + "]}}";
}

class DashboardArenaTest : public DashboardWorld {
protected:
    // Resolved anew at each call, so no test keeps a reference from one opening of the screen to
    // the next.
    ArenaManager& Arena() { return SceneContainer().Resolve<ArenaManager>(); }
    ArenaView& ArenaUi() { return SceneContainer().Resolve<ArenaView>(); }
    // As after a sign-in: the statistics are asked for this player.
    void SignIn() {
        DTO::TcgApi::FUser user;
        user.Uuid = PLAYER_UUID;
        user.Username = "Standin Player";
        Users().Set(user);
    }
    // The home screen with both blocks of the arena loaded.
    bool OpenLoaded() {
        // A failed opening returns at once, because the spinners are looked up by path in the
        // opened scene. Both must be inactive together, since decks and rank load as separate
        // blocks; if either is still active when the limit of 600 is reached, the wait reports
        // failure.
        if (!Open()) return false;
        return Loop.RunUntil([&] { return !Spinner("DeckSpinner") && !Spinner("RewardSpinner"); }, 600);
    }
    bool Spinner(const std::string& name) { return Get(std::string(PANEL) + "/" + name).ActiveSelf(); }
    // Play on the first entry, Ranked, and the slide to its end.
    void PlayRanked() {
        Tap("PlayButton");
        // Tests that need a settled panel step 0.6 seconds after every opening or closing, or they
        // would read it in mid-slide.
        Loop.StepSeconds(0.6);
    }
    bool Shown() { return Visible(PANEL); }
    bool FightOn() { return Get(std::string(PANEL) + "/FightButton").GetComponent<Platform::Button>()->IsInteractable(); }
    float ContentX() { return ArenaUi().ScrollRect()->Content()->AnchoredPosition().x; }
    void SetContentX(float x) { ArenaUi().ScrollRect()->Content()->SetAnchoredPosition({x, 0}); }
    // The fallback text keeps "nothing stored" apart from a stored blank string, which comes back
    // as "".
    std::string Selected() { return Decks.SelectedDeck().Value().value_or("(none)"); }
    std::vector<std::string> Percentages(bool isEvent) {
        std::vector<std::string> texts;
        // Tiles that are no longer live are skipped here, whereas Titles() adds an empty entry for
        // them. The two lists therefore line up by index only while all tiles are live.
        for (const auto& tile : isEvent ? ArenaUi().RewardEventWidgets() : ArenaUi().RewardWidgets())
            if (auto* live = tile.Get()) texts.push_back(live->Percentage());
        return texts;
    }
    std::vector<std::string> Titles() {
        std::vector<std::string> titles;
        for (const auto& tile : ArenaUi().RewardWidgets()) {
            auto* live = tile.Get();
            auto* title = live ? live->RewardDisplayer()->GetParts().Title.Get() : nullptr;
            // A hidden title reads as "", so text left in an inactive label does not count as
            // shown.
            titles.push_back(title && title->GetGameObject().ActiveSelf() ? title->GetText() : "");
        }
        return titles;
    }
};

TEST_F(DashboardArenaTest, ListedDecksAndTheStoredSelectionSetTheCarouselAndFight) {
    struct Case {
        const char* name;
        std::string selection;
        bool noDecks;
        float contentX;
        bool fight;
    };
    // Fight needs a stored selection that is also among the listed decks. An x of 0 alone does not
    // tell a centred first deck from a carousel that never moved, which is why the fight flag is
    // checked beside it.
    const Case cases[] = {
        {"a blank selection sits on the first deck", "", false, 0.0f, false},
        {"a listed selection is centred", "deck-c", false, -2 * SHIFT, true},
        // An incomplete deck, say: the server did not list it.
        {"an unlisted selection moves nothing", "deck-tide", false, 0.0f, false},
        {"no deck at all", "deck-a", true, 0.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The answer and the selection must be in place before the opening, as the carousel and
        // the button take their first state from that load.
        Server().Api().Answer("DeckFindMany", c.noDecks ? std::string(R"({"data":{"deckFindMany":[]}})") : ThreeDecks());
        Decks.SetSelection(c.selection);
        ASSERT_TRUE(OpenLoaded());
        EXPECT_EQ(Get(std::string(PANEL) + "/DeckPanelContainer/NoDeckContainer").ActiveSelf(), c.noDecks);
        EXPECT_EQ(Get(std::string(PANEL) + "/DeckPanelContainer/DeckListContainer").ActiveSelf(), !c.noDecks);
        EXPECT_EQ(ArenaUi().DeckWidgets().size(), c.noDecks ? 0u : 3u);
        EXPECT_FLOAT_EQ(ContentX(), c.contentX);
        EXPECT_EQ(FightOn(), c.fight);
        ASSERT_TRUE(Leave());
    }
    EXPECT_EQ(Sent("DeckFindMany"), R"({"input":{"isComplete":true,"isValidForRanked":true}})") << "ranked and event alike";
}

TEST_F(DashboardArenaTest, TileTapAndDragEndSelectTheDeckUnderTheCentre) {
    Server().Api().Answer("DeckFindMany", ThreeDecks());
    // Starts with nothing selected, so the later "deck-b" can only come from the tap.
    Decks.SetSelection("");
    ASSERT_TRUE(OpenLoaded());
    PlayRanked();
    ASSERT_TRUE(Shown());
    // The centred tile is the largest; the neighbours keep their size.
    EXPECT_FLOAT_EQ(ArenaUi().DeckWidgets()[0].Get()->GetTransform().LocalScale().x, 1.25f);
    EXPECT_FLOAT_EQ(ArenaUi().DeckWidgets()[1].Get()->GetTransform().LocalScale().x, 1.0f);

    // The second tile has index 1, so centring it moves the content to -1 * SHIFT.
    Platform::TestInput::Tap(Centre(ArenaUi().DeckWidgets()[1].Get()->GetGameObject()));
    Loop.StepFrames(2);
    EXPECT_EQ(Selected(), "deck-b") << "stored for the next duel";
    EXPECT_FLOAT_EQ(ContentX(), -SHIFT);
    EXPECT_TRUE(FightOn());

    struct Case {
        float endX;
        std::string selected;
        float restX;
    };
    // The cases run in order on the same panel. The first leaves "deck-c" selected, so the same
    // name in the other two means the selection did not change. In the last, 1.8 tiles before the
    // start comes to rest at +SHIFT, the place of index -1.
    const Case cases[] = {
        // 1.6 tiles along: the index rounds to the third deck, which is centred at once.
        {-SHIFT * 1.6f, "deck-c", -2 * SHIFT},
        // A little past the selected deck: nothing changes and the snap brings it back.
        {-SHIFT * 2.3f, "deck-c", -2 * SHIFT},
        // Far before the first deck the index is negative: nothing is selected and the snap is not clamped.
        {SHIFT * 1.8f, "deck-c", SHIFT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.endX);
        // Begin, move, end is the order of a real drag; the end call picks the deck from the
        // position the content has at that moment. The 0.3 seconds let the snap arrive before its
        // resting place is read.
        Arena().OnBeginDrag();
        SetContentX(c.endX);
        Arena().OnEndDrag();
        Loop.StepSeconds(0.3);
        EXPECT_EQ(Selected(), c.selected);
        EXPECT_NEAR(ContentX(), c.restX, 0.01f);
    }
}

TEST_F(DashboardArenaTest, TierGivesThePointsTextAndAChampionInTheTopReadsItsPlace) {
    struct Case {
        const char* tier;
        int points;
        // The champion page's answer; empty: the fixture, where the player holds place 7.
        std::string users;
        std::string shownPoints;
        std::string name;
    };
    // A place is shown only when the champion page holds the player's own entry with a rank
    // number. With another user's entry, or the player's entry lacking the number, the text falls
    // back to the points.
    const Case cases[] = {
        {"UNRANKED", 0, "", "-", "Unranked"},
        {"GOLD", 1240, "", "1240 points", "Gold"},
        {"CHAMPION", 2860, "", "Top 7", "Champion"},
        {"CHAMPION", 2860, R"({"data":{"leaderboardUserFindMany":{"users":[{"userUuid":"someone-else","rankNumber":1}]}}})", "2860 points",
         "Champion"},
        {"CHAMPION", 2860, std::string(R"({"data":{"leaderboardUserFindMany":{"users":[{"userUuid":")") + PLAYER_UUID + R"("}]}}})",
         "2860 points", "Champion"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tier) + " " + c.users);
        // The loop does not put the fixture's answer back once it is replaced, so cases with an
        // empty answer have to stand before those that bring their own.
        if (!c.users.empty()) Server().Api().Answer("LeaderboardUserFindMany", c.users);
        Server().Standings().SetTier(c.tier, c.points);
        SignIn();
        ASSERT_TRUE(OpenLoaded());
        EXPECT_EQ(TextOf(std::string(PANEL) + "/RankContainer/RankPoints"), c.shownPoints);
        EXPECT_EQ(TextOf(std::string(PANEL) + "/RankContainer/RankName"), c.name);
        ASSERT_TRUE(Leave());
    }
    EXPECT_EQ(Sent("LeaderboardUserFindMany"), R"({"input":{"limit":100,"position":"TOP","rank":"CHAMPION","type":"WEEK_CURRENT","weekNumber":0}})");
    EXPECT_EQ(Sent("UserGetPublicProfileStatsV2"), std::string(R"({"input":{"userProfileId":null,"userUuid":")") + PLAYER_UUID + "\"}}");
}

TEST_F(DashboardArenaTest, RewardTilesShowOddsOrBonusAndEventTilesReadFifty) {
    struct Case {
        const char* tier;
        std::vector<std::string> percentages;
        std::vector<std::string> titles;
    };
    // A list holding one empty string means a tile exists but shows no text, while an empty list
    // means there are no tiles at all.
    const Case cases[] = {
        // A bonus takes the title over; a card reward is titled by its rarity.
        {"GOLD", {"20%", "50%", "12.5%"}, {"Bonus multiplier", "", "Common card"}},
        // Neither odds nor bonus: the label keeps what the scene gave it.
        {"BRONZE", {""}, {""}},
        {"UNRANKED", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tier);
        Server().Standings().SetTier(c.tier, 500);
        SignIn();
        ASSERT_TRUE(OpenLoaded());
        EXPECT_EQ(Percentages(false), c.percentages);
        EXPECT_EQ(Titles(), c.titles);
        // The fixture's current event has one duel-only reward.
        EXPECT_EQ(Percentages(true), std::vector<std::string>{"50%"});
        ASSERT_TRUE(Leave());
    }
}

TEST_F(DashboardArenaTest, FailedRankRequestsShowTheBlockAsItWas) {
    Server().Standings().SetTier("GOLD", 1240);
    SignIn();
    // Only the rewards fail here; the statistics still succeed. That separates what is written
    // after the first answer, the points, from what waits for the second, the name and the tiles.
    Server().Api().AnswerErrors("LeaderboardRewards", {"INTERNAL_SERVER_ERROR"});
    ASSERT_TRUE(OpenLoaded());
    EXPECT_TRUE(Get(std::string(PANEL) + "/RankContainer").ActiveSelf());
    EXPECT_EQ(TextOf(std::string(PANEL) + "/RankContainer/RankPoints"), "1240 points") << "written before the rewards";
    EXPECT_EQ(TextOf(std::string(PANEL) + "/RankContainer/RankName"), "") << "applied only with the rewards";
    EXPECT_TRUE(ArenaUi().RewardWidgets().empty());
    ASSERT_TRUE(Leave());

    // With the statistics failing, the chain stops before the rewards. The count of 1 comes from
    // the first opening and must not grow, and the earlier "1240 points" must not reappear.
    Server().Api().AnswerErrors("UserGetPublicProfileStatsV2", {"INTERNAL_SERVER_ERROR"});
    ASSERT_TRUE(OpenLoaded());
    EXPECT_TRUE(Get(std::string(PANEL) + "/RankContainer").ActiveSelf());
    EXPECT_EQ(TextOf(std::string(PANEL) + "/RankContainer/RankPoints"), "");
    EXPECT_EQ(Count("LeaderboardRewards"), 1u) << "no rewards are asked for without a tier";
}

TEST_F(DashboardArenaTest, OpensInTheLookOfTheModeAndTheBackKeyClosesIt) {
    // Both queues have to be offered before the screen opens, so that the right button can move on
    // from Ranked to the event.
    AnswerInformation(R"("availableMatchmakingQueues":["RANKED","EVENT"])");
    ASSERT_TRUE(OpenLoaded());
    const std::string rewards = std::string(PANEL) + "/RankContainer/RewardContainer";
    const std::string eventRewards = std::string(PANEL) + "/RankContainer/RewardEventContainer";
    PlayRanked();
    ASSERT_TRUE(Shown());
    EXPECT_EQ(TextOf(std::string(PANEL) + "/DescriptionMode"), "Climb the ladder");
    EXPECT_EQ(TextOf(std::string(PANEL) + "/TitleMode"), "Ranked");
    EXPECT_TRUE(Get(rewards).ActiveSelf());
    EXPECT_FALSE(Get(eventRewards).ActiveSelf());
    auto* panel = dynamic_cast<Platform::RectTransform*>(&Get(PANEL).GetTransform());
    EXPECT_FLOAT_EQ(panel->Pivot().y, 0.0f) << "resting on the bottom edge";
    EXPECT_NEAR(Get("Arena/MainContainer/Background").GetComponent<Platform::Image>()->GetColor().a, 0.9f, 1e-4);

    PressBack();
    Loop.StepSeconds(0.6);
    EXPECT_FALSE(Get("Arena/MainContainer").ActiveSelf());
    EXPECT_FALSE(Arena().IsOpen());

    Tap("RightButton");
    Loop.StepSeconds(0.6);
    Tap("PlayButton");
    Loop.StepSeconds(0.6);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(TextOf(std::string(PANEL) + "/TitleMode"), "HARVEST MOON");
    EXPECT_EQ(TextOf(std::string(PANEL) + "/DescriptionMode"), "Pick a deck for the harvest");
    EXPECT_FALSE(Get(rewards).ActiveSelf());
    EXPECT_TRUE(Get(eventRewards).ActiveSelf());
    // The backdrop's tap cancels as well.
    const auto corners = dynamic_cast<Platform::RectTransform&>(Get("Arena/MainContainer/Background").GetTransform()).GetWorldCorners();
    // Joins the left edge's x with the top edge's y, 20 units inwards, which hits the backdrop
    // clear of the panel resting on the bottom edge.
    Platform::TestInput::Tap({corners[0].x + 20, corners[2].y - 20});
    Loop.StepSeconds(0.6);
    EXPECT_FALSE(Shown());
}

TEST_F(DashboardArenaTest, FightResumesARunningDuelOrJoinsTheQueueOfTheMode) {
    Server().Api().Answer("DeckFindMany", ThreeDecks());
    struct Case {
        GamemodeType mode;
        bool resumes;
        std::vector<std::string> calls;
    };
    // Resuming is tried first in either mode. A queue is joined only when there was no duel to
    // resume, and the mode decides which queue.
    const Case cases[] = {
        {GamemodeType::Ranked, true, {"resume duel"}},
        {GamemodeType::Ranked, false, {"resume duel", "ranked queue"}},
        {GamemodeType::Event, false, {"resume duel", "event queue"}},
    };
    // Must be a listed deck, or Fight would stay disabled in every case below.
    Decks.SetSelection("deck-b");
    ASSERT_TRUE(OpenLoaded());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.calls.back());
        // The log keeps growing across cases, so it is emptied before each one.
        Duels.Calls.clear();
        Duels.Resumes = c.resumes;
        // Set before the event is shown, because the panel opens for the mode current at that
        // time.
        Dashboard().Mode = c.mode;
        Dashboard().Show(DashboardShowEvent::Arena);
        Loop.StepSeconds(0.6);
        ASSERT_TRUE(FightOn());
        Tap(std::string(PANEL) + "/FightButton");
        Loop.StepFrames(3);
        EXPECT_EQ(Duels.Calls, c.calls);
        Loop.StepSeconds(0.6);
        EXPECT_FALSE(Shown()) << "Fight closes the panel";
    }

    // The first attempt is abandoned after its pending check: only the second goes on to the queue.
    Duels.Calls.clear();
    Duels.Resumes = false;
    // Keeps the resume check pending, so the second attempt starts while the first still waits.
    // Had the first gone on after the release, "ranked queue" would be logged twice.
    Duels.HoldResume = true;
    Dashboard().Mode = GamemodeType::Ranked;
    // Called directly, since the loop above left the panel closed and its button out of reach of a
    // tap.
    Arena().OnFight();
    Arena().OnFight();
    Duels.HoldResume = false;
    Loop.StepFrames(3);
    EXPECT_EQ(Duels.Calls, (std::vector<std::string>{"resume duel", "resume duel", "ranked queue"}));
}

}  // namespace DashboardArenaTest
}  // namespace VMR::Tests::DashboardTesting
