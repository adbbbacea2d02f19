/*
 * Keeps three dependent dropdowns in step and turns their selected indexes into a calendar date.
 * Initialize stores the range, builds the month names, fills the lists and attaches listeners.
 * After that a year change rebuilds months and days, a month change rebuilds days, and each change
 * publishes Date() through _dateChange. The year list runs from newest to oldest, so indexes count
 * back from _toYear.
 */
#include "ui/widgets/DatePickerWidget.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <unicode/dtfmtsym.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "platform/loop/Clock.h"

namespace VMR::Core::Scenes::Common::UI {

namespace {

using namespace std::chrono;

// The culture's twelve stand-alone month names, each with its first letter in upper case.
std::vector<std::string> CapitalisedMonthNames(const icu::Locale& culture) {
    // Thirteen slots let the month number serve directly as the index; slot 0 stays empty.
    std::vector<std::string> names(13);
    UErrorCode status = U_ZERO_ERROR;
    icu::DateFormatSymbols symbols(culture, status);
    int32_t count = 0;
    const icu::UnicodeString* months =
        U_SUCCESS(status) ? symbols.getMonths(count, icu::DateFormatSymbols::STANDALONE, icu::DateFormatSymbols::WIDE)
                          : nullptr;
    for (int month = 1; month <= 12; ++month) {
        // If ICU fails or returns fewer names, the month's number is used as its name, such as "3"
        // for March.
        icu::UnicodeString name = months && month <= count ? months[month - 1] : icu::UnicodeString::fromUTF8(std::to_string(month));
        if (!name.isEmpty()) {
            const UChar32 first = name.char32At(0);
            // The first character can take two UTF-16 units, so U16_LENGTH decides how many are
            // replaced.
            name.replace(0, U16_LENGTH(first), icu::UnicodeString(u_toupper(first)));
        }
        name.toUTF8String(names[static_cast<size_t>(month)]);
    }
    return names;
}

// The month must be 1 to 12. Leap years are handled by chrono: February gives 29 for 2024 and 28
// for 2023.
int DaysIn(int year, int month) {
    return static_cast<int>(static_cast<unsigned>(
        year_month_day_last{std::chrono::year{year}, month_day_last{std::chrono::month{static_cast<unsigned>(month)}}}.day()));
}

void Refill(Platform::Dropdown* dropdown, const std::vector<std::string>& texts) {
    if (!dropdown) return;
    dropdown->ClearOptions();
    dropdown->AddOptions(texts);
    // Selects the first option without notifying, so a rebuild made inside a listener does not set
    // off further listeners.
    dropdown->SetValueWithoutNotify(0);
}

}  // namespace

DatePickerWidget::~DatePickerWidget() { RemoveListeners(); }

int DatePickerWidget::SelectedYear() const {
    const Platform::Dropdown* year = _yearDropDown.Get();
    // With _toYear 2024, index 3 means 2021. A missing dropdown counts as index 0, the newest
    // year.
    return _toYear - (year ? year->Value() : 0);
}

int DatePickerWidget::SelectedMonth() const {
    const Platform::Dropdown* month = _monthDropDown.Get();
    return (month ? month->Value() : 0) + 1;
}

year_month_day DatePickerWidget::Date() const {
    const int year = SelectedYear();
    const int month = std::clamp(SelectedMonth(), 1, 12);
    const Platform::Dropdown* day = _dayDropDown.Get();
    // The clamp keeps the day valid for the month: index 30 gives 31, which becomes 30 in April.
    const int dayNumber = std::clamp((day ? day->Value() : 0) + 1, 1, DaysIn(year, month));
    return std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
           std::chrono::day{static_cast<unsigned>(dayNumber)};
}

void DatePickerWidget::FillYears() {
    std::vector<std::string> years;
    for (int year = _toYear; year >= _fromYear; --year) years.push_back(std::to_string(year));
    Refill(_yearDropDown.Get(), years);
}

void DatePickerWidget::RebuildMonths() {
    // Only the newest year stops at _toMonth; earlier years run to December. The bounds in the
    // loop keep the index inside _monthByNumber, which must be filled beforehand.
    const int last = SelectedYear() == _toYear ? _toMonth : 12;
    std::vector<std::string> months;
    for (int month = std::max(_fromMonth, 1); month <= std::min(last, 12); ++month) months.push_back(_monthByNumber[static_cast<size_t>(month)]);
    Refill(_monthDropDown.Get(), months);
}

void DatePickerWidget::RebuildDays() {
    const int year = SelectedYear();
    const int month = std::clamp(SelectedMonth(), 1, 12);
    // In the newest year's last month the list stops at _toDay, so with _toDay 14 the last option
    // is "14".
    const int last = year == _toYear && month == _toMonth ? _toDay : DaysIn(year, month);
    std::vector<std::string> days;
    for (int day = _fromDay; day <= last; ++day) days.push_back(std::to_string(day));
    Refill(_dayDropDown.Get(), days);
}

void DatePickerWidget::SelectDefaultYear() {
    Platform::Dropdown* year = _yearDropDown.Get();
    if (!year) return;
    const auto& options = year->Options();
    const auto found = std::find_if(options.begin(), options.end(), [](const auto& option) { return option.Text == DEFAULT_YEAR; });
    // Falls back to index 0, the newest year, when the default is outside the range. With years
    // from 2024 down, "2000" is at index 24.
    year->SetValue(found == options.end() ? 0 : static_cast<int>(found - options.begin()));
}

void DatePickerWidget::RemoveListeners() {
    // Clears every listener on these dropdowns, including those added elsewhere. The widget's own
    // listeners capture this and must not outlive it.
    for (Platform::Dropdown* dropdown : {_dayDropDown.Get(), _monthDropDown.Get(), _yearDropDown.Get()})
        if (dropdown) dropdown->OnValueChanged().RemoveAllListeners();
}

void DatePickerWidget::Initialize(year_month_day date, int fromYear, int toYear, int fromMonth, int toMonth,
                                  const icu::Locale& culture) {
    _fromYear = fromYear;
    _toYear = toYear;
    _fromMonth = fromMonth;
    _toMonth = toMonth;
    const year_month_day today{floor<days>(Platform::SystemClock::UtcNow())};
    _toDay = static_cast<int>(static_cast<unsigned>(today.day()));

    _monthByNumber = CapitalisedMonthNames(culture);
    _monthNames.clear();
    for (int month = 1; month <= 12; ++month) _monthNames[_monthByNumber[static_cast<size_t>(month)]] = month;

    // Detaching first keeps a second Initialize from doubling the listeners. The lists are then
    // filled in order of dependence: years, months, days.
    RemoveListeners();
    FillYears();
    RebuildMonths();
    RebuildDays();

    if (Platform::Dropdown* day = _dayDropDown.Get()) day->OnValueChanged().AddListener([this](int) { RaiseDateChange(); });
    if (Platform::Dropdown* month = _monthDropDown.Get())
        month->OnValueChanged().AddListener([this](int) {
            RebuildDays();
            RaiseDateChange();
        });
    if (Platform::Dropdown* year = _yearDropDown.Get())
        year->OnValueChanged().AddListener([this](int) {
            // Refilling the months is silent, so the month listener does not run and the days have
            // to be rebuilt here.
            RebuildMonths();
            RebuildDays();
            RaiseDateChange();
        });

    if (Platform::Dropdown* day = _dayDropDown.Get()) day->SetValue(0);
    SetDate(date);
    SelectDefaultYear();
    RebuildMonths();
    RebuildDays();
    RaiseDateChange();
}

void DatePickerWidget::SetDate(year_month_day date) {
    // Reverses SelectedYear: 2021 with _toYear 2024 selects index 3.
    if (Platform::Dropdown* year = _yearDropDown.Get()) year->SetValue(_toYear - static_cast<int>(date.year()));
    if (Platform::Dropdown* month = _monthDropDown.Get())
        month->SetValue(static_cast<int>(static_cast<unsigned>(date.month())) - _fromMonth);
    if (Platform::Dropdown* day = _dayDropDown.Get()) day->SetValue(static_cast<int>(static_cast<unsigned>(date.day())) - _fromDay);
}

void DatePickerWidget::Clear() {
    // The year goes first because its listener refills the months and days.
    SelectDefaultYear();
    if (Platform::Dropdown* month = _monthDropDown.Get()) month->SetValue(0);
    if (Platform::Dropdown* day = _dayDropDown.Get()) day->SetValue(0);
}

void DatePickerWidget::OnDestroy() {
    // Listeners go before the stream completes, so no dropdown change can publish a date
    // afterwards.
    RemoveListeners();
    _dateChange.OnCompleted();
}

}  // namespace VMR::Core::Scenes::Common::UI
