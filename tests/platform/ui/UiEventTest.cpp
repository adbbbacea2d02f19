/*
 * Runs UiEvent through changes made by its own listeners: adding, removing, invoking again and
 * destroying the event. Listeners append tags to a shared list, so the order and the gaps in that
 * list show which of them ran. The tests hold the event to one rule: a removal counts at once,
 * even for an outer invocation still running, while an addition waits for the next Invoke, a
 * nested one included. The lifetime tests capture a shared_ptr and read its use count afterwards,
 * which shows that a closure lasts until its call returns and is then released.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/UiEvent.h"

using namespace VMR::Platform;

namespace {

using Calls = std::vector<std::string>;

// Three listeners a, b, c; `a` does something to the list while it runs; the event is then invoked twice.
struct ChangeCase {
    const char* Name;
    // The ids arrive as b, then a. Both have the same type, so a case that swaps the two
    // parameters still compiles and acts on the wrong listener.
    void (*Change)(UiEvent<>& event, Calls& calls, UiEvent<>::ListenerId b, UiEvent<>::ListenerId a);
    // The tags of both invocations in one list: "a", "b", "c", "b", "c" is a full first round,
    // then a second without a.
    Calls Expected;
    size_t CountAfter;
};

TEST(UiEventTest, ChangesDuringAnInvocation) {
    const ChangeCase cases[] = {
        {"removes itself",
         [](UiEvent<>& event, Calls&, UiEvent<>::ListenerId, UiEvent<>::ListenerId a) { event.RemoveListener(a); },
         {"a", "b", "c", "b", "c"}, 2},
        {"removes a later one",
         [](UiEvent<>& event, Calls&, UiEvent<>::ListenerId b, UiEvent<>::ListenerId) { event.RemoveListener(b); },
         {"a", "c", "a", "c"}, 2},
        {"adds one",
         [](UiEvent<>& event, Calls& calls, UiEvent<>::ListenerId, UiEvent<>::ListenerId) {
             // d stays out of the round that added it: a b c, then a b c d.
             event.AddListener([&calls] { calls.push_back("d"); });
         },
         {"a", "b", "c", "a", "b", "c", "d"}, 4},
        {"removes all",
         [](UiEvent<>& event, Calls&, UiEvent<>::ListenerId, UiEvent<>::ListenerId) { event.RemoveAllListeners(); },
         {"a"}, 0},
        {"removes all and adds one",
         [](UiEvent<>& event, Calls& calls, UiEvent<>::ListenerId, UiEvent<>::ListenerId) {
             // This also drops b and c from the running round, and d waits for the next one, which
             // leaves "a", then "d".
             event.RemoveAllListeners();
             event.AddListener([&calls] { calls.push_back("d"); });
         },
         {"a", "d"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        UiEvent<> event;
        Calls calls;
        // Limits the change to the first round. Without it "adds one" would add a second d in the
        // second round and end with five listeners.
        bool changed = false;
        UiEvent<>::ListenerId a = 0;
        UiEvent<>::ListenerId b = 0;
        // The closure takes a and b by reference because neither id is known yet; copies would
        // hold 0.
        a = event.AddListener([&] {
            calls.push_back("a");
            if (!std::exchange(changed, true)) c.Change(event, calls, b, a);
        });
        b = event.AddListener([&calls] { calls.push_back("b"); });
        event.AddListener([&calls] { calls.push_back("c"); });
        event.Invoke();
        event.Invoke();
        EXPECT_EQ(calls, c.Expected);
        EXPECT_EQ(event.ListenerCount(), c.CountAfter);
    }
}

TEST(UiEventTest, NestedInvocationSeesListenersAddedByTheOuterOne) {
    UiEvent<int> event;
    Calls calls;
    event.AddListener([&](int depth) {
        calls.push_back("a" + std::to_string(depth));
        if (depth == 0) {
            event.AddListener([&](int d) { calls.push_back("late" + std::to_string(d)); });
            event.Invoke(1);
        }
    });
    UiEvent<int>::ListenerId b = event.AddListener([&](int depth) { calls.push_back("b" + std::to_string(depth)); });
    // The inner invocation removes b before the outer one reaches it.
    event.AddListener([&](int depth) {
        if (depth == 1) event.RemoveListener(b);
    });
    event.Invoke(0);
    // Outer a0 adds late and invokes again: a1, b1, the removal of b, then late1. Back in the
    // outer round b is gone, and late came after that round began, so neither runs there.
    EXPECT_EQ(calls, (Calls{"a0", "a1", "b1", "late1"}));
    EXPECT_EQ(event.ListenerCount(), 3u);
}

TEST(UiEventTest, ListenerMayDestroyTheEventAndStillUseWhatItCaptured) {
    auto event = std::make_unique<UiEvent<>>();
    Calls calls;
    auto name = std::make_shared<std::string>("first");
    // The event is captured by reference, so the reset destroys the object whose Invoke is still
    // on the stack; name is a copy that lives in the closure.
    event->AddListener([&event, &calls, name] {
        event.reset();
        // Its captures must still be alive here (the sanitizers catch a read of freed memory).
        calls.push_back(*name);
    });
    event->AddListener([&calls] { calls.push_back("second"); });
    event->Invoke();
    EXPECT_EQ(calls, (Calls{"first"}));
    // Only the local pointer is left: the closure's copy went once the call was over.
    EXPECT_EQ(name.use_count(), 1);
}

TEST(UiEventTest, DestroyedInsideANestedInvocationStopsBoth) {
    auto event = std::make_unique<UiEvent<int>>();
    Calls calls;
    event->AddListener([&](int depth) {
        calls.push_back("a" + std::to_string(depth));
        if (depth == 0) {
            event->Invoke(1);
        } else {
            // Two Invoke calls are on the stack here. The inner one must not go on to b1, nor the
            // outer one to b0.
            event.reset();
        }
    });
    event->AddListener([&](int depth) { calls.push_back("b" + std::to_string(depth)); });
    event->Invoke(0);
    EXPECT_EQ(calls, (Calls{"a0", "a1"}));
}

TEST(UiEventTest, RemovingItselfKeepsItsCapturesUntilItReturns) {
    UiEvent<> event;
    auto name = std::make_shared<std::string>("kept");
    std::string seen;
    UiEvent<>::ListenerId id = 0;
    // The id is captured by reference, since AddListener returns it only after the closure is
    // made.
    id = event.AddListener([&event, &id, &seen, name] {
        event.RemoveListener(id);
        seen = *name;
    });
    event.Invoke();
    EXPECT_EQ(seen, "kept");
    EXPECT_EQ(name.use_count(), 1);
    EXPECT_EQ(event.ListenerCount(), 0u);
}

TEST(UiEventTest, StreamEndsQuietlyOnceTheEventHasGone) {
    auto event = std::make_unique<UiEvent<int>>();
    std::vector<int> seen;
    auto stream = event->AsObservable();
    Disposable subscription = stream.Subscribe([&seen](const int& value) { seen.push_back(value); });
    event->Invoke(4);
    event.reset();
    subscription.Dispose();
    // The stream outlives its event: a subscription made now comes back already disposed, and
    // disposing the earlier one after the event's end does no harm.
    Disposable late = stream.Subscribe([&seen](const int& value) { seen.push_back(value); });
    EXPECT_TRUE(late.IsDisposed());
    EXPECT_EQ(seen, (std::vector<int>{4}));
}

}  // namespace
