/*
 * Exercises the hand service: inserting, finding, removing, updating and sorting cards, then its
 * selection, counters and events. The fixture turns collection events into short text lines, so a
 * test can check the resulting hand and also which changes observers saw and in what order. Cards
 * are shared mutable objects, which is why several tests check when a flag is written relative to
 * the event that announces it. Captured log lines show which refusals are silent and which are
 * reported as errors.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contracts/LogCapture.h"
#include "duel/client/models/protocol/actions/HandCardUpdateAction.h"
#include "duel/scene/PlayStateTestSupport.h"
#include "duel/scene/services/PlayGraveyardService.h"
#include "duel/scene/services/PlayHandService.h"
#include "platform/rx/Disposable.h"

namespace PlayHandServiceTest {

using VMR::Core::Scenes::Main::Play::Root::Gameplay::Services::HandError;
using VMR::Core::Scenes::Main::Play::Root::Gameplay::Services::PlayGraveyardService;
using VMR::Core::Scenes::Main::Play::Root::Gameplay::Services::PlayHandService;
using VMR::Core::Services::Duel::MessageSource;
using VMR::DTO::TcgCommon::CardElement;
using VMR::Tests::PlayState::CardValue;
using VMR::Tests::PlayState::MakeCard;
using VMR::Tests::PlayState::Uuids;
namespace Actions = VMR::Core::Services::Duel::Models::Protocol::Actions;

// A started hand with a record of every collection event, as text, in order. Remove events also note the
// card's transfer and hack flags as the observer reads them.
class PlayHandServiceTest : public ::testing::Test {
protected:
    // The hand is empty when these observers attach, so Events holds just the changes made
    // afterwards. All subscriptions go into one group that the destructor can release together.
    PlayHandServiceTest() {
        Hand.Initialize();
        const auto& cards = Hand.Cards();
        cards.ObserveAdd()
            .Subscribe([this](const auto& add) { Events.push_back("add " + std::to_string(add.Index) + " " + *add.Value->Uuid()); })
            .AddTo(Subscriptions);
        cards.ObserveRemove()
            .Subscribe([this](const auto& remove) {
                // A flag adds a word when it is already set on the card as the event arrives, so
                // "remove 1 B transfer" also proves that the flag was written first.
                Events.push_back("remove " + std::to_string(remove.Index) + " " + *remove.Value->Uuid() +
                                 (remove.Value->IsTransfer ? " transfer" : "") + (remove.Value->IsHack ? " hack" : ""));
            })
            .AddTo(Subscriptions);
        cards.ObserveReplace()
            .Subscribe([this](const auto& replace) {
                // Compares pointers, not uuids: "same" means that the very same card object was
                // stored again, and "other" that a different object took its place.
                Events.push_back("replace " + std::to_string(replace.Index) + " " + *replace.OldValue->Uuid() +
                                 (replace.OldValue == replace.NewValue ? " same" : " other"));
            })
            .AddTo(Subscriptions);
        cards.ObserveMove()
            .Subscribe([this](const auto& move) {
                Events.push_back("move " + std::to_string(move.OldIndex) + ">" + std::to_string(move.NewIndex) + " " +
                                 *move.Value->Uuid());
            })
            .AddTo(Subscriptions);
    }
    // The observers go first, so nothing the hand publishes while being disposed can reach them.
    // This matters for tests that capture their own local variables, which are gone by the time
    // this runs.
    ~PlayHandServiceTest() override {
        Subscriptions.Dispose();
        Hand.Dispose();
    }

    // Appends the cards in the given order and then forgets the resulting add events, so a test
    // starts with an empty record.
    void Fill(const std::vector<CardValue>& cards) {
        // A failed ASSERT here returns from Fill alone, and the calling test carries on with a
        // partly filled hand and uncleared events.
        for (const auto& card : cards) ASSERT_TRUE(Hand.Insert(card, -1));
        Events.clear();
    }

    // Builds an update in which the card state is the one optional part that can be present.
    // Without a value for isPlayable the action names a card but changes nothing on it.
    static std::shared_ptr<const Actions::HandCardUpdateAction> StateUpdate(const std::string& uuid,
                                                                            std::optional<bool> isPlayable) {
        std::optional<Actions::Optional::CardStateUpdate> state;
        if (isPlayable) state.emplace(*isPlayable);
        return std::make_shared<const Actions::HandCardUpdateAction>(uuid, state, std::nullopt, std::nullopt,
                                                                     MessageSource::WebSocket);
    }

    VMR::Tests::LogCapture Logs;
    PlayHandService Hand;
    std::vector<std::string> Events;
    VMR::Platform::CompositeDisposable Subscriptions;
};

// The steps build on one hand, so each row's expected list is the starting point of the next.
// Index -1 appends, and so does 9 when the hand holds four cards; index 1 puts D between A and B.
// The second B is a new object with a known uuid, so duplicates are recognised by uuid and not by
// pointer.
TEST_F(PlayHandServiceTest, InsertPlacesByIndexAndRefusesDuplicatesSilently) {
    struct Step {
        CardValue Card;
        int32_t Index;
        bool Inserted;
        std::vector<std::string> Hand;
    };
    const Step steps[] = {
        {MakeCard("A"), -1, true, {"A"}},
        {MakeCard("B"), -1, true, {"A", "B"}},
        {MakeCard("C"), -1, true, {"A", "B", "C"}},
        {MakeCard("D"), 1, true, {"A", "D", "B", "C"}},
        {MakeCard("E"), 9, true, {"A", "D", "B", "C", "E"}},
        {MakeCard("F"), 5, true, {"A", "D", "B", "C", "E", "F"}},
        {MakeCard("G"), 0, true, {"G", "A", "D", "B", "C", "E", "F"}},
        {MakeCard("B"), 2, false, {"G", "A", "D", "B", "C", "E", "F"}},
        {nullptr, 0, false, {"G", "A", "D", "B", "C", "E", "F"}},
    };
    for (const auto& step : steps) {
        const std::string name = step.Card ? *step.Card->Uuid() : std::string("none");
        SCOPED_TRACE(name + " at " + std::to_string(step.Index));
        Events.clear();
        EXPECT_EQ(Hand.Insert(step.Card, step.Index), step.Inserted);
        EXPECT_EQ(Uuids(Hand.Cards().Items()), step.Hand);
        if (step.Inserted) {
            // The index comes from the hand itself, so an add event for E at 9 must report the
            // position it really took, which is 4.
            const auto [index, card] = Hand.Find(name);
            EXPECT_EQ(card, step.Card);
            EXPECT_EQ(Events, std::vector<std::string>{"add " + std::to_string(index) + " " + name});
        } else {
            EXPECT_TRUE(Events.empty());
        }
    }
    // Neither the duplicate nor the null card may write a log line.
    EXPECT_TRUE(Logs.Lines.empty());
}

TEST_F(PlayHandServiceTest, ReadsByIndexAndByExactUuid) {
    const auto a = MakeCard("A");
    Fill({a, MakeCard("B")});
    EXPECT_EQ(Hand.Get(0), a);
    // Both -1 and 2 lie just outside a hand of two cards and give null instead of failing.
    EXPECT_EQ(Hand.Get(-1), nullptr);
    EXPECT_EQ(Hand.Get(2), nullptr);
    EXPECT_EQ(Hand.Get("A"), a);
    // The lookup is case-sensitive, and a miss gives index -1 together with a null card.
    EXPECT_EQ(Hand.Find("a"), (std::pair<int32_t, CardValue>{-1, nullptr}));
    EXPECT_EQ(Hand.Find("B").first, 1);
}

TEST_F(PlayHandServiceTest, RemovalFlagsAreSetBeforeTheEventAndTransfersSkipTheGraveyard) {
    PlayGraveyardService graveyard;
    Fill({MakeCard("A"), MakeCard("B"), MakeCard("C")});
    struct Case {
        const char* Uuid;
        bool IsTransfer;
        bool IsHack;
        bool Removed;
        const char* Event;
        const char* LastInGraveyard;
    };
    // The rows share one hand. B leaves from index 1 of A, B, C, after which C has moved down to
    // index 1, and A is then alone at 0. The second removal of A and the blank uuids find nothing,
    // so they return false and publish no event.
    const Case cases[] = {
        {"B", true, false, true, "remove 1 B transfer", "-"},
        {"C", false, false, true, "remove 1 C", "C"},
        {"A", false, true, true, "remove 0 A hack", "A"},
        {"A", false, false, false, nullptr, "A"},
        {"", false, false, false, nullptr, "A"},
        {"   ", true, false, false, nullptr, "A"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(std::string("'") + test.Uuid + "'");
        Events.clear();
        // The card is fetched before the removal, as it can't be found in the hand afterwards. In
        // the last three rows this gives null.
        const auto card = Hand.Get(test.Uuid);
        EXPECT_EQ(Hand.Remove(test.Uuid, test.IsTransfer, test.IsHack), test.Removed);
        if (test.Event) {
            EXPECT_EQ(Events, std::vector<std::string>{test.Event});
        } else {
            EXPECT_TRUE(Events.empty());
        }
        // Remove has written its flags on this same object, so the graveyard skips B as a
        // transfer. A hacked card such as A is still recorded. The null cards change nothing, so A
        // stays the last one.
        graveyard.ProcessHandRemove(card);
        const auto last = graveyard.GetLastHandCard();
        EXPECT_EQ(last ? *last->Uuid() : std::string("-"), test.LastInGraveyard);
    }
    ASSERT_TRUE(graveyard.GetHandCards());
    // B is missing because it was a transfer, and the failed removals added no second A.
    EXPECT_EQ(Uuids(*graveyard.GetHandCards()), (std::vector<std::string>{"C", "A"}));
    EXPECT_TRUE(Logs.Lines.empty());
}

TEST_F(PlayHandServiceTest, UpdateStoresTheSameCardAgainOnlyWhenAStepChangedIt) {
    const auto a = MakeCard("A");
    Fill({MakeCard("Z"), a});
    // The card exists but the action carries no change, so the result is false and no replace
    // event is published.
    EXPECT_FALSE(Hand.Update(StateUpdate("A", std::nullopt)));
    EXPECT_TRUE(Events.empty());

    // Starts as false so that a true value can come from the handler alone. The handler reads the
    // card during the event, which proves the new state was applied before observers were told.
    bool playableInHandler = false;
    auto peek = Hand.Cards().ObserveReplace().Subscribe(
        [&](const auto& replace) { playableInHandler = replace.NewValue->IsPlayable; });
    EXPECT_TRUE(Hand.Update(StateUpdate("A", true)));
    EXPECT_EQ(Events, std::vector<std::string>{"replace 1 A same"});
    EXPECT_TRUE(playableInHandler);
    EXPECT_EQ(Hand.Get(1), a);
    // Releases the handler here because it refers to a local variable of this test.
    peek.Dispose();

    Events.clear();
    // A null update and an unknown uuid both return false without an event, but they differ in the
    // log: the single error line checked below belongs to "missing".
    EXPECT_FALSE(Hand.Update(nullptr));
    EXPECT_FALSE(Hand.Update(StateUpdate("missing", true)));
    EXPECT_TRUE(Events.empty());
    EXPECT_EQ(Logs.LinesAt(VMR::Platform::LogLevel::Error),
              std::vector<std::string>{"PlayHandService | Cannot find index for card with uuid : missing"});
}

// Going through the target order, the sort moves each card from its current index to its final
// one. With elements first, N goes 1>0 and turns the hand into N, W, F2, F6, so F6 is still at 3
// and goes 3>1. That gives N, F6, W, F2, then F2 goes 3>2 and W ends with 3>3. The old index is
// therefore the position after the earlier moves, not the one before the sort.
TEST_F(PlayHandServiceTest, SortMovesEveryCardIntoTargetOrder) {
    struct Case {
        const char* Name;
        bool ElementsFirst;
        std::vector<std::string> Order;
        std::vector<std::string> Moves;
    };
    // The hand: W WATER 3, N none 5, F2 FIRE 2, F6 FIRE 6.
    const Case cases[] = {
        {"elements first", true, {"N", "F6", "F2", "W"}, {"move 1>0 N", "move 3>1 F6", "move 3>2 F2", "move 3>3 W"}},
        {"power first", false, {"F6", "N", "W", "F2"}, {"move 3>0 F6", "move 2>1 N", "move 2>2 W", "move 3>3 F2"}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        // Each case needs a fresh hand in the starting order, since a sort changes the order the
        // expected moves depend on. The fixture's own Hand stays unused here.
        PlayHandService hand;
        for (const auto& card : {MakeCard("W", CardElement::WATER, 3), MakeCard("N", std::nullopt, 5),
                                 MakeCard("F2", CardElement::FIRE, 2), MakeCard("F6", CardElement::FIRE, 6)})
            hand.Insert(card, -1);
        std::vector<std::string> moves;
        // Subscribes after the inserts and directly on the local hand, so the list holds the moves
        // of the sort.
        auto subscription = hand.Cards().ObserveMove().Subscribe([&](const auto& move) {
            moves.push_back("move " + std::to_string(move.OldIndex) + ">" + std::to_string(move.NewIndex) + " " +
                            *move.Value->Uuid());
        });
        hand.Sort(test.ElementsFirst);
        EXPECT_EQ(Uuids(hand.Cards().Items()), test.Order);
        EXPECT_EQ(moves, test.Moves);

        // Sorting again: the hand is in order, and each card still moves once, onto its own index.
        moves.clear();
        hand.Sort(test.ElementsFirst);
        EXPECT_EQ(Uuids(hand.Cards().Items()), test.Order);
        // The count is checked with an ASSERT because the loop below indexes four entries.
        ASSERT_EQ(moves.size(), 4u);
        for (size_t i = 0; i < 4; ++i)
            EXPECT_EQ(moves[i], "move " + std::to_string(i) + ">" + std::to_string(i) + " " + test.Order[i]);
        subscription.Dispose();
        hand.Dispose();
    }
}

// Cards that tie on both power and element keep their order, so FIRE-a stays ahead of FIRE-b. A
// card without an element and one with an undefined element value both come before FIRE.
TEST_F(PlayHandServiceTest, SortRanksEveryElementAndKeepsTiesInHandOrder) {
    // One card of each element at equal power, in the server's order, then a tie of two FIRE cards.
    Fill({MakeCard("AIR", CardElement::AIR, 1), MakeCard("DARK", CardElement::DARK, 1),
          MakeCard("EARTH", CardElement::EARTH, 1), MakeCard("FIRE-a", CardElement::FIRE, 1),
          MakeCard("LIFE", CardElement::LIFE, 1), MakeCard("LIGHT", CardElement::LIGHT, 1),
          MakeCard("WATER", CardElement::WATER, 1), MakeCard("NONE", std::nullopt, 1),
          MakeCard("FIRE-b", CardElement::FIRE, 1), MakeCard("ODD", static_cast<CardElement>(42), 1)});
    // Power comes first in this mode, but all ten cards have power 1, so the element rank decides
    // the order.
    Hand.Sort(false);
    EXPECT_EQ(Uuids(Hand.Cards().Items()), (std::vector<std::string>{"NONE", "ODD", "FIRE-a", "FIRE-b", "LIFE",
                                                                     "EARTH", "LIGHT", "DARK", "AIR", "WATER"}));
}

TEST_F(PlayHandServiceTest, SelectionCountersAndEvents) {
    const auto a = MakeCard("A");
    Fill({a, MakeCard("B")});
    std::vector<CardValue> selections;
    std::vector<int32_t> opponentSizes;
    std::vector<int32_t> deckSizes;
    std::vector<HandError> errors;
    std::vector<CardValue> overflows;
    // These handlers write to vectors local to this test, while the subscriptions last until the
    // fixture is destroyed. Nothing may be published between the end of the test body and that
    // point.
    Hand.Selection().Subscribe([&](const CardValue& card) { selections.push_back(card); }).AddTo(Subscriptions);
    Hand.OpponentHandSize().Subscribe([&](int32_t size) { opponentSizes.push_back(size); }).AddTo(Subscriptions);
    Hand.DeckSizeEvent().Subscribe([&](int32_t size) { deckSizes.push_back(size); }).AddTo(Subscriptions);
    Hand.ErrorEvent().Subscribe([&](HandError error) { errors.push_back(error); }).AddTo(Subscriptions);
    Hand.OverflowEvent().Subscribe([&](const CardValue& card) { overflows.push_back(card); }).AddTo(Subscriptions);

    // The first entry is the null held at subscription. Index 0 then selects a, and its repeat is
    // not published. Index 2 is past the end of a two-card hand and clears the selection, so -1
    // finds it already null and adds nothing.
    Hand.SetSelection(0);
    Hand.SetSelection(0);
    Hand.SetSelection(2);
    Hand.SetSelection(-1);
    EXPECT_EQ(selections, (std::vector<CardValue>{nullptr, a, nullptr}));
    // A plain value: the hand's changes leave it alone.
    Hand.SetSelection(0);
    Hand.Remove("A", false, false);
    // The selected card has left the hand but is still the selection. Code that removes a card has
    // to clear the selection itself if it should not remain.
    EXPECT_EQ(Hand.Selection().Value(), a);

    // The opponent's hand size is a held value: a subscriber gets the current 0 at once, and
    // setting 5 twice publishes it once.
    Hand.SetOpponentHandSize(5);
    Hand.SetOpponentHandSize(5);
    EXPECT_EQ(opponentSizes, (std::vector<int32_t>{0, 5}));
    // The deck size is a plain event instead, with no value on subscribing and no filtering of
    // repeats, so 12 arrives twice.
    Hand.SetDeckSize(12);
    Hand.SetDeckSize(12);
    EXPECT_EQ(deckSizes, (std::vector<int32_t>{12, 12}));
    // Errors are not filtered either, so the same refusal twice in a row reaches the observer both
    // times.
    Hand.Error(HandError::SlotOccupied);
    Hand.Error(HandError::SlotOccupied);
    EXPECT_EQ(errors, (std::vector<HandError>{HandError::SlotOccupied, HandError::SlotOccupied}));
    const auto drawn = MakeCard("O");
    // The overflowing card was never inserted. The event passes on the same object without
    // requiring it to be in the hand.
    Hand.Overflow(drawn);
    EXPECT_EQ(overflows, std::vector<CardValue>{drawn});
}

}  // namespace PlayHandServiceTest
