#pragma once

#include <chrono>
#include <map>
#include <string>

#include "utils/IcuLocaleFwd.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Subject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Dropdown.h"

namespace VMR::Core::Scenes::Common::UI {

// Day, month and year dropdowns offering only the dates of a range; in the range's last month the days
// end at today's day of the month (UTC, from the system clock).
class DatePickerWidget : public Platform::Behaviour {
public:
    static constexpr const char* DEFAULT_YEAR = "2000";

    DatePickerWidget() = default;
    DatePickerWidget(const DatePickerWidget& other)
        : Platform::Behaviour(other),
          _dayDropDown(other._dayDropDown),
          _monthDropDown(other._monthDropDown),
          _yearDropDown(other._yearDropDown),
          _fromDay(other._fromDay) {}
    ~DatePickerWidget() override;

    void SetParts(Platform::Dropdown* day, Platform::Dropdown* month, Platform::Dropdown* year) {
        _dayDropDown = day;
        _monthDropDown = month;
        _yearDropDown = year;
    }

    Platform::Observable<std::chrono::year_month_day> DateChangeEvent() const { return _dateChange.AsObservable(); }

    void Initialize(std::chrono::year_month_day date, int fromYear, int toYear, int fromMonth, int toMonth,
                    const icu::Locale& culture);
    std::chrono::year_month_day Date() const;
    // Selects the year, then the month, then the day, so the month survives the year's rebuild.
    void SetDate(std::chrono::year_month_day date);
    void Clear();

    const std::map<std::string, int>& MonthNames() const { return _monthNames; }

protected:
    void OnDestroy() override;
    void RemapReferences(const Platform::ReferenceMap& map) override {
        map.RemapAll(_dayDropDown, _monthDropDown, _yearDropDown);
    }

private:
    int SelectedYear() const;
    int SelectedMonth() const;
    void FillYears();
    void RebuildMonths();
    void RebuildDays();
    void SelectDefaultYear();
    void RaiseDateChange() { _dateChange.OnNext(Date()); }
    void RemoveListeners();

    Platform::Handle<Platform::Dropdown> _dayDropDown;
    Platform::Handle<Platform::Dropdown> _monthDropDown;
    Platform::Handle<Platform::Dropdown> _yearDropDown;
    int _fromYear = 0;
    int _toYear = 0;
    int _fromMonth = 1;
    int _toMonth = 12;
    int _fromDay = 1;
    int _toDay = 1;
    std::map<std::string, int> _monthNames;
    // Capitalised month names by number, 1 to 12 (index 0 unused).
    std::vector<std::string> _monthByNumber;
    Platform::Subject<std::chrono::year_month_day> _dateChange;
};

}  // namespace VMR::Core::Scenes::Common::UI
