#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "PairedRounds.h"
#include "platform/app/Application.h"
#include "platform/app/Screen.h"
#include "platform/engine/Engine.h"
#include "platform/gfx/Display.h"
#include "platform/loop/TestLoop.h"
#include "platform/text/FontFace.h"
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

// A 1280 x 720 overlay canvas of 2,000 images and 200 labels. Each round steps one frame drawn and one
// with drawing off, the baseline of everything but the drawing; the ratio takes each side's fastest round.
void BM_CanvasFrameDrawnVersusDrawingOff(benchmark::State& state) {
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
    VMR::Bench::MeasureDrawnAgainstOff(state, loop, *display, "drawn_over_off");
    display.reset();
    Screen::Reset();
}
BENCHMARK(BM_CanvasFrameDrawnVersusDrawingOff)->UseManualTime()->Unit(benchmark::kMillisecond);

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

// Each round lays the text out once with a library that has shaped nothing yet (its font files already
// open), and once with one that has shaped it before, the baseline; the ratio takes each side's fastest round.
void BM_LongTextFirstVersusRepeatedLayout(benchmark::State& state) {
    std::string error;
    const auto config = FontLibrary::LoadConfig(DataDir + "/Fonts.json", error);
    if (!config) {
        state.SkipWithError(error.c_str());
        return;
    }
    const std::string text = LongText();
    FontLibrary shaped(*config);
    TextMetrics::SetCurrent(&shaped);
    TextLayout(text, WrappedSettings());
    const auto layOut = [&] {
        TextLayout layout(text, WrappedSettings());
        layout.Arrange(Rect(0, 0, 600, 10000));
        benchmark::DoNotOptimize(layout.Lines().size());
    };
    VMR::Bench::ReportFastestPairs(
        state,
        [&] {
            auto fresh = std::make_unique<FontLibrary>(*config);
            TextMetrics::SetCurrent(fresh.get());
            TextLayout("warm", WrappedSettings());
            const double first = VMR::Bench::SecondsOf(layOut);
            TextMetrics::SetCurrent(&shaped);
            fresh.reset();
            const double repeated = VMR::Bench::SecondsOf(layOut);
            return std::pair{first, repeated};
        },
        {"first_us", "repeated_us", "first_over_repeated", 1e6});
    TextMetrics::SetCurrent(nullptr);
}
BENCHMARK(BM_LongTextFirstVersusRepeatedLayout)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A Japanese label's glyphs shaped and rasterised once the fallback face let go of its pages and its
// rasteriser (what a text needing it again pays), against the same with a library that has shaped only
// Latin text: the first use of the fallback, which every run pays once. The file is in the page cache in both.
void BM_FallbackAfterLetGoVersusFirstOpened(benchmark::State& state) {
    std::string error;
    const auto config = FontLibrary::LoadConfig(DataDir + "/Fonts.json", error);
    if (!config) {
        state.SkipWithError(error.c_str());
        return;
    }
    const std::u32string codes = U"日本語のテキスト";
    const auto draw = [&](FontLibrary& fonts) {
        std::vector<ShapedGlyph> shaped;
        fonts.Shape("Default", false, false, 24.0f, codes, shaped);
        FontFace::Bitmap bitmap;
        for (const ShapedGlyph& glyph : shaped) {
            if (FontFace* face = fonts.Face(glyph.Face)) face->Rasterize(glyph.GlyphId, 24, bitmap);
        }
        benchmark::DoNotOptimize(bitmap.Coverage.data());
    };
    FontLibrary held(*config);
    draw(held);
    double now = 0.0;
    VMR::Bench::ReportFastestPairs(
        state,
        [&] {
            now += FontLibrary::IDLE_SECONDS * 2;
            held.ReleaseIdle(now);
            held.SetTime(now);
            const double again = VMR::Bench::SecondsOf([&] { draw(held); });
            FontLibrary fresh(*config);
            std::vector<ShapedGlyph> latin;
            fresh.Shape("Default", false, false, 24.0f, std::u32string(U"warm"), latin);
            const double first = VMR::Bench::SecondsOf([&] { draw(fresh); });
            return std::pair{again, first};
        },
        {"after_let_go_ms", "first_opened_ms", "after_let_go_over_first", 1e3});
}
BENCHMARK(BM_FallbackAfterLetGoVersusFirstOpened)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
