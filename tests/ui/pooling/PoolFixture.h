/*
 * Supplies the scene, models and probes shared by the pooling tests. Build assembles a masked
 * scroll view with one entry template and a container of the requested type, injects it and
 * returns it without filling it. A test then fills the container, steps the loop and reads the
 * result back through the display-order helpers, which look at the child objects and not at the
 * container's own bookkeeping. The fixture's pointers refer to the latest build, so a test that
 * builds again must finish with the earlier view first.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/di/DiContainer.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/UiFixture.h"
#include "platform/ui/UiTreeQuery.h"
#include "platform/di/InstantiationService.h"
#include "ui/pooling/BasePoolEntry.h"
#include "ui/pooling/GridPoolContainer.h"
#include "ui/pooling/PoolScrollRect.h"
#include "ui/pooling/VerticalListPoolContainer.h"

namespace VMR::Tests::Pooling {

using namespace VMR::Platform;

// Rows are handled through shared pointers, so two rows with the same index still compare as
// different models. Tests use this to ask for a model that is not in the list.
struct Row {
    int Index = 0;
};
using RowModel = std::shared_ptr<const Row>;

// Indices run from first to first + count - 1, and a count of 0 gives an empty list.
inline std::vector<RowModel> MakeRows(int count, int first = 0) {
    std::vector<RowModel> rows;
    for (int i = 0; i < count; ++i) rows.push_back(std::make_shared<Row>(Row{first + i}));
    return rows;
}

// Something the scene's container hands to every entry it builds.
struct RowPainter {};

class RowEntry : public Core::UI::BasePoolEntry<RowModel> {
public:
    using InjectMethod = Deps<RowPainter>;
    RowEntry() = default;
    RowEntry(const RowEntry&) = default;
    // Keeps only the address, so the painter must outlive the entry. Painter stays null on an
    // entry that was never injected.
    void Construct(RowPainter& painter) { Painter = &painter; }

    RowPainter* Painter = nullptr;
};

// The hooks the container calls, written down in call order.
template <class Base>
class Journaled : public Base {
public:
    std::vector<std::string> Journal;

protected:
    // This override, like the two below, records the call and does not forward to Base.
    void ApplyModel(RowEntry& entry, const RowModel& previous, const RowModel& next) override {
        (void)entry;
        Journal.push_back("apply " + Text(previous) + ">" + Text(next));
    }
    void CreateEntry(RowEntry& entry) override { Journal.push_back("create " + entry.Name()); }
    void ClearPooler() override { Journal.push_back("clear pooler"); }

private:
    static std::string Text(const RowModel& model) { return model ? std::to_string(model->Index) : "-"; }
};

using RowGrid = Journaled<Core::UI::GridPoolContainer<RowEntry, RowModel>>;
using RowList = Journaled<Core::UI::VerticalListPoolContainer<RowEntry, RowModel>>;

// Tests fill this by position, as in {300, 100, 10, 4}, so the order of the fields is part of its
// use.
struct PoolShape {
    float ViewHeight = 600.0f;
    float RowHeight = 100.0f;  // the cell or template height
    float Spacing = 0.0f;
    int Columns = 3;           // 0: a vertical list
};

// A masked, vertically scrolling view on the canvas, its content with a layout group and one entry
// template, and a container on the view, injected from a scene container.
class PoolFixture : public UiTesting::UiFixture {
protected:
    // The bindings have to exist before Build hands the container to the pool.
    PoolFixture() {
        container.Bind<RowPainter>().AsSingle();
        container.Bind<Core::Services::Instantiation::InstantiationService>().AsSingle();
    }

    template <class TContainer>
    TContainer& Build(const PoolShape& shape) {
        view = &Box("View", {0, 0}, {300, shape.ViewHeight});
        view->GetGameObject().AddComponent<RectMask2D>();
        scroll = &view->GetGameObject().AddComponent<Core::UI::PoolScrollRect>();
        scroll->SetHorizontal(false);
        scroll->SetMovementType(ScrollRect::MovementType::Clamped);
        content = &RectTransform::Create("Content", view);
        // With both anchors in the top left corner the size delta is the actual size, and with the
        // pivot there too a positive y moves the content up.
        content->SetAnchors({0, 1}, {0, 1});
        content->SetPivot({0, 1});
        content->SetSizeDelta({300, shape.ViewHeight});
        scroll->SetContent(content);
        if (shape.Columns > 0) {
            auto& grid = content->GetGameObject().AddComponent<GridLayoutGroup>();
            grid.SetCellSize({100, shape.RowHeight});
            grid.SetSpacing({0, shape.Spacing});
            grid.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
            grid.SetConstraintCount(shape.Columns);
            // The uneven 7 and 9 add 16 to a measured height, so a test can tell whether padding
            // was counted.
            grid.SetPadding({0, 0, 7, 9});
        } else {
            auto& list = content->GetGameObject().AddComponent<VerticalLayoutGroup>();
            list.SetSpacing(shape.Spacing);
            // The layout leaves child heights alone, so rows keep the height of the template.
            list.SetChildControlHeight(false);
            list.SetChildForceExpandHeight(false);
        }
        // The template must be the first child of the content, because Displayed skips child 0.
        RectTransform& entryRect = Box("Template", {0, 0}, {100, shape.RowHeight}, content);
        entryRect.SetAnchors({0, 1}, {0, 1});
        entry = &entryRect.GetGameObject().AddComponent<RowEntry>();
        RectTransform& visuals = Box("Content", {0, 0}, {100, shape.RowHeight}, &entryRect);
        RectTransform& skeleton = Box("Skeleton", {0, 0}, {100, shape.RowHeight}, &entryRect);
        entry->SetContent(&visuals.GetGameObject());
        entry->SetSkeletonObject(&skeleton.GetGameObject());
        auto& pool = view->GetGameObject().AddComponent<TContainer>();
        // Injection and template both come before the first Fill, which needs them to build
        // entries.
        pool.InjectFrom(container);
        pool.SetTemplate(entry);
        return pool;
    }

    // The entries in display order (the template left out).
    std::vector<RowEntry*> Displayed() const {
        std::vector<RowEntry*> entries;
        for (int i = 1; i < content->GetTransform().ChildCount(); ++i) {
            entries.push_back(content->GetTransform().GetChild(i).GetGameObject().GetComponent<RowEntry>());
        }
        return entries;
    }
    // Model indices in display order; -1 for an entry without a model.
    std::vector<int> Shown() const {
        std::vector<int> indices;
        for (RowEntry* row : Displayed()) indices.push_back(row->Model ? row->Model->Index : -1);
        return indices;
    }
    // Builds the expected window: Range(0, 5, 3) gives 0, 1, 2, 3, 4, -1, -1, -1.
    static std::vector<int> Range(int first, int count, int emptyAfter = 0) {
        std::vector<int> indices;
        for (int i = 0; i < count; ++i) indices.push_back(first + i);
        for (int i = 0; i < emptyAfter; ++i) indices.push_back(-1);
        return indices;
    }
    // Searches the entries in display order and returns null when none shows the index, so callers
    // have to check before using the result.
    RowEntry* EntryShowing(int index) const {
        for (RowEntry* row : Displayed()) {
            if (row->Model && row->Model->Index == index) return row;
        }
        return nullptr;
    }
    float ScreenTop(const RowEntry& row) const {
        // Corner 1 is the top left one. The cast to a reference throws std::bad_cast if the row
        // has no RectTransform.
        return dynamic_cast<const RectTransform&>(row.GetTransform()).GetWorldCorners()[1].y;
    }

    DiContainer container;
    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    Core::UI::PoolScrollRect* scroll = nullptr;
    RowEntry* entry = nullptr;
};

}  // namespace VMR::Tests::Pooling
