#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/loop/TestLoop.h"
#include "platform/rx/Rx.h"
#include "platform/task/Tasks.h"

using namespace VMR::Platform;

namespace {

Task<int> Completes(int value) { co_return value; }

Task<int> AwaitsCompleted(int value) { co_return co_await Completes(value) + 1; }

Task<> AwaitsSource(Task<int> source, int& sink) { sink += co_await source; }

// Baseline: a plain function call doing the same arithmetic.
void BM_PlainCall(benchmark::State& state) {
    int value = 0;
    for (auto _ : state) {
        value = value + 1;
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_PlainCall);

void BM_TaskCreateCompleted(benchmark::State& state) {
    for (auto _ : state) {
        auto task = Completes(1);
        benchmark::DoNotOptimize(task.Result());
    }
}
BENCHMARK(BM_TaskCreateCompleted);

void BM_TaskAwaitCompletedChain(benchmark::State& state) {
    for (auto _ : state) {
        auto task = AwaitsCompleted(1);
        benchmark::DoNotOptimize(task.Result());
    }
}
BENCHMARK(BM_TaskAwaitCompletedChain);

// Suspend on a completion source, then resume inline when it completes.
void BM_TaskSuspendAndResume(benchmark::State& state) {
    TestLoop loop;
    int sink = 0;
    for (auto _ : state) {
        TaskCompletionSource<int> source;
        auto task = AwaitsSource(source.GetTask(), sink);
        source.TrySetResult(1);
        benchmark::DoNotOptimize(task.IsCompleted());
    }
    benchmark::DoNotOptimize(sink);
}
BENCHMARK(BM_TaskSuspendAndResume);

// One frame resuming N tasks that wait for the next frame.
void BM_FrameResumesWaitingTasks(benchmark::State& state) {
    TestLoop loop;
    const auto count = static_cast<int>(state.range(0));
    auto waitOnce = []() -> Task<> { co_await Yield(); };
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) waitOnce().Forget();
        loop.Step();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameResumesWaitingTasks)->Arg(100)->Arg(1000);

// Baseline for publishing: calling the same ten callbacks from a vector.
void BM_CallTenFunctions(benchmark::State& state) {
    std::vector<std::function<void(const int&)>> callbacks;
    int sink = 0;
    for (int i = 0; i < 10; ++i) callbacks.emplace_back([&sink](const int& v) { sink += v; });
    for (auto _ : state) {
        for (auto& callback : callbacks) callback(1);
    }
    benchmark::DoNotOptimize(sink);
}
BENCHMARK(BM_CallTenFunctions);

void BM_SubjectPublishToTen(benchmark::State& state) {
    Subject<int> subject;
    int sink = 0;
    CompositeDisposable subscriptions;
    for (int i = 0; i < 10; ++i) subject.Subscribe([&sink](const int& v) { sink += v; }).AddTo(subscriptions);
    for (auto _ : state) subject.OnNext(1);
    benchmark::DoNotOptimize(sink);
}
BENCHMARK(BM_SubjectPublishToTen);

void BM_PropertySetToTen(benchmark::State& state) {
    ReactiveProperty<int> property(0);
    int sink = 0;
    CompositeDisposable subscriptions;
    for (int i = 0; i < 10; ++i) property.Subscribe([&sink](const int& v) { sink += v; }).AddTo(subscriptions);
    int value = 0;
    for (auto _ : state) property.SetValue(++value);
    benchmark::DoNotOptimize(sink);
}
BENCHMARK(BM_PropertySetToTen);

}  // namespace

namespace {

Task<int> AwaitsTenCompleted(const Task<int>& ready) {
    int sum = 0;
    for (int i = 0; i < 10; ++i) sum += co_await ready;
    co_return sum;
}

class BenchOwner : public LifetimeOwner {
public:
    Task<int> AwaitsTenCompleted(const Task<int>& ready) {
        int sum = 0;
        for (int i = 0; i < 10; ++i) sum += co_await ready;
        co_return sum + _offset;
    }

private:
    int _offset = 0;
};

// A class the container would make: found by its address in the owners' registry.
class RegisteredOwner {
public:
    Task<int> AwaitsTenCompleted(const Task<int>& ready) {
        int sum = 0;
        for (int i = 0; i < 10; ++i) sum += co_await ready;
        co_return sum + _offset;
    }

private:
    int _offset = 0;
};

}  // namespace

// Ten awaits of a completed task in an unbound coroutine: the baseline of the owner check.
void BM_TenAwaitsUnbound(benchmark::State& state) {
    const auto ready = Task<int>::FromResult(1);
    for (auto _ : state) {
        auto task = AwaitsTenCompleted(ready);
        benchmark::DoNotOptimize(task.Result());
    }
}
BENCHMARK(BM_TenAwaitsUnbound);

// The same ten awaits in a member coroutine bound to its owner (a check of the owner's life at each).
void BM_TenAwaitsBoundToOwner(benchmark::State& state) {
    const auto ready = Task<int>::FromResult(1);
    BenchOwner owner;
    for (auto _ : state) {
        auto task = owner.AwaitsTenCompleted(ready);
        benchmark::DoNotOptimize(task.Result());
    }
}
BENCHMARK(BM_TenAwaitsBoundToOwner);

// Bound through the registry, with a thousand other owners registered.
void BM_TenAwaitsBoundThroughRegistry(benchmark::State& state) {
    const auto ready = Task<int>::FromResult(1);
    std::vector<std::unique_ptr<RegisteredOwner>> others;
    for (int i = 0; i < 1000; ++i) {
        others.push_back(std::make_unique<RegisteredOwner>());
        Detail::RegisterOwner(others.back().get());
    }
    for (auto _ : state) {
        auto task = others[500]->AwaitsTenCompleted(ready);
        benchmark::DoNotOptimize(task.Result());
    }
    for (auto& other : others) Detail::EndOwner(other.get());
}
BENCHMARK(BM_TenAwaitsBoundThroughRegistry);
