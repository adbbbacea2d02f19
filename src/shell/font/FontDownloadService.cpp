/*
 * Answers whether a language's font pack is already on the device and carries out a language
 * change made by the user. Availability is worked out from the download size the content system
 * reports for the pack's label. A change is stored first, then announced in a popup whose button
 * clears navigation back to the sign-in scene.
 */
#include "shell/font/FontDownloadService.h"

#include <algorithm>

#include "platform/content/ContentSystem.h"
#include "shell/localization/LocalizationService.h"
#include "shell/navigation/NavigationService.h"
#include "shell/navigation/SceneUtils.h"
#include "shell/persistance/PersistanceService.h"
#include "shell/prompt/IPopupPresenter.h"
#include "shell/localization/LocalizationUtils.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Services::Font {

using DTO::TcgCommon::LanguageCode;
using Utils::Extensions::CancellationTokenSourceExtensions;

const std::vector<LanguageCode>& FontDownloadService::ExtraLanguages() {
    static const std::vector<LanguageCode> languages = {LanguageCode::JA_JP, LanguageCode::ZH_CN, LanguageCode::KO_KR};
    return languages;
}

FontDownloadService::~FontDownloadService() { CancellationTokenSourceExtensions::CancelAndDispose(_token); }

void FontDownloadService::Initialize() { _token = std::make_unique<Platform::CancellationTokenSource>(); }

void FontDownloadService::Dispose() {
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
    _token.reset();
}

// Languages outside the extra list return at once without asking the content system. For the
// others the label is the prefix plus the file code, so a code of "xx" asks for "font-xx".
Platform::Task<bool> FontDownloadService::IsLanguageAvailableAsync(LanguageCode language, Platform::CancellationToken token) {
    const auto& extra = ExtraLanguages();
    if (std::find(extra.begin(), extra.end(), language) == extra.end()) co_return true;
    const std::string label = std::string(FONT_LABEL_PREFIX) + Localization::LocalizationUtils::GetFileCode(language);
    Platform::ContentHandle size = _content.GetDownloadSizeAsync(label);
    try {
        // The wait throws when the token is cancelled. The handle is released on that path too,
        // then the exception goes on to the caller.
        if (!size.IsDone()) co_await Platform::WaitUntil([&size] { return size.IsDone(); }, token);
    } catch (...) {
        _content.Release(size);
        throw;
    }
    // The size is read before the release, because the handle is not to be used after it.
    const int64_t bytes = size.Bytes();
    _content.Release(size);
    // Zero bytes left to download means the pack is already here; a pack with 500 bytes
    // outstanding gives false.
    co_return bytes <= 0;
}

void FontDownloadService::UserLanguageUpdate(LanguageCode languageCode) {
    // Stored before the popup opens, so the choice is kept even if the button is never pressed.
    _persistance.Set(Persistance::PersistanceService::DeviceSettings::Language, languageCode, true);
    // The English texts serve when the localized ones are not ready yet.
    std::string title = "Info";
    std::string message = "Game need additional data. Going back to auth.";
    std::string button = "Ok";
    if (_localization.IsReady()) {
        title = _localization.Get("settings/additional-data-popup/title");
        message = _localization.Get("settings/additional-data-popup/description");
        button = _localization.Get("common/ok");
    }
    _popup.Display(message, title, button, Platform::WhileAlive(*this, [this] {
        _nav.ClearAsync(std::string(Navigation::SceneUtils::AUTH_SCENE)).Forget();
    }));
}

}  // namespace VMR::Core::Services::Font
