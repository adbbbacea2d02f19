#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "contracts/common/CommonEnums.h"
#include "platform/di/Di.h"
#include "platform/task/Lifetime.h"
#include "platform/task/Tasks.h"

namespace VMR::Platform {
class ContentSystem;
}
namespace VMR::Core::Services::Navigation {
class NavigationService;
}
namespace VMR::Core::Services::Prompt {
class IPopupPresenter;
}
namespace VMR::Core::Services::Persistance {
class PersistanceService;
}
namespace VMR::Core::Services::Localization {
class LocalizationService;
}

namespace VMR::Core::Services::Font {

// The languages that need a font pack, whether a language's pack is on the device, and the language
// change from the settings screen, which always goes back through the sign-in scene to load it.
// A LifetimeOwner: the popup it shows may outlive it.
class FontDownloadService : public Platform::IInitializable, public Platform::IDisposable, public Platform::LifetimeOwner {
public:
    static constexpr std::string_view LOG = "FontDownloadService";
    static constexpr std::string_view FONT_LABEL_PREFIX = "font-";

    static const std::vector<DTO::TcgCommon::LanguageCode>& ExtraLanguages();

    using Inject = Platform::Deps<Navigation::NavigationService, Prompt::IPopupPresenter, Persistance::PersistanceService,
                                  Localization::LocalizationService, Platform::ContentSystem>;
    FontDownloadService(Navigation::NavigationService& nav, Prompt::IPopupPresenter& popup,
                        Persistance::PersistanceService& persistance, Localization::LocalizationService& localization,
                        Platform::ContentSystem& content)
        : _nav(nav), _popup(popup), _persistance(persistance), _localization(localization), _content(content) {}
    ~FontDownloadService() override;

    void Initialize() override;
    void Dispose() override;

    // Always true for a language outside ExtraLanguages; otherwise true when its pack needs no download
    // (asked of the content system itself).
    Platform::Task<bool> IsLanguageAvailableAsync(DTO::TcgCommon::LanguageCode language, Platform::CancellationToken token = {});
    // Stores the language (written at once) and, from the popup's button, goes back to the sign-in scene.
    void UserLanguageUpdate(DTO::TcgCommon::LanguageCode languageCode);

private:
    Navigation::NavigationService& _nav;
    Prompt::IPopupPresenter& _popup;
    Persistance::PersistanceService& _persistance;
    Localization::LocalizationService& _localization;
    Platform::ContentSystem& _content;
    std::unique_ptr<Platform::CancellationTokenSource> _token;
};

}  // namespace VMR::Core::Services::Font
