#include "systems/persistance/CredentialStore.h"

#include "platform/app/Application.h"
#include "platform/secrets/SecretBackends.h"
#include "utils/env/EnvUtils.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Systems::Persistance {

namespace {

void Error(std::string_view message) { Utils::Logging::Log::Error(message, CredentialStore::LOG); }

// Reports a write-through that did not take; the name says which entry, the value never appears.
Platform::Task<> ReportFailure(Platform::Task<bool> write, std::string name) {
    bool stored = false;
    try {
        stored = co_await write;
    } catch (...) {
        stored = false;
    }
    if (!stored) Error("Failed to write the credential " + name);
}

}  // namespace

CredentialStore::CredentialStore()
    : CredentialStore(std::string(Utils::Env::EnvUtils::GetEnvName()),
                      [] { return Platform::SecretBackends::OpenAsync(Platform::Application::PersistentDataPath()); }) {}

CredentialStore::CredentialStore(std::string environment, Opener opener)
    : _environment(std::move(environment)), _opener(std::move(opener)) {}

std::unique_ptr<CredentialStore> CredentialStore::ForDataFolder(std::string environment,
                                                                std::filesystem::path dataFolder) {
    return std::make_unique<CredentialStore>(std::move(environment), [dataFolder = std::move(dataFolder)]() {
        return Platform::SecretBackends::OpenAsync(dataFolder);
    });
}

std::string CredentialStore::EntryName(std::string_view environment, std::string_view file, std::string_view key) {
    std::string name;
    name.reserve(environment.size() + file.size() + key.size() + 2);
    name.append(environment).append("/").append(file).append("/").append(key);
    return name;
}

Platform::Task<> CredentialStore::LoadAsync() {
    if (_state == State::Created) {
        _state = State::Loading;
        _loading = Load();
    }
    return _loading;
}

Platform::Task<> CredentialStore::Load() {
    std::unique_ptr<Platform::ISecretBackend> backend;
    try {
        backend = co_await _opener();
    } catch (const Platform::OperationCanceledException&) {
        _state = State::Unreachable;
        throw;
    } catch (const std::exception& error) {
        Error(std::string("Failed to open the credential store: ") + error.what());
    }
    if (!backend) {
        _state = State::Unreachable;
        Error("No credential store can be reached; stored credentials are unavailable");
        co_return;
    }
    auto entries = co_await backend->LoadAllAsync();
    if (!entries) {
        _state = State::Unreachable;
        Error("The credential store could not be read; stored credentials are unavailable");
        co_return;
    }
    _backend = std::move(backend);
    _entries = std::move(*entries);
    _state = State::Loaded;
}

std::optional<std::string> CredentialStore::Get(std::string_view file, std::string_view key) const {
    if (_state != State::Loaded) return std::nullopt;
    const auto found = _entries.find(EntryName(_environment, file, key));
    if (found == _entries.end()) return std::nullopt;
    return found->second;
}

std::optional<bool> CredentialStore::Set(std::string_view file, std::string_view key, std::string value) {
    if (_state != State::Loaded) return false;
    auto name = EntryName(_environment, file, key);
    auto found = _entries.find(name);
    if (found != _entries.end() && found->second == value) return std::nullopt;
    _entries[name] = value;
    ReportFailure(_backend->StoreAsync(name, std::move(value)), name).Forget();
    return true;
}

bool CredentialStore::RemoveFile(std::string_view file) {
    if (_state != State::Loaded) return false;
    const auto prefix = EntryName(_environment, file, "");
    for (auto it = _entries.lower_bound(prefix); it != _entries.end() && it->first.starts_with(prefix);) {
        const auto name = it->first;
        it = _entries.erase(it);
        ReportFailure(_backend->RemoveAsync(name), name).Forget();
    }
    return true;
}

}  // namespace VMR::Core::Systems::Persistance
