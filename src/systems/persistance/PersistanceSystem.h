#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/di/Roles.h"
#include "platform/task/Tasks.h"
#include "systems/persistance/AccountSettings.h"
#include "systems/persistance/CredentialStore.h"
#include "systems/persistance/DeviceSettings.h"
#include "systems/persistance/PersistanceContainer.h"

namespace VMR::Core::Systems::Persistance {

// The one store of user choices on the device: the device file of the environment and the file of the
// account currently loaded. The access token, the session cookie and the anonymous password live in the
// credential store instead, never in a file or a container's map.
class PersistanceSystem {
public:
    static constexpr std::string_view LOG = "PersistanceSystem";

    // The files of the build's environment under the engine's persistent data folder.
    using Inject = Platform::Deps<CredentialStore>;
    explicit PersistanceSystem(CredentialStore& credentials);
    PersistanceSystem(CredentialStore& credentials, std::string dataFolder, std::string environment);

    bool DeviceSettingsReady() const { return _deviceSettings && _deviceSettings->IsReady(); }
    bool AccountSettingsReady() const { return _accountSettings && _accountSettings->IsReady(); }

    Platform::Task<> ReadDeviceSettingsAsync(Platform::CancellationToken token = {});
    // An account id that is not a safe folder name is refused (logged): the account stays unloaded.
    Platform::Task<> ReadAccountSettingsAsync(std::string account, Platform::CancellationToken token = {});
    Platform::Task<> WriteDeviceSettingsAsync(Platform::CancellationToken token = {});
    Platform::Task<> WriteAccountSettingsAsync(Platform::CancellationToken token = {});
    void ClearAccount();

    template <class V>
    std::optional<bool> SetDeviceSetting(DeviceSettings setting, const V& value) {
        return SetIn(_deviceSettings.get(), CredentialStore::DEVICE_FILE, setting, value);
    }
    template <class V>
    std::optional<bool> SetAccountSetting(AccountSettings setting, const V& value) {
        return SetIn(_accountSettings.get(), _accountId, setting, value);
    }

    std::string GetDeviceSettingAsString(DeviceSettings setting, std::string defaultValue) const {
        return TextOf(setting).value_or(std::move(defaultValue));
    }
    bool GetDeviceSettingAsBool(DeviceSettings setting, bool defaultValue) const { return AsBool(TextOf(setting), defaultValue); }
    int32_t GetDeviceSettingAsInt(DeviceSettings setting, int32_t defaultValue) const { return AsInt(TextOf(setting), defaultValue); }
    float GetDeviceSettingAsFloat(DeviceSettings setting, float defaultValue) const { return AsFloat(TextOf(setting), defaultValue); }
    template <class E>
    E GetDeviceSettingAsEnum(DeviceSettings setting, E defaultValue) const {
        return AsEnum<E>(TextOf(setting)).value_or(defaultValue);
    }
    template <class E>
    std::optional<E> GetDeviceSettingAsNullableEnum(DeviceSettings setting) const {
        return AsEnum<E>(TextOf(setting));
    }
    Utils::DateTime GetDeviceSettingAsDate(DeviceSettings setting, Utils::DateTime defaultValue) const {
        return AsDate(TextOf(setting)).value_or(defaultValue);
    }
    std::optional<Utils::DateTime> GetDeviceSettingAsNullableDate(DeviceSettings setting) const {
        return AsDate(TextOf(setting));
    }

    std::string GetAccountSettingAsString(AccountSettings setting, std::string defaultValue) const {
        return TextOf(setting).value_or(std::move(defaultValue));
    }
    bool GetAccountSettingAsBool(AccountSettings setting, bool defaultValue) const { return AsBool(TextOf(setting), defaultValue); }
    int32_t GetAccountSettingAsInt(AccountSettings setting, int32_t defaultValue) const { return AsInt(TextOf(setting), defaultValue); }
    float GetAccountSettingAsFloat(AccountSettings setting, float defaultValue) const { return AsFloat(TextOf(setting), defaultValue); }
    template <class E>
    E GetAccountSettingAsEnum(AccountSettings setting, E defaultValue) const {
        return AsEnum<E>(TextOf(setting)).value_or(defaultValue);
    }
    template <class E>
    std::optional<E> GetAccountSettingAsNullableEnum(AccountSettings setting) const {
        return AsEnum<E>(TextOf(setting));
    }
    Utils::DateTime GetAccountSettingAsDate(AccountSettings setting, Utils::DateTime defaultValue) const {
        return AsDate(TextOf(setting)).value_or(defaultValue);
    }
    std::optional<Utils::DateTime> GetAccountSettingAsNullableDate(AccountSettings setting) const {
        return AsDate(TextOf(setting));
    }

    // The dump of one container; the empty text when it is absent.
    std::string ToString(bool isDevice) const;

    static bool IsCredentialHeld(DeviceSettings setting) { return setting == DeviceSettings::AccessToken; }
    static bool IsCredentialHeld(AccountSettings setting) {
        return setting == AccountSettings::Cookie || setting == AccountSettings::AnonymousPassword;
    }

    const std::string& DataFolder() const { return _dataFolder; }
    const std::string& Environment() const { return _environment; }

private:
    template <class T, class V>
    std::optional<bool> SetIn(PersistanceContainer<T>* container, std::string_view file, T setting, const V& value) {
        if (!container) return false;
        if (IsCredentialHeld(setting)) {
            // Refused like a file setting until the file's read has made its map.
            if (!container->Entries()) return false;
            if constexpr (std::is_pointer_v<V>) {
                if (!value) return false;
            }
            if constexpr (requires { value.has_value(); }) {
                if (!value.has_value()) return false;
                return _credentials.Set(file, PersistanceContainer<T>::KeyName(setting), TextFor(*value));
            } else {
                return _credentials.Set(file, PersistanceContainer<T>::KeyName(setting), TextFor(value));
            }
        }
        return container->Set(setting, value);
    }

    template <class V>
    static std::string TextFor(const V& value) {
        if constexpr (std::is_convertible_v<const V&, std::string_view>) {
            return std::string(std::string_view(value));
        } else {
            return ScalarText(value);
        }
    }
    template <class V>
    static std::string ScalarText(const V& value) {
        if constexpr (std::is_same_v<V, bool>) return SettingText::FromBool(value);
        else if constexpr (std::is_enum_v<V>) return SettingText::FromEnum(value);
        else if constexpr (std::is_integral_v<V>) return std::to_string(value);
        else if constexpr (std::is_same_v<V, float>) return SettingText::FromFloat(value);
        else if constexpr (std::is_same_v<V, double>) return SettingText::FromDouble(value);
        else return SettingText::FromDate(value);
    }

    std::optional<std::string> TextOf(DeviceSettings setting) const;
    std::optional<std::string> TextOf(AccountSettings setting) const;

    static bool AsBool(const std::optional<std::string>& text, bool defaultValue);
    static int32_t AsInt(const std::optional<std::string>& text, int32_t defaultValue);
    static float AsFloat(const std::optional<std::string>& text, float defaultValue);
    static std::optional<Utils::DateTime> AsDate(const std::optional<std::string>& text);
    template <class E>
    static std::optional<E> AsEnum(const std::optional<std::string>& text) {
        E value{};
        if (text && SettingText::TryParseEnum(*text, value)) return value;
        return std::nullopt;
    }

    // Moves credential-held values found in a file into the credential store, then rewrites the file
    // without them.
    template <class T>
    Platform::Task<> MoveCredentialsAsync(PersistanceContainer<T>& container, std::string file,
                                          Platform::CancellationToken token);

    CredentialStore& _credentials;
    std::string _dataFolder;
    std::string _environment;
    std::unique_ptr<PersistanceContainer<DeviceSettings>> _deviceSettings;
    std::unique_ptr<PersistanceContainer<AccountSettings>> _accountSettings;
    std::string _accountId;
};

}  // namespace VMR::Core::Systems::Persistance
