#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/app/Application.h"
#include "platform/app/Screen.h"
#include "platform/engine/Engine.h"
#include "platform/gfx/Display.h"
#include "platform/loop/TestLoop.h"
#include "platform/text/FontLibrary.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"
#include "support/TestPaths.h"

using namespace VMR::Platform;

namespace {

const std::string DataDir = ::VMR::Tests::SourceDir() + "/data";

// A 1280 x 720 overlay canvas of 2,000 images and 200 labels, stepped one frame per iteration.
void CanvasFrame(benchmark::State& state, bool drawing) {
    Application::SetReadOnlyDataPath(DataDir);
    Screen::Reset();
    Screen::SetSize(1280, 720);
    TestLoop loop;
    Engine engine(loop.Loop());
    auto display = Display::Open(engine);
    if (display->GetMode() != Display::Mode::Offscreen) {
        state.SkipWithError("no off-screen GL context");
        return;
    }
    display->SetDrawing(drawing);
    RectTransform& canvasRect = RectTransform::Create("Canvas");
    canvasRect.GetGameObject().AddComponent<Canvas>();
    for (int i = 0; i < 2000; ++i) {
        RectTransform& rect = RectTransform::Create("Image", &canvasRect);
        rect.SetSizeDelta({24, 24});
        rect.SetAnchoredPosition({static_cast<float>(i % 50) * 25.0f - 620.0f, static_cast<float>(i / 50) * 17.0f - 340.0f});
        rect.GetGameObject().AddComponent<Image>().SetColor(Color(i % 3 * 0.5f, 0.5f, 1.0f, 0.8f));
    }
    for (int i = 0; i < 200; ++i) {
        RectTransform& rect = RectTransform::Create("Label", &canvasRect);
        rect.SetSizeDelta({120, 30});
        rect.SetAnchoredPosition({static_cast<float>(i % 10) * 125.0f - 580.0f, static_cast<float>(i / 10) * 34.0f - 330.0f});
        Text& text = rect.GetGameObject().AddComponent<Text>();
        text.SetFontSize(16);
        text.SetText("Label <color=#FFD700>" + std::to_string(i) + "</color>");
    }
    loop.Step();
    for (auto _ : state) loop.Step();
    display.reset();
    Screen::Reset();
}

void BM_CanvasFrameDrawingOff(benchmark::State& state) { CanvasFrame(state, false); }
BENCHMARK(BM_CanvasFrameDrawingOff)->Unit(benchmark::kMillisecond);

void BM_CanvasFrameDrawn(benchmark::State& state) { CanvasFrame(state, true); }
BENCHMARK(BM_CanvasFrameDrawn)->Unit(benchmark::kMillisecond);

std::string LongText() {
    std::string text;
    while (text.size() < 10000) text += "The <b>quick</b> brown fox jumps over the <color=red>lazy</color> dog. ";
    return text.substr(0, 10000);
}

TextLayoutSettings WrappedSettings() {
    TextLayoutSettings settings;
    settings.FontSize = 18.0f;
    settings.Wrap = true;
    return settings;
}

// Each iteration lays out with a library that has shaped nothing yet (its font files already open).
void BM_LongTextFirstLayout(benchmark::State& state) {
    std::string error;
    const auto config = FontLibrary::LoadConfig(DataDir + "/Fonts.json", error);
    if (!config) {
        state.SkipWithError(error.c_str());
        return;
    }
    const std::string text = LongText();
    for (auto _ : state) {
        state.PauseTiming();
        auto fonts = std::make_unique<FontLibrary>(*config);
        TextMetrics::SetCurrent(fonts.get());
        TextLayout("warm", WrappedSettings());
        state.ResumeTiming();
        TextLayout layout(text, WrappedSettings());
        layout.Arrange(Rect(0, 0, 600, 10000));
        benchmark::DoNotOptimize(layout.Lines().size());
        state.PauseTiming();
        fonts.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LongTextFirstLayout)->Unit(benchmark::kMicrosecond);

void BM_LongTextRepeatedLayout(benchmark::State& state) {
    std::string error;
    const auto config = FontLibrary::LoadConfig(DataDir + "/Fonts.json", error);
    if (!config) {
        state.SkipWithError(error.c_str());
        return;
    }
    FontLibrary fonts(*config);
    TextMetrics::SetCurrent(&fonts);
    const std::string text = LongText();
    TextLayout(text, WrappedSettings());
    for (auto _ : state) {
        TextLayout layout(text, WrappedSettings());
        layout.Arrange(Rect(0, 0, 600, 10000));
        benchmark::DoNotOptimize(layout.Lines().size());
    }
}
BENCHMARK(BM_LongTextRepeatedLayout)->Unit(benchmark::kMicrosecond);

}  // namespace
