/*
 * Times scrolling a list of records in two forms, a pooled container and a plain scroll view
 * holding one row per record. For each form, Scroll builds a fresh loop, engine and canvas, has
 * ViewOn make the clipped view and its content, fills it, then moves the content a fixed step per
 * frame. It returns a Run with the mean frame time and the object counts. The benchmark calls it
 * twice per iteration and publishes both Runs and their ratio as counters.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <memory>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/loop/TestLoop.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "ui/pooling/BasePoolEntry.h"
#include "ui/pooling/VerticalListPoolContainer.h"

using namespace VMR::Platform;

namespace {

// Row height and view height share one unit, so 600 / 100 = 6 whole rows fit in the view at once.
constexpr float ROW = 100.0f;
constexpr float VIEW = 600.0f;
// A steady scroll below one row per frame, so the pool recycles at most the one row it may.
constexpr float SPEED = 90.0f;

struct Record {
    int Index = 0;
};
using RecordModel = std::shared_ptr<const Record>;

// Declaring the copy constructor suppresses the implicit default one, so both are spelled out.
class RecordEntry : public VMR::Core::UI::BasePoolEntry<RecordModel> {
public:
    RecordEntry() = default;
    RecordEntry(const RecordEntry&) = default;
};

// Paints each bound entry, as the screens' containers do.
class RecordList : public VMR::Core::UI::VerticalListPoolContainer<RecordEntry, RecordModel> {
protected:
    // The shade comes from the last digit of the index, so record 37 is painted 0.7 grey and
    // neighbouring rows differ. A null model paints black.
    void ApplyModel(RecordEntry& entry, const RecordModel&, const RecordModel& model) override {
        if (auto* image = entry.GetGameObject().GetComponent<Image>()) {
            const float shade = model ? static_cast<float>(model->Index % 10) / 10.0f : 0.0f;
            image->SetColor({shade, shade, shade, 1.0f});
        }
    }
};

struct Run {
    double MeanFrameSeconds = 0.0;
    int Frames = 0;
    size_t ObjectsAtStart = 0;
    size_t ObjectsPeak = 0;
    size_t ObjectsAtEnd = 0;
};

// Hands back the scroll component and the content through the two reference parameters; the return
// value is the view itself. The pooled form differs here only in the scroll component's type.
RectTransform& ViewOn(RectTransform& canvasRect, ScrollRect*& scroll, RectTransform*& content, bool pooled) {
    RectTransform& view = RectTransform::Create("View", canvasRect);
    view.SetSizeDelta({400, VIEW});
    view.GetGameObject().AddComponent<RectMask2D>();
    if (pooled) {
        scroll = &view.GetGameObject().AddComponent<VMR::Core::UI::PoolScrollRect>();
    } else {
        scroll = &view.GetGameObject().AddComponent<ScrollRect>();
    }
    scroll->SetHorizontal(false);
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    content = &RectTransform::Create("Content", view);
    // The content stretches across the view's width and hangs from its top edge. With the pivot at
    // the top as well, extra height grows downwards and a positive y offset scrolls towards later
    // rows.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, VIEW});
    scroll->SetContent(content);
    auto& layout = content->GetGameObject().AddComponent<VerticalLayoutGroup>();
    // The layout places the rows but leaves their heights alone, so each keeps the ROW height that
    // the travel distance is computed from.
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandHeight(false);
    return view;
}

RectTransform& Row(const char* name, RectTransform& parent) {
    RectTransform& row = RectTransform::Create(name, parent);
    row.SetSizeDelta({400, ROW});
    row.GetGameObject().AddComponent<Image>();
    return row;
}

// Scrolls from the top towards the last record, frame by frame, for at most `maxFrames` frames; frames
// are timed from the first scroll step.
Run Scroll(bool pooled, int recordCount, int maxFrames) {
    // The engine is built on this loop, so the loop is declared first and destroyed last.
    TestLoop loop;
    Engine engine(loop.Loop());
    RectTransform& canvasRect = RectTransform::Create("Canvas");
    canvasRect.GetGameObject().AddComponent<Canvas>();
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    RectTransform& view = ViewOn(canvasRect, scroll, content, pooled);
    std::vector<RecordModel> records;
    records.reserve(static_cast<size_t>(recordCount));
    for (int i = 0; i < recordCount; ++i) records.push_back(std::make_shared<Record>(Record{i}));

    RecordList* list = nullptr;
    if (pooled) {
        // The template is a row under the content, made like the plain list's rows, so both forms
        // show the same kind of object.
        RectTransform& entryRect = Row("Template", *content);
        auto& entry = entryRect.GetGameObject().AddComponent<RecordEntry>();
        list = &view.GetGameObject().AddComponent<RecordList>();
        list->SetTemplate(&entry);
        list->Fill(records);
    } else {
        content->GetGameObject().AddComponent<ContentSizeFitter>().SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
        for (int i = 0; i < recordCount; ++i) Row("Record", *content);
    }
    // Two untimed frames run after the set-up, before the starting object count is read and the
    // clock starts.
    loop.StepFrames(2);

    Run run;
    run.ObjectsAtStart = engine.ObjectCount();
    run.ObjectsPeak = run.ObjectsAtStart;
    // The distance until the last row meets the view's bottom edge: 10,000 records give 1,000,000
    // - 600 = 999,400, which at 90 a frame takes 11,105 frames.
    const float travel = static_cast<float>(recordCount) * ROW - VIEW;
    float scrolled = 0.0f;
    int frames = 0;
    const auto start = std::chrono::steady_clock::now();
    while (scrolled < travel && frames < maxFrames) {
        content->SetAnchoredPosition(content->AnchoredPosition() + Vector2(0, SPEED));
        scrolled += SPEED;
        loop.Step();
        ++frames;
        // Sampled once after each step, so objects both made and destroyed within one step do not
        // show in the peak.
        run.ObjectsPeak = std::max(run.ObjectsPeak, engine.ObjectCount());
    }
    const auto elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.MeanFrameSeconds = elapsed / frames;
    run.Frames = frames;
    run.ObjectsAtEnd = engine.ObjectCount();
    if (list) {
        benchmark::DoNotOptimize(list->GetCurrentScrollValue());
        // Disposed only after the final count is taken, and while the engine still exists.
        list->Dispose();
    }
    return run;
}

// The pooled list against one entry per record under a plain scroll view, the baseline, in the same run.
// The pooled list scrolls to its last record; the plain list's frame grows with its entry count (about
// 20 ms at 1,000 here), so it is timed over its first frames only, at the same speed from the top.
void PooledVersusPlainScroll(benchmark::State& state) {
    constexpr int PLAIN_FRAMES = 60;
    // Declared outside the loop because the counters below read the Runs after the last iteration.
    Run pooled;
    Run plain;
    const int records = static_cast<int>(state.range(0));
    for (auto _ : state) {
        pooled = Scroll(true, records, std::numeric_limits<int>::max());
        plain = Scroll(false, records, PLAIN_FRAMES);
        // Manual time makes the reported figure the sum of the two mean frame times; building the
        // scenes is left out.
        state.SetIterationTime(pooled.MeanFrameSeconds + plain.MeanFrameSeconds);
    }
    state.counters["pooled_us_per_frame"] = pooled.MeanFrameSeconds * 1e6;
    state.counters["plain_us_per_frame"] = plain.MeanFrameSeconds * 1e6;
    // Above 1 means that a plain frame costs more: 20 ms against 0.5 ms would give 40.
    state.counters["plain_over_pooled"] = plain.MeanFrameSeconds / pooled.MeanFrameSeconds;
    state.counters["pooled_frames"] = static_cast<double>(pooled.Frames);
    state.counters["plain_frames"] = static_cast<double>(plain.Frames);
    state.counters["pooled_objects_start"] = static_cast<double>(pooled.ObjectsAtStart);
    state.counters["pooled_objects_peak"] = static_cast<double>(pooled.ObjectsPeak);
    state.counters["pooled_objects_end"] = static_cast<double>(pooled.ObjectsAtEnd);
    state.counters["plain_objects_start"] = static_cast<double>(plain.ObjectsAtStart);
    state.counters["plain_objects_peak"] = static_cast<double>(plain.ObjectsPeak);
    state.counters["plain_objects_end"] = static_cast<double>(plain.ObjectsAtEnd);
}
BENCHMARK(PooledVersusPlainScroll)->Arg(10000)->UseManualTime()->Iterations(1)->Unit(benchmark::kMicrosecond);

}  // namespace
