/*
 * Keeps named secrets in a map in memory and mirrors them to a file holding one JSON object.
 * Loading happens on first use; after that the file is not read again, so outside edits go
 * unnoticed. Storing and removing change the map, write it out whole, and roll the map back if the
 * write fails.
 */
#include "platform/secrets/FileSecretBackend.h"

#include <boost/json.hpp>

#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/core/PlatformLog.h"
#include "platform/secrets/SecretFiles.h"

namespace VMR::Platform {

FileSecretBackend::FileSecretBackend(std::filesystem::path file) : _file(std::move(file)) {}

bool FileSecretBackend::EnsureLoaded() {
    // A failed load leaves _entries unset, so the next call tries again.
    if (_entries) return true;
    std::error_code error;
    if (!std::filesystem::exists(_file, error)) {
        // exists() returns false for a missing file and for a failed check alike; only the error
        // tells them apart. Taking a failed check for an empty store would let the next save
        // replace secrets that are still there.
        if (error) {
            PlatformLog::Error("Secrets | Cannot reach " + _file.string() + ": " + error.message());
            return false;
        }
        _entries.emplace();
        return true;
    }
    SecretFiles::RestrictToOwner(_file);
    std::ifstream in(_file, std::ios::binary);
    if (!in) {
        PlatformLog::Error("Secrets | Cannot read " + _file.string());
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    boost::system::error_code parseError;
    const auto value = boost::json::parse(text.str(), parseError);
    Entries entries;
    bool valid = !parseError && value.is_object();
    if (valid) {
        for (const auto& member : value.as_object()) {
            if (!member.value().is_string()) {
                // One member that is not a string rejects the whole file, including the entries
                // already collected.
                valid = false;
                break;
            }
            entries.emplace(std::string(member.key()), std::string(member.value().as_string()));
        }
    }
    if (!valid) {
        // Kept aside rather than overwritten by the next store, so nothing vanishes without a trace.
        auto aside = _file;
        aside += ".corrupt";
        std::filesystem::rename(_file, aside, error);
        PlatformLog::Error("Secrets | " + _file.string() + " is not a valid credential file; kept aside as " +
                           aside.filename().string());
        entries.clear();
    }
    _entries = std::move(entries);
    return true;
}

// Dereferences _entries, so EnsureLoaded must have succeeded first.
bool FileSecretBackend::Save() {
    boost::json::object object;
    for (const auto& [name, value] : *_entries) object[name] = value;
    return SecretFiles::WritePrivate(_file, boost::json::serialize(object));
}

Task<std::optional<FileSecretBackend::Entries>> FileSecretBackend::LoadAllAsync() {
    // nullopt means the store could not be read; an empty map means it holds nothing.
    if (!EnsureLoaded()) co_return std::nullopt;
    co_return *_entries;
}

Task<bool> FileSecretBackend::StoreAsync(std::string name, std::string value) {
    if (!EnsureLoaded()) co_return false;
    auto previous = _entries->find(name);
    std::optional<std::string> old;
    // Stays empty for a new name, which tells the rollback to erase the entry instead of restoring
    // it.
    if (previous != _entries->end()) old = previous->second;
    (*_entries)[name] = std::move(value);
    if (Save()) co_return true;
    // The file is the truth: undo the change it could not take.
    if (old) {
        (*_entries)[name] = std::move(*old);
    } else {
        _entries->erase(name);
    }
    co_return false;
}

Task<bool> FileSecretBackend::RemoveAsync(std::string name) {
    if (!EnsureLoaded()) co_return false;
    auto found = _entries->find(name);
    // An unknown name counts as removed, and nothing is written.
    if (found == _entries->end()) co_return true;
    auto old = std::move(found->second);
    _entries->erase(found);
    if (Save()) co_return true;
    (*_entries)[name] = std::move(old);
    co_return false;
}

}  // namespace VMR::Platform
