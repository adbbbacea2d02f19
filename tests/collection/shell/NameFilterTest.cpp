/*
 * Drives the name search widget through taps and simulated time, and checks the texts, events,
 * popup position and backdrop dimming that result. The fixture builds the widget's parts by hand,
 * activates it and records its two events as strings in one list, so tests can compare both
 * content and order. The popup's place is read from its anchors: x tells how far it has slid in, y
 * whether it is reduced. Opening and cancelling run as timed steps one after the other, so the
 * waits are chosen to land inside or just after a given step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "collection/shell/filters/NewCollectionNameFilter.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiFixture.h"
#include "platform/ui/UiTreeQuery.h"
#include "ui/widgets/NewCollectionFilterToggle.h"

namespace VMR::Tests::Collection {
namespace {

using namespace Platform;
using Core::Scenes::Main::NewCollection::Filters::NewCollectionFilterToggle;
using Core::Scenes::Main::NewCollection::Filters::NewCollectionNameFilter;

// Handed to the widget as its animation time and used for the waits, so both change together.
constexpr float NAME_ANIM = 0.25f;

// The name search with both places laid out on the fixture's canvas, popup closed at full size.
class NameFilterTest : public UiTesting::UiFixture {
protected:
    NameFilterTest() {
        RectTransform& root = Box("Name", {0, 0}, {1600, 900});
        // Keeps the canvas-sized root image from taking taps itself.
        root.GetGameObject().GetComponent<Image>()->SetRaycastTarget(false);
        // The root stays inactive until SetParts has run, so the widget first becomes active with
        // its parts in place.
        root.GetGameObject().SetActive(false);
        NewCollectionNameFilter::Parts parts;
        RectTransform& panel = Box("Panel", {-500, 300}, {500, 100}, &root);
        parts.FilterPanel = panel.GetGameObject();
        main = &Field("Main", panel, {-50, 0});
        parts.NameInput = *main;
        parts.ClearButton = Box("Clear", {200, 0}, {50, 50}, &panel).GetGameObject().AddComponent<Button>();
        parts.GlassIcon = Box("Glass", {200, 0}, {50, 50}, &panel).GetGameObject();
        RectTransform& bar = Box("Bar", {-500, -400}, {500, 80}, &root);
        parts.NameShortcutPanel = bar.GetGameObject();
        RectTransform& toggleRect = Box("Quick", {0, 0}, {80, 60}, &bar);
        auto& toggle = toggleRect.GetGameObject().AddComponent<Toggle>();
        toggle.SetIsOnWithoutNotify(false);
        quick = &toggleRect.GetGameObject().AddComponent<NewCollectionFilterToggle>();
        quick->SetParts({Handle<Toggle>(&toggle), nullptr, nullptr});
        RectTransform& backdrop = Box("Backdrop", {300, 0}, {900, 600}, &root);
        background = backdrop.GetGameObject().GetComponent<Image>();
        // Starts undimmed, with a blue value of 0.2 that later shows whether a fade touches more
        // than the alpha.
        background->SetColor(Color(0.1f, 0.1f, 0.2f, 0.0f));
        parts.ShortcutBackground = *background;
        parts.ShortcutBackgroundButton = backdrop.GetGameObject().AddComponent<Button>();
        popup = &Box("Popup", {300, 0}, {600, 300}, &root);
        popup->SetAnchorMin({-1, 0});
        popup->SetAnchorMax({0, 1});
        // Exactly the anchored area: the root's size, one width to the left while closed.
        popup->SetSizeDelta({0, 0});
        popup->SetAnchoredPosition({0, 0});
        parts.SlidingPopup = *popup;
        shortcut = &Field("PopupField", *popup, {0, 60});
        parts.ShortcutNameInput = *shortcut;
        parts.ClearShortcutButton = Box("PopupClear", {250, 60}, {40, 40}, popup).GetGameObject().AddComponent<Button>();
        parts.ShortcutCancelButton = Box("Cancel", {-150, -100}, {120, 50}, popup).GetGameObject().AddComponent<Button>();
        parts.ShortcutConfirmButton = Box("Confirm", {150, -100}, {120, 50}, popup).GetGameObject().AddComponent<Button>();
        parts.ShowShortcutToggle = *quick;
        parts.AnimDelay = NAME_ANIM;
        widget = &root.GetGameObject().AddComponent<NewCollectionNameFilter>();
        widget->SetParts(std::move(parts));
        root.GetGameObject().SetActive(true);
        subscriptions.Add(widget->NameChangeEvent().Subscribe([this](const std::string& name) { events.push_back("name '" + name + "'"); }));
        subscriptions.Add(widget->ClearEvent().Subscribe([this](const Unit&) { events.push_back("clear"); }));
        loop.Step();
    }
    // The callbacks capture this fixture, so they are ended before its members go away.
    ~NameFilterTest() override { subscriptions.Dispose(); }
    InputField& Field(const std::string& name, RectTransform& parent, Vector2 position) {
        RectTransform& rect = Box(name, position, {300, 50}, &parent);
        auto& field = rect.GetGameObject().AddComponent<InputField>();
        field.SetTextComponent(&RectTransform::Create("Text", rect).GetGameObject().AddComponent<Text>());
        return field;
    }
    // Taps the centre of the named object and runs one frame so the tap is handled. The name must
    // exist in the tree, since the search result is used directly.
    void Press(const std::string& name) {
        TestInput::Tap(Centre(static_cast<const RectTransform&>(UiTreeQuery::FindByName(canvasRect->GetGameObject(), name)->GetTransform())));
        loop.Step();
    }
    // Reads the object's own active flag, so an inactive parent does not make this false.
    bool Shown(const std::string& name) { return UiTreeQuery::FindByName(canvasRect->GetGameObject(), name)->ActiveSelf(); }
    void Wait(float seconds) { loop.StepSeconds(seconds); }

    InputField* main = nullptr;
    InputField* shortcut = nullptr;
    NewCollectionFilterToggle* quick = nullptr;
    Image* background = nullptr;
    RectTransform* popup = nullptr;
    NewCollectionNameFilter* widget = nullptr;
    std::vector<std::string> events;
    CompositeDisposable subscriptions;
};

TEST_F(NameFilterTest, TheMainFieldPublishesEveryTextAndItsClearButtonOnlyAsks) {
    EXPECT_TRUE(Shown("Glass"));
    EXPECT_FALSE(Shown("Clear"));
    // SetText notifies on each change, including the return to "a" and the final empty text, which
    // gives four events.
    for (const char* text : {"a", "ab", "a", ""}) main->SetText(text);
    EXPECT_EQ(events, (std::vector<std::string>{"name 'a'", "name 'ab'", "name 'a'", "name ''"}));
    EXPECT_TRUE(Shown("Glass")) << "an emptied field shows the magnifier again";
    main->SetText("imp");
    ASSERT_TRUE(Shown("Clear"));
    EXPECT_FALSE(Shown("Glass"));
    events.clear();
    Press("Clear");
    EXPECT_EQ(events, std::vector<std::string>{"clear"});
    EXPECT_EQ(main->GetText(), "imp") << "the panel logic empties it when it redraws";
    // The single event still counted afterwards is the "clear" from the button. SetFilter fills
    // both the main and the popup field.
    widget->SetFilter("");
    widget->SetFilter("warden");
    EXPECT_EQ(events.size(), 1u) << "writing the model's name back publishes nothing";
    EXPECT_EQ(main->GetText(), "warden");
    EXPECT_EQ(shortcut->GetText(), "warden");
    EXPECT_TRUE(Shown("Clear"));
}

TEST_F(NameFilterTest, ConfirmingThePopupReducesItWithATextAndKeepsItFullAndDimmedWithout) {
    struct Case {
        std::string Typed;
        float MinY;
        bool ClearShown;
        float Alpha;
    };
    // A text moves the popup's anchors down by 0.07, which is 63 units of the 900 high root, and
    // leaves the backdrop clear. The empty row sits between two texts so that the change is tested
    // in both directions.
    const std::vector<Case> cases = {{"imp", -0.07f, true, 0.0f}, {"", 0.0f, false, 0.92f}, {"warden", -0.07f, true, 0.0f}};
    for (const Case& c : cases) {
        events.clear();
        // Typed silently, so the one event expected below can come only from the confirm button.
        shortcut->SetTextWithoutNotify(c.Typed);
        Press("Confirm");
        Wait(NAME_ANIM + 0.1f);
        EXPECT_EQ(events, std::vector<std::string>{"name '" + c.Typed + "'"});
        EXPECT_NEAR(popup->AnchorMin().y, c.MinY, 1e-4) << c.Typed;
        EXPECT_NEAR(popup->AnchorMax().y, c.MinY + 1.0f, 1e-4);
        EXPECT_EQ(Shown("PopupClear"), c.ClearShown);
        EXPECT_NEAR(background->GetColor().a, c.Alpha, 1e-4);
        EXPECT_FLOAT_EQ(background->GetColor().b, 0.2f) << "the colour is kept";
    }
    events.clear();
    // Both fields hold "warden" at this point, so the press has to empty the two of them, and
    // without an event.
    main->SetTextWithoutNotify("warden");
    widget->ShowClearQuickAccessBtn(true);
    Press("PopupClear");
    EXPECT_TRUE(events.empty()) << "the popup's clear publishes nothing";
    EXPECT_EQ(main->GetText(), "");
    EXPECT_EQ(shortcut->GetText(), "");
}

TEST_F(NameFilterTest, TheQuickToggleSlidesThePopupInThenDimsAndTheCancelUndoesItInTurn) {
    // The toggle must be off for the tap to turn it on and open the popup.
    quick->SetIsOn(false);
    TestInput::Tap(Centre(static_cast<const RectTransform&>(quick->GetGameObject().GetTransform())));
    loop.Step();
    Wait(NAME_ANIM * 0.5f);
    EXPECT_GT(popup->AnchorMin().x, -1.0f);
    EXPECT_LT(popup->AnchorMin().x, 0.0f) << "sliding";
    // Together with the first wait this makes 0.3 s, past the 0.25 s slide. The dimming takes its
    // own 0.25 s afterwards, hence the separate wait below.
    Wait(NAME_ANIM * 0.5f + 0.05f);
    EXPECT_NEAR(popup->AnchorMin().x, 0.0f, 1e-4);
    EXPECT_NEAR(popup->AnchorMax().x, 1.0f, 1e-4);
    Wait(NAME_ANIM + 0.1f);
    EXPECT_NEAR(background->GetColor().a, 0.92f, 1e-4) << "dimmed once the popup is in";
    shortcut->SetTextWithoutNotify("imp");
    Press("Confirm");
    Wait(NAME_ANIM + 0.1f);
    ASSERT_NEAR(popup->AnchorMin().y, -0.07f, 1e-4);

    Press("Cancel");
    // Confirming "imp" has already cleared the backdrop, yet the fade still takes its turn. If the
    // slide began at once it would be over by the check at 0.395 s, where the popup has to be
    // still on its way out.
    Wait(NAME_ANIM + 0.02f);
    EXPECT_NEAR(background->GetColor().a, 0.0f, 1e-4);
    EXPECT_FALSE(quick->IsOn());
    Wait(NAME_ANIM * 0.5f);
    EXPECT_LT(popup->AnchorMin().x, 0.0f) << "sliding out";
    EXPECT_GT(popup->AnchorMin().x, -1.0f);
    EXPECT_NEAR(popup->AnchorMin().y, -0.07f, 1e-4) << "still reduced until the last step";
    // Reaches about 0.9 s, well past fade and slide, when the height is restored as well.
    Wait(NAME_ANIM * 2);
    EXPECT_NEAR(popup->AnchorMin().x, -1.0f, 1e-4);
    EXPECT_NEAR(popup->AnchorMin().y, 0.0f, 1e-4);
}

TEST_F(NameFilterTest, ABackgroundFadeTurnsBackFromWhereItStands) {
    // Sets the full dim directly, so the fade out starts from 0.92 and half its time leaves it
    // clearly between the ends.
    widget->SetQuickAccessBackgroundAlpha(0.92f);
    widget->ShowQuickAccessBackground(false);
    Wait(NAME_ANIM * 0.5f);
    const float midway = background->GetColor().a;
    ASSERT_GT(midway, 0.05f);
    ASSERT_LT(midway, 0.87f);
    widget->ShowQuickAccessBackground(true);
    // Checked before a frame runs, so a restart that first jumped to 0 or 0.92 would be caught
    // here.
    EXPECT_NEAR(background->GetColor().a, midway, 0.02f) << "no jump to either end";
    loop.Step();
    EXPECT_GE(background->GetColor().a, midway);
    Wait(NAME_ANIM + 0.1f);
    EXPECT_NEAR(background->GetColor().a, 0.92f, 1e-4);
}

TEST_F(NameFilterTest, AWidgetDestroyedDuringItsOpeningEndsTheSequence) {
    TestInput::Tap(Centre(static_cast<const RectTransform&>(quick->GetGameObject().GetTransform())));
    loop.Step();
    Wait(NAME_ANIM * 0.5f);
    ASSERT_LT(popup->AnchorMin().x, 0.0f) << "still sliding in";
    // The handle is taken before the destruction, because it reads as null afterwards while the
    // raw pointer would dangle.
    const Handle<NewCollectionNameFilter> gone(widget);
    // The widget alone: the popup and the backdrop it moves stay, so a sequence running on would show.
    Destroy(*widget);
    loop.Step();
    ASSERT_EQ(gone.Get(), nullptr);
    const float popupAt = popup->AnchorMin().x;
    const float dim = background->GetColor().a;
    // 0.75 s would cover the remaining half of the slide and the whole dimming, so a sequence
    // still running would have changed both values.
    Wait(NAME_ANIM * 3);
    EXPECT_FLOAT_EQ(popup->AnchorMin().x, popupAt) << "the slide ended with the widget";
    EXPECT_FLOAT_EQ(background->GetColor().a, dim) << "no dimming after it";
}

}  // namespace
}  // namespace VMR::Tests::Collection
