#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "contracts/common/CommonEnums.h"
#include "contracts/helpers/DurationShortenedSuffix.h"
#include "contracts/helpers/QuantitySuffix.h"
#include "platform/di/Di.h"
#include "platform/task/Tasks.h"
#include "shell/localization/LocalizationTextSource.h"
#include "shell/localization/ParseCustomTagService.h"
#include "utils/IcuLocaleFwd.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Systems::Persistance {
class PersistanceSystem;
}

namespace VMR::Core::Services::Localization {

// Texts of the current language by key, from the 13 downloaded text files of that language. The
// dictionary is filled category by category and never cleared: a key that a newly loaded language lacks
// keeps the text of the language loaded before it.
// A LifetimeOwner as well: tests make it by hand, and its loads must not resume into it once gone.
class LocalizationService : public Platform::IInitializable, public Platform::IDisposable, public Platform::LifetimeOwner {
public:
    static constexpr std::string_view LOG = "LocalizationService";
    using Entries = std::unordered_map<std::string, std::string>;
    using LanguageCode = DTO::TcgCommon::LanguageCode;

    using Inject = Platform::Deps<LocalizationTextSource, Systems::Persistance::PersistanceSystem, ParseCustomTagService>;
    LocalizationService(LocalizationTextSource& reachables, Systems::Persistance::PersistanceSystem& persistance,
                        ParseCustomTagService& parse);
    ~LocalizationService() override;

    void Initialize() override;
    void Dispose() override;

    // The empty text before the first load and for an unknown key. Values fill "{0}", "{1}"...; texts
    // that do not fit their values come back unformatted. Nothing is escaped here: callers that insert
    // server or player text escape it first (Utils::RichTextEscape).
    std::string Get(std::string_view key, const std::vector<std::string>& values = {}) const;
    // Waits for the first load, then Get; the empty text when the token fired meanwhile.
    Platform::Task<std::string> GetAsync(std::string key, Platform::CancellationToken token,
                                         std::vector<std::string> values = {});

    Platform::Task<> ChangeLanguageAsync(LanguageCode languageCode, Platform::CancellationToken token = {});
    Platform::Task<> GetEntriesAsync(Platform::CancellationToken token);
    Platform::Task<std::optional<Entries>> GetFileEntriesAsync(LanguageCode language, std::string category,
                                                               Platform::CancellationToken token);

    Utils::QuantitySuffix GetQuantitySuffix() const;
    Utils::DurationShortenedSuffix GetDurationShortenedSuffix() const;

    const std::optional<LanguageCode>& CurrentLanguage() const { return _currentLanguage; }
    const icu::Locale& CurrentCulture() const { return *_currentCulture; }
    bool IsReady() const { return _isReady; }

    // The editor reads the text files from the project instead of the media cache.
    static std::string EditorPath(LanguageCode language, const std::string& name);

private:
    Platform::Task<> StartAsync(Platform::CancellationToken token);
    Platform::Task<> LoadLanguageAsync(LanguageCode languageCode, Platform::CancellationToken token);
    // A category's file once the texts are there, read and parsed on the file worker; not read, with an
    // error line, when it has no path or cannot be read. The parse's lines wait for ParseFile.
    struct FileRead;
    Platform::Task<FileRead> ReadFileAsync(LanguageCode language, std::string category, Platform::CancellationToken token);
    // Empty for no text, and with an error line for a text that is no dictionary.
    std::optional<Entries> ParseFile(LanguageCode language, const std::string& category, FileRead& file);
    // Calls Apply on every text component of the loaded scenes, inactive ones too.
    static void ApplyAllLocalizables();

    LocalizationTextSource& _reachables;
    Systems::Persistance::PersistanceSystem& _persistance;
    ParseCustomTagService& _parse;
    std::unique_ptr<Entries> _entries;
    std::optional<LanguageCode> _currentLanguage;
    // The language whose last load read at least one file: asking for it again loads nothing.
    std::optional<LanguageCode> _loadedLanguage;
    bool _lastLoadRead = false;
    // The load under way, which a second ask for its language joins instead of reading the files again.
    Platform::Task<> _loading;
    std::optional<LanguageCode> _loadingLanguage;
    std::unique_ptr<icu::Locale> _currentCulture;
    bool _isReady = false;
    std::unique_ptr<Platform::CancellationTokenSource> _token;
    Utils::Logging::Log _log{LOG};
};

}  // namespace VMR::Core::Services::Localization
