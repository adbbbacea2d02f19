#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/secrets/ISecretBackend.h"
#include "platform/task/Task.h"

namespace VMR::Core::Systems::Persistance {

// The settings' view of the platform credential store: every entry is read once into memory, so getters
// stay synchronous and the frame never waits on the store; each change is written through at once.
// An entry is named by environment, file ("device" or the account id) and key. Values are never logged.
class CredentialStore {
public:
    using Opener = std::function<Platform::Task<std::unique_ptr<Platform::ISecretBackend>>()>;

    static constexpr std::string_view LOG = "CredentialStore";
    static constexpr std::string_view DEVICE_FILE = "device";

    // The store of the build's environment, recorded in the engine's persistent data folder (read when
    // the store is first loaded).
    CredentialStore();
    CredentialStore(std::string environment, Opener opener);
    // The store recorded in (or chosen at the first start for) the given data folder.
    static std::unique_ptr<CredentialStore> ForDataFolder(std::string environment, std::filesystem::path dataFolder);

    // Opens the store and reads its entries; later calls wait for the first one.
    Platform::Task<> LoadAsync();
    bool IsLoaded() const { return _state == State::Loaded; }

    static std::string EntryName(std::string_view environment, std::string_view file, std::string_view key);

    // No value when there is no entry, or the store is not loaded or cannot be reached.
    std::optional<std::string> Get(std::string_view file, std::string_view key) const;
    // True: stored (and written through); no value: the entry already holds this text; false: refused
    // because the store is not loaded or cannot be reached.
    std::optional<bool> Set(std::string_view file, std::string_view key, std::string value);
    // Forgets every entry of one file (an account removed from the device); false when not loaded.
    bool RemoveFile(std::string_view file);

private:
    enum class State { Created, Loading, Loaded, Unreachable };

    Platform::Task<> Load();

    std::string _environment;
    Opener _opener;
    State _state = State::Created;
    Platform::Task<> _loading;
    std::unique_ptr<Platform::ISecretBackend> _backend;
    Platform::ISecretBackend::Entries _entries;
};

}  // namespace VMR::Core::Systems::Persistance
