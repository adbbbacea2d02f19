#include <benchmark/benchmark.h>

#include "platform/loop/TestLoop.h"
#include "platform/task/Tasks.h"
#include "utils/AsyncQueue.h"

using namespace VMR::Platform;
using VMR::Core::Utils::AsyncQueue;

namespace {

Task<> Handle(int item, int& sink) {
    sink += item;
    co_return;
}

// Baseline: the same worker called directly, one task per item.
void BM_WorkerCalledDirectly(benchmark::State& state) {
    TestLoop loop;
    int sink = 0;
    for (auto _ : state) {
        for (int item = 0; item < 64; ++item) Handle(item, sink).Forget();
        benchmark::DoNotOptimize(sink);
    }
}
BENCHMARK(BM_WorkerCalledDirectly);

// A synchronous worker: every Enqueue runs a whole drain of one item.
void BM_AsyncQueueSynchronousWorker(benchmark::State& state) {
    TestLoop loop;
    int sink = 0;
    AsyncQueue<int> queue([&sink](int item, CancellationToken) { return Handle(item, sink); });
    for (auto _ : state) {
        for (int item = 0; item < 64; ++item) queue.Enqueue(item);
        benchmark::DoNotOptimize(sink);
    }
}
BENCHMARK(BM_AsyncQueueSynchronousWorker);

// Baseline for the burst: one coroutine taking the same 64 frames on its own.
void BM_SixtyFourYieldedFrames(benchmark::State& state) {
    TestLoop loop;
    int sink = 0;
    auto frames = [](int& total) -> Task<> {
        for (int item = 0; item < 64; ++item) {
            co_await Yield();
            total += item;
        }
    };
    for (auto _ : state) {
        auto task = frames(sink);
        while (task.IsPending()) loop.Step();
        benchmark::DoNotOptimize(sink);
    }
}
BENCHMARK(BM_SixtyFourYieldedFrames);

// A burst of 64 items behind a worker that waits one frame each, drained by one drain.
void BM_AsyncQueueFrameWorkerBurst(benchmark::State& state) {
    TestLoop loop;
    int sink = 0;
    AsyncQueue<int> queue([&sink](int item, CancellationToken token) -> Task<> {
        co_await Yield(token);
        sink += item;
    });
    for (auto _ : state) {
        for (int item = 0; item < 64; ++item) queue.Enqueue(item);
        while (queue.IsPending()) loop.Step();
        benchmark::DoNotOptimize(sink);
    }
}
BENCHMARK(BM_AsyncQueueFrameWorkerBurst);

}  // namespace
