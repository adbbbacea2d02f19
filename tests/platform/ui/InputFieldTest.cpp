/*
 * Drives an input field the way a player does, by queued taps, keys, pasted text and input method
 * compositions, and checks its value, the label that shows it and the events it raises. Taps and
 * keys are read after a stepped frame, whereas a composition shows on the label at once. The
 * fixture's two lists record the change and end-of-edit events in order. A test has to focus the
 * field before typing, since input without focus is dropped.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

using namespace VMR::Platform;
using namespace VMR::Platform::UiTesting;
using Strings = std::vector<std::string>;

namespace {

class InputFieldTest : public UiFixture {
protected:
    // The label is stretched over the whole field, so it is taken out of raycasts to leave the tap
    // in Focus to the field beneath it.
    InputFieldTest() {
        RectTransform& rect = Box("Field", {0, 0}, {300, 40});
        field = &rect.GetGameObject().AddComponent<InputField>();
        RectTransform& label = RectTransform::Create("Text", rect);
        label.SetAnchors({0, 0}, {1, 1});
        label.SetSizeDelta({0, 0});
        text = &label.GetGameObject().AddComponent<Text>();
        text->SetRaycastTarget(false);
        field->SetTextComponent(text);
        field->OnValueChanged().AddListener([this](const std::string& value) { changes.push_back(value); });
        field->OnEndEdit().AddListener([this](const std::string& value) { ends.push_back(value); });
    }

    // The field outlives the fixture's lists; it ends its edit when the engine takes it down.
    ~InputFieldTest() override {
        // Both listeners capture this fixture and push into its lists, so they must be gone before
        // those lists are destroyed.
        field->OnValueChanged().RemoveAllListeners();
        field->OnEndEdit().RemoveAllListeners();
    }

    // Includes the frame that handles the tap, so the field is ready for input when this returns.
    void Focus() {
        TestInput::Tap(Centre(field->RectRef()));
        loop.Step();
    }

    InputField* field = nullptr;
    Text* text = nullptr;
    Strings changes;
    Strings ends;
};

TEST_F(InputFieldTest, TypedTextArrivesAndReturnEndsTheEdit) {
    TestInput::TypeText("ignored");  // nothing is focused yet
    loop.Step();
    EXPECT_EQ(field->GetText(), "");

    Focus();
    EXPECT_TRUE(field->IsFocused());
    TestInput::TypeText("hey");
    TestInput::KeyDown(EditKey::Backspace);
    TestInput::TypeText("llo");
    loop.Step();
    EXPECT_EQ(field->GetText(), "hello");
    EXPECT_EQ(text->GetText(), "hello");
    // All the input was handled in one frame, yet each character and the backspace raise their own
    // change with the value at that moment.
    EXPECT_EQ(changes, (Strings{"h", "he", "hey", "he", "hel", "hell", "hello"}));
    EXPECT_TRUE(ends.empty());

    TestInput::KeyDown(EditKey::Return);
    loop.Step();
    EXPECT_EQ(ends, (Strings{"hello"}));
    EXPECT_FALSE(field->IsFocused());
    TestInput::TypeText("!");
    loop.Step();
    EXPECT_EQ(field->GetText(), "hello");
}

TEST_F(InputFieldTest, LosingTheSelectionEndsTheEditAndEscapeRestores) {
    Focus();
    TestInput::TypeText("abc");
    // The tap lands 300 above the centre of a field only 40 high. It shares a frame with the
    // typing, and the text must arrive before the edit ends.
    TestInput::Tap(Centre(field->RectRef()) + Vector2(0, 300));
    loop.Step();
    EXPECT_EQ(ends, (Strings{"abc"}));
    EXPECT_FALSE(field->IsFocused());

    Focus();
    TestInput::TypeText("def");
    // Escape goes back to the value the field had on gaining focus, "abc", and still raises the
    // end event, with that restored value.
    TestInput::KeyDown(EditKey::Escape);
    loop.Step();
    EXPECT_EQ(field->GetText(), "abc");
    EXPECT_EQ(ends, (Strings{"abc", "abc"}));
}

TEST_F(InputFieldTest, ContentTypesAndLimitsFilterWhatIsTyped) {
    struct Case {
        InputField::ContentType Type;
        int Limit;
        const char* Typed;
        const char* Kept;
        // Kept is the field's value and Shown is the label's text; they differ only where the
        // content type masks.
        const char* Shown;
    };
    // A character that does not fit is dropped and the rest goes on: "1.5.2" loses its second
    // point and becomes "1.52", and "a@b@c..d" loses the second @ and the doubled dot.
    const Case cases[] = {
        {InputField::ContentType::Standard, 0, "a b\nc", "a bc", "a bc"},
        {InputField::ContentType::IntegerNumber, 0, "-12a-3", "-123", "-123"},
        {InputField::ContentType::DecimalNumber, 0, "1.5.2", "1.52", "1.52"},
        {InputField::ContentType::Pin, 0, "12ab34", "1234", "****"},
        {InputField::ContentType::Password, 0, "s3cret", "s3cret", "******"},
        {InputField::ContentType::Alphanumeric, 0, "ab-1 2", "ab12", "ab12"},
        {InputField::ContentType::EmailAddress, 0, "a@b@c..d", "a@bc.d", "a@bc.d"},
        {InputField::ContentType::Standard, 3, "abcdef", "abc", "abc"},
    };
    for (const Case& c : cases) {
        // Emptied first so that the text of the row before neither uses up the limit nor mixes
        // with the new type.
        field->SetTextWithoutNotify("");
        field->SetContentType(c.Type);
        field->SetCharacterLimit(c.Limit);
        // A paste does not end the edit, so the field may still be focused from an earlier row.
        if (!field->IsFocused()) Focus();
        TestInput::Paste(c.Typed);
        loop.Step();
        EXPECT_EQ(field->GetText(), c.Kept) << c.Typed;
        EXPECT_EQ(text->GetText(), c.Shown) << c.Typed;
    }
}

TEST_F(InputFieldTest, SetWithoutNotifyRaisesNothingAndCaretEditsInPlace) {
    field->SetTextWithoutNotify("world");
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(text->GetText(), "world");
    Focus();
    EXPECT_EQ(field->CaretPosition(), 5);
    // Typing at the start gives "hello world"; End and then Left put the caret before the "d",
    // which Delete removes.
    TestInput::KeyDown(EditKey::Home);
    TestInput::TypeText("hello ");
    TestInput::KeyDown(EditKey::End);
    TestInput::KeyDown(EditKey::Left);
    TestInput::KeyDown(EditKey::Delete);
    loop.Step();
    EXPECT_EQ(field->GetText(), "hello worl");
    // The selection covers "hello", and the typed letter takes its place.
    field->SetSelection(0, 5);
    TestInput::TypeText("J");
    loop.Step();
    EXPECT_EQ(field->GetText(), "J worl");
}

TEST_F(InputFieldTest, CompositionShowsAtTheCaretUntilCommittedAndNeverEntersTheValue) {
    TestInput::Compose("ni");  // nothing is focused yet
    EXPECT_TRUE(field->Composition().empty());

    field->SetTextWithoutNotify("ab");
    Focus();
    // Moves the caret from 2 to 1, so the composition has to show between the two letters and not
    // at the end.
    TestInput::KeyDown(EditKey::Left);
    loop.Step();
    TestInput::Compose("ni");
    EXPECT_EQ(text->GetText(), "anib");
    EXPECT_EQ(field->GetText(), "ab");
    EXPECT_TRUE(changes.empty());

    // The input method commits: the composition ends and its result is typed.
    const std::string committed = "a\u4F60b";
    TestInput::Compose("");
    TestInput::TypeText("\u4F60");
    loop.Step();
    EXPECT_EQ(field->GetText(), committed);
    EXPECT_EQ(text->GetText(), committed);

    // An edit that ends drops what was still being composed.
    TestInput::Compose("hao");
    TestInput::KeyDown(EditKey::Return);
    loop.Step();
    // The label falls back to the value alone, without the "hao" it was showing.
    EXPECT_EQ(text->GetText(), committed);
    EXPECT_EQ(ends, (Strings{committed}));
}

}  // namespace
