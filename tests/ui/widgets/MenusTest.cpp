/*
 * Drives dropdown menus and an outside-click catcher through simulated taps and checks which
 * object receives each tap. The fixtures build the widget tree in their constructors, subscribe to
 * the widget's event and count what arrives, with a plain button placed elsewhere on the canvas to
 * reveal taps that get through. Every tap is followed by a loop step so that its effects are in
 * place before the checks. The scroller test instead builds a fresh dropdown for each case and
 * reads the scrollbar of the list it opened.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/di/DiContainer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFixture.h"
#include "platform/ui/UiTreeQuery.h"
#include "platform/di/InstantiationService.h"
#include "ui/widgets/DropDownAutoScroller.h"
#include "ui/widgets/LobbyDropdown.h"
#include "ui/widgets/OutsideClickDetectionWithEvent.h"

using namespace VMR::Platform;
using namespace VMR::Platform::UiTesting;
using namespace VMR::Core::Scenes::Common::UI;
using VMR::Core::Services::Instantiation::InstantiationService;

namespace {

using Strings = std::vector<std::string>;

// Holds a complete dropdown whose list is ready but closed. Tests fill in the options themselves,
// then read picks from the recorded events and stray taps from the counter.
class LobbyDropdownTest : public UiFixture {
protected:
    LobbyDropdownTest() {
        // Under the dropdown: something the player can tap while it is closed.
        RectTransform& under = Box("Under", {0, -400}, {1800, 200});
        under.GetGameObject().AddComponent<Button>().OnClick().AddListener([this] { ++underTaps; });

        RectTransform& body = Box("Lobby", {0, 300}, {300, 60});
        auto& button = body.GetGameObject().AddComponent<Button>();
        caption = &RectTransform::Create("Caption", body).GetGameObject().AddComponent<Text>();
        // Caption, list background and item label are all taken out of raycasts, so that a tap on
        // them lands on the button they belong to.
        caption->SetRaycastTarget(false);
        // The list is a child of the dropdown, 300 below it, so it is centred on the canvas and
        // reaches down to y = -250. The button underneath starts at -300, so a tap on that button
        // never touches an item.
        RectTransform& content = Box("Content", {0, -300}, {300, 500}, &body);
        content.GetComponent<Image>()->SetRaycastTarget(false);
        auto& layout = content.GetGameObject().AddComponent<VerticalLayoutGroup>();
        // Items keep their own height of 100; with control or expansion on, the layout would
        // resize them and move the points that the tests tap.
        layout.SetChildControlHeight(false);
        layout.SetChildForceExpandHeight(false);
        RectTransform& item = Box("Item", {0, 0}, {300, 100}, &content);
        item.GetGameObject().AddComponent<Button>();
        RectTransform::Create("Label", item).GetGameObject().AddComponent<Text>().SetRaycastTarget(false);

        dropdown = &body.GetGameObject().AddComponent<LobbyDropdown>();
        dropdown->Construct(instantiation);
        LobbyDropdown::Parts parts;
        parts.DropdownButton = &button;
        parts.CaptionText = caption;
        parts.Content = &content.GetGameObject();
        parts.TemplateContainer = &content;
        // The template is an item inside the container that the list is filled into, not a
        // separate prefab.
        parts.ItemTemplate = &item.GetGameObject();
        parts.RootCanvas = canvas;
        dropdown->SetParts(parts);
        subscription = dropdown->SelectOptionEvent().Subscribe([this](const int& index) { picked.push_back(index); });
        loop.Step();
    }
    // The handler writes into this fixture's members, which are destroyed before the base fixture
    // that owns the engine and loop, so it is detached first.
    ~LobbyDropdownTest() override { subscription.Dispose(); }

    void TapAt(Vector2 point) {
        TestInput::Tap(point);
        loop.Step();
    }
    void Open() { TapAt(Centre(dynamic_cast<RectTransform&>(dropdown->GetTransform()))); }
    Vector2 ItemCentre(int index) {
        auto& rect = dynamic_cast<RectTransform&>(dropdown->Items().at(static_cast<size_t>(index))->GetTransform());
        return Centre(rect);
    }
    // Looked up by name on every call and null when there is none. The blocker hangs from the
    // canvas and not from the dropdown, which is why its removal needs checks of its own.
    GameObject* Blocker() const {
        Transform* found = canvasRect->Find("Blocker");
        return found ? &found->GetGameObject() : nullptr;
    }
    Strings ItemTexts() const {
        Strings texts;
        // The flag includes inactive children, so the texts can be read while the list is closed.
        for (const auto& item : dropdown->Items()) texts.push_back(item->GetComponentInChildren<Text>(true)->GetText());
        return texts;
    }

    DiContainer container;
    // Built from the container, so it has to stay declared after it.
    InstantiationService instantiation{container};
    LobbyDropdown* dropdown = nullptr;
    Text* caption = nullptr;
    std::vector<int> picked;
    Disposable subscription;
    int underTaps = 0;
};

// A tap on an item is only a request: the index is reported and the list closes, but value and
// caption wait for SetValue. An owner that ignores the event leaves the dropdown showing its old
// choice.
TEST_F(LobbyDropdownTest, PickingOnlyReportsUntilTheOwnerSetsTheValue) {
    dropdown->SetOptions({"A", "B", "C"});
    EXPECT_EQ(caption->GetText(), "A");
    Open();
    ASSERT_TRUE(dropdown->IsOpen());
    // Opening puts a canvas on the dropdown's own object to lift it above the rest. The blocker
    // sorts exactly one lower, 29999 against 30000, so it covers everything except the dropdown
    // and its list.
    Canvas* lifted = dropdown->GetGameObject().GetComponent<Canvas>();
    ASSERT_NE(lifted, nullptr);
    EXPECT_EQ(lifted->SortingOrder(), 30000);
    EXPECT_EQ(lifted->SortingLayerName(), "UI");
    ASSERT_NE(Blocker(), nullptr);
    EXPECT_EQ(Blocker()->GetComponent<Canvas>()->SortingOrder(), 29999);

    TapAt(ItemCentre(1));
    EXPECT_EQ(picked, std::vector<int>{1});
    EXPECT_FALSE(dropdown->IsOpen());
    EXPECT_EQ(dropdown->Value(), 0);
    EXPECT_EQ(caption->GetText(), "A");
    // IsOpen is already false after the tap, but the blocker and the extra canvas are only
    // required to be gone one frame later.
    loop.Step();
    EXPECT_EQ(Blocker(), nullptr);
    EXPECT_EQ(dropdown->GetGameObject().GetComponent<Canvas>(), nullptr);

    dropdown->SetValue(1);
    EXPECT_EQ(caption->GetText(), "B");
    // Three options allow indices 0 to 2, so 3 is the first invalid one and the value set before
    // it stays.
    dropdown->SetValue(3);
    EXPECT_EQ(dropdown->Value(), 1) << "an index equal to the count is ignored";
}

TEST_F(LobbyDropdownTest, NewOptionListsReuseTheItems) {
    dropdown->SetOptions({"A", "B", "C"});
    // This is a copy of the item handles, so the third can still be asked whether it is alive
    // after the dropdown has dropped it from its own list.
    const auto first = dropdown->Items();
    dropdown->SetOptions({"X", "Y"});
    loop.Step();
    ASSERT_EQ(dropdown->Items().size(), 2u);
    EXPECT_EQ(dropdown->Items()[0], first[0]);
    EXPECT_EQ(dropdown->Items()[1], first[1]);
    EXPECT_TRUE(first[2].IsAlive() == false) << "the surplus item is destroyed";
    EXPECT_EQ(caption->GetText(), "X") << "the caption follows the new texts";

    dropdown->SetOptions({"P", "Q", "R", "S"});
    // Growing from two items to four keeps the existing ones and adds two, and the new list is
    // complete without waiting for a step.
    ASSERT_EQ(dropdown->Items().size(), 4u);
    EXPECT_EQ(dropdown->Items()[1], first[1]);
    EXPECT_EQ(ItemTexts(), (Strings{"P", "Q", "R", "S"}));
}

TEST_F(LobbyDropdownTest, BlockerTapClosesWithoutASelection) {
    dropdown->SetOptions({"A", "B", "C"});
    Open();
    // The point is 800 to the left of the centre, well clear of the 300-wide list, so the blocker
    // is what receives the tap.
    TapAt(Centre(*canvasRect) + Vector2(-800, -200));
    EXPECT_FALSE(dropdown->IsOpen());
    EXPECT_TRUE(picked.empty());
    EXPECT_EQ(underTaps, 0);
}

TEST_F(LobbyDropdownTest, ClosedItemsTakeNoTapAndADestroyedOpenDropdownFreesTheScreen) {
    dropdown->SetOptions({"A", "B", "C"});
    // The list has not been opened yet, so a tap where its second item would be must not report a
    // pick.
    TapAt(ItemCentre(1));
    EXPECT_TRUE(picked.empty());

    Open();
    TapAt(Centre(*canvasRect) + Vector2(0, -400));
    EXPECT_EQ(underTaps, 0) << "the blocker catches it";
    Open();
    // Destroying the open dropdown has to take the blocker along. If it stayed on the canvas it
    // would swallow the last tap, and the counter would remain at 0.
    engine.Destroy(dropdown->GetGameObject());
    loop.Step();
    EXPECT_EQ(Blocker(), nullptr);
    TapAt(Centre(*canvasRect) + Vector2(0, -400));
    EXPECT_EQ(underTaps, 1);
}

class DropDownAutoScrollerTest : public UiFixture {};

TEST_F(DropDownAutoScrollerTest, ScrollsTheOpenedListToTheSelectedOption) {
    struct Case {
        int Options;
        int Selected;
        Scrollbar::Direction Direction;
        float Expected;
    };
    // The expected value is the selected index over the last index, 2 / 4 = 0.5, and is turned
    // round for a bottom-to-top bar: 1 - 0 / 4 = 1. Where that gives 0, as for the first option
    // top to bottom or the last one bottom to top, 0.001 is expected instead.
    const Case cases[] = {
        {5, 2, Scrollbar::Direction::TopToBottom, 0.5f},
        {5, 0, Scrollbar::Direction::BottomToTop, 1.0f},
        {5, 0, Scrollbar::Direction::TopToBottom, 0.001f},
        {5, 4, Scrollbar::Direction::BottomToTop, 0.001f},
    };
    for (const Case& test : cases) {
        RectTransform& body = Box("Dropdown", {0, 0}, {300, 60});
        auto& dropdown = body.GetGameObject().AddComponent<Dropdown>();
        RectTransform& list = Box("Template", {0, -200}, {300, 300}, &body);
        // The template stays inactive and only supplies the pattern for the list that opens.
        list.GetGameObject().SetActive(false);
        auto& scroll = list.GetGameObject().AddComponent<ScrollRect>();
        RectTransform& bar = Box("Scrollbar", {140, 0}, {20, 300}, &list);
        auto& scrollbar = bar.GetGameObject().AddComponent<Scrollbar>();
        scrollbar.SetDirection(test.Direction);
        scroll.SetVerticalScrollbar(&scrollbar);
        dropdown.SetTemplate(&list);
        std::vector<std::string> options;
        for (int i = 0; i < test.Options; ++i) options.push_back("Option " + std::to_string(i));
        dropdown.AddOptions(options);
        dropdown.SetValueWithoutNotify(test.Selected);
        auto& scroller = body.GetGameObject().AddComponent<DropDownAutoScroller>();
        scroller.Target = &dropdown;
        loop.Step();

        TestInput::Tap(Centre(body));
        loop.Step();
        ASSERT_TRUE(dropdown.IsExpanded());
        // Taken from the opened list, because the scrollbar built above belongs to the template
        // and is not the one on show.
        auto* opened = dropdown.List()->GetComponentInChildren<Scrollbar>();
        ASSERT_NE(opened, nullptr);
        EXPECT_NEAR(opened->Value(), test.Expected, 1e-5f) << test.Selected << " of " << test.Options;
        engine.DestroyImmediate(body.GetGameObject());
        loop.Step();
    }
}

// Sets up a button, a catcher stretched over the whole canvas and a menu, created in that order,
// so the menu starts on top and the button lies beneath the catcher.
class OutsideClickTest : public UiFixture {
protected:
    OutsideClickTest() {
        RectTransform& under = Box("Behind", {-500, 0}, {200, 100});
        under.GetGameObject().AddComponent<Button>().OnClick().AddListener([this] { ++behindPresses; });
        // The label remains a raycast target on top of the button, so a tap passed on from the
        // catcher may hit this child and still has to press the button that holds it.
        RectTransform::Create("Label", under).GetGameObject().AddComponent<Text>();
        catcherRect = &Box("Catcher", {0, 0}, {1900, 1000});
        catcherRect->SetAnchors({0, 0}, {1, 1});
        catcherRect->SetSizeDelta({0, 0});
        menu = &Box("Menu", {300, 0}, {300, 400});
        detection = &catcherRect->GetGameObject().AddComponent<OutsideClickDetectionWithEvent>();
        detection->SetParts(menu, canvas);
        subscription = detection->CloseTargetEvent().Subscribe([this](const Unit&) { ++closes; });
        loop.Step();
    }
    ~OutsideClickTest() override { subscription.Dispose(); }

    RectTransform* catcherRect = nullptr;
    RectTransform* menu = nullptr;
    OutsideClickDetectionWithEvent* detection = nullptr;
    Disposable subscription;
    int closes = 0;
    int behindPresses = 0;
};

TEST_F(OutsideClickTest, TapInsideTheMenuDoesNothingAndATapOnAButtonBehindClosesAndPressesItOnce) {
    // The menu lies under the catcher; only the catcher's own rule keeps it open.
    menu->SetAsFirstSibling();
    TestInput::Tap(Centre(*menu));
    loop.Step();
    EXPECT_EQ(closes, 0);
    EXPECT_TRUE(catcherRect->GetGameObject().ActiveSelf());

    // This lands on the button at x = -500, outside the menu. The catcher takes the tap, closes,
    // deactivates itself and passes the press on; a count of exactly 1 rules out both a lost and a
    // doubled press.
    TestInput::Tap(Centre(*canvasRect) + Vector2(-500, 0));
    loop.Step();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(catcherRect->GetGameObject().ActiveSelf());
    EXPECT_EQ(behindPresses, 1);
}

TEST_F(OutsideClickTest, CloseOnSelfClosesOnATapInsideTheMenu) {
    menu->SetAsFirstSibling();
    // With this set, the same tap that was ignored in the previous test closes the menu. Nothing
    // is pressed behind it, since the button ends at x = -400 and the menu begins at 150.
    detection->CanClickOnSelfToClose = true;
    TestInput::Tap(Centre(*menu));
    loop.Step();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(behindPresses, 0);
}

}  // namespace
