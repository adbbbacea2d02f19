/*
 * Checks that a coroutine or callback tied to an owner stops once that owner's life has ended,
 * instead of resuming into a destroyed object. Each test starts work that waits, ends the owner,
 * and only then completes the wait. The proof lies in a Trace that outlives the owner: no line
 * written, frames unwound, and tasks reported as cancelled. Owners are tried as plain objects,
 * container instances, components and bare registered addresses, with living owners as the
 * counterpart.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/loop/TestLoop.h"
#include "platform/task/Tasks.h"

using namespace VMR::Platform;

namespace {

// What the coroutines below did, kept outside their owners so it can be read after the owners go.
struct Trace {
    std::vector<std::string> Lines;
    int Unwound = 0;
    int PredicateCalls = 0;
};

// Counts the frames a coroutine unwinds without touching its owner.
struct UnwindMark {
    // Points at the trace and not at the owner, so the destructor can still count after the owner
    // has been freed.
    Trace* Into;
    ~UnwindMark() { ++Into->Unwound; }
};

// Keeps its name as a member that the coroutines read after their waits, so a resume past the
// owner's end would read freed memory as well as leave a line in the trace.
class PlainOwner : public LifetimeOwner {
public:
    explicit PlainOwner(Trace& trace) : _trace(trace) {}
    Task<> WaitThenWrite(TaskCompletionSource<int>& answer) {
        UnwindMark mark{&_trace};
        const int value = co_await answer.GetTask();
        _trace.Lines.push_back("wrote " + std::to_string(value) + " " + _name);
    }
    // Both handlers write a line. If the owner's end were thrown into the body as an ordinary
    // cancellation, "canceled plain" would appear in the trace; the test expects no line, so the
    // body must be left without entering a handler.
    Task<> CatchAll(TaskCompletionSource<int>& answer) {
        try {
            co_await answer.GetTask();
        } catch (const OperationCanceledException&) {
            _trace.Lines.push_back("canceled " + _name);
        } catch (const std::exception&) {
            _trace.Lines.push_back("failed " + _name);
        }
    }

    // The predicate reads the owner: once it has gone, the loop must stop calling it.
    Task<> WaitForReady() {
        co_await WaitUntil([this] {
            ++_trace.PredicateCalls;
            return _ready;
        });
        _trace.Lines.push_back("ready " + _name);
    }
    bool _ready = false;

private:
    Trace& _trace;
    std::string _name = "plain";
};

class ServiceBase {
public:
    virtual ~ServiceBase() = default;
    explicit ServiceBase(Trace& trace) : Trace_(trace) {}
    // A member coroutine of a base: the container registered the whole object.
    Task<> BaseWait(TaskCompletionSource<int>& answer) {
        co_await answer.GetTask();
        Trace_.Lines.push_back("base resumed");
    }
    Trace& Trace_;
};

// Stands first among the bases of ContainerService, so the ServiceBase part begins at another
// address than the whole object. In BaseWait, this is therefore not the address of the
// ContainerService itself.
class OtherBase {
public:
    virtual ~OtherBase() = default;
    int Padding = 0;
};

class ContainerService final : public OtherBase, public ServiceBase, public IDisposable {
public:
    using Inject = Deps<Trace>;
    explicit ContainerService(Trace& trace) : ServiceBase(trace) {}
    // Cancels the token that the delay in Pending waits on, so the container's teardown can end
    // that wait by the token as well as by the end of the life.
    void Dispose() override { _source.Cancel(); }
    Task<> Pending() {
        UnwindMark mark{&Trace_};
        co_await Delay(10, _source.Token());
        Trace_.Lines.push_back("service resumed");
    }

private:
    CancellationTokenSource _source;
};

class OwnerComponent final : public Component {
public:
    // The trace comes as a parameter because AddComponent creates the component without arguments.
    // The coroutine keeps only a reference, so the trace must outlive it.
    Task<> WaitFrames(Trace& trace) {
        co_await DelayFrame(2);
        trace.Lines.push_back("component resumed " + Name());
    }
};

// The promise takes its owner from the first parameter; the body never reads it.
Task<> FreeBound([[maybe_unused]] Lifetime owner, Trace& trace) {
    co_await NextFrame();
    trace.Lines.push_back("free resumed");
}

// The registry's lives, taken before and after the owner at one address ends or is replaced.
TEST(Lifetime, ARegisteredAddressGivesOneLifeUntilItsOwnerEnds) {
    // Only the address of this variable matters; its value plays no part.
    int owner = 0;
    const void* address = &owner;
    EXPECT_FALSE(LifetimeOf(Lifetime(Detail::FindOwner(address))).IsBound());

    Detail::RegisterOwner(address);
    const Lifetime first(Detail::FindOwner(address));
    // Both lookups give the same life: the next registration must end the two handles together.
    const Lifetime again(Detail::FindOwner(address));
    EXPECT_TRUE(first.IsBound());
    EXPECT_TRUE(first.IsAlive());

    // Registered again without having ended: the old life must not pass to the new owner.
    Detail::RegisterOwner(address);
    EXPECT_TRUE(first.HasGone());
    EXPECT_TRUE(again.HasGone());
    const Lifetime second(Detail::FindOwner(address));
    EXPECT_TRUE(second.IsAlive());

    Detail::EndOwner(address);
    EXPECT_TRUE(second.HasGone());
    // The address is forgotten, so a new lookup is unbound, while a handle taken earlier remains
    // bound to a life that has gone.
    EXPECT_FALSE(Lifetime(Detail::FindOwner(address)).IsBound());

    // An owner never asked for its life ends quietly, and a new one at its address starts alive.
    Detail::RegisterOwner(address);
    Detail::EndOwner(address);
    Detail::RegisterOwner(address);
    EXPECT_TRUE(Lifetime(Detail::FindOwner(address)).IsAlive());
    // A new owner at the same address does not revive a handle from an earlier one.
    EXPECT_TRUE(second.HasGone());
    // Leaves no entry for the address of a local variable that is about to go.
    Detail::EndOwner(address);
}

}  // namespace

TEST(Lifetime, APlainOwnersCoroutineUnwindsWithoutItsBodyOnceTheOwnerHasGone) {
    TestLoop loop;
    Trace trace;
    TaskCompletionSource<int> answer;
    auto owner = std::make_unique<PlainOwner>(trace);
    auto task = owner->WaitThenWrite(answer);
    auto catching = owner->CatchAll(answer);
    // Both coroutines already ran up to their waits when they were called, so the owner goes while
    // they are suspended. The result that follows would otherwise let the first write "wrote 4
    // plain".
    owner.reset();
    answer.TrySetResult(4);
    loop.Step();
    EXPECT_TRUE(trace.Lines.empty());
    // Only WaitThenWrite carries a mark, so one is the full count although two coroutines end.
    EXPECT_EQ(trace.Unwound, 1);
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_TRUE(catching.IsCanceled());
}

TEST(Lifetime, ALoopWaitStopsTestingItsPredicateOnceTheOwnerHasGone) {
    TestLoop loop;
    Trace trace;
    auto owner = std::make_unique<PlainOwner>(trace);
    auto waiting = owner->WaitForReady();
    loop.Step();
    loop.Step();
    // The number of tests per step is not fixed here, so the count so far is kept and must merely
    // stay the same after the owner goes.
    const int tested = trace.PredicateCalls;
    EXPECT_GE(tested, 1);
    owner.reset();
    loop.Step();
    loop.Step();
    // Under the address sanitizer a call after the reset is a use after free as well.
    EXPECT_EQ(trace.PredicateCalls, tested);
    EXPECT_TRUE(trace.Lines.empty());
    EXPECT_TRUE(waiting.IsCanceled());

    PlainOwner living(trace);
    auto ready = living.WaitForReady();
    // Set after the wait began, so the success comes from a later test of the predicate during the
    // step.
    living._ready = true;
    loop.Step();
    EXPECT_TRUE(ready.IsSucceeded());
    EXPECT_EQ(trace.Lines, (std::vector<std::string>{"ready plain"}));
}

TEST(Lifetime, ALivingOwnerResumesAsBeforeAndEndLifetimeStopsItEarly) {
    TestLoop loop;
    Trace trace;
    PlainOwner owner(trace);
    TaskCompletionSource<int> first;
    auto resumed = owner.WaitThenWrite(first);
    first.TrySetResult(1);
    // No step lies between the result and this check: setting the result resumes the waiting
    // coroutine within the call.
    EXPECT_TRUE(resumed.IsSucceeded());
    TaskCompletionSource<int> second;
    auto stopped = owner.WaitThenWrite(second);
    // The object itself still stands; ending its life is enough to stop the second coroutine,
    // while the line written by the first remains.
    owner.EndLifetime();
    second.TrySetResult(2);
    EXPECT_EQ(trace.Lines, (std::vector<std::string>{"wrote 1 plain"}));
    EXPECT_TRUE(stopped.IsCanceled());
}

TEST(Lifetime, TheContainerEndsItsInstancesLivesBeforeTheirDisposeRuns) {
    TestLoop loop;
    Trace trace;
    TaskCompletionSource<int> answer;
    // Declared outside the block so that the tasks can be examined after the container and its
    // service are gone.
    Task<> pending, throughBase;
    {
        DiContainer container;
        container.Bind<Trace>().FromInstance(trace);
        container.BindInterfacesAndSelfTo<ContainerService>().AsSingle();
        container.Start();
        auto& service = container.Resolve<ContainerService>();
        pending = service.Pending();
        throughBase = service.BaseWait(answer);
        loop.Step();
    }
    // The service has been destroyed by now, so a resumed BaseWait would reach the trace through a
    // freed object.
    answer.TrySetResult(1);
    loop.StepFrames(11);
    EXPECT_TRUE(trace.Lines.empty());
    EXPECT_EQ(trace.Unwound, 1);
    EXPECT_TRUE(pending.IsCanceled());
    EXPECT_TRUE(throughBase.IsCanceled());
}

TEST(Lifetime, ADestroyedComponentsCoroutineAndANamedOwnersFreeCoroutineStop) {
    TestLoop loop;
    Engine engine{loop.Loop()};
    Trace trace;
    auto& object = GameObject::Create("Owner");
    auto& component = object.AddComponent<OwnerComponent>();
    auto task = component.WaitFrames(trace);
    auto holder = std::make_unique<PlainOwner>(trace);
    auto free = FreeBound(holder->GetLifetime(), trace);
    auto lambda = [&trace](Lifetime owner) -> Task<> {
        // For a lambda the promise is given the closure object ahead of the parameters, so the
        // Lifetime is not the first thing it sees, as it is in FreeBound. The owner is therefore
        // bound by hand, before the first wait.
        co_await BindOwner(owner);
        co_await NextFrame();
        trace.Lines.push_back("lambda resumed");
    }(holder->GetLifetime());
    DestroyImmediate(object);
    holder.reset();
    // Past the component's two-frame wait.
    loop.StepFrames(3);
    EXPECT_TRUE(trace.Lines.empty());
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_TRUE(free.IsCanceled());
    EXPECT_TRUE(lambda.IsCanceled());
}

TEST(Lifetime, AWhileAliveCallbackDoesNothingOnceItsOwnerHasGone) {
    Trace trace;
    auto owner = std::make_unique<PlainOwner>(trace);
    // The callback captures the trace alone, so a call let through after the reset would show up
    // as a second line, "2".
    auto callback = WhileAlive(*owner, [&trace](int value) { trace.Lines.push_back(std::to_string(value)); });
    callback(1);
    owner.reset();
    callback(2);
    EXPECT_EQ(trace.Lines, (std::vector<std::string>{"1"}));
}
