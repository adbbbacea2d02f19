#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "platform/loop/TestLoop.h"
#include "utils/FileUtils.h"

namespace {

using Clock = std::chrono::steady_clock;
using VMR::Core::Utils::FileUtils;

// About 1 MB of settings: 1,000 entries of 1,000 characters.
std::map<std::string, std::string> LargeSettings() {
    std::map<std::string, std::string> settings;
    for (int i = 0; i < 1000; ++i) settings["Setting" + std::to_string(i)] = std::string(1000, static_cast<char>('a' + i % 26));
    return settings;
}

// The longest frame of `frames` frames, in microseconds, with a settings save asked for in the first one.
double LongestFrame(VMR::Platform::TestLoop& loop, int frames, const std::string* savePath) {
    static const auto settings = LargeSettings();
    double longest = 0;
    VMR::Platform::Task<> save;
    for (int i = 0; i < frames; ++i) {
        const auto start = Clock::now();
        if (i == 0 && savePath) save = FileUtils::SerializeAndWriteAsync(*savePath, settings, {});
        // The bare frame: a test step would wait for the file worker first.
        loop.Loop().RunFrame();
        longest = std::max(longest, std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    // Keeps the comparison fair: the next round starts with no write still running.
    while (savePath && !save.IsCompleted()) loop.Step();
    return longest;
}

// The longest frame while a 1 MB settings file is saved, against the longest frame without a save.
void BM_LongestFrameWhileSavingSettings(benchmark::State& state) {
    char pattern[] = "/tmp/vmr-bench-XXXXXX";
    const std::string folder = mkdtemp(pattern);
    const std::string path = folder + "/settings.json";
    VMR::Platform::TestLoop loop;
    double idle = 0;
    double saving = 0;
    for (auto _ : state) {
        idle = std::max(idle, LongestFrame(loop, 120, nullptr));
        saving = std::max(saving, LongestFrame(loop, 120, &path));
    }
    state.counters["idle_longest_us"] = idle;
    state.counters["saving_longest_us"] = saving;
    state.counters["ratio"] = idle > 0 ? saving / idle : 0;
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LongestFrameWhileSavingSettings)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
