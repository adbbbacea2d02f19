// The merge snapshot's composition of its white and black renders into the 1024 x 1024 alpha texture,
// beside a plain copy of the black render's pixels into the same texture, the baseline of the ratio.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "collection/operations/MergeExporterController.h"
#include "platform/render/CameraCapture.h"

namespace MergeExporterBench {

using namespace VMR;
using Core::Scenes::Main::NewCollection::Merge::UI::MergeExporterController;

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// A card-like pair of renders: an opaque middle, a soft edge, a clear border.
std::vector<uint8_t> Render(bool white) {
    constexpr int SIZE = MergeExporterController::SIZE;
    std::vector<uint8_t> pixels(static_cast<size_t>(SIZE) * SIZE * 4);
    for (int y = 0; y < SIZE; ++y)
        for (int x = 0; x < SIZE; ++x) {
            // Offsets are taken from the middle of the image and compared as squared distances,
            // which avoids a square root per pixel.
            const int dx = x - SIZE / 2, dy = y - SIZE / 2;
            const int d2 = dx * dx + dy * dy;
            // Full cover inside a radius of 300, about half up to 340, none beyond. At dx 310 and
            // dy 0, d2 is 96100, between 90000 and 115600, so the cover is 128.
            const uint8_t cover = d2 < 300 * 300 ? 255 : d2 < 340 * 340 ? 128 : 0;
            const uint8_t background = white ? 255 : 0;
            const size_t i = (static_cast<size_t>(y) * SIZE + static_cast<size_t>(x)) * 4;
            // Blends the colour over the background by its cover. For colour 200 at cover 128, the
            // white render gets 227 and the black one 100. Their difference, 127, is 255 minus the
            // cover, which is how a pair of renders carries the alpha.
            const auto mix = [&](int colour) { return static_cast<uint8_t>((colour * cover + background * (255 - cover)) / 255); };
            pixels[i] = mix(200);
            // The low byte makes a ramp that repeats every 256 pixels, so the colours vary across
            // the image: x 300 gives 44.
            pixels[i + 1] = mix(x & 0xFF);
            pixels[i + 2] = mix(y & 0xFF);
            pixels[i + 3] = 255;
        }
    return pixels;
}

void ComposeVersusCopy(benchmark::State& state) {
    constexpr int SIZE = MergeExporterController::SIZE;
    auto white = Platform::ReadableTexture2D::Create("White", SIZE, SIZE, Platform::TextureFormat::RGB24);
    auto black = Platform::ReadableTexture2D::Create("Black", SIZE, SIZE, Platform::TextureFormat::RGB24);
    auto alpha = Platform::ReadableTexture2D::Create("Alpha", SIZE, SIZE, Platform::TextureFormat::ARGB32);
    // Both renders are made before the timing loop, so generating them costs the measures nothing.
    white->SetPixels(Render(true));
    black->SetPixels(Render(false));
    double composed = 1e9, copied = 1e9;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        MergeExporterController::Compose(*white, *black, *alpha, MergeExporterController::OFFSET_Y);
        const double compose = Seconds(start);
        start = std::chrono::steady_clock::now();
        // A new vector each round, so the baseline pays for its allocation as well as for copying
        // the bytes.
        std::vector<uint8_t> copy(black->Pixels());
        alpha->SetPixels(std::move(copy));
        const double plain = Seconds(start);
        // Makes the pixels count as used, so the optimiser cannot drop the work that wrote them.
        benchmark::DoNotOptimize(alpha->Pixels().data());
        // The fastest of the rounds is kept, which leaves out those slowed by other load on the
        // machine.
        composed = std::min(composed, compose);
        copied = std::min(copied, plain);
        state.SetIterationTime(compose + plain);
    }
    state.counters["compose_ms"] = composed * 1e3;
    state.counters["copy_ms"] = copied * 1e3;
    state.counters["compose_over_copy"] = composed / copied;
}
BENCHMARK(ComposeVersusCopy)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace MergeExporterBench
