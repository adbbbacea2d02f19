/*
 * Exercises the duel board service inside a real dependency container and checks the returned
 * flags, the grid events and the error lines. The fixture turns edit, move and swap events into
 * text, so a test can compare whole sequences with plain strings. Cards are laid out by a helper
 * that clears both records afterwards, leaving just what the call under test produces. An accepted
 * change to the cards publishes one event, a refused one none. The delay service comes from the
 * same container, so the move test can take a delay that the board registered.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contracts/LogCapture.h"
#include "duel/client/models/protocol/actions/BoardCardUpdateAction.h"
#include "duel/scene/PlayStateTestSupport.h"
#include "duel/scene/helpers/PlayDelayService.h"
#include "duel/scene/services/PlayBoardService.h"
#include "platform/di/Di.h"
#include "platform/rx/Disposable.h"

namespace PlayBoardServiceTest {

using VMR::Core::Scenes::Main::Play::Root::Gameplay::Models::PlayAlterationModel;
using VMR::Core::Scenes::Main::Play::Root::Gameplay::Services::PlayBoardService;
using VMR::Core::Scenes::Main::Play::Root::Helpers::PlayDelayService;
using VMR::Core::Scenes::Main::Play::Utils::Grid::Coordinates;
using VMR::Core::Scenes::Main::Play::Utils::Grid::ReactiveArrayGridEditEvent;
using VMR::Core::Scenes::Main::Play::Utils::Grid::ReactiveArrayGridMoveEvent;
using VMR::Core::Scenes::Main::Play::Utils::Grid::ReactiveArrayGridSwapEvent;
using VMR::Core::Services::Duel::MessageSource;
using VMR::DTO::TcgCommon::AlterationType;
using VMR::Platform::LogLevel;
using VMR::Tests::PlayState::CardValue;
using VMR::Tests::PlayState::MakeCard;
namespace Actions = VMR::Core::Services::Duel::Models::Protocol::Actions;

// The board and its delay record bound in a container of their own, as the duel's root binds them, with
// every grid event recorded as text in order.
class PlayBoardServiceTest : public ::testing::Test {
protected:
    // Both services are single instances, so Board and Delays later resolve the same objects that
    // are subscribed to here.
    PlayBoardServiceTest() {
        Container.Bind<PlayDelayService>().AsSingle();
        Container.BindInterfacesAndSelfTo<PlayBoardService>().AsSingle();
        Container.Start();
        const auto& cards = Board().Cards();
        cards.EditEvent()
            .Subscribe([this](const ReactiveArrayGridEditEvent<CardValue>& edit) {
                // An empty cell reads as "-": inserting new at (0;0) gives "edit (0;0) ->new", and
                // removing a from (2;1) gives "edit (2;1) a>-".
                Events.push_back("edit " + edit.Position.ToString() + " " + Name(edit.PreviousValue) + ">" +
                                 Name(edit.NewValue));
            })
            .AddTo(Subscriptions);
        cards.MoveEvent()
            .Subscribe([this](const ReactiveArrayGridMoveEvent<CardValue>& move) {
                Events.push_back("move " + move.From.ToString() + ">" + move.To.ToString() + " " + Name(move.MovedValue));
            })
            .AddTo(Subscriptions);
        cards.SwapEvent()
            .Subscribe([this](const ReactiveArrayGridSwapEvent<CardValue>& swap) {
                // Both names describe the From cell, before and after: swapping a at (0;0) with b
                // at (1;0) gives "swap (0;0)>(1;0) a,b".
                Events.push_back("swap " + swap.From.ToString() + ">" + swap.To.ToString() + " " +
                                 Name(swap.FromPreviousValue) + "," + Name(swap.FromNewValue));
            })
            .AddTo(Subscriptions);
    }
    ~PlayBoardServiceTest() override {
        // Subscriptions end first, so nothing that happens while the container is disposed can
        // reach Events through the handlers.
        Subscriptions.Dispose();
        Container.Dispose();
    }

    PlayBoardService& Board() { return Container.Resolve<PlayBoardService>(); }
    PlayDelayService& Delays() { return Container.Resolve<PlayDelayService>(); }

    static std::string Name(const CardValue& card) { return card ? *card->Uuid() : std::string("-"); }

    // Lays out the starting board with the hack flag false. ASSERT_TRUE needs a function returning
    // void, and on failure it leaves only this helper, not the test.
    void Place(const std::vector<std::pair<Coordinates, CardValue>>& cards) {
        for (const auto& [cell, card] : cards) ASSERT_TRUE(Board().Insert(cell, card, false));
        Events.clear();
        Logs.Lines.clear();
    }

    VMR::Tests::LogCapture Logs;
    VMR::Platform::DiContainer Container;
    std::vector<std::string> Events;
    VMR::Platform::CompositeDisposable Subscriptions;
};

TEST_F(PlayBoardServiceTest, InsertStoresTheCardOrRefusesWithItsLine) {
    Place({{{1, 2}, MakeCard("first")}});
    struct Case {
        const char* Name;
        Coordinates Cell;
        bool HasCard;
        bool IsHack;
        bool Inserted;
        const char* Line;
    };
    // Coordinates run from 0 to 3: (3;3) is accepted, while -1 and 4 lie just outside. All cases
    // share one board, so each accepted card stays and every case names a cell of its own.
    const Case cases[] = {
        {"a free cell", {0, 0}, true, true, true, nullptr},
        {"a free cell, no hack", {3, 3}, true, false, true, nullptr},
        {"an occupied cell", {1, 2}, true, false, false,
         "There is already a card at (1;2), action should be an update, not as insert!"},
        {"no card", {2, 2}, false, false, false, "Cannot insert a null card at (2;2)!"},
        {"left of the board", {-1, 0}, true, false, false, "Cannot insert a card at (-1;0), it is off the board!"},
        {"right of the board", {4, 0}, true, false, false, "Cannot insert a card at (4;0), it is off the board!"},
        {"above the board", {0, 4}, true, false, false, "Cannot insert a card at (0;4), it is off the board!"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        Events.clear();
        Logs.Lines.clear();
        // The refused card's flag is left as it was.
        const CardValue card = test.HasCard ? MakeCard("new") : nullptr;
        // Starts the flag at the opposite of what is passed, so an accepted insert is seen to
        // write it and a refused one to leave it.
        if (card) card->IsHack = !test.IsHack;
        EXPECT_EQ(Board().Insert(test.Cell, card, test.IsHack), test.Inserted);
        if (test.Inserted) {
            EXPECT_EQ(Events, std::vector<std::string>{"edit " + test.Cell.ToString() + " ->new"});
            EXPECT_EQ(Board().Cards().Item(test.Cell), card);
            EXPECT_EQ(card->IsHack, test.IsHack);
            EXPECT_TRUE(Logs.Lines.empty());
        } else {
            EXPECT_TRUE(Events.empty());
            if (card) {
                EXPECT_EQ(card->IsHack, !test.IsHack);
            }
            EXPECT_EQ(Logs.LinesAt(LogLevel::Error), std::vector<std::string>{std::string("PlayBoardService | ") + test.Line});
        }
    }
    EXPECT_EQ(Name(Board().Cards().Item({1, 2})), "first");
}

// Remove empties the cell but leaves the card object alone, so IsControlled stays true for whoever
// still holds the card.
TEST_F(PlayBoardServiceTest, RemoveEmptiesAnOccupiedCellOnly) {
    const auto card = MakeCard("a");
    card->IsControlled = true;
    Place({{{2, 1}, card}});
    EXPECT_TRUE(Board().Remove({2, 1}));
    EXPECT_EQ(Events, std::vector<std::string>{"edit (2;1) a>-"});
    EXPECT_TRUE(card->IsControlled);
    Events.clear();
    EXPECT_FALSE(Board().Remove({2, 1}));
    // Column 4 is off the board, yet it is answered like an empty cell, with false and the same
    // wording in the log.
    EXPECT_FALSE(Board().Remove({4, 1}));
    EXPECT_TRUE(Events.empty());
    EXPECT_EQ(Logs.LinesAt(LogLevel::Error), (std::vector<std::string>{
                                                 "PlayBoardService | There is no card at (2;1), can't remove!",
                                                 "PlayBoardService | There is no card at (4;1), can't remove!",
                                             }));
}

// An update may carry control, power and alterations together, yet it publishes a single edit. For
// alterations the result also depends on the card: a missing or empty list is a change to a card
// that has some and nothing to a card that has none.
TEST_F(PlayBoardServiceTest, UpdatePublishesOneEditOfTheSameCardOnlyWhenApplied) {
    using Optional = Actions::Optional::CardAlterationUpdate;
    struct Case {
        const char* Name;
        bool CardHasAlterations;
        bool Power;
        std::optional<std::vector<Optional>> Alterations;
        bool Control;
        bool Applied;
        size_t AlterationsAfter;
    };
    const std::vector<Optional> two = {Optional(AlterationType::FIELD, 2, {}, std::nullopt, std::nullopt),
                                       Optional(AlterationType::AFFINITY, -1, {}, 1, std::nullopt)};
    // The last number is the size of the list afterwards. A card that starts with three
    // alterations ends with two, not five, when the update brings two.
    const Case cases[] = {
        {"nothing, no alterations", false, false, std::nullopt, false, false, 0},
        {"empty list, no alterations", false, false, std::vector<Optional>{}, false, false, 0},
        {"nothing, with alterations", true, false, std::nullopt, false, true, 0},
        {"empty list, with alterations", true, false, std::vector<Optional>{}, false, true, 0},
        {"power only", false, true, std::nullopt, false, true, 0},
        {"control only", false, false, std::nullopt, true, true, 0},
        {"two alterations", false, false, two, false, true, 2},
        {"two alterations, replacing", true, false, two, false, true, 2},
        {"everything", true, true, two, true, true, 2},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        const auto card = MakeCard("c", std::nullopt, 3);
        if (test.CardHasAlterations)
            card->SetAlterations(std::vector<PlayAlterationModel>(
                3, PlayAlterationModel(AlterationType::MAGE_RUNE, 1, {}, std::nullopt, std::nullopt)));
        ASSERT_TRUE(Board().Insert({2, 3}, card, false));
        Events.clear();

        std::optional<Actions::Optional::CardPowerUpdate> power;
        if (test.Power) power.emplace(4, 9, 2);
        std::optional<Actions::Optional::CardControlUpdate> control;
        if (test.Control) control.emplace(true);
        const auto update = std::make_shared<const Actions::BoardCardUpdateAction>("c", control, power, test.Alterations,
                                                                                   MessageSource::WebSocket);
        // What an observer reads on the card while it handles the edit.
        std::string seen;
        // Reading the card inside the handler proves that the values are written before the edit
        // goes out. Previous and new value are the same pointer, as the card is changed in place.
        // For the case with everything, seen becomes "9 yours 2 same".
        auto peek = Board().Cards().EditEvent().Subscribe([&](const ReactiveArrayGridEditEvent<CardValue>& edit) {
            const auto& alterations = edit.NewValue->Alterations();
            seen = std::to_string(edit.NewValue->CurrentPower()) + " " + (edit.NewValue->IsControlled ? "yours" : "theirs") +
                   " " + std::to_string(alterations ? alterations->size() : 0) +
                   (edit.PreviousValue == edit.NewValue ? " same" : " other");
        });
        EXPECT_EQ(Board().Update(update), test.Applied);
        // Must end before the removal below: that edit has a null new value, which this handler
        // would dereference.
        peek.Dispose();
        if (test.Applied) {
            EXPECT_EQ(Events, std::vector<std::string>{"edit (2;3) c>c"});
            EXPECT_EQ(seen, std::to_string(test.Power ? 9 : 3) + (test.Control ? " yours " : " theirs ") +
                                std::to_string(test.AlterationsAfter) + " same");
        } else {
            EXPECT_TRUE(Events.empty());
        }
        EXPECT_EQ(card->Alterations().has_value(), test.AlterationsAfter > 0);
        ASSERT_TRUE(Board().Remove({2, 3}));
    }
    EXPECT_TRUE(Logs.Lines.empty());
}

// Uuids are compared with their case, so "C" does not find the card "c". A null update is refused
// too but adds no error line, which is why two calls leave one.
TEST_F(PlayBoardServiceTest, UpdateOfAnUnknownCardLogsTheUuid) {
    Place({{{0, 0}, MakeCard("c")}});
    const auto update = std::make_shared<const Actions::BoardCardUpdateAction>(
        "C", Actions::Optional::CardControlUpdate(true), std::nullopt, std::nullopt, MessageSource::WebSocket);
    EXPECT_FALSE(Board().Update(update));
    EXPECT_FALSE(Board().Update(nullptr));
    EXPECT_TRUE(Events.empty());
    EXPECT_EQ(Logs.LinesAt(LogLevel::Error),
              std::vector<std::string>{"PlayBoardService | Cannot find position for card with uuid : C"});
}

// Move has to register the delay before the grid publishes, as the handler asks for it while the
// move is being announced. Asking also consumes it, so the same query afterwards gives 0.
TEST_F(PlayBoardServiceTest, MoveDelayIsReadableInsideTheMoveHandlerAndTakenOnce) {
    Place({{{0, 0}, MakeCard("a")}, {{1, 1}, MakeCard("b")}});
    std::vector<float> taken;
    auto view = Board().Cards().MoveEvent().Subscribe([&](const ReactiveArrayGridMoveEvent<CardValue>& move) {
        taken.push_back(Delays().GetCardMoveDelay(move.From, move.To));
    });
    EXPECT_TRUE(Board().Move({0, 0}, {0, 1}, 0.5f));
    EXPECT_EQ(taken, std::vector<float>{0.5f});
    EXPECT_EQ(Delays().GetCardMoveDelay({0, 0}, {0, 1}), 0.0f);
    EXPECT_EQ(Events, std::vector<std::string>{"move (0;0)>(0;1) a"});

    // A refused move leaves no delay behind, so nothing piles up and no later move takes a stale one.
    Events.clear();
    EXPECT_FALSE(Board().Move({0, 1}, {1, 1}, 0.25f));
    EXPECT_FALSE(Board().Move({0, 1}, {1, 1}, 0.25f));
    EXPECT_TRUE(Events.empty());
    EXPECT_EQ(taken.size(), 1u);
    EXPECT_EQ(Logs.LinesAt(LogLevel::Error),
              (std::vector<std::string>{"ArrayGrid | Invalid \"to\" value for move!", "ArrayGrid | Invalid \"to\" value for move!"}));
    // Had the two refused moves kept their 0.25, this query would take one and the handler of the
    // next move the other; both must read 0.
    EXPECT_EQ(Delays().GetCardMoveDelay({0, 1}, {1, 1}), 0.0f);
    ASSERT_TRUE(Board().Remove({1, 1}));
    EXPECT_TRUE(Board().Move({0, 1}, {1, 1}, 0.0f));
    EXPECT_EQ(taken, (std::vector<float>{0.5f, 0.0f})) << "a move without delay animates at once";
    view.Dispose();
}

// A swap with an empty cell is refused and not turned into a move, and both cells stay as they
// were.
TEST_F(PlayBoardServiceTest, SwapNeedsTwoCards) {
    Place({{{0, 0}, MakeCard("a")}, {{1, 0}, MakeCard("b")}});
    EXPECT_FALSE(Board().Swap({0, 0}, {2, 0}));
    EXPECT_TRUE(Events.empty());
    EXPECT_EQ(Logs.LinesAt(LogLevel::Error), std::vector<std::string>{"ArrayGrid | Invalid \"to\" value for swap!"});
    EXPECT_EQ(Name(Board().Cards().Item({0, 0})), "a");
    EXPECT_EQ(Board().Cards().Item({2, 0}), nullptr);

    EXPECT_TRUE(Board().Swap({0, 0}, {1, 0}));
    EXPECT_EQ(Events, std::vector<std::string>{"swap (0;0)>(1;0) a,b"});
    EXPECT_EQ(Name(Board().Cards().Item({0, 0})), "b");
}

// When a uuid occurs twice, the position of the cells decides and not the order of insertion: the
// twin at (0;3) wins over the one at (2;0), although it was placed later, so the lower x is found
// first.
TEST_F(PlayBoardServiceTest, LookupsByUuid) {
    const auto twinLate = MakeCard("twin");
    const auto twinEarly = MakeCard("twin");
    const auto blank = MakeCard(" ");
    Place({{{2, 0}, twinLate}, {{0, 3}, twinEarly}, {{1, 1}, blank}});
    struct Case {
        const char* Uuid;
        std::optional<Coordinates> Position;
        CardValue Card;
    };
    // A blank uuid finds nothing, even though a card with the uuid " " lies at (1;1).
    const Case cases[] = {
        {"twin", Coordinates{0, 3}, twinEarly},
        {"TWIN", std::nullopt, nullptr},
        {"", std::nullopt, nullptr},
        {" ", std::nullopt, nullptr},
        {"missing", std::nullopt, nullptr},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(std::string("'") + test.Uuid + "'");
        EXPECT_EQ(Board().GetPosition(test.Uuid), test.Position);
        EXPECT_EQ(Board().GetCard(test.Uuid), test.Card);
        const auto [card, cell] = Board().GetCardAndPosition(test.Uuid);
        EXPECT_EQ(card, test.Card);
        // A failed lookup gives the cell (0;0), which is also a real cell, so a caller has to test
        // the card for null instead.
        EXPECT_EQ(cell, test.Position.value_or(Coordinates{0, 0}));
    }
}

// The subscriber gets the current value, true, as soon as it subscribes. Setting the value already
// held publishes nothing, so the four calls add only two entries, false and true.
TEST_F(PlayBoardServiceTest, GlowFlagStartsOnAndPublishesChangesOnly) {
    std::vector<bool> seen;
    auto subscription = Board().AreCardsGlowing().Subscribe([&](bool glowing) { seen.push_back(glowing); });
    Board().SetCardsGlowing(true);
    Board().SetCardsGlowing(false);
    Board().SetCardsGlowing(false);
    Board().SetCardsGlowing(true);
    EXPECT_EQ(seen, (std::vector<bool>{true, false, true}));
    subscription.Dispose();
}

}  // namespace PlayBoardServiceTest
