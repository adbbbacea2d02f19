/*
 * Checks the service that keeps totems and roots in two separate grids, judging it by its return
 * values, the lines it logs and the events the grids publish. The fixture starts the service in a
 * container and turns each totem or root edit into a short text in Events, while Logs gathers the
 * log lines. A test fills the grids, calls Clear to forget that setup, then makes the calls it
 * measures and compares both records. Moves are not edits, so the move test subscribes to that
 * stream itself and reads the delays kept by the delay service.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "contracts/LogCapture.h"
#include "duel/scene/PlayStateTestSupport.h"
#include "duel/scene/helpers/PlayDelayService.h"
#include "duel/scene/services/PlayBoardService.h"
#include "duel/scene/services/PlayTotemsService.h"
#include "platform/di/Di.h"
#include "platform/rx/Disposable.h"

namespace PlayTotemsServiceTest {

using VMR::Core::Scenes::Main::Play::Root::Gameplay::Models::PlayRootModel;
using VMR::Core::Scenes::Main::Play::Root::Gameplay::Models::PlayTotemModel;
using VMR::Core::Scenes::Main::Play::Root::Gameplay::Services::PlayBoardService;
using VMR::Core::Scenes::Main::Play::Root::Gameplay::Services::PlayTotemsService;
using VMR::Core::Scenes::Main::Play::Root::Helpers::PlayDelayService;
using VMR::Core::Scenes::Main::Play::Utils::Grid::Coordinates;
using VMR::Core::Scenes::Main::Play::Utils::Grid::ReactiveArrayGridEditEvent;
using VMR::Core::Scenes::Main::Play::Utils::Grid::ReactiveArrayGridMoveEvent;
using VMR::DTO::TcgCommon::RootType;
using VMR::DTO::TcgCommon::TotemType;
using VMR::Platform::LogLevel;
using TotemValue = PlayTotemsService::TotemValue;
using RootValue = PlayTotemsService::RootValue;

// The totem type is the same for every caller, so tests tell totems apart by uuid and health. The
// model behind the pointer is const: a different health can only be stored by replacing the whole
// object, which the update test relies on.
TotemValue Totem(const char* uuid, int32_t health) {
    return std::make_shared<const PlayTotemModel>(uuid, TotemType::PUMPKIN, health);
}
RootValue Root(const char* uuid) { return std::make_shared<const PlayRootModel>(uuid, RootType::DESTRUCTIBLE_ROOT, 2); }

class PlayTotemsServiceTest : public ::testing::Test {
protected:
    // The observers are attached after Start and to the grids of the resolved service. Because the
    // binding is AsSingle, later calls through Totems() act on that same instance, so their edits
    // reach Events.
    PlayTotemsServiceTest() {
        Container.Bind<PlayDelayService>().AsSingle();
        Container.BindInterfacesAndSelfTo<PlayBoardService>().AsSingle();
        Container.BindInterfacesAndSelfTo<PlayTotemsService>().AsSingle();
        Container.Start();
        Totems().Totems()
            .EditEvent()
            .Subscribe([this](const ReactiveArrayGridEditEvent<TotemValue>& edit) {
                // A dash stands for an empty cell. Inserting t0 with health 3 at an empty (1;1)
                // reads "totem (1;1) ->t0:3", and removing it again reads "totem (1;1) t0:3>-".
                Events.push_back("totem " + edit.Position.ToString() + " " + Name(edit.PreviousValue) + ">" +
                                 Name(edit.NewValue));
            })
            .AddTo(Subscriptions);
        Totems().Roots()
            .EditEvent()
            .Subscribe([this](const ReactiveArrayGridEditEvent<RootValue>& edit) {
                // An insertion has no previous value and a removal no new one, so both pointers
                // are checked before their uuid is read. Health is left out of root texts.
                Events.push_back("root " + edit.Position.ToString() + " " + (edit.PreviousValue ? edit.PreviousValue->Uuid : "-") +
                                 ">" + (edit.NewValue ? edit.NewValue->Uuid : "-"));
            })
            .AddTo(Subscriptions);
    }
    ~PlayTotemsServiceTest() override {
        // The observers write to Events through this, so they are detached before the container is
        // taken down. Nothing published during teardown can then reach them.
        Subscriptions.Dispose();
        Container.Dispose();
    }

    PlayTotemsService& Totems() { return Container.Resolve<PlayTotemsService>(); }
    PlayDelayService& Delays() { return Container.Resolve<PlayDelayService>(); }

    static std::string Name(const TotemValue& totem) {
        return totem ? totem->Uuid + ":" + std::to_string(totem->Health) : std::string("-");
    }
    // Forgets the events and lines recorded so far but leaves the grids as they are, so a test can
    // prepare cells and still compare exact lists afterwards.
    void Clear() {
        Events.clear();
        Logs.Lines.clear();
    }

    // Declared ahead of the container, so it is constructed before it and destroyed after it.
    VMR::Tests::LogCapture Logs;
    VMR::Platform::DiContainer Container;
    std::vector<std::string> Events;
    VMR::Platform::CompositeDisposable Subscriptions;
};

TEST_F(PlayTotemsServiceTest, InsertsStoreOrRefuseWithTheirLines) {
    // A totem and a root both go into (1;1). Both inserts must succeed, which shows that one kind
    // does not block the other, and they give the "already there" rows something to collide with.
    ASSERT_TRUE(Totems().InsertTotem({1, 1}, Totem("t0", 3)));
    ASSERT_TRUE(Totems().InsertRoot({1, 1}, Root("r0")));
    Clear();
    struct Case {
        const char* Name;
        bool IsRoot;
        Coordinates Cell;
        // When false, the insert is called with a null pointer instead of a model.
        bool HasModel;
        bool Inserted;
        // Holds the message without the "PlayTotemsService | " prefix, which is added when it is
        // compared.
        const char* Line;
    };
    // The rows run on one fixture, so a value stored by an earlier row is still there for the
    // later ones: the root goes into (0;2) while the totem of the first row occupies it. An
    // accepted insert is logged at Info, a refused one at Error.
    const Case cases[] = {
        {"a totem", false, {0, 2}, true, true, "Totem inserted at (0;2)"},
        {"a root", true, {0, 2}, true, true, "Root inserted at (0;2)"},
        {"a totem on a totem", false, {1, 1}, true, false, "There is already a totem at (1;1)!"},
        {"a root on a root", true, {1, 1}, true, false, "There is already a root at (1;1)!"},
        {"no totem", false, {3, 0}, false, false, "Cannot insert a null totem at (3;0)!"},
        {"no root", true, {3, 0}, false, false, "Cannot insert a null root at (3;0)!"},
        {"a totem off the board", false, {4, 4}, true, false, "Cannot insert a totem at (4;4), it is off the board!"},
        {"a root off the board", true, {0, -1}, true, false, "Cannot insert a root at (0;-1), it is off the board!"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        Clear();
        const bool inserted = test.IsRoot ? Totems().InsertRoot(test.Cell, test.HasModel ? Root("new") : nullptr)
                                          : Totems().InsertTotem(test.Cell, test.HasModel ? Totem("new", 5) : nullptr);
        EXPECT_EQ(inserted, test.Inserted);
        // Asserted rather than expected, because the next lines read the first entry, which would
        // be out of range if nothing had been logged.
        ASSERT_EQ(Logs.Lines.size(), 1u);
        EXPECT_EQ(Logs.Lines[0].first, test.Inserted ? LogLevel::Info : LogLevel::Error);
        EXPECT_EQ(Logs.Lines[0].second, std::string("PlayTotemsService | ") + test.Line);
        if (test.Inserted) {
            // For the two accepted rows this builds "totem (0;2) ->new:5" and "root (0;2) ->new".
            // A refused insert must publish no edit at all.
            EXPECT_EQ(Events, std::vector<std::string>{std::string(test.IsRoot ? "root " : "totem ") +
                                                       test.Cell.ToString() + (test.IsRoot ? " ->new" : " ->new:5")});
        } else {
            EXPECT_TRUE(Events.empty());
        }
    }
}

TEST_F(PlayTotemsServiceTest, UpdateStoresANewTotemEvenWithUnchangedHealth) {
    // Kept so that the stored pointer can be compared with it. Shared pointers compare by address,
    // so two totems with equal uuid and health still count as different.
    const auto totem = Totem("t", 4);
    ASSERT_TRUE(Totems().InsertTotem({2, 2}, totem));
    Clear();
    TotemValue previous;
    TotemValue stored;
    // Events would show only "t:4>t:4" here, which cannot tell one object from another, so this
    // observer keeps the pointers themselves.
    auto peek = Totems().Totems().EditEvent().Subscribe([&](const ReactiveArrayGridEditEvent<TotemValue>& edit) {
        previous = edit.PreviousValue;
        stored = edit.NewValue;
    });
    EXPECT_TRUE(Totems().UpdateTotem({2, 2}, 4));
    EXPECT_EQ(previous, totem);
    ASSERT_NE(stored, nullptr);
    EXPECT_NE(stored, totem);
    EXPECT_EQ(stored->Health, 4);
    EXPECT_EQ(stored->Uuid, "t");
    EXPECT_EQ(Totems().Totems().Item({2, 2}), stored);

    // After the health drops to 1 in the grid, the first totem still reads 4. An update replaces
    // the model instead of changing it, so whoever holds the earlier pointer sees no change.
    EXPECT_TRUE(Totems().UpdateTotem({2, 2}, 1));
    EXPECT_EQ(Totems().Totems().Item({2, 2})->Health, 1);
    EXPECT_EQ(totem->Health, 4);
    peek.Dispose();

    Clear();
    // An empty cell and a cell off the board are refused with the same message, unlike inserts,
    // which have a text of their own for the second case.
    EXPECT_FALSE(Totems().UpdateTotem({0, 0}, 1));
    EXPECT_FALSE(Totems().UpdateTotem({5, 0}, 1));
    EXPECT_TRUE(Events.empty());
    EXPECT_EQ(Logs.LinesAt(LogLevel::Error), (std::vector<std::string>{
                                                 "PlayTotemsService | There is no totem to update at (0;0)!",
                                                 "PlayTotemsService | There is no totem to update at (5;0)!",
                                             }));
}

TEST_F(PlayTotemsServiceTest, RemovalsEmptyTheirOwnGridOnly) {
    ASSERT_TRUE(Totems().InsertTotem({3, 3}, Totem("t", 2)));
    ASSERT_TRUE(Totems().InsertRoot({0, 1}, Root("r")));
    Clear();
    // Each removal is first aimed at the cell that holds the other kind. Both must fail and leave
    // that cell alone, or the two proper removals that follow would have nothing to remove.
    EXPECT_FALSE(Totems().RemoveRoot({3, 3}));
    EXPECT_FALSE(Totems().RemoveTotem({0, 1}));
    EXPECT_TRUE(Totems().RemoveTotem({3, 3}));
    EXPECT_TRUE(Totems().RemoveRoot({0, 1}));
    EXPECT_EQ(Events, (std::vector<std::string>{"totem (3;3) t:2>-", "root (0;1) r>-"}));
    EXPECT_EQ(Logs.LinesAt(LogLevel::Error), (std::vector<std::string>{
                                                 "PlayTotemsService | There is no root at (3;3), can't remove!",
                                                 "PlayTotemsService | There is no totem at (0;1), can't remove!",
                                             }));
    EXPECT_EQ(Logs.LinesAt(LogLevel::Info), (std::vector<std::string>{
                                                "PlayTotemsService | Totem removed from (3;3)",
                                                "PlayTotemsService | Root removed from (0;1)",
                                            }));
}

TEST_F(PlayTotemsServiceTest, MoveRecordsItsDelayBeforeTheEventAndLogsWhateverTheResult) {
    ASSERT_TRUE(Totems().InsertTotem({0, 0}, Totem("a", 1)));
    ASSERT_TRUE(Totems().InsertTotem({1, 0}, Totem("b", 1)));
    Clear();
    std::vector<std::string> handled;
    auto view = Totems().Totems().MoveEvent().Subscribe([&](const ReactiveArrayGridMoveEvent<TotemValue>& move) {
        // Notes what is already true while the event is being handled: the delay can be read, and
        // no line has been logged yet. std::to_string prints six decimals, hence "0.500000".
        handled.push_back(move.MovedValue->Uuid + " " + std::to_string(Delays().GetTotemMoveDelay(move.From, move.To)) +
                          " after " + std::to_string(Logs.Lines.size()) + " lines");
    });
    EXPECT_TRUE(Totems().MoveTotem({0, 0}, {0, 1}, 0.5f));
    EXPECT_EQ(handled, std::vector<std::string>{"a 0.500000 after 0 lines"});
    // Reading a delay takes it out of the record. The handler already got 0.5, so a second read of
    // the same pair gives 0.
    EXPECT_EQ(Delays().GetTotemMoveDelay({0, 0}, {0, 1}), 0.0f);
    // A refused move leaves no delay behind, in either record; an earlier delay of the pair stays.
    Delays().AddTotemMoveDelay({0, 1}, {1, 0}, 0.25f);
    // Refused because b stands on (1;0). The 0.75 given here must not replace the 0.25 recorded
    // just before.
    EXPECT_FALSE(Totems().MoveTotem({0, 1}, {1, 0}, 0.75f));
    EXPECT_EQ(Delays().GetCardMoveDelay({0, 1}, {1, 0}), 0.0f);
    // The first read returns the earlier 0.25 and uses it up, so the next one returns 0.
    EXPECT_EQ(Delays().GetTotemMoveDelay({0, 1}, {1, 0}), 0.25f);
    EXPECT_EQ(Delays().GetTotemMoveDelay({0, 1}, {1, 0}), 0.0f);
    EXPECT_EQ(handled.size(), 1u);
    // The grid's error comes before the service's own line for the refused move: the move is tried
    // first and then logged, whether it worked or not.
    EXPECT_EQ(Logs.Lines, (std::vector<std::pair<LogLevel, std::string>>{
                              {LogLevel::Info, "PlayTotemsService | Totem move from (0;0) to (0;1)"},
                              {LogLevel::Error, "ArrayGrid | Invalid \"to\" value for move!"},
                              {LogLevel::Info, "PlayTotemsService | Totem move from (0;1) to (1;0)"},
                          }));
    view.Dispose();
}

TEST_F(PlayTotemsServiceTest, SwapLogsFirstThenSwaps) {
    ASSERT_TRUE(Totems().InsertTotem({0, 0}, Totem("a", 1)));
    Clear();
    // Refused because (2;2) is empty. Here the service's line precedes the grid's error, the
    // reverse of a move.
    EXPECT_FALSE(Totems().SwapTotems({0, 0}, {2, 2}));
    EXPECT_EQ(Logs.Lines, (std::vector<std::pair<LogLevel, std::string>>{
                              {LogLevel::Info, "PlayTotemsService | Totem swap from (0;0) to (2;2)"},
                              {LogLevel::Error, "ArrayGrid | Invalid \"to\" value for swap!"},
                          }));
    ASSERT_TRUE(Totems().InsertTotem({2, 2}, Totem("b", 1)));
    EXPECT_TRUE(Totems().SwapTotems({0, 0}, {2, 2}));
    EXPECT_EQ(Totems().Totems().Item({0, 0})->Uuid, "b");
}

TEST_F(PlayTotemsServiceTest, ContainsTotemAtSeesTotemsOnly) {
    ASSERT_TRUE(Totems().InsertTotem({0, 0}, Totem("t", 1)));
    ASSERT_TRUE(Totems().InsertRoot({1, 0}, Root("r")));
    // Puts a card on the board service, so that a cell with a card can be told from one with a
    // totem.
    ASSERT_TRUE(Container.Resolve<PlayBoardService>().Insert({2, 0}, VMR::Tests::PlayState::MakeCard("c"), false));
    struct Case {
        Coordinates Cell;
        bool Contains;
    };
    // In order: a totem, a root, a card, an empty cell and a cell off the board. The last one
    // simply gives false, so callers need no bounds check of their own.
    const Case cases[] = {{{0, 0}, true}, {{1, 0}, false}, {{2, 0}, false}, {{3, 0}, false}, {{4, 0}, false}};
    for (const auto& test : cases) EXPECT_EQ(Totems().ContainsTotemAt(test.Cell), test.Contains) << test.Cell.ToString();
}

}  // namespace PlayTotemsServiceTest
