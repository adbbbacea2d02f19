/*
 * Fills a dropdown with English country names and translates between the chosen text and a country
 * code. The option text is the only link between the two, so both directions go through the same
 * name helpers. Start preselects the device's region and then reports later changes through
 * `_changed`.
 */
#include "ui/widgets/CountryPickerWidget.h"

#include <algorithm>

#include <unicode/locid.h>

#include "contracts/helpers/CountryUtils.h"

namespace VMR::Core::Scenes::Common::UI {

using DTO::TcgCommon::CountryCode;
using Utils::CountryUtils;

// The dropdown's listener captures `this`, so it is removed here as well as in OnDestroy.
CountryPickerWidget::~CountryPickerWidget() {
    if (Platform::Dropdown* dropdown = _dropDown.Get()) dropdown->OnValueChanged().RemoveAllListeners();
}

std::optional<CountryCode> CountryPickerWidget::CountryCode() const {
    const Platform::Dropdown* dropdown = _dropDown.Get();
    // An empty list must leave here, since the clamp below needs at least one option for a valid
    // range.
    if (!dropdown || dropdown->Options().empty()) return std::nullopt;
    const auto& options = dropdown->Options();
    // With three options, a value of -1 reads as index 0 and 5 as index 2.
    const size_t index = static_cast<size_t>(std::clamp(dropdown->Value(), 0, static_cast<int>(options.size()) - 1));
    return CountryUtils::GetCountryCodeFromEnglishName(options[index].Text);
}

void CountryPickerWidget::SelectText(const std::string& text) {
    Platform::Dropdown* dropdown = _dropDown.Get();
    if (!dropdown) return;
    const auto& options = dropdown->Options();
    const auto found = std::find_if(options.begin(), options.end(), [&](const auto& option) { return option.Text == text; });
    // The first matching option wins; -1 stands for a text that is not in the list.
    dropdown->SetValue(found == options.end() ? -1 : static_cast<int>(found - options.begin()));
}

void CountryPickerWidget::SetCountryCode(DTO::TcgCommon::CountryCode code) {
    SelectText(CountryUtils::GetEnglishNameFromCountryCode(code).value_or(std::string()));
}

// Returns to the first option, not to an empty choice.
void CountryPickerWidget::Clear() {
    if (Platform::Dropdown* dropdown = _dropDown.Get()) dropdown->SetValue(0);
}

void CountryPickerWidget::Start() {
    Platform::Dropdown* dropdown = _dropDown.Get();
    if (!dropdown) return;
    dropdown->ClearOptions();
    dropdown->AddOptions(CountryUtils::CountryEnglishNames());
    // The region of the platform's default culture stands for the device's.
    const auto region = CountryUtils::GetRegionInfoFromTwoLetterName(icu::Locale::getDefault().getCountry());
    // Without a known region there is no code, and the dropdown keeps the state it has after being
    // filled.
    const auto code = region ? CountryUtils::GetCountryCodeFromEnglishName(region->EnglishName) : std::nullopt;
    // Done before the listener below is added, so the preselection is not reported as a player's
    // choice.
    if (code) SetCountryCode(*code);
    // Listened to in every case, so the player's choices are reported even when the region is unknown.
    dropdown->OnValueChanged().RemoveAllListeners();
    dropdown->OnValueChanged().AddListener([this](int) {
        // A name that maps to no code is not reported.
        if (const auto selected = CountryCode()) _changed.OnNext(*selected);
    });
}

void CountryPickerWidget::OnDestroy() {
    // Removes every listener on the dropdown, including those added by others.
    if (Platform::Dropdown* dropdown = _dropDown.Get()) dropdown->OnValueChanged().RemoveAllListeners();
    _changed.OnCompleted();
}

}  // namespace VMR::Core::Scenes::Common::UI
