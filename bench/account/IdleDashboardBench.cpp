// The dashboard left alone: the client started to its carousel as in the start-up benchmark, drawn
// off-screen, its entrance played out; then 300 frames of 1/30 s with nothing happening. Beside it, 300
// frames of the same loop with an empty engine and a display, the loop's own bookkeeping. Both count the
// process's CPU time, Mesa's rasteriser threads included (wall time would measure the machine's load);
// "frames_drawn" is how many of the 300 frames the display drew, "whole_frames" how many of those were
// drawn whole, "pixel_share" the drawn pixels over 300 whole frames', "ratio" client over bookkeeping.
#include <benchmark/benchmark.h>

#include <time.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "ClientStart.h"
#include "platform/core/PlatformLog.h"
#include "platform/gfx/Display.h"
#include "standin/Standin.h"

namespace {

using namespace VMR::Bench::Account;

constexpr int IDLE_FRAMES = 300;

double ProcessCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

struct IdleWorld {
    DataFolder Folder;
    IdleWorld() { PrepareInstalledFolder(Folder, Standin::DeviceAuth::MakeJwt("standin-user", 30 * 24 * 3600)); }
};

IdleWorld& World() {
    static IdleWorld world;
    return world;
}

double g_clientCpu = 0;

void BM_IdleDashboard_Client(benchmark::State& state) {
    Platform::PlatformLog::SetSink([](Platform::LogLevel, std::string_view) {});
    auto& world = World();
    Network network(world.Folder);
    ClientStart client(network, world.Folder);
    Platform::Screen::SetSize(1920, 1080);
    if (!client.Run()) state.SkipWithError("the dashboard's carousel was not reached");
    auto display = Platform::Display::Open(client.Engine());
    // The entrance's fades and placements draw their frames; the home screen then stands still.
    int quiet = 0;
    for (int frame = 0; frame < 3000 && quiet < 60; ++frame) {
        const int64_t before = display->DrawnFrameCount();
        network.Loop.Step(FRAME);
        quiet = display->DrawnFrameCount() == before ? quiet + 1 : 0;
    }
    double cpu = 0;
    int64_t drawn = 0;
    int64_t whole = 0;
    int64_t pixels = 0;
    for (auto _ : state) {
        const int64_t before = display->DrawnFrameCount();
        const int64_t wholeBefore = display->WholeFrameCount();
        const int64_t pixelsBefore = display->DrawnPixelCount();
        const double start = ProcessCpuSeconds();
        network.Loop.StepFrames(IDLE_FRAMES, FRAME);
        cpu += ProcessCpuSeconds() - start;
        drawn += display->DrawnFrameCount() - before;
        whole += display->WholeFrameCount() - wholeBefore;
        pixels += display->DrawnPixelCount() - pixelsBefore;
    }
    const auto iterations = static_cast<double>(state.iterations());
    g_clientCpu = cpu / iterations;
    state.counters["cpu_ms"] = g_clientCpu * 1e3;
    state.counters["frames_drawn"] = static_cast<double>(drawn) / iterations;
    state.counters["whole_frames"] = static_cast<double>(whole) / iterations;
    // Of the pixels the 300 frames would cover if each were drawn whole.
    state.counters["pixel_share"] = static_cast<double>(pixels) / iterations / (IDLE_FRAMES * 1920.0 * 1080.0);
    display.reset();
    Platform::PlatformLog::SetSink(nullptr);
}

void BM_IdleDashboard_LoopBookkeeping(benchmark::State& state) {
    Platform::TestLoop loop;
    Platform::Engine engine(loop.Loop());
    auto display = Platform::Display::Open(engine);
    loop.Step(FRAME);
    double cpu = 0;
    for (auto _ : state) {
        const double start = ProcessCpuSeconds();
        loop.StepFrames(IDLE_FRAMES, FRAME);
        cpu += ProcessCpuSeconds() - start;
    }
    const double baseline = cpu / static_cast<double>(state.iterations());
    state.counters["cpu_ms"] = baseline * 1e3;
    if (g_clientCpu > 0 && baseline > 0) state.counters["ratio"] = g_clientCpu / baseline;
    display.reset();
    Platform::Screen::Reset();
}

}  // namespace

// The client first: the bookkeeping's counter divides by its time.
BENCHMARK(BM_IdleDashboard_Client)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(5);
BENCHMARK(BM_IdleDashboard_LoopBookkeeping)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(5);
