/*
 * Drives the UI controls with simulated pointer input and checks their state, colours, text and
 * notifications. A test builds rectangles under the fixture's canvas, adds the control, queues
 * input through TestInput and steps the loop to have it handled; several setters are checked with
 * no step between. Callbacks capture locals of the test body by reference, while the widgets stay
 * in the fixture until after the body has ended. Tests with such callbacks therefore remove their
 * listeners or dispose their subscriptions last.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/ObservableTriggers.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiTreeQuery.h"
#include "support/ShippedFont.h"

using namespace VMR::Platform;
using namespace VMR::Platform::UiTesting;
using VMR::Tests::ShippedFont;
using Strings = std::vector<std::string>;

namespace {

using WidgetsTest = UiFixture;

TEST_F(WidgetsTest, ButtonTintFollowsHoverPressAndInteractable) {
    RectTransform& rect = Box("Button", {0, 0}, {200, 80});
    Button& button = rect.GetGameObject().AddComponent<Button>();
    // The image comes from Box. The button is never told about it, yet it is the graphic whose
    // tint changes.
    Graphic& graphic = *rect.GetGameObject().GetComponent<Image>();
    ColorBlock colors;
    // With no fade a tint is complete at once, so the colours can be compared exactly right after
    // a step or a setter.
    colors.FadeDuration = 0.0f;
    button.SetColors(colors);

    EXPECT_EQ(graphic.RendererColor(), colors.NormalColor);
    TestInput::Hover(Centre(rect));
    loop.Step();
    EXPECT_EQ(button.CurrentSelectionState(), Selectable::SelectionState::Highlighted);
    EXPECT_EQ(graphic.RendererColor(), colors.HighlightedColor);
    TestInput::PointerDown(0, Centre(rect));
    loop.Step();
    EXPECT_EQ(graphic.RendererColor(), colors.PressedColor);
    // The pointer is still down here: being disabled outranks being pressed, and it shows without
    // a step.
    button.SetInteractable(false);
    EXPECT_EQ(graphic.RendererColor(), colors.DisabledColor);
    // Ends the press, so the fade below does not start with a held pointer.
    TestInput::PointerUp(0, Centre(rect));
    loop.Step();

    // With a fade, the tint moves over the fade time.
    button.SetInteractable(true);
    colors.FadeDuration = 0.1f;
    button.SetColors(colors);
    // The pointer still rests on the button; unless it leaves, the tint would settle on the
    // highlighted colour instead of the normal one.
    TestInput::Leave();
    loop.Step();
    // Half of the 0.1 s fade. The 0.06 s step further down brings the total past 0.1 s, so the
    // fade has ended by then.
    loop.Step(0.05);
    const Color halfway = graphic.RendererColor();
    EXPECT_GT(halfway.r, colors.DisabledColor.r);
    EXPECT_LT(halfway.r, colors.NormalColor.r);
    loop.Step(0.06);
    EXPECT_EQ(graphic.RendererColor(), colors.NormalColor * colors.ColorMultiplier);
}

TEST_F(WidgetsTest, ToggleGroupKeepsOneOn) {
    RectTransform& groupRect = RectTransform::Create("Group", canvasRect);
    ToggleGroup& group = groupRect.GetGameObject().AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    Strings changes;
    for (int i = 0; i < 3; ++i) {
        // Centres at -150, 0 and 150 with a width of 100 leave gaps of 50, so a tap can hit only
        // one toggle.
        RectTransform& rect = Box("Toggle" + std::to_string(i), {-150.0f + 150.0f * static_cast<float>(i), 0}, {100, 50},
                                  &groupRect);
        Toggle& toggle = rect.GetGameObject().AddComponent<Toggle>();
        // Set before the listener is added and without notifying, so the list of changes starts
        // empty.
        toggle.SetIsOnWithoutNotify(i == 0);
        toggle.SetGroup(&group);
        toggle.OnValueChanged().AddListener(
            [&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "on" : "off")); });
        toggles.push_back(&toggle);
    }
    TestInput::Tap(Centre(toggles[2]->RectRef()));
    loop.Step();
    // The group switches the old toggle off before the new one reports, and toggle 1, which was
    // off all along, says nothing.
    EXPECT_EQ(changes, (Strings{"0off", "2on"}));
    // The last one on cannot be switched off by a click.
    TestInput::Tap(Centre(toggles[2]->RectRef()));
    loop.Step();
    EXPECT_TRUE(toggles[2]->IsOn());
    // From here the same click that was refused above may leave the group with none on.
    group.SetAllowSwitchOff(true);
    TestInput::Tap(Centre(toggles[2]->RectRef()));
    loop.Step();
    EXPECT_FALSE(toggles[2]->IsOn());
    EXPECT_FALSE(group.AnyTogglesOn());
    for (Toggle* toggle : toggles) toggle->OnValueChanged().RemoveAllListeners();
}

TEST_F(WidgetsTest, SliderFollowsPressAndDragOnItsTrack) {
    RectTransform& track = Box("Slider", {0, 0}, {200, 20});
    RectTransform& fillArea = RectTransform::Create("FillArea", track);
    // Stretches the area over the whole track, so an anchor of the fill inside it reads as a
    // fraction of the track.
    fillArea.SetAnchors({0, 0}, {1, 1});
    fillArea.SetSizeDelta({0, 0});
    RectTransform& fill = RectTransform::Create("Fill", fillArea);
    fill.SetSizeDelta({0, 0});
    Slider& slider = track.GetGameObject().AddComponent<Slider>();
    slider.SetMinValue(0);
    slider.SetMaxValue(10);
    slider.SetFillRect(&fill);
    std::vector<float> values;
    slider.OnValueChanged().AddListener([&values](float v) { values.push_back(v); });

    // The track is 200 wide, so its left edge lies 100 left of the centre. A press 50 from that
    // edge gives 50 / 200 * 10 = 2.5, and 150 gives 7.5.
    const Vector2 left = Centre(track) - Vector2(100, 0);
    TestInput::PointerDown(0, left + Vector2(50, 0));
    loop.Step();
    EXPECT_FLOAT_EQ(slider.Value(), 2.5f);
    TestInput::PointerMove(0, left + Vector2(150, 0));
    loop.Step();
    TestInput::PointerUp(0, left + Vector2(150, 0));
    loop.Step();
    EXPECT_FLOAT_EQ(slider.Value(), 7.5f);
    // The slider moves the fill's right anchor to the normalised value: 7.5 / 10 = 0.75.
    EXPECT_FLOAT_EQ(fill.AnchorMax().x, 0.75f);
    // The release at the place of the last move adds no third entry.
    EXPECT_EQ(values, (std::vector<float>{2.5f, 7.5f}));

    // 20 lies above the maximum and is held at 10; the listener does not hear of it.
    slider.SetValueWithoutNotify(20);
    EXPECT_FLOAT_EQ(slider.Value(), 10.0f);
    slider.SetWholeNumbers(true);
    // 0.26 of the range is 2.6, which whole numbers round to 3. This is the third notification;
    // switching to whole numbers at 10 changed nothing and sent none.
    slider.SetNormalizedValue(0.26f);
    EXPECT_FLOAT_EQ(slider.Value(), 3.0f);
    EXPECT_EQ(values.size(), 3u);
    slider.OnValueChanged().RemoveAllListeners();
}

TEST_F(WidgetsTest, DropdownOpensItsListAndPicksAnOption) {
    RectTransform& rect = Box("Dropdown", {0, 0}, {200, 40});
    Dropdown& dropdown = rect.GetGameObject().AddComponent<Dropdown>();
    RectTransform& caption = RectTransform::Create("Label", rect);
    dropdown.SetCaptionText(&caption.GetGameObject().AddComponent<Text>());
    // The pattern for the open list: an item with a toggle to click and a text for the option's
    // label.
    RectTransform& templateRect = Box("Template", {0, -100}, {200, 150}, &rect);
    RectTransform& item = Box("Item", {0, 0}, {200, 30}, &templateRect);
    item.GetGameObject().AddComponent<Toggle>();
    RectTransform::Create("ItemLabel", item).GetGameObject().AddComponent<Text>();
    // Inactive, the template neither shows nor takes clicks; the dropdown opens a list of its own.
    templateRect.GetGameObject().SetActive(false);
    dropdown.SetTemplate(&templateRect);
    dropdown.AddOptions(Strings{"Red", "Green", "Blue"});
    std::vector<int> picked;
    dropdown.OnValueChanged().AddListener([&picked](int v) { picked.push_back(v); });
    // Adding options fills the caption with the first one, without a choice being made.
    EXPECT_EQ(dropdown.CaptionText()->GetText(), "Red");

    TestInput::Tap(Centre(rect));
    loop.Step();
    // Asserted rather than expected, because the lines below dereference the list.
    ASSERT_TRUE(dropdown.IsExpanded());
    GameObject* list = dropdown.List();
    // Items are named by index and text, counted from 0, so the third option is "Item 2: Blue".
    GameObject* blue = UiTreeQuery::FindByName(*list, "Item 2: Blue");
    ASSERT_NE(blue, nullptr);
    EXPECT_EQ(blue->GetComponentInChildren<Text>()->GetText(), "Blue");
    // The cast to a reference throws if the item has no RectTransform, so a wrong transform fails
    // the test here.
    TestInput::Tap(Centre(dynamic_cast<RectTransform&>(blue->GetTransform())));
    loop.Step();
    EXPECT_EQ(picked, (std::vector<int>{2}));
    EXPECT_EQ(dropdown.CaptionText()->GetText(), "Blue");
    EXPECT_FALSE(dropdown.IsExpanded());

    // A click beside the open list lands on the blocker and only closes it.
    TestInput::Tap(Centre(rect));
    loop.Step();
    ASSERT_TRUE(dropdown.IsExpanded());
    // 400 across and 300 up from the centre is well outside both the 200 x 40 dropdown and its
    // list.
    TestInput::Tap(Centre(rect) + Vector2(400, 300));
    loop.Step();
    EXPECT_FALSE(dropdown.IsExpanded());
    // Still the one pick from before: closing this way selects nothing.
    EXPECT_EQ(picked.size(), 1u);
    dropdown.OnValueChanged().RemoveAllListeners();
}

TEST_F(WidgetsTest, TriggersPublishTheirOwnNotificationOnly) {
    RectTransform& parent = Box("Parent", {0, 0}, {300, 300});
    RectTransform& handle = Box("Handle", {0, 0}, {100, 100}, &parent);
    Strings seen;
    auto a = ObservableTriggers::OnPointerClickAsObservable(handle.GetGameObject()).Subscribe([&seen](const PointerEventRef& e) {
        seen.push_back("click@" + std::to_string(static_cast<int>(e->Position.x)));
    });
    // A drag stream on the parent makes the parent the drag target, not the handle.
    auto b = ObservableTriggers::OnDragAsObservable(parent.GetGameObject()).Subscribe([&seen](const PointerEventRef&) {
        seen.push_back("drag");
    });
    // The 30 moved below stays within the handle's half width of 50, so the release is still over
    // the handle.
    const Vector2 at = Centre(handle);
    TestInput::Tap(at);
    loop.Step();
    // All three are queued for one step and handled in order. The press turns into a drag, so the
    // release brings no second click.
    TestInput::PointerDown(0, at);
    TestInput::PointerMove(0, at + Vector2(30, 0));
    TestInput::PointerUp(0, at + Vector2(30, 0));
    loop.Step();
    EXPECT_EQ(seen, (Strings{"click@" + std::to_string(static_cast<int>(at.x)), "drag"}));
    a.Dispose();
    b.Dispose();
}

TEST_F(WidgetsTest, AlphaThresholdLetsClicksThroughTransparentPixels) {
    RectTransform& below = Box("Below", {0, 0}, {200, 100});
    // Made after Below at the same place, so it lies on top and is asked first.
    RectTransform& shape = Box("Shape", {0, 0}, {200, 100});
    RecordPresses(below);
    RecordPresses(shape);
    // 2 x 1 pixels: the left one transparent, the right one opaque.
    auto texture = Texture2D::Create("shape", 2, 1);
    // Four bytes a pixel, alpha last: 0 for the left pixel, 255 for the right.
    ASSERT_TRUE(texture->SetPixels({255, 255, 255, 0, 255, 255, 255, 255}));
    Image& image = *shape.GetGameObject().GetComponent<Image>();
    image.SetSprite(Sprite::Create("shape", texture));
    image.SetAlphaHitTestMinimumThreshold(0.5f);
    // The two pixels are stretched over 200 units, 100 each, so -50 hits the middle of the left
    // one and 50 the middle of the right one.
    TestInput::Tap(Centre(shape) + Vector2(-50, 0));
    // Leaving between the taps gives each rectangle its own exit entry; without it the first exit
    // would come only with the second tap.
    TestInput::Leave();
    TestInput::Tap(Centre(shape) + Vector2(50, 0));
    TestInput::Leave();
    loop.Step();
    EXPECT_EQ(TakeLog(), (Strings{"Below:enter", "Below:down", "Below:up", "Below:click", "Below:exit", "Shape:enter",
                                  "Shape:down", "Shape:up", "Shape:click", "Shape:exit"}));
}

TEST_F(WidgetsTest, TextFindsTheLinkUnderAScreenPoint) {
    RectTransform& rect = RectTransform::Create("Terms", canvasRect);
    rect.SetSizeDelta({400, 100});
    Text& text = rect.GetGameObject().AddComponent<Text>();
    text.SetFontSize(20);
    text.SetText(R"(Accept <link="https://example.test/tos">the terms</link>)");
    EXPECT_EQ(text.GetText(), R"(Accept <link="https://example.test/tos">the terms</link>)");
    EXPECT_EQ(text.PlainText(), "Accept the terms");
    ASSERT_EQ(text.LinkInfo().size(), 1u);
    const auto corners = rect.GetWorldCorners();
    // Corner 1 is the top left one. Text runs right and down from it, so -10 is a point inside the
    // first line at size 20.
    const Vector2 topLeft(corners[1].x, corners[1].y);
    const ShippedFont& font = ShippedFont::Get();
    // The width of "Accept " leads to the start of the link, and half a "t" more to the middle of
    // its first letter.
    const float the = font.Width("Accept ", 20) + font.Width("t", 20) * 0.5f;
    EXPECT_EQ(text.FindIntersectingLink(topLeft + Vector2(the, -10), nullptr), 0);  // "t" of "the"
    // Going back by "t " lands on the last letter of "Accept", just before the link, where -1
    // means no link.
    EXPECT_EQ(text.FindIntersectingLink(topLeft + Vector2(the - font.Width("t ", 20), -10), nullptr), -1);
    // Measured over the plain text: the markup takes no room.
    EXPECT_FLOAT_EQ(text.PreferredWidth(), font.Width("Accept the terms", 20));
    EXPECT_FLOAT_EQ(text.PreferredHeight(), font.LineHeight(20));
}

TEST_F(WidgetsTest, InspectorFindsAndDumpsWhatIsShown) {
    RectTransform& panel = Box("Panel", {0, 0}, {300, 300});
    panel.GetGameObject().AddComponent<CanvasGroup>().SetAlpha(0.5f);
    RectTransform& title = RectTransform::Create("Title", panel);
    // The quotes are here to show that the dump escapes them.
    title.GetGameObject().AddComponent<Text>().SetText("Hello \"you\"");
    RectTransform& icon = Box("Icon", {0, 0}, {10, 10}, &panel);
    // The sprite and its texture have different names, and the dump prints the sprite's.
    icon.GetGameObject().GetComponent<Image>()->SetSprite(Sprite::Create("icons/star", Texture2D::Create("atlas", 8, 8)));
    RectTransform& hidden = RectTransform::Create("Hidden", panel);
    hidden.GetGameObject().SetActive(false);
    Button& ok = Box("Ok", {0, 0}, {10, 10}, &panel).GetGameObject().AddComponent<Button>();
    ok.SetInteractable(false);

    // The path starts below the given root, so the canvas itself is not named in it.
    EXPECT_EQ(UiTreeQuery::FindByPath(canvasRect->GetGameObject(), "Panel/Icon"), &icon.GetGameObject());
    EXPECT_EQ(UiTreeQuery::FindByPath(canvasRect->GetGameObject(), "Panel/Nope"), nullptr);
    EXPECT_EQ(UiTreeQuery::FindByName(canvasRect->GetGameObject(), "Hidden"), &hidden.GetGameObject());
    // Inactive objects are found by default; passing false leaves them out.
    EXPECT_EQ(UiTreeQuery::FindByName(canvasRect->GetGameObject(), "Hidden", false), nullptr);
    // Children follow in the order they were made, indented by two spaces. The panel's 0.5 carries
    // down to them as visibleAlpha, while the inactive child gets only its marker.
    EXPECT_EQ(UiTreeQuery::Dump(panel.GetGameObject()),
              "Panel alpha=0.5 visibleAlpha=0.5\n"
              "  Title text=\"Hello \\\"you\\\"\" visibleAlpha=0.5\n"
              "  Icon sprite=icons/star visibleAlpha=0.5\n"
              "  Hidden [inactive]\n"
              "  Ok visibleAlpha=0.5 disabled\n");
}

}  // namespace
