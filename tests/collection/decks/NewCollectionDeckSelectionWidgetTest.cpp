/*
 * Builds deck rows by hand under a list and drives them with simulated taps, reading back what
 * they publish through their event streams. One test covers the tooltip request and where the
 * tooltip ends up; the other covers the key streams and what happens to the tooltip stream when a
 * row is destroyed. The rows share one parent because the tooltip result depends on a row's place
 * among its siblings. Input takes effect only as the loop steps, so each tap is followed by a step
 * before anything is checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "collection/decks/NewCollectionDeckSelectionWidget.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFixture.h"
#include "platform/ui/UiTreeQuery.h"
#include "systems/device/PlatformType.h"
#include "ui/Clickable.h"

namespace {

using namespace VMR::Platform;
using VMR::Core::Scenes::Main::NewCollection::Branches::DeckSelection::NewCollectionDeckSelectionWidget;
using VMR::Core::Systems::Device::PlatformType;

// Rows of a list, 120 units apart from the top; each with its tooltip 300 to the right of its centre.
class DeckSelectionWidgetTest : public UiTesting::UiFixture {
protected:
    // Wires the parts first, then the data, then the tooltip binding, and returns a reference to
    // the component that lives on the row's object. The click area and the keys do not overlap, so
    // a tap at the centre of one cannot land on another.
    NewCollectionDeckSelectionWidget& Row(const std::string& uuid, RectTransform& list, int index, bool withKeys = true) {
        RectTransform& row = Box("Row" + uuid, {0, 300.0f - 120.0f * static_cast<float>(index)}, {500, 100}, &list);
        NewCollectionDeckSelectionWidget::Parts parts;
        parts.NameText = &Box("Name", {-100, 20}, {200, 40}, &row).GetGameObject().AddComponent<Text>();
        parts.PowerText = &Box("Power", {-100, -20}, {200, 40}, &row).GetGameObject().AddComponent<Text>();
        parts.ClickArea = &Box("Click", {-150, 0}, {100, 100}, &row).GetGameObject().AddComponent<VMR::Core::UI::Clickable>();
        // Without keys the three button handles stay unset, which gives a row that can only be
        // clicked.
        if (withKeys) {
            parts.CopyButton = &Box("Copy", {60, 0}, {50, 50}, &row).GetGameObject().AddComponent<Button>();
            parts.ExportButton = &Box("Export", {130, 0}, {50, 50}, &row).GetGameObject().AddComponent<Button>();
            parts.DeleteButton = &Box("Delete", {200, 0}, {50, 50}, &row).GetGameObject().AddComponent<Button>();
        }
        RectTransform& tooltip = RectTransform::Create("ToolTip", row);
        tooltip.SetAnchoredPosition({300, 0});
        // Starts hidden, so a later active state can only come from ShowToolTip.
        tooltip.GetGameObject().SetActive(false);
        parts.ToolTip = &tooltip;
        auto& widget = row.GetGameObject().AddComponent<NewCollectionDeckSelectionWidget>();
        widget.SetParts(std::move(parts));
        widget.SetData(uuid, "Deck " + uuid, 1200, true, nullptr, nullptr);
        widget.BindOpenToolTip(PlatformType::Desktop);
        return widget;
    }
    RectTransform& List() { return RectTransform::Create("List", *canvasRect); }
};

// With four rows the second to last has index 2: its tooltip goes from x 300 to 100 and its
// request has no anchor. Other rows keep 300 and name themselves as anchor.
TEST_F(DeckSelectionWidgetTest, TheSecondToLastRowOpensItsTooltip200ToTheLeftWithoutAnchor_OthersByTheirRow) {
    RectTransform& list = List();
    std::vector<NewCollectionDeckSelectionWidget*> rows;
    for (int i = 0; i < 4; ++i) rows.push_back(&Row("d" + std::to_string(i), list, i));
    loop.Step();
    std::vector<std::string> requests;
    std::vector<Disposable> subscriptions;
    for (auto* row : rows)
        subscriptions.push_back(row->OpenToolTipsWidgetEvent().Subscribe([&](const NewCollectionDeckSelectionWidget::ToolTipRequest& request) {
            // Flattens uuid and anchor into one string, so a wrong row and a wrong anchor both
            // show up in a single comparison.
            requests.push_back(request.Uuid + (request.Anchor.Get() ? " @" + request.Anchor.Get()->Name() : " free"));
        }));
    struct Case {
        int row;
        float x;
        const char* request;
    };
    // Row 2 comes first and again last: a shift taken from the current position would give -100 on
    // the second opening instead of 100.
    const Case cases[] = {{2, 100, "d2 free"}, {3, 300, "d3 @Rowd3"}, {0, 300, "d0 @Rowd0"}, {2, 100, "d2 free"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        // Cleared for each case, so the comparison below also fails when one tap sends two
        // requests.
        requests.clear();
        auto* row = rows[static_cast<size_t>(c.row)];
        TestInput::Tap(Centre(*row->GetParts().ClickArea.Get()->GetGameObject().GetComponent<RectTransform>()), 0, InputButton::Right);
        loop.Step();
        EXPECT_EQ(requests, (std::vector<std::string>{c.request}));
        EXPECT_FLOAT_EQ(row->GetParts().ToolTip.Get()->AnchoredPosition().x, c.x) << "from where it started, never further";
        EXPECT_FALSE(row->GetParts().ToolTip.Get()->GetGameObject().ActiveSelf()) << "the listener decides to show it";
    }
    // Showing is a separate call that the widget's owner makes; it works on row 1, which no case
    // has tapped.
    rows[1]->ShowToolTip(true);
    EXPECT_TRUE(rows[1]->GetParts().ToolTip.Get()->GetGameObject().ActiveSelf());
    rows[1]->ShowToolTip(false);
    EXPECT_FALSE(rows[1]->GetParts().ToolTip.Get()->GetGameObject().ActiveSelf());
    for (auto& subscription : subscriptions) subscription.Dispose();
}

TEST_F(DeckSelectionWidgetTest, EachKeyPublishesTheRowsCurrentDeck_AbsentKeysStaySilent_ADestroyedRowEndsItsTooltipStream) {
    RectTransform& list = List();
    auto& keyed = Row("a", list, 0);
    auto& bare = Row("b", list, 1, false);
    loop.Step();
    std::vector<std::string> seen;
    std::vector<Disposable> subscriptions;
    for (auto* row : {&keyed, &bare}) {
        subscriptions.push_back(row->ClickWidgetEvent().Subscribe([&](const std::string& id) { seen.push_back("click " + id); }));
        subscriptions.push_back(row->OpenCopyWidgetEvent().Subscribe([&](const std::string& id) { seen.push_back("copy " + id); }));
        subscriptions.push_back(row->OpenExportWidgetEvent().Subscribe([&](const std::string& id) { seen.push_back("export " + id); }));
        subscriptions.push_back(row->OpenDeleteWidgetEvent().Subscribe([&](const std::string& id) { seen.push_back("delete " + id); }));
    }
    // Filled again after the subscriptions: the keys carry the new deck.
    keyed.SetData("a2", "Other", 900, false, nullptr, nullptr);
    // Looks the part up by name inside the given row, since both rows use the same part names. A
    // name that is not found is skipped without a tap.
    auto tap = [&](RectTransform& row, const std::string& name) {
        auto* found = UiTreeQuery::FindByName(row.GetGameObject(), name);
        if (!found) return;
        TestInput::Tap(Centre(*found->GetComponent<RectTransform>()));
        loop.Step();
    };
    for (auto* row : {&keyed, &bare})
        for (const char* name : {"Click", "Copy", "Export", "Delete"}) tap(*row->GetGameObject().GetComponent<RectTransform>(), name);
    // The bare row adds only its click, and the keyed row reports a2 throughout, so the id is read
    // when the key is pressed and not when the listener subscribed.
    EXPECT_EQ(seen, (std::vector<std::string>{"click a2", "copy a2", "export a2", "delete a2", "click b"}));
    EXPECT_EQ(keyed.GetParts().NameText.Get()->GetText(), "Other");
    EXPECT_EQ(keyed.GetParts().PowerText.Get()->GetText(), "900");

    bool completed = false;
    // The second callback runs when the stream completes, not when a request arrives.
    subscriptions.push_back(bare.OpenToolTipsWidgetEvent().Subscribe([](const NewCollectionDeckSelectionWidget::ToolTipRequest&) {},
                                                                      [&] { completed = true; }));
    Destroy(bare.GetGameObject());
    // The end of the stream is checked after a step, so it need not happen inside the Destroy call
    // itself.
    loop.Step();
    EXPECT_TRUE(completed);
    for (auto& subscription : subscriptions) subscription.Dispose();
}

}  // namespace
