#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "platform/gfx/Display.h"
#include "platform/loop/TestLoop.h"

namespace VMR::Bench {

// Each round steps one frame drawn and one with drawing off; the fastest of each is kept, since a shared
// machine only ever adds time, and their ratio is what drawing the scene costs.
inline void MeasureDrawnAgainstOff(benchmark::State& state, Platform::TestLoop& loop, Platform::Display& display,
                                   const std::string& ratioName) {
    const auto seconds = [](std::chrono::steady_clock::time_point since) {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
    };
    double drawn = 1e9;
    double off = 1e9;
    for (auto _ : state) {
        display.SetDrawing(true);
        auto start = std::chrono::steady_clock::now();
        loop.Step();
        const double drawnRound = seconds(start);
        display.SetDrawing(false);
        start = std::chrono::steady_clock::now();
        loop.Step();
        const double offRound = seconds(start);
        drawn = std::min(drawn, drawnRound);
        off = std::min(off, offRound);
        state.SetIterationTime(drawnRound + offRound);
    }
    state.counters["drawn_ms"] = drawn * 1e3;
    state.counters["off_ms"] = off * 1e3;
    state.counters[ratioName] = off > 0 ? drawn / off : 0.0;
}

}  // namespace VMR::Bench
