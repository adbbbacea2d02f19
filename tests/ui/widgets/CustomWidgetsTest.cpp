/*
 * Builds dropdowns, check boxes, a slider and a toggle from plain scene objects and checks them
 * through taps and through calls from code. The builder methods assemble the parts a widget
 * expects and hand them over with SetParts; a test then steps the loop once before relying on the
 * result. TapOn sends a tap and runs one frame, and Settle waits out the animation that follows.
 * Expected values come from the observable state as well as from what is drawn: label texts, list
 * heights, colours and visibility.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFixture.h"
#include "platform/ui/UiTreeQuery.h"
#include "ui/Clickable.h"
#include "ui/pointer/Hoverable.h"
#include "ui/widgets/CustomCheckbox.h"
#include "ui/widgets/CustomCheckboxGroup.h"
#include "ui/widgets/CustomDropdown.h"
#include "ui/widgets/CustomDropdownEntry.h"
#include "ui/widgets/CustomDropdownGroup.h"
#include "ui/widgets/CustomSlider.h"
#include "ui/widgets/CustomToggle.h"

using namespace VMR::Platform;
using namespace VMR::Platform::UiTesting;
using namespace VMR::Core::UI;

namespace {

// A settings-like panel: dropdowns, check boxes, a slider and a toggle, driven by injected input only.
class CustomWidgetsTest : public UiFixture {
protected:
    // Body and entry share this height, which makes list heights easy to count: closed is 1 row,
    // open with three entries is 1 + 3 = 4 rows.
    static constexpr float ROW = 100.0f;

    // A 300 x 100 body at `position` (from the canvas centre) whose list of entries opens below or above.
    CustomDropdown& Dropdown(const std::string& name, Vector2 position) {
        RectTransform& body = Box(name, position, {300, ROW});
        // The body has a canvas of its own so that its sorting order can be raised above its
        // neighbours while its list is open.
        body.GetGameObject().AddComponent<Canvas>().SetOverrideSorting(true);
        body.GetGameObject().AddComponent<GraphicRaycaster>();
        auto& click = body.GetGameObject().AddComponent<Clickable>();
        RectTransform& label = RectTransform::Create("Label", body);
        auto& text = label.GetGameObject().AddComponent<Text>();
        RectTransform& arrow = RectTransform::Create("Arrow", body);

        RectTransform& container = RectTransform::Create("List", body);
        // Both anchors lie on the body's top edge and the pivot is at the top, so the list is as
        // wide as the body, its size delta is its height, and extra height extends downwards. A
        // list that opens upwards shows a pivot of 0 instead.
        container.SetAnchors({0, 1}, {1, 1});
        container.SetPivot({0.5f, 1});
        container.SetSizeDelta({0, ROW});
        container.GetGameObject().AddComponent<RectMask2D>();
        auto& layout = container.GetGameObject().AddComponent<VerticalLayoutGroup>();
        // Rows keep their own height. If the layout controlled or stretched it, an open list of
        // 400 would no longer divide into exact rows of 100.
        layout.SetChildControlHeight(false);
        layout.SetChildForceExpandHeight(false);
        // The top padding reserves the first row for the body. At the closed height of 100 the
        // mask therefore shows none of the entries, although they stay active.
        layout.SetPadding({0, 0, static_cast<int>(ROW), 0});

        // A single row is built by hand and handed over as the template; the tests read the filled
        // rows through Entries.
        RectTransform& row = Box("Entry", {0, 0}, {300, ROW}, &container);
        auto& entry = row.GetGameObject().AddComponent<CustomDropdownEntry>();
        RectTransform& rowText = RectTransform::Create("Text", row);
        RectTransform& rowIcon = Box("Icon", {0, 0}, {40, 40}, &row);
        entry.SetParts(&row, row.GetGameObject().GetComponent<Image>(), &rowText.GetGameObject().AddComponent<Text>(),
                       rowIcon.GetGameObject().GetComponent<Image>(), &row.GetGameObject().AddComponent<Clickable>(),
                       &row.GetGameObject().AddComponent<Hoverable>());

        auto& dropdown = body.GetGameObject().AddComponent<CustomDropdown>();
        CustomDropdown::Parts parts;
        parts.Rect = &body;
        parts.VLayout = &layout;
        parts.Click = &click;
        parts.Label = &text;
        parts.InteractionIcon = &arrow.GetGameObject();
        parts.Canvas = body.GetGameObject().GetComponent<Canvas>();
        parts.Template = &entry;
        parts.Container = &container;
        dropdown.SetParts(parts);
        return dropdown;
    }
    // Finds the list by the name the builder gave it, so both must change together. The reference
    // cast throws if the object found is not a rectangle.
    static RectTransform& ListOf(const CustomDropdown& dropdown) {
        return dynamic_cast<RectTransform&>(*dropdown.GetTransform().Find("List"));
    }
    static std::string Label(const CustomDropdown& dropdown) {
        return dropdown.GetTransform().Find("Label")->GetGameObject().GetComponent<Text>()->GetText();
    }
    // The tap goes to the centre of the target on screen, not to the target itself, so whatever
    // lies on top there receives it, or nothing if the target is clipped.
    void TapOn(const Component& target) {
        TestInput::Tap(Centre(dynamic_cast<const RectTransform&>(target.GetTransform())));
        loop.Step();
    }
    // Long enough for a list to finish opening or closing before its height is compared.
    void Settle() { loop.StepSeconds(0.3); }

    // A box with a button, its two state objects and a dimmable mark.
    CustomCheckbox& Checkbox(const std::string& name, Vector2 position) {
        RectTransform& rect = Box(name, position, {60, 60});
        auto& button = rect.GetGameObject().AddComponent<Button>();
        RectTransform& on = RectTransform::Create("On", rect);
        RectTransform& off = RectTransform::Create("Off", rect);
        Box("Mark", {0, 0}, {10, 10}, &rect);
        auto& box = rect.GetGameObject().AddComponent<CustomCheckbox>();
        box.SetParts(&on.GetGameObject(), &off.GetGameObject(), &button);
        return box;
    }
    static bool Checked(const CustomCheckbox& box) { return box.IsChecked().Value(); }
};

// The three bodies are 300 wide and 500 apart, so an open list never covers the next body to be
// tapped. The order is inverted, which gives the first of three dropdowns index 3 and the last
// index 1.
TEST_F(CustomWidgetsTest, DropdownGroupOpensOneAtATimeAboveWhenTheBottomIsNear) {
    CustomDropdown& a = Dropdown("A", {-500, 400});
    CustomDropdown& b = Dropdown("B", {0, 200});
    CustomDropdown& c = Dropdown("C", {500, -450});
    auto& group = canvasRect->GetGameObject().AddComponent<CustomDropdownGroup>();
    group.InvertIndexesOrder = true;
    group.SetDropdowns({&a, &b, &c});
    for (CustomDropdown* dropdown : {&a, &b, &c}) dropdown->Fill({"Low", "Medium", "High"});
    loop.Step();
    EXPECT_EQ(a.DropdownIndex, 3);
    EXPECT_EQ(b.DropdownIndex, 2);
    EXPECT_EQ(c.DropdownIndex, 1);

    TapOn(a);
    Settle();
    EXPECT_TRUE(a.IsOpened().Value());
    EXPECT_FLOAT_EQ(ListOf(a).GetRect().height, ROW * 4);
    EXPECT_FLOAT_EQ(ListOf(a).Pivot().y, 1.0f) << "room below: it grows downwards";
    // An open dropdown sits at the base of 10 above the canvas, plus its index 3, plus another 10,
    // so 23 above the canvas. Once closed it goes back to 10, without the index.
    EXPECT_EQ(canvas->SortingOrder() + 10 + 3 + 10, a.GetGameObject().GetComponent<Canvas>()->SortingOrder());
    for (const auto& entry : a.Entries()) EXPECT_TRUE(UiTreeQuery::IsVisible(entry->GetGameObject()));

    TapOn(b);
    Settle();
    EXPECT_TRUE(b.IsOpened().Value());
    // Nobody closed the first list directly: opening the second does it through the group, which
    // remembers one open dropdown at most.
    EXPECT_FALSE(a.IsOpened().Value());
    EXPECT_FLOAT_EQ(ListOf(a).GetRect().height, ROW);
    EXPECT_EQ(a.GetGameObject().GetComponent<Canvas>()->SortingOrder(), canvas->SortingOrder() + 10);
    EXPECT_EQ(group.OpenedDropdown(), &b);

    // 50 units above the bottom: four rows would not fit below.
    TapOn(c);
    Settle();
    EXPECT_TRUE(c.IsOpened().Value());
    EXPECT_FALSE(b.IsOpened().Value());
    // The pivot has moved to the bottom edge, so the same four rows extend upwards.
    EXPECT_FLOAT_EQ(ListOf(c).Pivot().y, 0.0f);
    EXPECT_FLOAT_EQ(ListOf(c).GetRect().height, ROW * 4);
    for (const auto& entry : c.Entries()) EXPECT_TRUE(UiTreeQuery::IsVisible(entry->GetGameObject()));

    // Picking a value selects it and closes the list.
    TapOn(*c.Entries()[2]);
    Settle();
    EXPECT_FALSE(c.IsOpened().Value());
    EXPECT_EQ(c.SelectedIndex().Value(), 2);
    EXPECT_EQ(Label(c), "High");
    EXPECT_EQ(group.OpenedDropdown(), nullptr);
    EXPECT_FLOAT_EQ(ListOf(c).GetRect().height, ROW);
}

TEST_F(CustomWidgetsTest, AClosedDropdownsEntriesNeitherShowNorTakeTaps) {
    CustomDropdown& dropdown = Dropdown("Quality", {0, 200});
    dropdown.Fill({"Low", "Medium", "High"});
    loop.Step();
    for (const auto& entry : dropdown.Entries()) {
        // Active but not visible: the mask hides the rows of a closed list, they are not
        // deactivated. A check of the active flag alone would miss the difference.
        EXPECT_TRUE(entry->GetGameObject().ActiveInHierarchy());
        EXPECT_FALSE(UiTreeQuery::IsVisible(entry->GetGameObject()));
    }
    // The second entry lies two rows below the body, outside the closed mask, so a tap at its
    // centre must neither select it nor open the list.
    TapOn(*dropdown.Entries()[1]);
    Settle();
    EXPECT_EQ(dropdown.SelectedIndex().Value(), 0);
    EXPECT_FALSE(dropdown.IsOpened().Value());

    // Not interactable: the body ignores taps and hides its arrow, but an open list stays open.
    dropdown.SetInteractable(false);
    TapOn(dropdown);
    Settle();
    EXPECT_FALSE(dropdown.IsOpened().Value());
    EXPECT_FALSE(UiTreeQuery::IsVisible(dropdown.GetTransform().Find("Arrow")->GetGameObject()));
    dropdown.SetInteractable(true);
    TapOn(dropdown);
    Settle();
    EXPECT_TRUE(dropdown.IsOpened().Value());
    dropdown.SetInteractable(false);
    EXPECT_TRUE(dropdown.IsOpened().Value());
}

// Both observables write into one list, which also fixes the order between them: a selection
// publishes the index first and then the value.
TEST_F(CustomWidgetsTest, FillAndSelectPublishOnlyRealChanges) {
    CustomDropdown& dropdown = Dropdown("Language", {0, 200});
    std::vector<std::string> published;
    auto indexes = dropdown.SelectedIndex().Subscribe([&](const int& index) { published.push_back(std::to_string(index)); });
    auto values = dropdown.SelectedValue().Subscribe(
        [&](const std::optional<std::string>& value) { published.push_back(value.value_or("(none)")); });
    loop.Step();
    // Subscribing delivers the current state at once: index 0 and no value, as nothing has been
    // filled in yet.
    EXPECT_EQ(published, (std::vector<std::string>{"0", "(none)"}));
    published.clear();

    struct Step {
        const char* Action;
        bool Result;
        std::vector<std::string> Published;
        const char* Label;
    };
    dropdown.Fill({"A", "B"});
    // The index was 0 before the fill and stays 0, so the new value is published alone.
    EXPECT_EQ(published, (std::vector<std::string>{"A"}));
    EXPECT_EQ(Label(dropdown), "A");
    published.clear();
    // The rows run on one dropdown and build on each other, so their order matters. Filling with
    // nothing keeps the label B and publishes nothing, and selecting A fails afterwards because
    // there are no entries left to match.
    const std::vector<Step> steps = {
        {"select 5", false, {}, "A"},
        {"select -1", false, {}, "A"},
        {"select B", true, {"1", "B"}, "B"},
        {"select Z", false, {}, "B"},
        {"fill keeping 1", true, {}, "B"},
        {"fill empty", true, {}, "B"},
        {"select A", false, {}, "B"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.Action);
        published.clear();
        // Fill reports no result here, so the fill rows expect this initial true.
        bool result = true;
        const std::string action = step.Action;
        if (action == "select 5") result = dropdown.TrySelect(5);
        if (action == "select -1") result = dropdown.TrySelect(-1);
        if (action == "select B") result = dropdown.TrySelect(std::string("B"));
        if (action == "select Z") result = dropdown.TrySelect(std::string("Z"));
        if (action == "fill keeping 1") dropdown.Fill(std::vector<std::string>{"A", "B", "C"}, 1);
        if (action == "fill empty") dropdown.Fill(std::vector<std::string>{});
        if (action == "select A") result = dropdown.TrySelect(std::string("A"));
        EXPECT_EQ(result, step.Result);
        EXPECT_EQ(published, step.Published);
        EXPECT_EQ(Label(dropdown), step.Label);
    }
    // An empty dropdown stays closed.
    TapOn(dropdown);
    Settle();
    EXPECT_FALSE(dropdown.IsOpened().Value());
    EXPECT_TRUE(dropdown.Entries().empty());
    // The callbacks refer to the local list, while the dropdown belongs to the scene and outlives
    // this function, so both subscriptions end here.
    indexes.Dispose();
    values.Dispose();
}

TEST_F(CustomWidgetsTest, ACheckboxGroupNeverHoldsTwo) {
    std::vector<CustomCheckbox*> boxes = {&Checkbox("One", {-200, 0}), &Checkbox("Two", {0, 0}), &Checkbox("Three", {200, 0})};
    auto& group = canvasRect->GetGameObject().AddComponent<CustomCheckboxGroup>();
    group.SetCheckboxes({boxes[0], boxes[1], boxes[2]});
    loop.Step();
    // Draws the group as one character per box, so x-- means that the first alone is checked.
    auto state = [&] {
        std::string text;
        for (CustomCheckbox* box : boxes) text += Checked(*box) ? "x" : "-";
        return text;
    };
    EXPECT_EQ(state(), "---");
    TapOn(*boxes[0]);
    EXPECT_EQ(state(), "x--");
    EXPECT_TRUE(boxes[0]->GetTransform().Find("On")->GetGameObject().ActiveSelf());
    EXPECT_FALSE(boxes[0]->GetTransform().Find("Off")->GetGameObject().ActiveSelf());
    TapOn(*boxes[1]);
    EXPECT_EQ(state(), "-x-");
    // A change from code clears the other boxes just as a tap does.
    boxes[2]->SetChecked(true);
    EXPECT_EQ(state(), "--x");
    // Tapping the checked box clears it, so the group allows none as well as one.
    TapOn(*boxes[2]);
    EXPECT_EQ(state(), "---");
    EXPECT_FALSE(boxes[2]->GetTransform().Find("On")->GetGameObject().ActiveSelf());
}

TEST_F(CustomWidgetsTest, NotInteractableBoxesAndTogglesIgnoreTapsButNotCode) {
    CustomCheckbox& box = Checkbox("Box", {-200, 0});
    RectTransform& track = Box("Toggle", {200, 0}, {120, 60});
    auto& button = track.GetGameObject().AddComponent<Button>();
    auto& knob = RectTransform::Create("Knob", track);
    auto& toggle = track.GetGameObject().AddComponent<CustomToggle>();
    // The toggle is used without its two state images here, so these parts are optional.
    toggle.SetParts(nullptr, nullptr, &knob, &button);
    box.SetInteractable(false);
    toggle.SetInteractable(false);
    loop.Step();
    const Graphic* mark = box.GetTransform().Find("Mark")->GetGameObject().GetComponent<Graphic>();
    EXPECT_FLOAT_EQ(mark->GetColor().a, 0.5f);
    EXPECT_FLOAT_EQ(box.GetGameObject().GetComponent<Graphic>()->GetColor().a, 1.0f) << "the button's own graphic";

    TapOn(box);
    TapOn(toggle);
    EXPECT_FALSE(Checked(box));
    EXPECT_FALSE(toggle.IsChecked().Value());
    // Blocking input must not block code: the same boxes that ignored a tap accept a value set
    // directly.
    box.SetChecked(true);
    toggle.SetChecked(true);
    EXPECT_TRUE(Checked(box));
    EXPECT_TRUE(toggle.IsChecked().Value());

    box.SetInteractable(true);
    toggle.SetInteractable(true);
    EXPECT_FLOAT_EQ(mark->GetColor().a, 1.0f);
    TapOn(box);
    TapOn(toggle);
    EXPECT_FALSE(Checked(box));
    EXPECT_FALSE(toggle.IsChecked().Value());
}

// Out-of-range values are clamped before they reach either the fill or the slider. Halves round to
// the even neighbour: 0.125 is 12.5 and shows 12%, 0.135 is 13.5 and shows 14%. Rounding halves up
// would turn the first into 13%.
TEST_F(CustomWidgetsTest, SliderClampsAndShowsEvenRoundedPercentages) {
    RectTransform& rect = Box("Volume", {0, 0}, {400, 40});
    auto& slider = rect.GetGameObject().AddComponent<Slider>();
    RectTransform& area = RectTransform::Create("Area", rect);
    // The handle's area covers the whole track, so a position along its 400 units maps straight to
    // a value.
    area.SetAnchors({0, 0}, {1, 1});
    area.SetSizeDelta({0, 0});
    RectTransform& handle = Box("Handle", {0, 0}, {20, 40}, &area);
    slider.SetHandleRect(&handle);
    RectTransform& label = RectTransform::Create("Percent", rect);
    auto& text = label.GetGameObject().AddComponent<Text>();
    auto& custom = rect.GetGameObject().AddComponent<CustomSlider>();
    custom.SetParts(&slider, &text);
    loop.Step();

    struct Case {
        float Set;
        float Fill;
        const char* Text;
    };
    for (const Case c : {Case{1.7f, 1.0f, "100%"}, Case{-0.2f, 0.0f, "0%"}, Case{0.125f, 0.125f, "12%"},
                         Case{0.135f, 0.135f, "14%"}, Case{0.5f, 0.5f, "50%"}}) {
        SCOPED_TRACE(c.Set);
        custom.Set(c.Set);
        EXPECT_FLOAT_EQ(custom.Fill().Value(), c.Fill);
        EXPECT_FLOAT_EQ(slider.Value(), c.Fill);
        EXPECT_EQ(text.GetText(), c.Text);
    }

    // A tap at three quarters of the track.
    const auto corners = rect.GetWorldCorners();
    // 300 of 400 units from the left edge is 0.75, at half the height between the two left
    // corners.
    TestInput::Tap({corners[0].x + 300, (corners[0].y + corners[1].y) / 2});
    loop.Step();
    EXPECT_NEAR(custom.Fill().Value(), 0.75f, 0.01f);
    EXPECT_EQ(text.GetText(), "75%");

    custom.SetInteractable(false);
    EXPECT_FLOAT_EQ(text.GetColor().a, 0.5f);
    // This point would set 0.25 if the slider still took input.
    TestInput::Tap({corners[0].x + 100, (corners[0].y + corners[1].y) / 2});
    loop.Step();
    EXPECT_NEAR(custom.Fill().Value(), 0.75f, 0.01f);
}

TEST_F(CustomWidgetsTest, AToggleCheckedAtStartSlidesItsKnobLeft) {
    RectTransform& track = Box("Toggle", {0, 0}, {120, 60});
    auto& button = track.GetGameObject().AddComponent<Button>();
    RectTransform& knob = RectTransform::Create("Knob", track);
    // The knob is half as wide as the track and starts on the right, from 0.5 to 1, which is the
    // unchecked side. Checked means from 0 to 0.5.
    knob.SetAnchors({0.5f, 0}, {1, 1});
    RectTransform& on = Box("On", {0, 0}, {120, 60}, &track);
    RectTransform& off = Box("Off", {0, 0}, {120, 60}, &track);
    on.GetGameObject().GetComponent<Image>()->SetColor({1, 1, 1, 0});
    auto& toggle = track.GetGameObject().AddComponent<CustomToggle>();
    toggle.SetParts(on.GetGameObject().GetComponent<Image>(), off.GetGameObject().GetComponent<Image>(), &knob, &button);
    // Checking before the first frame still plays the slide: the first sample, taken after that
    // frame, is 0.5.
    toggle.SetChecked(true);
    loop.Step();
    std::vector<float> knobs = {knob.AnchorMin().x};
    for (int i = 0; i < 20; ++i) {
        loop.Step();
        knobs.push_back(knob.AnchorMin().x);
        // Both anchors must move together, or the knob would change its width on the way.
        EXPECT_NEAR(knob.AnchorMax().x, knob.AnchorMin().x + 0.5f, 1e-5f);
    }
    EXPECT_FLOAT_EQ(knobs.front(), 0.5f);
    // The sample after six more frames must lie between the ends, which shows a slide and not a
    // jump. After 20 frames it has to be over.
    EXPECT_GT(knobs[6], 0.0f);
    EXPECT_LT(knobs[6], 0.5f);
    EXPECT_FLOAT_EQ(knobs.back(), 0.0f);
    for (size_t i = 1; i < knobs.size(); ++i) EXPECT_LE(knobs[i], knobs[i - 1]);
    EXPECT_FLOAT_EQ(on.GetGameObject().GetComponent<Image>()->GetColor().a, 1.0f);
    EXPECT_FLOAT_EQ(off.GetGameObject().GetComponent<Image>()->GetColor().a, 0.0f);

    // A tap midway turns it back from where the knob stands.
    TapOn(toggle);
    loop.StepFrames(5);
    TapOn(toggle);
    const float reached = knob.AnchorMin().x;
    EXPECT_GT(reached, 0.0f);
    EXPECT_LT(reached, 0.5f);
    loop.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(knob.AnchorMin().x, 0.0f);
    EXPECT_TRUE(toggle.IsChecked().Value());
}

}  // namespace
