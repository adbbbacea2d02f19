/*
 * Keeps the loaded account settings in step with the signed-in player, records logins, and lists
 * or deletes the accounts stored on disk. A user change or a login first has the PersistanceSystem
 * read that account's settings, then writes the new values over them with Set. Listing bypasses
 * the loaded settings: it reads each account folder's file and takes the cookie from the
 * CredentialStore. The account source and the server clock are optional and are looked up in the
 * container.
 */
#include "shell/persistance/PersistanceService.h"

#include <filesystem>
#include <map>
#include <system_error>

#include "contracts/helpers/StringUtils.h"
#include "shell/persistance/SessionCookie.h"
#include "systems/persistance/PersistanceUtils.h"
#include "utils/FileUtils.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Services::Persistance {

using Extensions = Utils::Extensions::CancellationTokenSourceExtensions;
using Systems::Persistance::PersistanceUtils;

PersistanceService::PersistanceService(Systems::Persistance::PersistanceSystem& system,
                                       Systems::Persistance::CredentialStore& credentials,
                                       Platform::DiContainer& container)
    : _system(system),
      _credentials(credentials),
      _container(container),
      _accountSettingEvent(std::make_unique<Platform::Subject<AccountSettings>>()),
      _deviceSettingEvent(std::make_unique<Platform::Subject<DeviceSettings>>()) {}

PersistanceService::~PersistanceService() = default;

void PersistanceService::Initialize() {
    // The token source and the disposables come before the subscription, which uses one and may
    // deliver the current player at once.
    _lifetimeToken = std::make_unique<Platform::CancellationTokenSource>();
    _disposables = std::make_unique<Platform::CompositeDisposable>();
    if (auto* account = _container.TryResolve<User::ISignedInAccount>()) {
        _disposables->Add(account->SignedInAccountRx().Subscribe(
            [this](const std::optional<User::AccountIdentity>& user) { OnUserChanged(user); }));
    }
    // Not awaited: Initialize returns without waiting for the device settings.
    InitializeAsync(_lifetimeToken->Token()).Forget();
}

Platform::Task<> PersistanceService::InitializeAsync(Platform::CancellationToken token) {
    co_await _system.ReadDeviceSettingsAsync(token);
}

void PersistanceService::OnUserChanged(const std::optional<User::AccountIdentity>& user) {
    // Signing out keeps the last account loaded.
    if (!user) return;
    // Each change runs on a token from the renewed source, which lets ApplyUserChangeAsync notice
    // after its read that it was overtaken.
    _userToken = Extensions::Renew(_userToken);
    ApplyUserChangeAsync(*user, _userToken->Token()).Forget();
}

// Takes the identity by value because the coroutine may resume after the caller's reference is
// gone.
Platform::Task<> PersistanceService::ApplyUserChangeAsync(User::AccountIdentity user, Platform::CancellationToken token) {
    if (Utils::StringUtils::IsBlank(user.Uuid)) co_return;
    co_await _system.ReadAccountSettingsAsync(user.Uuid, token);
    // A newer user change has taken over.
    if (token.IsCancellationRequested()) co_return;
    // Has to follow the read, so that the server's values land on top of the stored ones. Of the
    // five calls only the last passes true, once the other four values are set.
    Set(AccountSettings::Username, user.Username, false);
    Set(AccountSettings::Email, user.Email, false);
    Set(AccountSettings::Avatar, user.AvatarId, false);
    Set(AccountSettings::AvatarFrame, user.AvatarFrameId, false);
    Set(AccountSettings::UserUuid, user.Uuid, true);
}

Platform::Task<> PersistanceService::ApplyLoginAsync(std::string userUuid, std::string cookie,
                                                     std::string anonymousPassword, Platform::CancellationToken token) {
    // The account's settings are read first so that the password and cookie are set on this user's
    // account.
    co_await _system.ReadAccountSettingsAsync(userUuid, token);
    Set(AccountSettings::AnonymousPassword, anonymousPassword, false);
    Set(AccountSettings::Cookie, cookie, true);
}

bool PersistanceService::DeletePersistedUser(const std::string& userUuid) {
    if (Utils::StringUtils::IsBlank(userUuid)) return false;
    // An id that is no safe folder name has no folder of its own.
    const std::string folder =
        PersistanceUtils::GetAccountDirectoryPath(_system.DataFolder(), _system.Environment(), userUuid);
    std::error_code error;
    // With an error code, is_directory answers false instead of throwing when the path can't be
    // examined.
    if (folder.empty() || !std::filesystem::is_directory(folder, error)) {
        _log.Error("Account directory doesn't exit!");
        return false;
    }
    const bool deleted = Utils::FileUtils::TryDeleteDirectory(folder);
    // Runs whatever the folder deletion returned; the result reports on the folder alone.
    _credentials.RemoveFile(userUuid);
    return deleted;
}

// Gives nullopt when the accounts directory is missing or has no subfolders, but an empty list
// when folders exist and none yields a usable user. Files are read one after another.
Platform::Task<std::optional<std::vector<PersistedUserModel>>> PersistanceService::GetAllPersistedUsersAsync(
    Platform::CancellationToken token) {
    const std::string cookieKey = KeyName(AccountSettings::Cookie);
    const std::string usernameKey = KeyName(AccountSettings::Username);
    const std::string emailKey = KeyName(AccountSettings::Email);
    const std::string avatarKey = KeyName(AccountSettings::Avatar);
    const std::string avatarFrameKey = KeyName(AccountSettings::AvatarFrame);

    const std::string accounts = PersistanceUtils::GetAccountsDirectoryPath(_system.DataFolder(), _system.Environment());
    std::error_code error;
    if (!std::filesystem::is_directory(accounts, error)) {
        _log.Error("Directory doesn't exist!");
        co_return std::nullopt;
    }
    std::vector<std::string> folders;
    for (const auto& entry : std::filesystem::directory_iterator(accounts, error)) {
        std::error_code entryError;
        if (entry.is_directory(entryError)) folders.push_back(entry.path().stem().string());
    }
    if (folders.empty()) co_return std::nullopt;

    std::vector<PersistedUserModel> users;
    for (const std::string& uuid : folders) {
        const std::string file = PersistanceUtils::GetAccountFilePath(_system.DataFolder(), _system.Environment(), uuid);
        if (file.empty()) continue;
        const auto object = co_await Utils::FileUtils::ReadAndParseAsync<std::map<std::string, std::string>>(file, token);
        // Cancelling ends the loop, and the users gathered so far are still returned.
        if (token.IsCancellationRequested()) break;
        if (object.empty()) continue;
        auto text = [&object](const std::string& key) -> std::optional<std::string> {
            const auto found = object.find(key);
            if (found == object.end()) return std::nullopt;
            return found->second;
        };
        // The credential store holds the cookie; only an older file still carries it in plain text.
        std::optional<std::string> cookie = _credentials.Get(uuid, cookieKey);
        if (!cookie) cookie = text(cookieKey);
        if (!cookie) {
            _log.Error("No cookie for " + text(usernameKey).value_or("unknown user") + "!");
            continue;
        }
        // A blank cookie is skipped silently, while a missing one is logged above. A blank entry
        // in the credential store also counts as found, so the file isn't consulted for it.
        if (Utils::StringUtils::IsBlank(*cookie)) continue;
        const auto expiration = SessionCookie::ExpirationOf(*cookie);
        if (!expiration) continue;

        PersistedUserModel user;
        user.Email = text(emailKey).value_or("");
        user.Username = text(usernameKey).value_or("");
        user.Uuid = uuid;
        user.Cookie = *cookie;
        user.CookieExpirationDate = *expiration;
        // An expired user stays in the list, only flagged. The comparison is strict: a cookie
        // expiring exactly now isn't expired yet.
        user.IsCookieExpired = *expiration < ServerUtcNow();
        // A missing email became empty text above, so it also marks the user anonymous.
        user.IsAnonymous = Utils::StringUtils::IsBlank(user.Email);
        if (auto avatar = text(avatarKey)) {
            const size_t dash = avatar->find_last_of('-');
            const std::string_view last =
                dash == std::string::npos ? std::string_view(*avatar) : std::string_view(*avatar).substr(dash + 1);
            // Only the part after the last dash is tested, but the whole id is kept: for a-b-c the
            // test sees c and AvatarId becomes a-b-c, or the default if the test fails. With no
            // dash the whole id is tested.
            user.AvatarId = Utils::StringUtils::IsIAN(last) ? *avatar : std::string(PersistedUserModel::DEFAULT_AVATAR);
        }
        user.AvatarFrameId = text(avatarFrameKey).value_or("");
        users.push_back(std::move(user));
    }
    _log.Info("Returning " + std::to_string(users.size()) + " user(s)");
    co_return users;
}

Utils::DateTime PersistanceService::ServerUtcNow() const {
    // Looked up on each call, so a clock bound later is used from the next call on.
    if (auto* clock = _container.TryResolve<Time::IServerClock>()) return clock->ServerUtcNow();
    return Utils::DateTimeFormat::UtcNow();
}

void PersistanceService::Dispose() {
    // Running work is cancelled before the streams close.
    Extensions::CancelAndDispose(_lifetimeToken);
    Extensions::CancelAndDispose(_userToken);
    _lifetimeToken.reset();
    _userToken.reset();
    // Null if Initialize never ran, unlike the two subjects below, which the constructor creates.
    if (_disposables) _disposables->Dispose();
    _accountSettingEvent->Dispose();
    _deviceSettingEvent->Dispose();
}

}  // namespace VMR::Core::Services::Persistance
