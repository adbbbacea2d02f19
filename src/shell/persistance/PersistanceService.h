/*
 * Puts one typed front on two settings files, the device's and the signed-in account's, told apart
 * by overloading on the setting's enumeration type. A Set stores the value in the system first,
 * then announces the setting on that file's subject, then starts a write if the caller asked for
 * one. The getters pass straight to the system with the caller's default. The events carry the
 * setting and not its value, so a listener reads the value back through a getter.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/di/Di.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Subject.h"
#include "platform/task/Tasks.h"
#include "shell/persistance/PersistedUserModel.h"
#include "shell/session/AccountSource.h"
#include "systems/persistance/CredentialStore.h"
#include "systems/persistance/PersistanceSystem.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Persistance {

// The typed settings facade every feature uses: change events per file, writes on request, and the
// account file of whoever is signed in.
class PersistanceService : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "PersistanceService";

    using DeviceSettings = Systems::Persistance::DeviceSettings;
    using AccountSettings = Systems::Persistance::AccountSettings;

    // The signed-in account and the server clock belong to the sign-in subsystem; until it binds them the
    // facade follows nobody and reads the device clock.
    using Inject = Platform::Deps<Systems::Persistance::PersistanceSystem, Systems::Persistance::CredentialStore,
                                  Platform::DiContainer>;
    // Takes the same types in the same order as the Inject list, so a new dependency goes into
    // both.
    PersistanceService(Systems::Persistance::PersistanceSystem& system,
                       Systems::Persistance::CredentialStore& credentials, Platform::DiContainer& container);
    ~PersistanceService() override;

    void Initialize() override;
    void Dispose() override;

    bool DeviceSettingsReady() const { return _system.DeviceSettingsReady(); }
    bool AccountSettingsReady() const { return _system.AccountSettingsReady(); }
    Platform::Observable<DeviceSettings> DeviceSettingEvent() const { return _deviceSettingEvent->AsObservable(); }
    Platform::Observable<AccountSettings> AccountSettingEvent() const { return _accountSettingEvent->AsObservable(); }

    // Values are texts, booleans, integers, floats, dates or enumeration values.
    template <class V>
    void Set(DeviceSettings setting, const V& value, bool write) {
        // The answer has two layers: an empty one ends the call with nothing announced or written,
        // and a held true or false says whether the store took the value. This overload tests only
        // the outer layer.
        const auto stored = _system.SetDeviceSetting(setting, value);
        if (!stored) return;
        // Published even when refused: listeners re-read and get their default.
        _deviceSettingEvent->OnNext(setting);
        // Set does not wait for the write, and its outcome does not reach the caller. Without a
        // lifetime token the value is still stored and announced, but no write starts.
        if (write && _lifetimeToken) _system.WriteDeviceSettingsAsync(_lifetimeToken->Token()).Forget();
    }
    template <class V>
    void Set(AccountSettings setting, const V& value, bool write) {
        const auto stored = _system.SetAccountSetting(setting, value);
        if (!stored) return;
        // Unlike in the device overload, a held false stops here: no event goes out and no write
        // starts, so account listeners hear only of values that were taken.
        if (!*stored) {
            _log.Warning("Failed to save account setting " + KeyName(setting) + "!");
            return;
        }
        // Sent before the write starts, so the event means that the value is held by the system,
        // not that it is in the file.
        _accountSettingEvent->OnNext(setting);
        if (write && _lifetimeToken) _system.WriteAccountSettingsAsync(_lifetimeToken->Token()).Forget();
    }

    // An absent text is refused by the store, like any absent value.
    void Set(DeviceSettings setting, const std::optional<std::string>& value, bool write) {
        // The dereferenced text is a std::string, for which the template is the closer match, so
        // this does not call itself. The cast gives the null a text type; a bare nullptr would
        // reach the template as std::nullptr_t.
        if (value) Set(setting, *value, write);
        else Set(setting, static_cast<const char*>(nullptr), write);
    }
    // Chosen over the template for an argument that is already an optional text, since a plain
    // function wins when both match equally.
    void Set(AccountSettings setting, const std::optional<std::string>& value, bool write) {
        if (value) Set(setting, *value, write);
        else Set(setting, static_cast<const char*>(nullptr), write);
    }

    std::string GetString(DeviceSettings setting, std::string defaultValue) const {
        return _system.GetDeviceSettingAsString(setting, std::move(defaultValue));
    }
    bool GetBool(DeviceSettings setting, bool defaultValue) const { return _system.GetDeviceSettingAsBool(setting, defaultValue); }
    int32_t GetInt(DeviceSettings setting, int32_t defaultValue) const { return _system.GetDeviceSettingAsInt(setting, defaultValue); }
    float GetFloat(DeviceSettings setting, float defaultValue) const { return _system.GetDeviceSettingAsFloat(setting, defaultValue); }
    template <class E>
    E GetEnum(DeviceSettings setting, E defaultValue) const {
        return _system.GetDeviceSettingAsEnum<E>(setting, defaultValue);
    }
    // E cannot be deduced from the arguments, so the caller has to name it, whereas GetEnum takes
    // it from the default.
    template <class E>
    std::optional<E> GetEnumNullable(DeviceSettings setting) const {
        return _system.GetDeviceSettingAsNullableEnum<E>(setting);
    }
    Utils::DateTime GetDate(DeviceSettings setting, Utils::DateTime defaultValue) const {
        return _system.GetDeviceSettingAsDate(setting, defaultValue);
    }
    // Lets a caller tell a missing date from a stored one, which GetDate cannot do when the stored
    // date equals the default.
    std::optional<Utils::DateTime> GetDateNullable(DeviceSettings setting) const {
        return _system.GetDeviceSettingAsNullableDate(setting);
    }

    std::string GetString(AccountSettings setting, std::string defaultValue) const {
        return _system.GetAccountSettingAsString(setting, std::move(defaultValue));
    }
    bool GetBool(AccountSettings setting, bool defaultValue) const { return _system.GetAccountSettingAsBool(setting, defaultValue); }
    int32_t GetInt(AccountSettings setting, int32_t defaultValue) const { return _system.GetAccountSettingAsInt(setting, defaultValue); }
    float GetFloat(AccountSettings setting, float defaultValue) const { return _system.GetAccountSettingAsFloat(setting, defaultValue); }
    template <class E>
    E GetEnum(AccountSettings setting, E defaultValue) const {
        return _system.GetAccountSettingAsEnum<E>(setting, defaultValue);
    }
    template <class E>
    std::optional<E> GetEnumNullable(AccountSettings setting) const {
        return _system.GetAccountSettingAsNullableEnum<E>(setting);
    }
    Utils::DateTime GetDate(AccountSettings setting, Utils::DateTime defaultValue) const {
        return _system.GetAccountSettingAsDate(setting, defaultValue);
    }
    std::optional<Utils::DateTime> GetDateNullable(AccountSettings setting) const {
        return _system.GetAccountSettingAsNullableDate(setting);
    }

    // Kept in memory only; nothing reads it back.
    std::string LoginCookie;

    // Publishes no event itself and leaves LoginCookie and the held anonymous password as they
    // are.
    void ClearAccount() { _system.ClearAccount(); }
    void SaveAnonymousPassword(std::string password) { _anonymousPassword = std::move(password); }
    // Records a completed login: the secrets go to the credential store, the file is rewritten.
    Platform::Task<> ApplyLoginAsync(std::string userUuid, std::string cookie, std::string anonymousPassword,
                                     Platform::CancellationToken token = {});
    // Deletes the account's folder and its credential entries; true when the folder went.
    bool DeletePersistedUser(const std::string& userUuid);
    // The accounts on the device that carry a dated session cookie; absent when there are none.
    Platform::Task<std::optional<std::vector<PersistedUserModel>>> GetAllPersistedUsersAsync(
        Platform::CancellationToken token = {});

private:
    static std::string KeyName(AccountSettings setting) { return Systems::Persistance::SettingText::FromEnum(setting); }
    void OnUserChanged(const std::optional<User::AccountIdentity>& user);
    // The identity comes by value so that the task owns a copy while it is suspended;
    // OnUserChanged only borrows its argument.
    Platform::Task<> ApplyUserChangeAsync(User::AccountIdentity user, Platform::CancellationToken token);
    Platform::Task<> InitializeAsync(Platform::CancellationToken token);
    Utils::DateTime ServerUtcNow() const;

    // This and the two references below are borrowed, so what they refer to has to outlive the
    // service.
    Systems::Persistance::PersistanceSystem& _system;
    Systems::Persistance::CredentialStore& _credentials;
    Platform::DiContainer& _container;
    // While this is null no write starts: both Set templates test it before they pass its token
    // on.
    std::unique_ptr<Platform::CancellationTokenSource> _lifetimeToken;
    std::unique_ptr<Platform::CancellationTokenSource> _userToken;
    std::unique_ptr<Platform::CompositeDisposable> _disposables;
    Utils::Logging::Log _log{LOG};
    std::string _anonymousPassword;
    // Set and the event getters go through this pointer and the next one directly, so both
    // subjects have to exist before either is called.
    std::unique_ptr<Platform::Subject<AccountSettings>> _accountSettingEvent;
    std::unique_ptr<Platform::Subject<DeviceSettings>> _deviceSettingEvent;
};

}  // namespace VMR::Core::Services::Persistance
