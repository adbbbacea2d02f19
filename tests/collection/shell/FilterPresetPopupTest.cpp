/*
 * Checks the popup that asks for a preset name. Build() lays out the field and buttons, subscribes
 * to the popup's three events and records each as a line of text; the tests then tap buttons and
 * compare the whole record. The popup hides itself on starting, so a test has to call Show(true)
 * before pressing anything.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "collection/shell/filters/NewCollectionFilterPresetPopup.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/TestInput.h"
#include "platform/ui/UiFixture.h"

namespace VMR::Tests::Collection {
namespace {

using namespace Platform;
using Core::Scenes::Main::NewCollection::Filters::NewCollectionFilterPresetPopup;

// The events land in one list in the order they are raised, so a duplicate or an unwanted extra
// event fails the comparison as surely as a missing one.
class FilterPresetPopupTest : public UiTesting::UiFixture {
protected:
    // The popup with its field and the buttons present; a missing one is left out of the parts.
    NewCollectionFilterPresetPopup& Build(bool withCancel = true) {
        RectTransform& root = Box("PresetPopup", {0, 0}, {500, 400});
        // The popup component sits on the root while its Container is this body, so hiding the
        // content does not deactivate the object that carries the component.
        RectTransform& body = Box("Body", {0, 0}, {500, 400}, &root);
        NewCollectionFilterPresetPopup::Parts parts;
        parts.Container = body.GetGameObject();
        parts.InputField = Box("Name", {0, 100}, {300, 60}, &body).GetGameObject().AddComponent<InputField>();
        accept = &Box("Accept", {-120, -100}, {120, 50}, &body).GetGameObject().AddComponent<Button>();
        parts.AcceptButton = *accept;
        // Without it both the part and the cancel pointer stay null, so a test that builds the
        // popup this way must not press cancel.
        if (withCancel) {
            cancel = &Box("Cancel", {120, -100}, {120, 50}, &body).GetGameObject().AddComponent<Button>();
            parts.CancelButton = *cancel;
        }
        quit = &Box("Quit", {200, 160}, {50, 50}, &body).GetGameObject().AddComponent<Button>();
        parts.QuitButton = *quit;
        field = parts.InputField.Get();
        auto& popup = root.GetGameObject().AddComponent<NewCollectionFilterPresetPopup>();
        popup.SetParts(std::move(parts));
        popup.OnAcceptEvent.Add([this](const std::string& name) { events.push_back("accept '" + name + "'"); });
        popup.OnCancelEvent.Add([this] { events.push_back("cancel"); });
        popup.OnQuitEvent.Add([this] { events.push_back("quit"); });
        // The popup starts in this step, after it has its parts and the handlers are in place.
        loop.Step();
        return popup;
    }
    void Press(Button& button) {
        TestInput::Tap(Centre(static_cast<RectTransform&>(button.GetGameObject().GetTransform())));
        loop.Step();
    }

    // Set by Build() and not owned here; they are null before it is called.
    InputField* field = nullptr;
    Button* accept = nullptr;
    Button* cancel = nullptr;
    Button* quit = nullptr;
    std::vector<std::string> events;
};

TEST_F(FilterPresetPopupTest, EachButtonRaisesItsEventOnceAndHidesThePopup) {
    auto& popup = Build();
    EXPECT_FALSE(popup.IsShown()) << "the popup hides itself when it starts";
    struct Case {
        std::string Pressed;
        std::string Typed;
        std::string Event;
    };
    // The name is passed on exactly as typed: empty text is accepted and the surrounding spaces
    // are not trimmed. Cancel and quit carry no name, so "dropped" must not turn up in the record.
    const std::vector<Case> cases = {
        {"accept", "Fire decks", "accept 'Fire decks'"},
        {"accept", "", "accept ''"},
        {"accept", "  spaced  ", "accept '  spaced  '"},
        {"cancel", "dropped", "cancel"},
        {"quit", "dropped", "quit"},
    };
    for (const Case& c : cases) {
        popup.Show(true);
        ASSERT_TRUE(popup.IsShown());
        // Typed after Show, which empties the field.
        field->SetText(c.Typed);
        Press(*(c.Pressed == "accept" ? accept : c.Pressed == "cancel" ? cancel : quit));
        EXPECT_EQ(events, std::vector<std::string>{c.Event}) << c.Typed;
        EXPECT_FALSE(popup.IsShown()) << c.Event;
        // Cleared for each case, so that the comparison covers a single press.
        events.clear();
    }
}

// Hiding empties the field just as showing does, so an old name cannot come back. Neither raises
// an event: cancel and quit are reported for button presses, not for Show(false).
TEST_F(FilterPresetPopupTest, ShowingEitherWayEmptiesTheField) {
    auto& popup = Build();
    for (const bool state : {true, false, true}) {
        field->SetText("last name");
        popup.Show(state);
        EXPECT_EQ(field->GetText(), "") << state;
        EXPECT_EQ(popup.IsShown(), state);
    }
    EXPECT_TRUE(events.empty());
}

// The popup is built without its cancel button, and the remaining ones must still be hooked up.
TEST_F(FilterPresetPopupTest, AMissingButtonIsSkipped) {
    auto& popup = Build(false);
    popup.Show(true);
    field->SetText("kept");
    Press(*accept);
    EXPECT_EQ(events, std::vector<std::string>{"accept 'kept'"});
}

}  // namespace
}  // namespace VMR::Tests::Collection
