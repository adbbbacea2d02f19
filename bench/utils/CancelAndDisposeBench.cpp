#include <benchmark/benchmark.h>

#include <memory>

#include "platform/task/CancellationToken.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

using VMR::Core::Utils::Extensions::CancellationTokenSourceExtensions;
using VMR::Platform::CancellationTokenSource;

namespace {

// Baseline: an owner's source made, then cancelled and disposed once.
void BM_CancelAndDisposeOnce(benchmark::State& state) {
    for (auto _ : state) {
        auto source = std::make_unique<CancellationTokenSource>();
        CancellationTokenSourceExtensions::CancelAndDispose(source);
        benchmark::DoNotOptimize(source.get());
    }
}
BENCHMARK(BM_CancelAndDisposeOnce);

// The same, ended again as an owner's Dispose and then its destructor end it.
void BM_CancelAndDisposeTwice(benchmark::State& state) {
    for (auto _ : state) {
        auto source = std::make_unique<CancellationTokenSource>();
        CancellationTokenSourceExtensions::CancelAndDispose(source);
        CancellationTokenSourceExtensions::CancelAndDispose(source);
        benchmark::DoNotOptimize(source.get());
    }
}
BENCHMARK(BM_CancelAndDisposeTwice);

}  // namespace
