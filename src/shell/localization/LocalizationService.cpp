/*
 * Loads the texts of a language into one dictionary and answers lookups from it. Initialize starts
 * a task that waits for the device settings and then asks for the stored language.
 * ChangeLanguageAsync joins a load already running for the same language or starts one, and a load
 * that read at least one file ends by applying the localizables in the scenes again. Files are
 * read and parsed on a worker, then merged one by one in category order. Lookups give an empty
 * text until the first load has ended.
 */
#include "shell/localization/LocalizationService.h"

#include <unicode/locid.h>

#include <algorithm>
#include <filesystem>

#include "contracts/helpers/StringUtils.h"
#include "platform/engine/Engine.h"
#include "shell/localization/Localizable.h"
#include "shell/localization/LocalizationUtils.h"
#include "systems/persistance/PersistanceSystem.h"
#include "utils/CompositeFormat.h"
#include "utils/FileUtils.h"
#include "utils/JSON.h"
#include "utils/WorkerParse.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"
#include "utils/json/EnumTable.h"

namespace VMR::Core::Services::Localization {

using Platform::CancellationToken;
using Platform::Task;
using Systems::Persistance::DeviceSettings;
using Utils::StringUtils;
using Utils::Extensions::CancellationTokenSourceExtensions;

// Read is true once a file was found and was not blank. A text that failed to parse still has it
// set; that failure is held in Parsed and reported by ParseFile.
struct LocalizationService::FileRead {
    bool Read = false;
    Utils::WorkerParse::Parsed<Entries> Parsed;
};

LocalizationService::LocalizationService(LocalizationTextSource& reachables,
                                         Systems::Persistance::PersistanceSystem& persistance,
                                         ParseCustomTagService& parse)
    : _reachables(reachables),
      _persistance(persistance),
      _parse(parse),
      _currentCulture(std::make_unique<icu::Locale>()) {}

LocalizationService::~LocalizationService() {
    EndLifetime();
    // Covers an instance destroyed without Dispose, whose start task would otherwise keep a token
    // that never fires.
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
}

void LocalizationService::Initialize() {
    _token = std::make_unique<Platform::CancellationTokenSource>();
    StartAsync(_token->Token()).Forget();
}

void LocalizationService::Dispose() {
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
    _token.reset();
}

Task<> LocalizationService::StartAsync(CancellationToken token) {
    try {
        co_await Platform::WaitUntil([this] { return _persistance.DeviceSettingsReady(); }, token);
    } catch (const Platform::OperationCanceledException&) {
        co_return;
    }
    if (token.IsCancellationRequested()) co_return;
    const auto language = _persistance.GetDeviceSettingAsNullableEnum<LanguageCode>(DeviceSettings::Language);
    // Without a stored language the service waits for the sign-in scene to choose one.
    if (language) co_await ChangeLanguageAsync(*language, token);
}

Task<> LocalizationService::ChangeLanguageAsync(LanguageCode languageCode, CancellationToken token) {
    // Both fields must match, because _currentLanguage changes when a load starts and
    // _loadedLanguage only when it succeeds. With French loaded and German under way they differ,
    // so a request for either one goes on.
    if (_currentLanguage == languageCode && _loadedLanguage == languageCode) co_return;
    // The start's stored language is asked for again by the sign-in while its files are still being read:
    // this ask waits for that load, and loads on its own only when that one did not land (its caller left).
    if (_loadingLanguage == languageCode && _loading.IsPending()) {
        std::vector<Task<>> underWay{_loading};
        // Waiting through WhenAll ties this wait to the present caller's token; the load itself
        // keeps the token it was started with.
        auto joined = Platform::WhenAll(std::move(underWay), token);
        try {
            co_await joined;
        } catch (const Platform::OwnerGoneException&) {
            // The service no longer exists at this point, so nothing below may touch its members.
            throw;
        } catch (...) {
            // A failure of the joined load belongs to its first caller. Unless this caller's own
            // token has fired, the error is dropped and the check below decides whether to load
            // again.
            token.ThrowIfCancellationRequested();
        }
        if (_currentLanguage == languageCode && _loadedLanguage == languageCode) co_return;
    }
    auto loading = LoadLanguageAsync(languageCode, token);
    // A load that has already finished is not recorded, since there is nothing left to join.
    if (loading.IsPending()) {
        _loading = loading;
        _loadingLanguage = languageCode;
    }
    co_await loading;
}

Task<> LocalizationService::LoadLanguageAsync(LanguageCode languageCode, CancellationToken token) {
    const auto previousLanguage = _currentLanguage;
    const auto previousCulture = *_currentCulture;
    // Set before the read, because GetEntriesAsync takes the language to load from this field.
    _currentLanguage = languageCode;
    *_currentCulture = icu::Locale::createFromName(StringUtils::GetCultureInfoName(languageCode).c_str());
    // A cancelled or failed load leaves the language that was current before it, so that asking for this
    // one again loads it (unless a newer change took over meanwhile).
    auto restore = [&] {
        // Suppose a French load is followed by a German one and the French load is then cancelled:
        // the current language is German by now, and undoing it would discard the newer choice.
        if (_currentLanguage != languageCode) return;
        _currentLanguage = previousLanguage;
        *_currentCulture = previousCulture;
    };
    try {
        co_await GetEntriesAsync(token);
    } catch (const Platform::OwnerGoneException&) {
        // Skips restore, which would write to members of a service that is gone.
        throw;
    } catch (...) {
        restore();
        throw;
    }
    // A load in which no file could be used ends without an exception, so it is undone here. One
    // usable file out of the thirteen is enough to count as loaded.
    if (!_lastLoadRead) {
        restore();
        co_return;
    }
    // If a newer change took over during the load, this language is not marked as loaded, but the
    // merged texts are still shown.
    if (_currentLanguage == languageCode) _loadedLanguage = languageCode;
    ApplyAllLocalizables();
}

Task<> LocalizationService::GetEntriesAsync(CancellationToken token) {
    if (!_currentLanguage) {
        _log.Error("Cannot get entries with no current language set!");
        co_return;
    }
    _lastLoadRead = false;
    // Every category's file goes to the file worker at once: the reads cost one hand-off, not one each.
    const LanguageCode language = *_currentLanguage;
    std::vector<Task<FileRead>> reads;
    for (const std::string& category : LocalizationUtils::CATEGORIES()) reads.push_back(ReadFileAsync(language, category, token));
    size_t next = 0;
    for (const std::string& category : LocalizationUtils::CATEGORIES()) {
        // A language change during the load takes over for the categories still to come.
        const LanguageCode current = *_currentLanguage;
        FileRead file;
        // Files requested up front are used only while the language stays the same. If it changes
        // while the fifth file is awaited, that file is still merged in the old language and the
        // remaining eight are read afresh in the new one.
        if (current == language) {
            file = co_await std::move(reads[next]);
        } else {
            auto read = ReadFileAsync(current, category, token);
            file = co_await std::move(read);
        }
        // Advances in both branches, so the index keeps matching the category even if the language
        // switches back.
        ++next;
        auto entries = ParseFile(current, category, file);
        // One bad or empty category is logged and skipped; the others still load.
        if (!entries || entries->empty()) {
            _log.Error("Failed to read a dictionary for category " + category);
            continue;
        }
        if (!_entries) _entries = std::make_unique<Entries>();
        // New keys move over with their nodes; a key already known takes the later text.
        _entries->merge(*entries);
        // After the merge, entries holds only keys that the dictionary already had. If the
        // dictionary has a=1 and the file brings a=2 and b=3, the merge moves b and this loop sets
        // a to 2.
        for (auto& [key, text] : *entries) (*_entries)[key] = std::move(text);
        _lastLoadRead = true;
    }
    // Set even when no file could be read, so that callers waiting in GetAsync are released; they
    // then get an empty text for a key without an entry. It never goes back to false.
    _isReady = true;
    const std::string count = _entries ? std::to_string(_entries->size()) : std::string();
    _log.Info(count + " entries found, current language is " + std::string(Utils::Json::EnumToName(*_currentLanguage)) +
              ".");
}

std::string LocalizationService::EditorPath(LanguageCode language, const std::string& name) {
    const std::filesystem::path path = std::filesystem::path("Assets/Data/StreamingAssets/reachables/text") /
                                       LocalizationUtils::GetFileCode(language) / "localization" / (name + ".json");
    return path.string();
}

// Loads a single category for the caller and leaves the dictionary and the current language
// untouched.
Task<std::optional<LocalizationService::Entries>> LocalizationService::GetFileEntriesAsync(LanguageCode language,
                                                                                         std::string category,
                                                                                         CancellationToken token) {
    auto read = ReadFileAsync(language, category, token);
    FileRead file = co_await std::move(read);
    co_return ParseFile(language, category, file);
}

Task<LocalizationService::FileRead> LocalizationService::ReadFileAsync(LanguageCode language, std::string category,
                                                                      CancellationToken token) {
    const std::string name = LocalizationUtils::GetFileName(language, category, false);
    // Editor runs too: the engine editor's own folder of texts does not exist beside this client.
    co_await Platform::WaitUntil([this] { return _reachables.IsTextReady(); }, token);
    const std::string path = _reachables.GetTextLocalPath(name);
    if (StringUtils::IsBlank(path)) {
        _log.Error("Couldn't find reachable path for localization file \"" + name + "\".");
        co_return FileRead{};
    }
    // The text is parsed where it is read: the thirteen files' parses run beside each other, off the loop.
    auto reading = Utils::WorkerParse::ReadAndParseUnreportedAsync<Entries>(path, token, &StringUtils::IsBlank);
    FileRead file;
    file.Parsed = co_await std::move(reading);
    // A blank file counts as unread as well, so ParseFile later returns nothing without logging a
    // second error.
    if (!Utils::WorkerParse::ReportRead(path, file.Parsed.Found) || file.Parsed.Found.Blank) {
        _log.Error("Couldn't read localization file \"" + name + "\".");
        co_return FileRead{};
    }
    file.Read = true;
    co_return file;
}

std::optional<LocalizationService::Entries> LocalizationService::ParseFile(LanguageCode language, const std::string& category,
                                                                          FileRead& file) {
    if (!file.Read) return std::nullopt;
    const std::string name = LocalizationUtils::GetFileName(language, category, false);
    if (!Utils::WorkerParse::ReportParse(file.Parsed.Found)) {
        _log.Error("Couldn't parse localization file \"" + name + "\".");
        return std::nullopt;
    }
    return std::move(file.Parsed.Value);
}

std::string LocalizationService::Get(std::string_view key, const std::vector<std::string>& values) const {
    // The lookup uses the sanitized key, while the dictionary keeps keys as the files spell them.
    const std::string sanitized = StringUtils::SanitizeTurkish(key);
    if (!_isReady || !_entries) return {};
    const auto found = _entries->find(sanitized);
    if (found == _entries->end()) return {};
    std::string text = found->second;
    // Without values the formatter is skipped, so braces in the text stay as they are.
    if (!values.empty()) {
        if (auto formatted = Utils::CompositeFormat::Format(text, values)) {
            text = std::move(*formatted);
        } else {
            _log.Info("Invalid parameters on key: " + sanitized);
        }
    }
    // Runs after the values are filled in, so custom tags inside a value are processed too.
    _parse.ParseCustomTag(text, nullptr);
    return text;
}

Task<std::string> LocalizationService::GetAsync(std::string key, CancellationToken token, std::vector<std::string> values) {
    // Holds callers back only until the first load. During a later language change it returns at
    // once with whatever text the dictionary has at that moment.
    co_await Platform::WaitUntil([this] { return _isReady; }, token);
    if (token.IsCancellationRequested()) co_return std::string();
    co_return Get(key, values);
}

Utils::QuantitySuffix LocalizationService::GetQuantitySuffix() const {
    if (!_currentLanguage) return {};
    Utils::QuantitySuffix suffix;
    suffix.CurrentLanguageCode = *_currentLanguage;
    suffix.ThousandSuffix = Get("common/numbers/thousand");
    suffix.MillionSuffix = Get("common/numbers/million");
    suffix.BillionSuffix = Get("common/numbers/billion");
    return suffix;
}

Utils::DurationShortenedSuffix LocalizationService::GetDurationShortenedSuffix() const {
    Utils::DurationShortenedSuffix suffix;
    // Unlike GetQuantitySuffix, this looks up the texts even with no current language; the code
    // then keeps its default.
    if (_currentLanguage) suffix.CurrentLanguageCode = *_currentLanguage;
    suffix.DaySuffix = Get("common/time/day-short");
    suffix.HourSuffix = Get("common/time/hour-short");
    suffix.MinuteSuffix = Get("common/time/minute-short");
    suffix.SecondSuffix = Get("common/time/second-short");
    return suffix;
}

void LocalizationService::ApplyAllLocalizables() {
    Platform::Engine* engine = Platform::Engine::TryCurrent();
    if (!engine) return;
    std::vector<Platform::Scene*> scenes = engine->Scenes().LoadedScenes();
    // The default and active scenes are added only if the list lacks them, so no scene is searched
    // twice.
    for (Platform::Scene* extra : {&engine->DefaultScene(), &engine->ActiveScene()})
        if (std::find(scenes.begin(), scenes.end(), extra) == scenes.end()) scenes.push_back(extra);
    // Collected first: an Apply may change the tree.
    std::vector<Platform::Handle<Localizable>> found;
    for (Platform::Scene* scene : scenes)
        for (Platform::GameObject* root : scene->GetRootGameObjects())
            for (Localizable* localizable : root->GetComponentsInChildren<Localizable>(true)) found.emplace_back(localizable);
    // An Apply may destroy a component collected earlier; its handle then yields null and it is
    // skipped.
    for (auto& handle : found)
        if (Localizable* localizable = handle.Get()) localizable->Apply();
}

}  // namespace VMR::Core::Services::Localization
