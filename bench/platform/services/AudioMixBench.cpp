/*
 * Compares the cost of mixing sixteen playing sources with that of mixing one, using a single
 * mixer and output buffer. Each round mixes with all sources playing, pauses all but the first,
 * mixes again and resumes them. Only the two mix calls are timed; starting, pausing and resuming
 * stay outside the clock.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/loop/TestLoop.h"

using namespace VMR::Platform;

namespace {

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// One frame's worth of mixing (100 ms at 48 kHz, the ring's lead) with 16 looping sources at a pitch that
// makes the mixer interpolate, against the same with one; the ratio takes each side's fastest round.
void BM_MixSixteenSourcesVersusOne(benchmark::State& state) {
    TestLoop loop;
    Engine engine(loop.Loop());
    std::vector<float> samples;
    for (int i = 0; i < 48000; ++i) {
        const auto value = static_cast<float>(0.1 * std::sin(i * 0.05));
        // The same value goes to left and right, so the clip holds 48000 interleaved stereo
        // frames, 96000 floats, or one second of sound.
        samples.insert(samples.end(), {value, value});
    }
    auto clip = AudioClip::Create("Loop", std::move(samples), 48000, 2);
    std::vector<AudioSource*> sources;
    for (int i = 0; i < 16; ++i) {
        AudioSource& source = engine.CreateGameObject("Source " + std::to_string(i)).AddComponent<AudioSource>();
        source.PlayOnAwake = false;
        source.Loop = true;
        source.SetPitch(1.0f + 0.01f * static_cast<float>(i));
        source.SetClip(clip);
        source.Play();
        // These are borrowed pointers: the components belong to objects of the engine, which must
        // outlive the list.
        sources.push_back(&source);
    }
    AudioMixer mixer(48000);
    // The mixer is asked for frames, not floats: 4800 stereo frames fill 9600 floats.
    std::vector<float> out(4800 * 2);
    double sixteen = 1e9;
    double one = 1e9;
    for (auto _ : state) {
        // A source that has stopped is started again, so the first mix of the round has all
        // sixteen.
        for (AudioSource* source : sources) {
            if (!source->IsPlaying()) source->Play();
        }
        auto start = std::chrono::steady_clock::now();
        mixer.Mix(out.data(), 4800);
        const double sixteenRound = Seconds(start);
        benchmark::DoNotOptimize(out.data());
        // The index starts at 1 so that source 0 keeps playing and is the one heard by the second
        // mix.
        for (size_t i = 1; i < sources.size(); ++i) sources[i]->Pause();
        start = std::chrono::steady_clock::now();
        mixer.Mix(out.data(), 4800);
        const double oneRound = Seconds(start);
        benchmark::DoNotOptimize(out.data());
        for (size_t i = 1; i < sources.size(); ++i) sources[i]->UnPause();
        sixteen = std::min(sixteen, sixteenRound);
        one = std::min(one, oneRound);
        state.SetIterationTime(sixteenRound + oneRound);
    }
    state.counters["sixteen_us"] = sixteen * 1e6;
    state.counters["one_us"] = one * 1e6;
    state.counters["ratio"] = one > 0 ? sixteen / one : 0.0;
}
BENCHMARK(BM_MixSixteenSourcesVersusOne)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
