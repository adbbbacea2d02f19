/*
 * Times PNG encoding, PNG decoding and JPEG encoding on one generated image, next to a plain pixel
 * copy that gives the codec times a scale. Each benchmark prepares its input before the loop, so
 * generating the image is not measured.
 */
#include <benchmark/benchmark.h>

#include "platform/image/ImageCodec.h"

using namespace VMR::Platform;

namespace {

// A full-HD screen with some structure, as a bug-report capture would hold.
RgbaImage Screen() {
    RgbaImage image(1920, 1080);
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            // Red and green wrap every 256 pixels and blue mixes both coordinates: pixel (300, 5)
            // becomes 44, 5, 41, fully opaque.
            image.SetPixel(x, y, {static_cast<uint8_t>(x), static_cast<uint8_t>(y), static_cast<uint8_t>((x ^ y) & 0xff), 255});
        }
    }
    return image;
}

// Baseline: one copy of the frame's pixels.
void CopyFrame(benchmark::State& state) {
    const RgbaImage screen = Screen();
    for (auto _ : state) {
        RgbaImage copy = screen;
        benchmark::DoNotOptimize(copy.Pixels().data());
    }
}
BENCHMARK(CopyFrame)->Unit(benchmark::kMillisecond);

void EncodePng(benchmark::State& state) {
    const RgbaImage screen = Screen();
    for (auto _ : state) benchmark::DoNotOptimize(ImageCodec::EncodePng(screen));
}
BENCHMARK(EncodePng)->Unit(benchmark::kMillisecond);

void DecodePng(benchmark::State& state) {
    // The PNG is encoded once here, so the loop times decoding alone.
    const auto png = ImageCodec::EncodePng(Screen());
    for (auto _ : state) benchmark::DoNotOptimize(ImageCodec::DecodePng(png));
}
BENCHMARK(DecodePng)->Unit(benchmark::kMillisecond);

void EncodeJpeg50(benchmark::State& state) {
    const RgbaImage screen = Screen();
    for (auto _ : state) benchmark::DoNotOptimize(ImageCodec::EncodeJpeg(screen, 50));
}
BENCHMARK(EncodeJpeg50)->Unit(benchmark::kMillisecond);

}  // namespace
