/*
 * Checks text fields and pickers: numeric clamping, grouping with separators, trimming, dates and
 * countries. The text tests focus a field by tapping it, type or paste, and step the loop until
 * the widget has reacted; the picker tests set dropdown values or call the widget and compare the
 * options, the result and the raised events. Two fixtures replace process-wide state, the system
 * clock and the default ICU locale, before they create their widget, and undo that in their
 * destructors so that other tests are not affected.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <unicode/locid.h>

#include "contracts/LogCapture.h"
#include "contracts/helpers/CountryUtils.h"
#include "platform/loop/Clock.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFixture.h"
#include "ui/widgets/ClampedInputField.h"
#include "ui/widgets/CountryPickerWidget.h"
#include "ui/widgets/DatePickerWidget.h"
#include "ui/widgets/InputFieldWidget.h"
#include "ui/widgets/SplittedInputField.h"

using namespace VMR::Platform;
using namespace VMR::Platform::UiTesting;
using namespace VMR::Core::Scenes::Common::UI;
using namespace std::chrono;
using VMR::DTO::TcgCommon::CountryCode;

namespace {

class InputFieldsTest : public UiFixture {
protected:
    InputField& Field(const std::string& name, Vector2 position = {0, 0}) {
        RectTransform& rect = Box(name, position, {300, 40});
        auto& field = rect.GetGameObject().AddComponent<InputField>();
        RectTransform& label = RectTransform::Create("Text", rect);
        auto& text = label.GetGameObject().AddComponent<Text>();
        // The text lies over the field, so it must not catch the tap that is meant to focus it.
        text.SetRaycastTarget(false);
        field.SetTextComponent(&text);
        return field;
    }
    void Focus(InputField& field) {
        TestInput::Tap(Centre(field.RectRef()));
        loop.Step();
    }
};

TEST_F(InputFieldsTest, ClampedFieldKeepsTypedNumbersWithinItsBounds) {
    struct Case {
        std::string Typed;
        std::string Shown;
        int Value;
    };
    // 25 is cut to the upper bound and 0 is raised to the lower one. A lone minus sign is no
    // number, so the field is emptied and the value falls back to the default of 3.
    const Case cases[] = {{"25", "10", 10}, {"7", "7", 7}, {"0", "1", 1}, {"-", "", 3}};
    for (const Case& test : cases) {
        InputField& field = Field("Clamped" + test.Typed);
        auto& clamped = field.GetGameObject().AddComponent<ClampedInputField>();
        clamped.Min = 1;
        clamped.Max = 10;
        clamped.Default = 3;
        clamped.InputField = &field;
        loop.Step();
        EXPECT_EQ(field.GetText(), "3");
        // The field starts with the default in it; without clearing, typing 7 would join the 3
        // that is already there.
        field.SetText("");
        Focus(field);
        TestInput::TypeText(test.Typed);
        loop.Step();
        EXPECT_EQ(field.GetText(), test.Shown) << test.Typed;
        EXPECT_EQ(clamped.Value(), test.Value) << test.Typed;
        // All cases put their field at the same spot. One left behind would overlap the next and
        // could take its tap.
        engine.DestroyImmediate(field.GetGameObject());
    }
}

TEST_F(InputFieldsTest, ClampedFieldEmptiedReadsTheDefault) {
    InputField& field = Field("Clamped");
    auto& clamped = field.GetGameObject().AddComponent<ClampedInputField>();
    clamped.Min = 1;
    clamped.Max = 10;
    clamped.Default = 4;
    clamped.InputField = &field;
    loop.Step();
    Focus(field);
    TestInput::KeyDown(EditKey::Backspace);
    TestInput::TypeText("6");
    loop.Step();
    EXPECT_EQ(clamped.Value(), 6);
    TestInput::KeyDown(EditKey::Backspace);
    loop.Step();
    // An emptied field stays empty so that the user can go on typing; the default shows up in the
    // value, not in the text.
    EXPECT_EQ(field.GetText(), "");
    EXPECT_EQ(clamped.Value(), 4);
}

class SplittedInputFieldTest : public InputFieldsTest {
protected:
    SplittedInputField& Splitted() {
        field = &Field("Code");
        // The component sits on the field's own object and gets no reference to it, so it has to
        // find the field there.
        auto& splitted = field->GetGameObject().AddComponent<SplittedInputField>();
        splitted.Size = 4;
        splitted.Separator = "-";
        loop.Step();
        return splitted;
    }
    InputField* field = nullptr;
};

TEST_F(SplittedInputFieldTest, GroupsAndUngroups) {
    SplittedInputField& splitted = Splitted();
    EXPECT_EQ(splitted.AddSeparators("ABCD"), "ABCD");
    // Ten characters split into 4, 4 and 2. No separator follows a group that ends the text, which
    // is why ABCD stays as it is.
    EXPECT_EQ(splitted.AddSeparators("ABCDEFGHIJ"), "ABCD-EFGH-IJ");
    EXPECT_EQ(splitted.AddSeparators("AB-CDEF"), "ABCD-EF") << "old separators are dropped first";
    EXPECT_EQ(splitted.AddSeparators(""), "");
    splitted.Set("ABCD-E");
    EXPECT_EQ(field->GetText(), "ABCD-E");
    EXPECT_EQ(splitted.Text(), "ABCDE");

    // A size of 0 or an empty separator turns grouping off and must neither loop forever nor
    // remove anything.
    splitted.Size = 0;
    EXPECT_EQ(splitted.AddSeparators("ABCDEFGH"), "ABCDEFGH");
    splitted.Size = 4;
    splitted.Separator = "";
    EXPECT_EQ(splitted.AddSeparators("ABCDEFGH"), "ABCDEFGH");
    EXPECT_EQ(splitted.RemoveSeparators("AB-CD"), "AB-CD");
}

TEST_F(SplittedInputFieldTest, PastedTextIsGroupedOneFrameLaterWithTheCaretAtTheEnd) {
    SplittedInputField& splitted = Splitted();
    Focus(*field);
    TestInput::Paste("ABCDEFGH");
    loop.Step();
    // The paste reached the field during this frame's input; the regrouping is the next frame's.
    EXPECT_EQ(field->GetText(), "ABCDEFGH");
    loop.Step();
    EXPECT_EQ(field->GetText(), "ABCD-EFGH");
    // Eight characters and one separator put the end of the text at 9.
    EXPECT_EQ(field->CaretPosition(), 9);
    EXPECT_EQ(splitted.Text(), "ABCDEFGH");

    TestInput::TypeText("IJ");
    // One frame takes the typed letters in and the next one regroups them. The old separator is
    // dropped before the ten letters are split again, so it does not count towards a group.
    loop.StepFrames(2);
    EXPECT_EQ(field->GetText(), "ABCD-EFGH-IJ");
}

TEST_F(SplittedInputFieldTest, GroupsCharactersNotBytes) {
    SplittedInputField& splitted = Splitted();
    struct Case {
        const char* Separator;
        const char* Plain;
        const char* Grouped;
    };
    // Lengths are in characters, not storage units. Each emoji takes four bytes in UTF-8 and two
    // units in UTF-16, so counting either would break up the groups of four.
    const std::vector<Case> cases = {
        {"-", "ÄÖÜ", "ÄÖÜ"},                                // six bytes, three characters: one group
        {"-", "ÄÖÜß", "ÄÖÜß"},
        {"-", "AAAÄB", "AAAÄ-B"},                           // the fourth byte is inside Ä
        {"-", "日本語のコード", "日本語の-コード"},
        {"-", "😀😀😀😀😀", "😀😀😀😀-😀"},
        {"·", "ABCDEFGHI", "ABCD·EFGH·I"},                  // a separator of two bytes
        {"·", "ÀÉÎÕÜ", "ÀÉÎÕ·Ü"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Plain);
        splitted.Separator = c.Separator;
        EXPECT_EQ(splitted.AddSeparators(c.Plain), c.Grouped);
        EXPECT_EQ(splitted.RemoveSeparators(c.Grouped), c.Plain);
        splitted.Set(c.Plain);
        EXPECT_EQ(field->GetText(), c.Grouped);
        EXPECT_EQ(splitted.Text(), c.Plain);
    }

    splitted.Separator = "-";
    field->SetText("");
    Focus(*field);
    TestInput::Paste("ÄÖÜßÉ");
    loop.StepFrames(2);
    EXPECT_EQ(field->GetText(), "ÄÖÜß-É");
    // Five letters and one separator make 6; in UTF-8 bytes the same text would be 11 long.
    EXPECT_EQ(field->CaretPosition(), 6) << "the caret counts characters";
}

TEST_F(SplittedInputFieldTest, WithoutAFieldLogsAndStaysInert) {
    // The capture has to exist before the first frame, because that is when the component reports
    // the missing field. The line names the component and the path of its object, so it can be
    // found in the scene.
    VMR::Tests::LogCapture logs;
    RectTransform& rect = Box("Lonely", {0, 0}, {10, 10});
    rect.GetGameObject().AddComponent<SplittedInputField>();
    loop.Step();
    ASSERT_EQ(logs.Lines.size(), 1u);
    EXPECT_NE(logs.Lines[0].second.find("SplittedInputField"), std::string::npos);
    EXPECT_NE(logs.Lines[0].second.find("Canvas/Lonely ("), std::string::npos);
    EXPECT_NE(logs.Lines[0].second.find(" has no InputField held nor referenced!"), std::string::npos);
}

TEST_F(InputFieldsTest, InputFieldWidgetFillsItsPartsAndTrimsAtTheEndOfAnEdit) {
    InputField& field = Field("Field");
    auto& placeholder = RectTransform::Create("Placeholder", field.GetTransform()).GetGameObject().AddComponent<Text>();
    field.SetPlaceholder(&placeholder);
    auto& label = RectTransform::Create("Label", *canvasRect).GetGameObject().AddComponent<Text>();
    auto& feedback = RectTransform::Create("Feedback", *canvasRect).GetGameObject().AddComponent<Text>();
    label.SetRaycastTarget(false);
    feedback.SetRaycastTarget(false);
    auto& widget = field.GetGameObject().AddComponent<InputFieldWidget>();
    widget.SetParts(&label, &field, &feedback);
    widget.AutoTrimOnChange = true;
    loop.Step();
    widget.Init("start", "Your name", "Name");
    EXPECT_EQ(widget.Text(), "start");
    EXPECT_EQ(placeholder.GetText(), "Your name");
    EXPECT_EQ(widget.Label(), "Name");
    widget.SetFeedback("Too short", Color::Red());
    EXPECT_EQ(feedback.GetText(), "Too short");
    EXPECT_EQ(feedback.GetColor(), Color::Red());

    // Empties the field so that the typed text does not join the one set by Init. The spaces
    // remain while typing, and Return ends the edit and triggers the trim.
    widget.SetText("");
    Focus(field);
    TestInput::TypeText("  Ada ");
    TestInput::KeyDown(EditKey::Return);
    loop.Step();
    EXPECT_EQ(widget.Text(), "Ada");
}

class DatePickerTest : public UiFixture {
protected:
    DatePickerTest() {
        // Today is fixed at 14 March 2010 before the widget exists, because the day list depends
        // on it.
        SystemClock::Set(std::make_shared<ManualSystemClock>(sys_days{2010y / 3 / 14} + 15h));
        for (Dropdown** dropdown : {&day, &month, &year}) {
            *dropdown = &RectTransform::Create("Dropdown", *canvasRect).GetGameObject().AddComponent<Dropdown>();
        }
        picker = &canvasRect->GetGameObject().AddComponent<DatePickerWidget>();
        picker->SetParts(day, month, year);
        subscription = picker->DateChangeEvent().Subscribe([this](const year_month_day& date) { dates.push_back(date); });
        loop.Step();
    }
    ~DatePickerTest() override {
        // The callback writes to dates, which is declared after the subscription and so destroyed
        // before it. Ending the subscription here, while all members still exist, keeps a late
        // event from reaching a dead list.
        subscription.Dispose();
        SystemClock::Set(nullptr);
    }
    void Initialize(int toMonth = 12) { picker->Initialize(1985y / 6 / 9, 1920, 2010, 1, toMonth, icu::Locale("en_US")); }
    static std::string Last(const Dropdown& dropdown) { return dropdown.Options().back().Text; }
    // Years are listed from the newest down, so the index is the distance from 2010: 1999 is entry
    // 11. Valid while the range ends in 2010.
    void SelectYear(int value) { year->SetValue(2010 - value); }

    Dropdown* day = nullptr;
    Dropdown* month = nullptr;
    Dropdown* year = nullptr;
    DatePickerWidget* picker = nullptr;
    Disposable subscription;
    std::vector<year_month_day> dates;
};

TEST_F(DatePickerTest, InitialiseListsTheRangeAndEndsOnTheFirstOfJanuary2000) {
    Initialize();
    EXPECT_EQ(year->Options().front().Text, "2010");
    EXPECT_EQ(Last(*year), "1920");
    EXPECT_EQ(month->Options().front().Text, "January");
    EXPECT_EQ(Last(*month), "December");
    // The date after initialising is the first of January 2000, not the 1985 date that was passed
    // in.
    EXPECT_EQ(picker->Date(), 2000y / 1 / 1);
    ASSERT_FALSE(dates.empty());
    EXPECT_EQ(dates.back(), 2000y / 1 / 1);
    EXPECT_EQ(picker->MonthNames().at("March"), 3);
}

TEST_F(DatePickerTest, DaysFollowTheMonthTheYearAndToday) {
    Initialize();
    // Dropdown values are indexes from 0, so 1 is February and, further down, a day value of 9 is
    // the 10th.
    month->SetValue(1);
    EXPECT_EQ(Last(*day), "29") << "February 2000";
    SelectYear(1999);
    EXPECT_EQ(picker->Date(), 1999y / 1 / 1) << "a year change resets the month and the day";
    month->SetValue(1);
    EXPECT_EQ(Last(*day), "28");

    day->SetValue(9);
    EXPECT_EQ(picker->Date(), 1999y / 2 / 10);
    month->SetValue(4);
    EXPECT_EQ(picker->Date(), 1999y / 5 / 1) << "a month change resets the day";
    EXPECT_EQ(dates.back(), 1999y / 5 / 1);

    SelectYear(2010);
    // Today limits the days by its day of the month in the last month of the range, here December
    // 2010.
    month->SetValue(11);
    EXPECT_EQ(Last(*day), "14") << "the range's last month ends at today";
}

// The end month shortens the last year alone: 2010 stops at March, while 2009 again offers all
// twelve.
TEST_F(DatePickerTest, LastMonthOfTheLastYearIsTheRangesEnd) {
    Initialize(3);
    SelectYear(2010);
    EXPECT_EQ(Last(*month), "March");
    month->SetValue(2);
    EXPECT_EQ(Last(*day), "14");
    SelectYear(2009);
    EXPECT_EQ(Last(*month), "December");
}

TEST_F(DatePickerTest, DateSetterKeepsTheMonthThroughTheYearsRebuildAndClearGoesBackTo2000) {
    Initialize();
    // Changing the year resets month and day, so the setter must apply them after the year.
    // Applied before it, they would be lost and the date would end as 1 January 1999.
    picker->SetDate(1999y / 5 / 20);
    EXPECT_EQ(picker->Date(), 1999y / 5 / 20);
    picker->Clear();
    EXPECT_EQ(picker->Date(), 2000y / 1 / 1);
}

TEST_F(DatePickerTest, MonthNamesComeFromTheCultureCapitalised) {
    picker->Initialize(2000y / 1 / 1, 1920, 2010, 1, 12, icu::Locale("fr_FR"));
    // ICU supplies French month names in lower case, so the capital letter comes from the widget,
    // in the list and in the name lookup alike.
    EXPECT_EQ(month->Options().front().Text, "Janvier");
    EXPECT_EQ(picker->MonthNames().at("Février"), 2);
}

class CountryPickerTest : public UiFixture {
protected:
    CountryPickerTest() : _savedLocale(icu::Locale::getDefault()) {}
    ~CountryPickerTest() override {
        subscription.Dispose();
        // ICU functions do nothing when the status they are given already holds a failure, so it
        // must start as zero.
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(_savedLocale, status);
    }
    CountryPickerWidget& Picker(const char* deviceLocale) {
        UErrorCode status = U_ZERO_ERROR;
        // The device locale has to be in place before the widget is created, since its region
        // decides the first selection.
        icu::Locale::setDefault(icu::Locale(deviceLocale), status);
        dropdown = &RectTransform::Create("Country", *canvasRect).GetGameObject().AddComponent<Dropdown>();
        auto& picker = canvasRect->GetGameObject().AddComponent<CountryPickerWidget>();
        picker.SetDropdown(dropdown);
        // Subscribed before the first frame, so an event raised by the initial selection would be
        // recorded and noticed.
        subscription = picker.CountryCodeChangedEvent().Subscribe([this](const CountryCode& code) { raised.push_back(code); });
        loop.Step();
        return picker;
    }

    Dropdown* dropdown = nullptr;
    Disposable subscription;
    std::vector<CountryCode> raised;

private:
    icu::Locale _savedLocale;
};

TEST_F(CountryPickerTest, StartsOnTheDeviceRegionAndRaisesOnceOnAChange) {
    CountryPickerWidget& picker = Picker("fr_FR");
    EXPECT_EQ(dropdown->Options().size(), VMR::Core::Utils::CountryUtils::CountryEnglishNames().size());
    EXPECT_EQ(picker.CountryCode(), CountryCode::FR);
    EXPECT_TRUE(raised.empty()) << "the initial selection raises nothing";

    picker.SetCountryCode(CountryCode::DE);
    EXPECT_EQ(raised, std::vector<CountryCode>{CountryCode::DE});
    // Setting the same country again is no change, so the count stays at 1.
    picker.SetCountryCode(CountryCode::DE);
    EXPECT_EQ(raised.size(), 1u);

    picker.Clear();
    EXPECT_EQ(dropdown->Value(), 0);
}

TEST_F(CountryPickerTest, UnknownDeviceRegionKeepsTheFirstOptionAndStillReportsChoices) {
    // The region 001 stands for the whole world and matches no country, so the picker stays on
    // option 0. The later choice of option 5 must still raise its event.
    CountryPickerWidget& picker = Picker("en_001");
    EXPECT_EQ(dropdown->Value(), 0);
    dropdown->SetValue(5);
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0], picker.CountryCode().value());
}

}  // namespace
