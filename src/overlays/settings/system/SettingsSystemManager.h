#pragma once

#include <string_view>

#include "contracts/common/CommonEnums.h"
#include "platform/di/Di.h"
#include "platform/rx/Disposable.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Services::Persistance {
class PersistanceService;
}
namespace VMR::Core::Services::Localization {
class LocalizationService;
}
namespace VMR::Core::Services::Font {
class FontDownloadService;
}
namespace VMR::Core::Services::Duel {
class IDuelStatus;
}
namespace VMR::Core::Services::User {
class IAccountLanguage;
}

namespace VMR::Core::Scenes::Transition::Settings {

class SettingsController;
class SettingsLanguageFlagsScriptable;

// The language and the version. A new language is stored, sent to the server and loaded through the
// sign-in scene; the dropdown stays locked until then.
class SettingsSystemManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LANGUAGE_KEY_PREFIX = "languages/";

    using Inject = Platform::Deps<Services::Persistance::PersistanceService, Services::Localization::LocalizationService,
                                  Services::Font::FontDownloadService, SettingsController, SettingsLanguageFlagsScriptable,
                                  Services::Duel::IDuelStatus, Services::User::IAccountLanguage>;
    SettingsSystemManager(Services::Persistance::PersistanceService& persistance, Services::Localization::LocalizationService& localization,
                          Services::Font::FontDownloadService& fonts, SettingsController& ctrl,
                          const SettingsLanguageFlagsScriptable& flags, Services::Duel::IDuelStatus& duel,
                          Services::User::IAccountLanguage& userNet)
        : _persistance(persistance), _localization(localization), _fonts(fonts), _ctrl(ctrl), _flags(flags), _duel(duel),
          _userNet(userNet) {}
    ~SettingsSystemManager() override { _disposables.Dispose(); }

    void Initialize() override;
    void Dispose() override { _disposables.Dispose(); }

    // The server update outlives the section (the sign-in scene replaces it at once); only the
    // application's quit stops it. Its answer is not used.
    static Platform::Task<> SendLanguageAsync(Services::User::IAccountLanguage& userNet, DTO::TcgCommon::LanguageCode language);

private:
    void OnLanguage(int index);

    Services::Persistance::PersistanceService& _persistance;
    Services::Localization::LocalizationService& _localization;
    Services::Font::FontDownloadService& _fonts;
    SettingsController& _ctrl;
    const SettingsLanguageFlagsScriptable& _flags;
    Services::Duel::IDuelStatus& _duel;
    Services::User::IAccountLanguage& _userNet;
    Platform::CompositeDisposable _disposables;
};

}  // namespace VMR::Core::Scenes::Transition::Settings
