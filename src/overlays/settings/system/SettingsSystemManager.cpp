/*
 * Fills the language dropdown from the enum's name table, shows the version and reacts to a new
 * choice. A choice locks the dropdown, goes to the font service and is sent to the account without
 * waiting for the result.
 */
#include "overlays/settings/system/SettingsSystemManager.h"

#include <memory>
#include <string>
#include <vector>

#include "cards/IDuelStatus.h"
#include "contracts/helpers/StringUtils.h"
#include "overlays/settings/SettingsController.h"
#include "overlays/settings/system/IAccountLanguage.h"
#include "overlays/settings/system/SettingsLanguageFlagsScriptable.h"
#include "overlays/settings/system/SettingsSystemController.h"
#include "platform/app/Application.h"
#include "shell/font/FontDownloadService.h"
#include "shell/localization/LocalizationService.h"
#include "shell/persistance/PersistanceService.h"

namespace VMR::Core::Scenes::Transition::Settings {

using DTO::TcgCommon::LanguageCode;
using DeviceSettings = Services::Persistance::PersistanceService::DeviceSettings;

void SettingsSystemManager::Initialize() {
    SettingsSystemController* view = _ctrl.System();
    if (!view) return;
    // During a duel the section is hidden and nothing is subscribed, so the language cannot be
    // changed from here.
    if (_duel.IsDuelStarted()) {
        view->Disable();
        return;
    }
    const auto stored = _persistance.GetEnum(DeviceSettings::Language, LanguageCode::EN_EN);
    const std::string_view storedName = Utils::Json::EnumToName(stored);
    std::vector<SettingsSystemController::Language> languages;
    // Stays -1 when no table entry carries the stored language's name.
    int selection = -1;
    int index = 0;
    for (const auto& entry : Utils::Json::Detail::EnumTableOf<LanguageCode>.Names) {
        // The row's position doubles as its enum value, here and in OnLanguage. The names must
        // therefore stand in value order from 0 without gaps: the third row has index 2 and is
        // taken as the LanguageCode with value 2.
        languages.emplace_back(_localization.Get(std::string(LANGUAGE_KEY_PREFIX) + Utils::StringUtils::SanitizeEnum(entry.Name, true)),
                               _flags.GetSprite(static_cast<LanguageCode>(index)));
        if (entry.Name == storedName) selection = index;
        ++index;
    }
    view->Fill(languages, selection);
    view->SetVersion(Platform::Application::Version());
    // Subscribed after Fill, so a change reported while filling does not reach OnLanguage.
    _disposables.Add(view->LanguageEvent().Subscribe([this](const int& chosen) { OnLanguage(chosen); }));
}

void SettingsSystemManager::OnLanguage(int index) {
    // Locked first, so a second choice cannot start while this one is handled; this manager never
    // unlocks it.
    if (SettingsSystemController* view = _ctrl.System()) view->SetDropdownInteractable(false);
    const auto language = static_cast<LanguageCode>(index);
    _fonts.UserLanguageUpdate(language);
    SendLanguageAsync(_userNet, language).Forget();
}

// Static, so the coroutine does not depend on the manager's lifetime. It does keep userNet by
// reference, which must outlive the request.
Platform::Task<> SettingsSystemManager::SendLanguageAsync(Services::User::IAccountLanguage& userNet, LanguageCode language) {
    // Shared with the quit callback, which keeps the source alive for as long as the callback
    // itself exists.
    auto source = std::make_shared<Platform::CancellationTokenSource>();
    // Disposed however the request ends.
    struct QuitWatch {
        Platform::Disposable Subscription;
        ~QuitWatch() { Subscription.Dispose(); }
    } watch{Platform::Application::QuittingRx().Subscribe([source](const Platform::Unit&) { source->Cancel(); })};
    auto update = userNet.UpdateLanguageAsync(language, source->Token());
    co_await update;
}

}  // namespace VMR::Core::Scenes::Transition::Settings
