/*
 * Builds a small scrolling grid of pooled card cells and checks the cell template and its pooled
 * copies. Build puts a masked scroll view, its content, a grid layout, a template entry and the
 * pool together. The pool is then filled with cards and the frame loop is stepped, after which the
 * tests read the entries. Clicks travel from a cell's clickable through the handler added in
 * CreateEntry into the Clicked list, which the tap test compares in order.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "cards/CardModel.h"
#include "cards/display/SquareCardUIDisplayer.h"
#include "collection/operations/NewCollectionSquarePoolEntry.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/TestInput.h"
#include "platform/ui/UiFixture.h"
#include "platform/di/InstantiationService.h"
#include "ui/Clickable.h"
#include "ui/pooling/GridPoolContainer.h"
#include "ui/pooling/PoolScrollRect.h"

namespace VMR::Tests::CardsSelection {

using namespace VMR::Platform;
using Core::Scenes::Main::NewCollection::Branches::CardsSelection::View::NewCollectionSquarePoolEntry;
using CardPtr = std::shared_ptr<Core::Services::Cards::CardModel>;

// The smallest grid of square entries: it hides the card of an empty entry and reports clicks with the
// model the clicked cell shows at the time.
class SquareGrid : public Core::UI::GridPoolContainer<NewCollectionSquarePoolEntry, CardPtr> {
public:
    using Base = Core::UI::GridPoolContainer<NewCollectionSquarePoolEntry, CardPtr>;
    SquareGrid() = default;
    // Passes only the base part on: a copied grid starts with an empty Clicked list and no
    // subscriptions, so handlers bound to the source grid stay with the source.
    SquareGrid(const SquareGrid& other) : Base(other) {}

    std::vector<std::string> Clicked;

protected:
    // Only the new model matters here; the previous one is ignored. A null model hides the widget,
    // and an entry without a widget is skipped.
    void ApplyModel(NewCollectionSquarePoolEntry& entry, const CardPtr&, const CardPtr& model) override {
        if (auto* widget = entry.Displayer.Get()) widget->GetGameObject().SetActive(model != nullptr);
    }
    // Subscribes once per created entry and looks the model up when the click arrives, so an entry
    // that is later given another card reports that card. An entry lacking a displayer, square or
    // clickable gets no handler.
    void CreateEntry(NewCollectionSquarePoolEntry& entry) override {
        auto* square = entry.Displayer ? entry.Displayer->Square() : nullptr;
        auto* clickable = square ? square->GetParts().Clickable.Get() : nullptr;
        if (!clickable) return;
        // The handler keeps a handle, not the reference, so it can test whether the entry still
        // exists before reading it.
        Handle<NewCollectionSquarePoolEntry> handle(&entry);
        _clicks.push_back(clickable->LeftClickEvent().Subscribe([this, handle](const Core::UI::ClickEvent&) {
            // A click on an entry with no model, or with a model that has no Uuid, is recorded as
            // "-" and still counts in the order.
            if (auto* shown = handle.Get()) Clicked.push_back(shown->Model && shown->Model->Uuid ? *shown->Model->Uuid : "-");
        }));
    }

private:
    // Kept beside the grid because each handler captures this and writes to Clicked.
    std::vector<Disposable> _clicks;
};

class SquarePoolEntryTest : public UiTesting::UiFixture {
protected:
    static constexpr Vector2 CELL{120, 120};

    // The binding has to exist before Build runs, since Build injects the pool from this
    // container.
    SquarePoolEntryTest() { container.Bind<Core::Services::Instantiation::InstantiationService>().AsSingle(); }

    // The view is three cells wide and two high, 360 by 240, so six cells fit without scrolling.
    // The returned pool is a component of the view's object, not owned by the caller.
    SquareGrid& Build() {
        RectTransform& view = Box("View", {0, 0}, {3 * CELL.x, 2 * CELL.y});
        view.GetGameObject().AddComponent<RectMask2D>();
        auto& scroll = view.GetGameObject().AddComponent<Core::UI::PoolScrollRect>();
        scroll.SetHorizontal(false);
        content = &RectTransform::Create("Content", view);
        // Both anchors and the pivot share the point {0, 1}, so the size delta below is the
        // content's plain size and does not depend on the view's.
        content->SetAnchors({0, 1}, {0, 1});
        content->SetPivot({0, 1});
        content->SetSizeDelta({3 * CELL.x, 2 * CELL.y});
        scroll.SetContent(content);
        scroll.SetViewport(&view);
        auto& grid = content->GetGameObject().AddComponent<GridLayoutGroup>();
        grid.SetCellSize(CELL);
        grid.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
        grid.SetConstraintCount(3);
        auto& entry = NewCollectionSquarePoolEntry::BuildTemplate("EntryTemplate", *content, CELL);
        auto& pool = view.GetGameObject().AddComponent<SquareGrid>();
        pool.InjectFrom(container);
        pool.SetTemplate(&entry);
        return pool;
    }
    // Cards(3) gives "card-0", "card-1" and "card-2"; a count of zero gives an empty list. Only
    // the Uuid is set.
    static std::vector<CardPtr> Cards(int count) {
        std::vector<CardPtr> cards;
        for (int i = 0; i < count; ++i) {
            auto card = std::make_shared<Core::Services::Cards::CardModel>();
            card->Uuid = "card-" + std::to_string(i);
            cards.push_back(card);
        }
        return cards;
    }

    DiContainer container;
    // Stays null until Build is called.
    RectTransform* content = nullptr;
};

// Checks the nesting, entry above widget above square, on a bare template without a pool.
TEST_F(SquarePoolEntryTest, TemplateHoldsItsWidgetAndASquareScaledToTheCell) {
    auto& entry = NewCollectionSquarePoolEntry::BuildTemplate("Cell", *canvasRect, CELL);
    ASSERT_TRUE(entry.Displayer);
    auto* square = entry.Displayer->Square();
    ASSERT_NE(square, nullptr);
    EXPECT_EQ(&square->GetTransform().Parent()->GetGameObject(), &entry.Displayer->GetGameObject());
    EXPECT_EQ(&entry.Displayer->GetTransform().Parent()->GetGameObject(), &entry.GetGameObject());
    // A 120 wide cell gives a scale of 120 / 160 = 0.75.
    EXPECT_FLOAT_EQ(square->GetTransform().LocalScale().x, CELL.x / 160.0f);
    // Empty entries hide the widget, which is the entry's content.
    entry.SetEmpty();
    EXPECT_FALSE(entry.Displayer->GetGameObject().ActiveSelf());
    entry.SetModel(Cards(1)[0]);
    EXPECT_TRUE(entry.Displayer->GetGameObject().ActiveSelf());
}

TEST_F(SquarePoolEntryTest, EachPooledCopyReportsItsOwnCardAndMarks) {
    SquareGrid& pool = Build();
    const auto cards = Cards(5);
    pool.Fill(cards);
    // Entries are read only after the loop has run, so the fill has had frames to take effect.
    loop.StepFrames(2);
    std::map<std::string, NewCollectionSquarePoolEntry*> byCard;
    // Entries without a model are left out. Keying by Uuid folds duplicates together, so a size of
    // 5 means five different cards are shown.
    for (const auto& handle : pool.GetEntries())
        if (auto* entry = handle.Get(); entry && entry->Model) byCard[*entry->Model->Uuid] = entry;
    // Must stop the test on failure: the lookups below use operator[], which would insert a null
    // pointer for a missing card and then dereference it.
    ASSERT_EQ(byCard.size(), 5u);

    // A copy's widget and square are its own, not the template's: marking one copy marks no other.
    byCard["card-3"]->Displayer->Square()->EnableSwap(true);
    for (const auto& [uuid, entry] : byCard) {
        const auto& swap = entry->Displayer->Square()->GetParts().SwapContainer;
        ASSERT_TRUE(swap);
        EXPECT_EQ(swap->ActiveSelf(), uuid == "card-3") << uuid;
    }

    const auto& rect = dynamic_cast<const RectTransform&>(byCard["card-4"]->GetTransform());
    TestInput::Tap(Centre(rect));
    // One step per tap keeps the two clicks apart, so the expected order is the order of tapping.
    loop.Step();
    TestInput::Tap(Centre(dynamic_cast<const RectTransform&>(byCard["card-0"]->GetTransform())));
    loop.Step();
    EXPECT_EQ(pool.Clicked, (std::vector<std::string>{"card-4", "card-0"}));
}

}  // namespace VMR::Tests::CardsSelection
