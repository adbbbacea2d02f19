/*
 * Times a layout pass over a long column of text labels whose contents change every frame. The
 * canvas holds a column with a vertical layout group and a size fitter, and the labels are its
 * children. An iteration sets all the texts and then steps the loop once, so both the setters and
 * the frame are in the measured time.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/app/Application.h"
#include "platform/engine/Engine.h"
#include "platform/loop/TestLoop.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/TestPaths.h"

using namespace VMR::Platform;

namespace {

// A column of 200 fitted labels with no display, as the unit tests and a headless run lay text out:
// every frame each label gets one of two texts, so the column is measured and placed again.
void BM_FittedLabelsRelayoutStateOnly(benchmark::State& state) {
    Application::SetReadOnlyDataPath(VMR::Tests::SourceDir() + "/data");
    TestLoop loop;
    Engine engine(loop.Loop());
    RectTransform& canvasRect = RectTransform::Create("Canvas");
    canvasRect.GetGameObject().AddComponent<Canvas>();
    RectTransform& column = RectTransform::Create("Column", &canvasRect);
    auto& group = column.GetGameObject().AddComponent<VerticalLayoutGroup>();
    group.SetChildControlWidth(true);
    group.SetChildControlHeight(true);
    group.SetChildForceExpandHeight(false);
    auto& fitter = column.GetGameObject().AddComponent<ContentSizeFitter>();
    fitter.SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter.SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    // The labels belong to their game objects; the list only borrows them for the loop below.
    std::vector<Text*> labels;
    for (int i = 0; i < 200; ++i) {
        Text& text = RectTransform::Create("Label", &column).GetGameObject().AddComponent<Text>();
        text.SetFontSize(16);
        text.SetWrapText(false);
        labels.push_back(&text);
    }
    const std::string texts[2] = {"Daily mission <color=#FFD700>3/5</color>", "<b>Chest</b> opens in 02:14:07"};
    int frame = 0;
    for (auto _ : state) {
        // Label index plus frame number picks the text, so neighbours differ and each label
        // changes every frame: label 3 gets the second text on frame 0 and the first on frame 1.
        // Setting the same text twice would give the layout nothing new.
        for (size_t i = 0; i < labels.size(); ++i) labels[i]->SetText(texts[(i + static_cast<size_t>(frame)) % 2]);
        loop.Step();
        ++frame;
    }
    benchmark::DoNotOptimize(column.Size());
}
BENCHMARK(BM_FittedLabelsRelayoutStateOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
