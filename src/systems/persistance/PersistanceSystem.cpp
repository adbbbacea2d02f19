#include "systems/persistance/PersistanceSystem.h"

#include "platform/app/Application.h"
#include "platform/secrets/SecretFiles.h"
#include "systems/persistance/PersistanceUtils.h"
#include "utils/env/EnvUtils.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Systems::Persistance {

PersistanceSystem::PersistanceSystem(CredentialStore& credentials)
    : PersistanceSystem(credentials, Platform::Application::PersistentDataPath(),
                        std::string(Utils::Env::EnvUtils::GetEnvName())) {}

PersistanceSystem::PersistanceSystem(CredentialStore& credentials, std::string dataFolder, std::string environment)
    : _credentials(credentials), _dataFolder(std::move(dataFolder)), _environment(std::move(environment)) {}

template <class T>
Platform::Task<> PersistanceSystem::MoveCredentialsAsync(PersistanceContainer<T>& container, std::string file,
                                                         Platform::CancellationToken token) {
    auto& map = container.Entries();
    if (!map) co_return;
    bool moved = false;
    bool kept = false;
    for (auto it = map->begin(); it != map->end();) {
        if (!IsCredentialHeld(it->first)) {
            ++it;
            continue;
        }
        const auto key = PersistanceContainer<T>::KeyName(it->first);
        if (_credentials.Set(file, key, it->second) == std::optional<bool>(false)) {
            // Left where it is rather than lost; a later start with a reachable store moves it.
            Utils::Logging::Log::Warning("The credential store cannot take " + key + " yet; it stays in its file", LOG);
            kept = true;
            ++it;
            continue;
        }
        it = map->erase(it);
        moved = true;
    }
    // A file that keeps a secret is its owner's alone; later writes keep its mode.
    if (kept) Platform::SecretFiles::RestrictToOwner(container.Path());
    if (moved) {
        container.MarkChanged();
        co_await container.WriteAsync(token);
    }
}

Platform::Task<> PersistanceSystem::ReadDeviceSettingsAsync(Platform::CancellationToken token) {
    co_await _credentials.LoadAsync();
    if (!_deviceSettings) _deviceSettings = std::make_unique<PersistanceContainer<DeviceSettings>>();
    auto* container = _deviceSettings.get();
    co_await container->ReadAsync(PersistanceUtils::GetDeviceFilePath(_dataFolder, _environment), token);
    if (container->IsReady() && container == _deviceSettings.get())
        co_await MoveCredentialsAsync(*container, std::string(CredentialStore::DEVICE_FILE), token);
}

Platform::Task<> PersistanceSystem::ReadAccountSettingsAsync(std::string account, Platform::CancellationToken token) {
    co_await _credentials.LoadAsync();
    if (!PersistanceUtils::IsSafeAccountId(account)) {
        Utils::Logging::Log::Error("Refused an account id that is not a safe folder name (" + std::to_string(account.size()) +
                               " characters); the account stays unloaded",
                           LOG);
        ClearAccount();
        co_return;
    }
    const auto path = PersistanceUtils::GetAccountFilePath(_dataFolder, _environment, account);
    if (_accountSettings && _accountSettings->Path() != path) ClearAccount();
    if (!_accountSettings) _accountSettings = std::make_unique<PersistanceContainer<AccountSettings>>();
    _accountId = account;
    auto* container = _accountSettings.get();
    co_await container->ReadAsync(path, token);
    // Another account may have been loaded, or this one cleared, while the file was read.
    if (container != _accountSettings.get() || !container->IsReady() || container->Path() != path) co_return;
    co_await MoveCredentialsAsync(*container, account, token);
}

Platform::Task<> PersistanceSystem::WriteDeviceSettingsAsync(Platform::CancellationToken token) {
    if (!_deviceSettings) return {};
    return _deviceSettings->WriteAsync(std::move(token));
}

Platform::Task<> PersistanceSystem::WriteAccountSettingsAsync(Platform::CancellationToken token) {
    if (!_accountSettings) return {};
    return _accountSettings->WriteAsync(std::move(token));
}

void PersistanceSystem::ClearAccount() {
    if (_accountSettings) _accountSettings->Clear();
    _accountSettings.reset();
    _accountId.clear();
}

std::string PersistanceSystem::ToString(bool isDevice) const {
    if (isDevice) return _deviceSettings ? _deviceSettings->ToString() : std::string();
    return _accountSettings ? _accountSettings->ToString() : std::string();
}

std::optional<std::string> PersistanceSystem::TextOf(DeviceSettings setting) const {
    if (!_deviceSettings) return std::nullopt;
    if (IsCredentialHeld(setting))
        return _credentials.Get(CredentialStore::DEVICE_FILE, PersistanceContainer<DeviceSettings>::KeyName(setting));
    return _deviceSettings->GetText(setting);
}

std::optional<std::string> PersistanceSystem::TextOf(AccountSettings setting) const {
    if (!_accountSettings) return std::nullopt;
    if (IsCredentialHeld(setting))
        return _credentials.Get(_accountId, PersistanceContainer<AccountSettings>::KeyName(setting));
    return _accountSettings->GetText(setting);
}

bool PersistanceSystem::AsBool(const std::optional<std::string>& text, bool defaultValue) {
    bool value = false;
    return text && SettingText::TryParseBool(*text, value) ? value : defaultValue;
}

int32_t PersistanceSystem::AsInt(const std::optional<std::string>& text, int32_t defaultValue) {
    int32_t value = 0;
    return text && SettingText::TryParseInt(*text, value) ? value : defaultValue;
}

float PersistanceSystem::AsFloat(const std::optional<std::string>& text, float defaultValue) {
    float value = 0.0f;
    return text && SettingText::TryParseFloat(*text, value) ? value : defaultValue;
}

std::optional<Utils::DateTime> PersistanceSystem::AsDate(const std::optional<std::string>& text) {
    Utils::DateTime value{};
    if (text && SettingText::TryParseDate(*text, value)) return value;
    return std::nullopt;
}

}  // namespace VMR::Core::Systems::Persistance
