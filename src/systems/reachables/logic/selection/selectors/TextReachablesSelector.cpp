/*
 * Accepts a text discriminant when it equals the sanitized name of the device language, once the
 * device settings are ready; the sample is not used.
 */
#include "systems/reachables/logic/selection/selectors/TextReachablesSelector.h"

#include "contracts/common/CommonEnums.h"
#include "contracts/helpers/StringUtils.h"

namespace VMR::Core::Systems::Reachables::Logic::Selection::Selectors {

using DTO::TcgCommon::LanguageCode;

Platform::Task<bool> TextReachablesSelector::SelectAsync(std::string manifestDiscriminant, Structure::ReachablePtr,
                                                         Platform::CancellationToken token) {
    auto& persistance = _persistance;
    // Read before any walk as a rule: a wait would cost each discriminant of the walk a frame.
    if (persistance.DeviceSettingsReady()) {
        // This path has no wait that takes the token, so cancellation is checked by hand.
        token.ThrowIfCancellationRequested();
    } else {
        std::function<bool()> ready = [&persistance] { return persistance.DeviceSettingsReady(); };
        co_await Platform::WaitUntil(std::move(ready), token);
    }
    auto language = _persistance.GetDeviceSettingAsEnum<LanguageCode>(Persistance::DeviceSettings::Language, LanguageCode::EN_EN);
    // A stored Unknown is treated like a missing setting.
    if (language == LanguageCode::Unknown) language = LanguageCode::EN_EN;
    // The comparison is exact: with German set, "de-de" is accepted and "de" is refused.
    co_return manifestDiscriminant == Core::Utils::StringUtils::SanitizeEnum(Core::Utils::Json::EnumToName(language), true);
}

}  // namespace VMR::Core::Systems::Reachables::Logic::Selection::Selectors
