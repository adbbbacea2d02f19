/*
 * Pins down what a reactive grid publishes, and what it already holds when its observers are
 * called. Edits, moves and swaps have separate streams, and a move or swap is not reported as an
 * edit too. A Recorder listens to all three and is normally created after the starting values are
 * set, so that it holds only what the tested calls publish.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "contracts/LogCapture.h"
#include "duel/scene/grid/ReactiveArrayGrid.h"
#include "platform/rx/Disposable.h"

using VMR::Core::Scenes::Main::Play::Utils::Grid::Coordinates;
using VMR::Core::Scenes::Main::Play::Utils::Grid::IReadOnlyReactiveArrayGrid;
using VMR::Core::Scenes::Main::Play::Utils::Grid::ReactiveArrayGrid;
using VMR::Core::Scenes::Main::Play::Utils::Grid::ReactiveArrayGridEditEvent;
using VMR::Core::Scenes::Main::Play::Utils::Grid::ReactiveArrayGridMoveEvent;
using VMR::Core::Scenes::Main::Play::Utils::Grid::ReactiveArrayGridSwapEvent;

namespace ReactiveArrayGridTest {

using Value = std::shared_ptr<const std::string>;

// Values compare by address, so two calls with the same text give unequal values. Tests that check
// identity keep the pointer.
Value Make(const char* text) { return std::make_shared<const std::string>(text); }

// Everything a grid publishes, in order, as text, with what the grid holds at the event's cells while the
// observer handles it.
struct Recorder {
    // The observers keep references to the grid and to this recorder, so the grid has to outlive
    // the subscriptions and the recorder must stay where it is. The tests declare the grid first,
    // which means it is destroyed last.
    explicit Recorder(const IReadOnlyReactiveArrayGrid<Value>& grid) {
        const auto text = [](const Value& value) { return value ? *value : std::string("-"); };
        grid.EditEvent()
            .Subscribe([&grid, text, this](const ReactiveArrayGridEditEvent<Value>& edit) {
                // Reads the cell again while the event is being handled. Storing a in an empty
                // (1;2) gives "edit (1;2) ->a holds a"; had the event come before the write, it
                // would end in "holds -".
                Events.push_back("edit " + edit.Position.ToString() + " " + text(edit.PreviousValue) + ">" +
                                 text(edit.NewValue) + " holds " + text(grid.Item(edit.Position)));
            })
            .AddTo(Subscriptions);
        grid.MoveEvent()
            .Subscribe([&grid, text, this](const ReactiveArrayGridMoveEvent<Value>& move) {
                Events.push_back("move " + move.From.ToString() + ">" + move.To.ToString() + " " +
                                 text(move.MovedValue) + " holds " + text(grid.Item(move.From)) + "," +
                                 text(grid.Item(move.To)));
            })
            .AddTo(Subscriptions);
        // Swaps are kept as events rather than text, because the swap test compares their values
        // by address.
        grid.SwapEvent()
            .Subscribe([this](const ReactiveArrayGridSwapEvent<Value>& swap) { Swaps.push_back(swap); })
            .AddTo(Subscriptions);
    }

    std::vector<std::string> Events;
    std::vector<ReactiveArrayGridSwapEvent<Value>> Swaps;
    VMR::Platform::CompositeDisposable Subscriptions;
};


TEST(ReactiveArrayGridTest, EveryWriteInsidePublishesAnEditAfterTheCellChanged) {
    ReactiveArrayGrid<Value> grid(4, 4);
    Recorder recorder(grid);
    const Value a = Make("a");
    grid.SetItem({1, 2}, a);
    // Neither an equal value nor null written to an empty cell is filtered out, so an observer
    // must expect edits that change nothing.
    grid.SetItem({1, 2}, a);
    grid.SetItem({1, 2}, nullptr);
    grid.SetItem({3, 3}, nullptr);
    EXPECT_EQ(recorder.Events, (std::vector<std::string>{
                                   "edit (1;2) ->a holds a",
                                   "edit (1;2) a>a holds a",
                                   "edit (1;2) a>- holds -",
                                   "edit (3;3) ->- holds -",
                               }));
}

TEST(ReactiveArrayGridTest, OutsideTheGridAndClearPublishNothing) {
    VMR::Tests::LogCapture logs;
    ReactiveArrayGrid<Value> grid(4, 4);
    // Written before the recorder subscribes, so this edit is not counted.
    grid.SetItem({0, 0}, Make("a"));
    Recorder recorder(grid);
    // Writes outside the grid are dropped without an event or a log line, and reading there gives
    // null.
    grid.SetItem({-1, 0}, Make("x"));
    grid.SetItem({4, 0}, Make("x"));
    EXPECT_EQ(grid.Item({-1, 0}), nullptr);
    // The cells are emptied in silence. An observer that mirrors the grid does not learn of it
    // from the edit stream.
    grid.Clear();
    EXPECT_TRUE(recorder.Events.empty());
    EXPECT_TRUE(logs.Lines.empty());
    EXPECT_EQ(grid.Item({0, 0}), nullptr);
}

TEST(ReactiveArrayGridTest, MovePublishesOneMoveAndNoEdit) {
    ReactiveArrayGrid<Value> grid(4, 4);
    grid.SetItem({0, 0}, Make("a"));
    Recorder recorder(grid);
    EXPECT_TRUE(grid.Move({0, 0}, {0, 1}));
    // The handler already finds the source empty and the target filled, so both cells change
    // before the event goes out.
    EXPECT_EQ(recorder.Events, std::vector<std::string>{"move (0;0)>(0;1) a holds -,a"});
}

TEST(ReactiveArrayGridTest, RefusedMoveOrSwapPublishesNothing) {
    VMR::Tests::LogCapture logs;
    ReactiveArrayGrid<Value> grid(4, 4);
    grid.SetItem({0, 0}, Make("a"));
    grid.SetItem({1, 0}, Make("b"));
    Recorder recorder(grid);
    // The move fails because its target is taken, the swap because its target is empty.
    EXPECT_FALSE(grid.Move({0, 0}, {1, 0}));
    EXPECT_FALSE(grid.Swap({0, 0}, {2, 0}));
    EXPECT_TRUE(recorder.Events.empty());
    EXPECT_TRUE(recorder.Swaps.empty());
}

TEST(ReactiveArrayGridTest, SwapEventTellsBothCells) {
    ReactiveArrayGrid<Value> grid(4, 4);
    const Value a = Make("a");
    const Value b = Make("b");
    grid.SetItem({0, 0}, a);
    grid.SetItem({1, 0}, b);
    Recorder recorder(grid);
    Value seenAtFrom;
    // Looks at the first cell during the event. Finding b there shows that the swap is complete
    // before it is published.
    auto peek = grid.SwapEvent().Subscribe(
        [&](const ReactiveArrayGridSwapEvent<Value>&) { seenAtFrom = grid.Item({0, 0}); });

    EXPECT_TRUE(grid.Swap({0, 0}, {1, 0}));
    ASSERT_EQ(recorder.Swaps.size(), 1u);
    const auto& swap = recorder.Swaps[0];
    EXPECT_EQ(swap.From, (Coordinates{0, 0}));
    EXPECT_EQ(swap.To, (Coordinates{1, 0}));
    // These values belong to cells, not to the pieces that travel: the From cell held a and now
    // holds b. The To cell is the mirror image, so its previous value is b and its new one a.
    EXPECT_EQ(swap.FromPreviousValue, a);
    EXPECT_EQ(swap.FromNewValue, b);
    EXPECT_EQ(swap.ToPreviousValue(), b);
    EXPECT_EQ(swap.ToNewValue(), a);
    EXPECT_EQ(seenAtFrom, b);
    EXPECT_TRUE(recorder.Events.empty());

    // A cell swapped with itself keeps its value and still publishes, with equal values.
    EXPECT_TRUE(grid.Swap({1, 0}, {1, 0}));
    ASSERT_EQ(recorder.Swaps.size(), 2u);
    // The swap above left a in (1;0), so a is the value on both sides.
    EXPECT_EQ(recorder.Swaps[1].FromPreviousValue, a);
    EXPECT_EQ(recorder.Swaps[1].FromNewValue, a);
    EXPECT_EQ(grid.Item({1, 0}), a);
    peek.Dispose();
}

TEST(ReactiveArrayGridTest, DisposeEndsTheStreams) {
    ReactiveArrayGrid<Value> grid(4, 4);
    int completed = 0;
    int edits = 0;
    // Disposing completes the observers exactly once. The write that follows is still allowed but
    // reaches nobody, so the edit count stays 0.
    auto subscription = grid.EditEvent().Subscribe([&](const auto&) { ++edits; }, [&] { ++completed; });
    grid.Dispose();
    grid.SetItem({0, 0}, Make("a"));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(edits, 0);
}

}  // namespace ReactiveArrayGridTest
