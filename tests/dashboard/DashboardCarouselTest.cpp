/*
 * Checks the dashboard's game mode carousel: which entries the server's queues give, where the
 * cards rest, and what a button, swipe, drag or Play does to the selection. A test normally stores
 * a last mode and sets the server's answer, opens the scene, acts on the manager or taps a button,
 * then lets the slide finish before it reads titles and positions. Index, title and card positions
 * must agree after each move. The selected mode is written to the device settings on leaving, so
 * state can pass from one opening to the next.
 */
#include <gtest/gtest.h>

#include "dashboard/DashboardWorld.h"
#include "dashboard/GamemodeType.h"

namespace VMR::Tests::DashboardTesting {
namespace DashboardCarouselTest {

using Core::Scenes::Main::Dashboard::DashboardShowEvent;
using LastGamemodeSetting = Core::Services::Persistance::PersistanceService::DeviceSettings;

class DashboardCarouselTest : public DashboardWorld {
protected:
    // Start comes first because the settings belong to the started world. No value stands for a
    // device on which no mode was remembered. An ASSERT inside a function returns from that
    // function alone, which is why this one is void.
    void Store(std::optional<std::string> mode) {
        ASSERT_TRUE(Start());
        Settings.Set(LastGamemodeSetting::LastGamemode, mode, false);
    }
    // The fallback cannot be mistaken for a mode's name, so a setting that was never written shows
    // up plainly.
    std::string Stored() { return Settings.GetString(LastGamemodeSetting::LastGamemode, "(none)"); }
    std::vector<float> Pivots() { return View().CardPivots(); }
    static void ExpectPivots(const std::vector<float>& pivots, const std::vector<float>& expected) {
        // The sizes must match before the loop, which indexes both lists by the expected length.
        ASSERT_EQ(pivots.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(pivots[i], expected[i], 1e-4) << "card " << i;
    }
    // Past the slide and the title's cross-fade.
    void Settle() { Loop.StepSeconds(0.6); }
    // A whole drag in one go, with no loop step inside. The movement is carried by the middle
    // event alone; Start and End bring none, so step is the full distance.
    void Drag(float step) {
        Manager().OnDrag({Core::UI::DragPhase::Start, {0, 0}, {0, 0}});
        Manager().OnDrag({Core::UI::DragPhase::Dragging, {step, 0}, {0, 0}});
        Manager().OnDrag({Core::UI::DragPhase::End, {0, 0}, {0, 0}});
    }
};

// The entries follow the order of the queues, and Custom is added at the end whether or not the
// server names any. Unknown names are dropped, and null counts as an empty list. For PVE and
// RANKED with Ranked stored, the entries are Adventure, Ranked, Custom, and the stored mode is
// found at index 1.
TEST_F(DashboardCarouselTest, QueuesGiveTheEntriesAndTheStoredModeItsPlace) {
    struct Case {
        const char* queues;
        std::optional<std::string> stored;
        std::vector<std::string> entries;
        int index;
    };
    const Case cases[] = {
        {R"(["RANKED","EVENT"])", std::nullopt, {"Ranked", "Event", "Custom"}, 0},
        {"[]", std::nullopt, {"Custom"}, 0},
        {"null", "Ranked", {"Custom"}, 0},
        // A second Custom entry: the stored Custom selects the first one.
        {R"(["FRIENDLY"])", "Custom", {"Custom", "Custom"}, 0},
        {R"(["AI","FRIENDLY"])", "Custom", {"AI", "Custom", "Custom"}, 1},
        {R"(["SOMETHING_NEW"])", "Ranked", {"Ranked", "Custom"}, 0},
        // Not offered: the first entry stays selected.
        {R"(["RANKED"])", "Event", {"Ranked", "Custom"}, 0},
        {R"(["PVE","RANKED"])", "Ranked", {"Adventure", "Ranked", "Custom"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.queues);
        // Written anew in each round, because leaving the dashboard at the end of the round before
        // may have stored that round's selection.
        Store(c.stored);
        AnswerInformation(std::string(R"("availableMatchmakingQueues":)") + c.queues);
        ASSERT_TRUE(Open());
        EXPECT_EQ(Entries(), c.entries);
        EXPECT_EQ(Manager().Index(), c.index);
        EXPECT_EQ(Pivots().size(), c.entries.size());
        ASSERT_TRUE(Leave());
    }
}

// A card's pivot is 0.5 in the middle and falls by one for each entry after the selected one. A
// value above 1.5 has the number of cards taken off. With entry 2 of three selected, the plain
// values are 2.5, 1.5 and 0.5; the first is past the end and becomes 2.5 - 3 = -0.5.
TEST_F(DashboardCarouselTest, CardsArePlacedAroundTheSelectionAndWrap) {
    AnswerInformation(R"("availableMatchmakingQueues":["RANKED","EVENT"])");
    ASSERT_TRUE(Open());
    ExpectPivots(Pivots(), {0.5f, -0.5f, -1.5f});
    View().SelectIndex(2);
    ExpectPivots(Pivots(), {-0.5f, 1.5f, 0.5f});
    ASSERT_TRUE(Leave());

    // Clears the mode remembered when the scene was left, so the second opening starts at the
    // first entry again.
    Store(std::nullopt);
    AnswerInformation(R"("availableMatchmakingQueues":["RANKED","EVENT","AI"])");
    ASSERT_TRUE(Open());
    // The last card sits exactly at 1.5 minus the count and stays there.
    ExpectPivots(Pivots(), {0.5f, -0.5f, -1.5f, -2.5f});
}

// Going left from index 0 gives -1, which wraps to 2, the last of three; going right from 2 wraps
// to 0.
TEST_F(DashboardCarouselTest, ButtonsWrapAroundTheEntriesAndChangeTheTitle) {
    AnswerInformation(R"("availableMatchmakingQueues":["RANKED","EVENT"])");
    ASSERT_TRUE(Open());
    EXPECT_EQ(TextOf("Title"), "Ranked");
    Tap("LeftButton");
    EXPECT_EQ(Manager().Index(), 2) << "left from the first selects the last";
    Settle();
    EXPECT_EQ(TextOf("Title"), "Custom");
    // Each card one slot to the right; the one pushed past the right end comes round into the middle.
    ExpectPivots(Pivots(), {-0.5f, -1.5f, 0.5f});
    Tap("RightButton");
    EXPECT_EQ(Manager().Index(), 0) << "right from the last selects the first";
    Settle();
    EXPECT_EQ(TextOf("Title"), "Ranked");
    // The third card rests at 1.5 here, though it stood at -1.5 on opening. The two lie three
    // apart, which is the number of cards, so they are the same place on the ring, and 1.5 is
    // still within range.
    ExpectPivots(Pivots(), {0.5f, -0.5f, 1.5f});
}

TEST_F(DashboardCarouselTest, ChangeWithinTheGuardIsIgnoredAndOneDuringTheSlideWaitsItsTurn) {
    AnswerInformation(R"("availableMatchmakingQueues":["RANKED","EVENT","AI"])");
    ASSERT_TRUE(Open());
    // A swipe towards the left moves on to the next entry, so the index goes from 0 to 1 at once,
    // before the cards have finished moving.
    Manager().OnSwipe({-1, 0});
    Loop.StepSeconds(0.1);
    Manager().OnSwipe({-1, 0});
    EXPECT_EQ(Manager().Index(), 1) << "within 300 ms";
    // Together with the 0.1 seconds above, this makes 0.35 since the accepted swipe, just over the
    // 300 ms guard. The refused swipe must not start the guard afresh, or the next one would be
    // refused as well.
    Loop.StepSeconds(0.25);
    // Past the guard, the first slide still running: the second is queued behind it.
    Manager().OnSwipe({-1, 0});
    EXPECT_EQ(Manager().Index(), 2);
    Settle();
    // Both accepted changes have been carried out: each card moved up by two, and the first went
    // from 0.5 to 2.5 and wrapped to 2.5 - 4 = -1.5.
    ExpectPivots(Pivots(), {-1.5f, 1.5f, 0.5f, -0.5f});
    EXPECT_EQ(TextOf("Title"), "Raid");
    // A swipe towards the right brings the previous entry back.
    Loop.StepSeconds(0.4);
    Manager().OnSwipe({1, 0});
    EXPECT_EQ(Manager().Index(), 1);
}

TEST_F(DashboardCarouselTest, ReleasedDragSnapsToTheNearestSlotsAndSelectsTheCentredEntry) {
    AnswerInformation(R"("availableMatchmakingQueues":["RANKED","EVENT","AI"])");
    ASSERT_TRUE(Open());
    // Asked of the manager, since the event's title depends on the event now running and is not a
    // fixed text like the others.
    const std::string eventTitle = Rewards.Cards.Localization.Get(Manager().GetGamemodeLocalizationKey(GamemodeType::Event));
    struct Case {
        float step;
        // Positions after the snap. They carry over to the next case, so the order of the table
        // matters and a case cannot be moved or removed by itself.
        std::vector<float> rest;
        int index;
        std::string title;
    };
    // 1600 units move the cards by one card: under half a card they come back, over half they rest one slot on and
    // the card left in the middle is the selected mode, with its title. Each drag starts where the last one left them.
    const Case cases[] = {
        {-700.0f, {0.5f, -0.5f, -1.5f, -2.5f}, 0, "Ranked"},
        // The last card passes the right end while dragged and comes round to the left slot.
        {700.0f, {0.5f, -0.5f, -1.5f, 1.5f}, 0, "Ranked"},
        {-900.0f, {1.5f, 0.5f, -0.5f, -1.5f}, 1, eventTitle},
        {900.0f, {0.5f, -0.5f, -1.5f, -2.5f}, 0, "Ranked"},
        {900.0f, {-0.5f, -1.5f, -2.5f, 0.5f}, 3, "Custom"},
    };
    // Traced for the third case: -900 / 1600 raises each pivot by 0.5625. From 0.5, -0.5, -1.5,
    // 1.5 the cards reach 1.0625, 0.0625, -0.9375 and 2.0625, the last wrapping to -1.9375. The
    // nearest slots are 1.5, 0.5, -0.5 and -1.5, which leaves the second card in the middle and
    // index 1 selected.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        Drag(c.step);
        // Read before any loop step, so the button must go off with the drag itself and not a
        // frame later.
        EXPECT_FALSE(Get("LeftButton").GetComponent<Platform::Button>()->IsInteractable()) << "off while the cards move";
        Settle();
        ExpectPivots(Pivots(), c.rest);
        EXPECT_EQ(Manager().Index(), c.index);
        EXPECT_EQ(TextOf("Title"), c.title);
        EXPECT_TRUE(Get("LeftButton").GetComponent<Platform::Button>()->IsInteractable());
    }
}

// The event's name is lowered and its underscores become hyphens, so EVENT_S4_2 turns into
// event-s4-2 inside both the text key and the artwork key. A mode that is not the event keeps a
// key made from its own name.
TEST_F(DashboardCarouselTest, EventEntryTakesTheCurrentEventsKeys) {
    Server().Api().Answer("EventGetInformations",
                          R"({"data":{"eventGetInformations":[{"eventName":"EVENT_S4_2","eventEndDate":"2026-02-01T00:00:00Z","duelExclusiveRewards":[]}]}})");
    Store("Event");
    AnswerInformation(R"("availableMatchmakingQueues":["RANKED","EVENT"])");
    ASSERT_TRUE(Open());
    EXPECT_EQ(Manager().GetGamemodeLocalizationKey(GamemodeType::Event), "event/event-s4-2/name");
    EXPECT_EQ(Manager().GetGamemodeArtworkKey(GamemodeType::Event), "dashboard-event-s4-2-artwork");
    EXPECT_EQ(Manager().GetGamemodeArtworkKey(GamemodeType::Adventure), "dashboard-adventure-artwork");
    EXPECT_EQ(Manager().Index(), 1);
    EXPECT_EQ(TextOf("Title"), "Season four");
}

// With no event running there is no name to build from: the text key is empty, while the artwork
// falls back to the mode's own name.
TEST_F(DashboardCarouselTest, EventEntryWithoutAnEventHasNoTitleAndTheGeneralArtwork) {
    Server().Api().Answer("EventGetInformations", R"({"data":{"eventGetInformations":[]}})");
    ASSERT_TRUE(Open());
    EXPECT_EQ(Manager().GetGamemodeLocalizationKey(GamemodeType::Event), "");
    EXPECT_EQ(Manager().GetGamemodeArtworkKey(GamemodeType::Event), "dashboard-event-artwork");
}

TEST_F(DashboardCarouselTest, PlayHandsTheModeOn) {
    AnswerInformation(R"("availableMatchmakingQueues":["RANKED","EVENT","AI"])");
    ASSERT_TRUE(Open());
    std::vector<DashboardShowEvent> shown;
    auto sub = Dashboard().ShowEvent().Subscribe([&](const DashboardShowEvent& evt) { shown.push_back(evt); });
    struct Case {
        GamemodeType mode;
        bool opensArena;
    };
    // Listed in the order of the carousel, because each round ends with one tap to the right and
    // the next round plays the entry it finds there.
    const Case cases[] = {{GamemodeType::Ranked, true}, {GamemodeType::Event, true}, {GamemodeType::AI, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(Core::Utils::Json::EnumToName(c.mode));
        // Emptied each round, so the comparison below sees what this one tap on Play raised.
        shown.clear();
        Tap("PlayButton");
        EXPECT_EQ(Dashboard().Mode, c.mode);
        EXPECT_EQ(shown, c.opensArena ? std::vector<DashboardShowEvent>{DashboardShowEvent::Arena} : std::vector<DashboardShowEvent>{});
        EXPECT_TRUE(Duels.Calls.empty()) << "the arena, not Play, starts a ranked or event duel; AI is only recorded";
        // The arena covers the carousel until it is cancelled.
        if (c.opensArena) {
            // The arena gets time to come up before Cancel is tapped and time to go before the
            // carousel's button is.
            Settle();
            Tap("Arena/MainContainer/PanelContainer/CancelButton");
            Settle();
        }
        Tap("RightButton");
        Settle();
    }
    sub.Dispose();
}

// Nothing is stored by the test itself: the selection of the second opening can come only from
// what leaving wrote.
TEST_F(DashboardCarouselTest, CustomIsStoredOnLeavingAndSelectedOnTheNextEntry) {
    AnswerInformation(R"("availableMatchmakingQueues":["RANKED","EVENT"])");
    ASSERT_TRUE(Open());
    Tap("LeftButton");
    Settle();
    ASSERT_TRUE(Leave());
    EXPECT_EQ(Stored(), "Custom");
    ASSERT_TRUE(Open());
    EXPECT_EQ(Manager().Index(), 2);
    EXPECT_EQ(TextOf("Title"), "Custom");
}

TEST_F(DashboardCarouselTest, FailedFetchesReleaseTheOverlayAndOfferOneRetry) {
    const std::string operation = "UserGetDashboardInformation";
    Server().Api().AnswerErrors(operation, {"internal-error"});
    // Called with false, because the first fetch is still to come when it returns and the loading
    // overlay is expected to be up.
    ASSERT_TRUE(Open(false));
    EXPECT_TRUE(Loading.Shown);
    ASSERT_TRUE(Loop.RunUntil([&] { return Count(operation) == 1; }, 120));
    // Three tries two seconds apart, the overlay up until the last one failed.
    Loop.StepSeconds(1.8);
    // At 1.8 seconds the two-second pause has not run out, so a second try here would have come
    // too early.
    EXPECT_EQ(Count(operation), 1u);
    ASSERT_TRUE(Loop.RunUntil([&] { return Count(operation) == 2; }, 120));
    EXPECT_TRUE(Loading.Shown);
    ASSERT_TRUE(Loop.RunUntil([&] { return Count(operation) == 3; }, 300));
    ASSERT_TRUE(Loop.RunUntil([&] { return !Loading.Shown; }, 120));
    // Much longer than the pause between tries, so a fourth automatic one would have been counted
    // by now.
    Loop.StepSeconds(5.0);
    EXPECT_EQ(Count(operation), 3u);
    // Picked out by title, so popups on other matters do not disturb the count.
    std::vector<KeptPopups::Request> retries;
    for (const auto& request : Popups.Requests)
        if (request->Title == "No connection") retries.push_back(request);
    ASSERT_EQ(retries.size(), 1u);
    ASSERT_TRUE(retries[0]->Buttons);
    ASSERT_EQ(retries[0]->Buttons->size(), 1u);
    EXPECT_EQ((*retries[0]->Buttons)[0].Name, "Retry");

    // Nothing to choose from yet.
    Manager().OnClickChangeGamemode(true);
    // Changing the mode and pressing Play must both do nothing on an empty list: there is no entry
    // to index, so Index stays 0 and the mode stays Ranked.
    Manager().OnPlay();
    EXPECT_TRUE(Manager().Gamemodes().empty());
    EXPECT_EQ(Manager().Index(), 0);
    EXPECT_EQ(Dashboard().Mode, GamemodeType::Ranked);

    // Replaced before the button is pressed, so the retry meets a good answer; its single fetch
    // brings the count from three to four.
    Server().Api().Answer(operation, FixtureInformation());
    (*retries[0]->Buttons)[0].ClickCallback();
    EXPECT_TRUE(Loading.Shown);
    ASSERT_TRUE(Loop.RunUntil([&] { return !Manager().Gamemodes().empty() && !Loading.Shown; }, 600));
    EXPECT_EQ(Count(operation), 4u);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"Ranked", "Event", "Custom"}));
}

TEST_F(DashboardCarouselTest, PlayOnCustomOpensALobbyAndNothingElse) {
    AnswerInformation(R"("availableMatchmakingQueues":["RANKED"])");
    ASSERT_TRUE(Open());
    Tap("RightButton");
    Settle();
    // Confirms where the tap landed, since the rest is about Custom alone. With two entries, one
    // step to the right goes from Ranked to index 1.
    ASSERT_EQ(Entries()[static_cast<size_t>(Manager().Index())], "Custom");
    std::vector<DashboardShowEvent> shown;
    auto sub = Dashboard().ShowEvent().Subscribe([&](const DashboardShowEvent& evt) { shown.push_back(evt); });
    Tap("PlayButton");
    sub.Dispose();
    EXPECT_EQ(Dashboard().Mode, GamemodeType::Custom);
    // The whole list is compared, so the lobby must be opened once and no other duel call may go
    // with it.
    EXPECT_EQ(Duels.Calls, std::vector<std::string>{"lobby"});
    EXPECT_TRUE(shown.empty()) << "no arena for a friendly lobby";
}

TEST_F(DashboardCarouselTest, ARetryTappedAfterTheHomeScreenWasLeft_FetchesNothingAndTheNextOneOpens) {
    const std::string operation = "UserGetDashboardInformation";
    Server().Api().AnswerErrors(operation, {"internal-error"});
    ASSERT_TRUE(Open(false));
    // Holds the request itself, so its button can still be pressed after the scene that raised it
    // has gone.
    KeptPopups::Request retry;
    ASSERT_TRUE(Loop.RunUntil(
        [&] {
            for (const auto& request : Popups.Requests)
                if (request->Title == "No connection") retry = request;
            return retry != nullptr;
        },
        1200));
    ASSERT_TRUE(Leave());
    // Taken after leaving, so the earlier failed tries are in the number and one more fetch would
    // show as a difference.
    const size_t fetches = Count(operation);
    // The server answers properly from here on, for the sake of the next opening; the old button
    // must still send nothing.
    Server().Api().Answer(operation, FixtureInformation());
    ASSERT_TRUE(retry->Buttons);
    (*retry->Buttons)[0].ClickCallback();
    // Some frames for a stray fetch to appear before the count is compared.
    Loop.StepFrames(30);
    EXPECT_EQ(Count(operation), fetches);
    // The spent retry must not have left anything behind that stops a new dashboard from loading
    // its entries.
    ASSERT_TRUE(Open());
    EXPECT_EQ(Entries(), (std::vector<std::string>{"Ranked", "Event", "Custom"}));
}

}  // namespace DashboardCarouselTest
}  // namespace VMR::Tests::DashboardTesting
