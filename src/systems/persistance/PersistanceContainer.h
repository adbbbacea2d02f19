#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/core/TypeName.h"
#include "platform/io/MappedFile.h"
#include "platform/task/Tasks.h"
#include "systems/persistance/SettingText.h"
#include "systems/persistance/SettingsFile.h"
#include "utils/logging/Log.h"
#include "utils/DateTime.h"
#include "utils/json/EnumTable.h"

namespace VMR::Core::Systems::Persistance {

// One settings file in memory: a map from the keys of T to their texts. It reads the whole file, writes
// the whole map back when its owner asks, and turns typed values into texts and back.
template <class T>
    requires Utils::Json::Detail::HasEnumTable<T>
class PersistanceContainer : public Platform::LifetimeOwner {
public:
    static constexpr std::string_view LOG = "PersistanceContainer";
    using Map = std::map<T, std::string>;

    PersistanceContainer() = default;
    PersistanceContainer(const PersistanceContainer&) = delete;
    PersistanceContainer& operator=(const PersistanceContainer&) = delete;

    bool IsReady() const { return _isReady; }
    const std::string& Path() const { return _path; }
    // The map, for the owner moving entries elsewhere; absent until the first read has finished. An owner
    // that changes it says so.
    std::optional<Map>& Entries() { return _dictionary; }
    void MarkChanged() { _asRead.reset(); }

    Platform::Task<> ReadAsync(std::string path, Platform::CancellationToken token = {}) {
        // A read never overtakes a running write of the same file.
        if (_isWriting || !_writes.IsCompleted()) {
            // A named awaiter: the compiler mishandles a temporary with a destructor inside co_await.
            auto writesDone = Platform::WaitUntil(
                [this, owner = GetLifetime()] { return owner.HasGone() || (!_isWriting && _writes.IsCompleted()); }, token);
            co_await writesDone;
        }
        // The same file, untouched since it was read into a map that has not changed since: a second read
        // (the sign-in's, then the user's) would merge the same settings over the same values.
        // Stamped before the read: a file changed while it is read is read again next time.
        const auto stamp = Platform::RegularFileStamp(path);
        if (_isReady && _asRead && path == _path && stamp == _asRead) co_return;
        _asRead.reset();
        ++_readsRunning;
        std::optional<std::string> text;
        try {
            text = co_await SettingsFile::ReadAsync(path, token);
        } catch (const Platform::OwnerGoneException&) {
            throw;
        } catch (...) {
            if (--_readsRunning == 0) _setDuringRead.clear();
            throw;
        }
        // Values set while the file was read are newer than the file: the merge keeps them.
        std::set<T> setMeanwhile;
        if (--_readsRunning == 0) setMeanwhile.swap(_setDuringRead);
        else setMeanwhile = _setDuringRead;
        if (token.IsCancellationRequested()) co_return;
        std::string json = text ? ClearOldValues(*text) : std::string();
        _path = path;
        auto parsed = SettingsFile::ParseMap<T>(json);
        if (parsed && setMeanwhile.empty()) _asRead = stamp;
        // A file that holds something but no settings is kept aside instead of being overwritten by the
        // next write, so nothing is lost without a trace.
        if (!parsed && !SettingText::IsBlank(json) && !SettingsFile::IsNullLiteral(json)) SettingsFile::KeepAside(_path);
        if (parsed && _dictionary) {
            for (auto& [key, value] : *parsed)
                if (!setMeanwhile.contains(key)) (*_dictionary)[key] = std::move(value);
        } else if (parsed) {
            _dictionary = std::move(parsed);
        } else {
            _dictionary.emplace();
        }
        _isReady = true;
    }

    Platform::Task<> WriteAsync(Platform::CancellationToken token = {}) {
        if (SettingText::IsBlank(_path)) {
            Utils::Logging::Log::Info("Failed to write for type " + TypeText() + ", given path is null or empty!", LOG);
            return {};
        }
        if (!_dictionary) {
            Utils::Logging::Log::Info("Failed to write for type " + TypeText() + ", dictionary is not initialized!", LOG);
            return {};
        }
        // Writes of one file queue behind each other; each one serialises the map as it is when it starts.
        _writes = WriteAfter(_writes, std::move(token));
        return _writes;
    }

    void Clear() {
        _asRead.reset();
        _dictionary.reset();
        _path.clear();
        _isReady = false;
    }

    std::optional<bool> Set(T setting, std::string value) {
        if (!_dictionary) {
            Utils::Logging::Log::Info("Failed to set setting " + KeyName(setting) + ", dictionary is not initialized!", LOG);
            return false;
        }
        auto found = _dictionary->find(setting);
        if (found != _dictionary->end() && found->second == value) {
            Utils::Logging::Log::Warning("Setting " + KeyName(setting) + " already has a value of " + value, LOG);
            return std::nullopt;
        }
        (*_dictionary)[setting] = std::move(value);
        _asRead.reset();
        if (_readsRunning > 0) _setDuringRead.insert(setting);
        return true;
    }
    std::optional<bool> Set(T setting, const char* value) {
        if (!value) return SetAbsent(setting);
        return Set(setting, std::string(value));
    }
    std::optional<bool> Set(T setting, std::string_view value) { return Set(setting, std::string(value)); }
    // Any other value is stored as its setting text; an empty optional counts as an absent value.
    template <class V>
    std::optional<bool> Set(T setting, const V& value) {
        return Set(setting, ToText(value));
    }
    template <class V>
    std::optional<bool> Set(T setting, const std::optional<V>& value) {
        if (!value.has_value()) return SetAbsent(setting);
        if constexpr (std::is_convertible_v<const V&, std::string_view>)
            return Set(setting, std::string(std::string_view(value.value())));
        else
            return Set(setting, ToText(value.value()));
    }

    std::string GetString(T setting, std::string defaultValue) const {
        if (!_dictionary || _dictionary->empty()) return defaultValue;
        const auto found = _dictionary->find(setting);
        return found == _dictionary->end() ? defaultValue : found->second;
    }
    std::optional<std::string> GetText(T setting) const {
        if (!_dictionary) return std::nullopt;
        const auto found = _dictionary->find(setting);
        if (found == _dictionary->end()) return std::nullopt;
        return found->second;
    }
    bool GetBool(T setting, bool defaultValue) const {
        bool value = false;
        const auto text = GetText(setting);
        return text && SettingText::TryParseBool(*text, value) ? value : defaultValue;
    }
    int32_t GetInt(T setting, int32_t defaultValue) const {
        int32_t value = 0;
        const auto text = GetText(setting);
        return text && SettingText::TryParseInt(*text, value) ? value : defaultValue;
    }
    float GetFloat(T setting, float defaultValue) const {
        float value = 0.0f;
        const auto text = GetText(setting);
        return text && SettingText::TryParseFloat(*text, value) ? value : defaultValue;
    }
    template <class E>
    E GetEnum(T setting, E defaultValue) const {
        return GetEnumNullable<E>(setting).value_or(defaultValue);
    }
    template <class E>
    std::optional<E> GetEnumNullable(T setting) const {
        E value{};
        const auto text = GetText(setting);
        if (text && SettingText::TryParseEnum(*text, value)) return value;
        return std::nullopt;
    }
    Utils::DateTime GetDate(T setting, Utils::DateTime defaultValue) const {
        return GetDateNullable(setting).value_or(defaultValue);
    }
    std::optional<Utils::DateTime> GetDateNullable(T setting) const {
        Utils::DateTime value{};
        const auto text = GetText(setting);
        if (text && SettingText::TryParseDate(*text, value)) return value;
        return std::nullopt;
    }

    // Drops the members that are not key names of T (exact letter case), so a file written by another
    // version still loads; the text is returned unchanged when nothing was dropped.
    static std::string ClearOldValues(const std::string& json) {
        if (SettingText::IsBlank(json)) return json;
        auto object = SettingsFile::ParseTextObject(json);
        if (!object) return json;
        std::set<std::string> names;
        for (const auto& entry : Utils::Json::Detail::EnumTableOf<T>.Names) names.emplace(entry.Name);
        bool dropped = false;
        for (auto it = object->begin(); it != object->end();) {
            if (names.contains(it->first)) {
                ++it;
            } else {
                it = object->erase(it);
                dropped = true;
            }
        }
        if (!dropped) return json;
        return SettingsFile::SerializeTextObject(*object);
    }

    std::string ToString() const {
        std::string dump;
        if (!_dictionary) return dump;
        for (const auto& [key, value] : *_dictionary) {
            if (!dump.empty()) dump += '\n';
            dump += "[" + KeyName(key) + " = " + value + "]";
        }
        return dump;
    }

    static std::string KeyName(T setting) { return SettingText::FromEnum(setting); }

private:
    template <class V>
    static std::string ToText(const V& value) {
        if constexpr (std::is_same_v<V, bool>) {
            return SettingText::FromBool(value);
        } else if constexpr (std::is_enum_v<V>) {
            return SettingText::FromEnum(value);
        } else if constexpr (std::is_integral_v<V>) {
            return std::to_string(value);
        } else if constexpr (std::is_same_v<V, float>) {
            return SettingText::FromFloat(value);
        } else if constexpr (std::is_same_v<V, double>) {
            return SettingText::FromDouble(value);
        } else if constexpr (std::is_same_v<V, Utils::DateTime>) {
            return SettingText::FromDate(value);
        } else {
            static_assert(sizeof(V) == 0, "no setting text for this type");
        }
    }

    std::optional<bool> SetAbsent(T setting) {
        Utils::Logging::Log::Info("Failed to set setting " + KeyName(setting) + ", given value is null!", LOG);
        return false;
    }

    static std::string TypeText() { return std::string(Platform::TypeName<T>()); }

    Platform::Task<> WriteAfter(Platform::Task<> previous, Platform::CancellationToken token) {
        // A queued write may outlive its container (shut down mid-write): it then touches nothing.
        try {
            co_await previous;
        } catch (const Platform::OwnerGoneException&) {
            throw;
        } catch (...) {
            // The earlier write has logged its own failure; this one still runs.
        }
        token.ThrowIfCancellationRequested();
        // The map or its path may have gone (Clear) while this write waited for the one before.
        if (!_dictionary || SettingText::IsBlank(_path)) co_return;
        _isWriting = true;
        try {
            co_await SettingsFile::WriteMapAsync(_path, *_dictionary, token);
        } catch (const Platform::OwnerGoneException&) {
            throw;
        } catch (...) {
            _isWriting = false;
            throw;
        }
        _isWriting = false;
    }

    std::optional<Map> _dictionary;
    std::string _path;
    bool _isWriting = false;
    bool _isReady = false;
    // The file's stamp when its settings were read, while the map holds them unchanged.
    std::optional<Platform::FileStamp> _asRead;
    Platform::Task<> _writes;
    int _readsRunning = 0;
    std::set<T> _setDuringRead;
};

}  // namespace VMR::Core::Systems::Persistance
