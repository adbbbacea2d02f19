#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <utility>

#include "platform/gfx/Display.h"
#include "platform/loop/TestLoop.h"

namespace VMR::Bench {

// Seconds a call took.
template <class Call>
double SecondsOf(Call&& call) {
    const auto start = std::chrono::steady_clock::now();
    call();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The counters of a pair: each side's fastest round (scaled, e.g. 1e3 for ms) and their ratio.
struct PairNames {
    std::string First;
    std::string Second;
    std::string Ratio;
    double Scale = 1e3;
};

// Each round times both sides of a pair (the round returns their seconds); the fastest of each is kept,
// since a shared machine only ever adds time, and their ratio is the cost the pair tells apart.
template <class Round>
void ReportFastestPairs(benchmark::State& state, Round&& round, const PairNames& names) {
    double first = 1e9;
    double second = 1e9;
    for (auto _ : state) {
        const std::pair<double, double> seconds = round();
        first = std::min(first, seconds.first);
        second = std::min(second, seconds.second);
        state.SetIterationTime(seconds.first + seconds.second);
    }
    state.counters[names.First] = first * names.Scale;
    state.counters[names.Second] = second * names.Scale;
    state.counters[names.Ratio] = second > 0 ? first / second : 0.0;
}

// One frame drawn against one with drawing off.
inline void MeasureDrawnAgainstOff(benchmark::State& state, Platform::TestLoop& loop, Platform::Display& display,
                                   const std::string& ratioName) {
    ReportFastestPairs(
        state,
        [&] {
            display.SetDrawing(true);
            const double drawn = SecondsOf([&] { loop.Step(); });
            display.SetDrawing(false);
            const double off = SecondsOf([&] { loop.Step(); });
            return std::pair{drawn, off};
        },
        {"drawn_ms", "off_ms", ratioName});
}

}  // namespace VMR::Bench
