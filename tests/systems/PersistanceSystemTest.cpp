/*
 * Tests the store for device and account settings, which spreads values over two kinds of place:
 * plain settings go to JSON files, one per device and one per account, while secrets such as
 * AccessToken and Cookie go to the credential store. Callers use the same getters and setters for
 * both. A ClientRun stands for one start of the client, and a second one on the same folder shows
 * what survived. Reading comes first, since it makes the settings ready and moves secrets out of
 * old files; the tests also cover an unreachable credential store, account changes and refused
 * account ids.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/app/Application.h"
#include "platform/loop/TestLoop.h"
#include "platform/secrets/FileSecretBackend.h"
#include "platform/secrets/SecretBackends.h"
#include "platform/task/Tasks.h"
#include "systems/persistance/PersistanceSystem.h"
#include "systems/persistance/PersistanceUtils.h"
#include "TempFolder.h"

using namespace VMR::Platform;
using namespace VMR::Core::Systems::Persistance;
using VMR::Core::Utils::DateTime;

namespace {

enum class Mode { None, Protanopia, Deuteranopia };
constexpr auto JsonEnumTable(Mode) {
    using enum Mode;
    return VMR::Core::Utils::Json::MakeEnumTable<Mode>({{None, "None"}, {Protanopia, "Protanopia"}, {Deuteranopia, "Deuteranopia"}});
}

// Two accepted forms of account id: a UUID with dashes and a short plain word.
constexpr const char* ACCOUNT_A = "3f2504e0-4f89-11d3-9a0c-0305e82c3301";
constexpr const char* ACCOUNT_B = "abc";

// Takes a snapshot of a folder as path and content pairs, so comparing two of them reveals an
// added, removed or changed file.
std::set<std::string> Tree(const std::filesystem::path& root) {
    std::set<std::string> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        paths.insert(std::filesystem::relative(entry.path(), root).string() + "|" + TempFolder::Read(entry.path()));
    return paths;
}

// One run of the client: a credential store and a settings store on the same data folder.
struct ClientRun {
    // The lambda copies the folder and the probe, because the credential store may call it after
    // the constructor's arguments are gone.
    explicit ClientRun(const std::filesystem::path& data, SecretBackends::Probe probe = SecretBackends::Probe::FileOnly)
        : Credentials("dev1", [data, probe]() { return SecretBackends::OpenAsync(data, probe); }),
          Store(Credentials, data.string(), "dev1") {}
    // Must stay above Store: members are built in this order and destroyed in reverse, and Store
    // is handed a reference to Credentials.
    CredentialStore Credentials;
    PersistanceSystem Store;
};

class PersistanceSystemTest : public ::testing::Test {
protected:
    TestLoop Loop;
    TempFolder Folder;
    // The folder is not created here, so a first start meets a path that does not exist.
    std::filesystem::path Data() const { return Folder.Path() / "data"; }
    std::filesystem::path DeviceFile() const { return Data() / "dev1" / "device-settings.json"; }
    std::filesystem::path AccountFile(const std::string& account) const {
        return Data() / "dev1" / "auth" / account / "account-settings.json";
    }
    std::filesystem::path CredentialsFile() const { return Data() / FileSecretBackend::FILE_NAME; }

    // Completion is asserted before the result is taken; a task that hangs becomes a test failure
    // once the limit is used up.
    void Await(Task<> task) {
        ASSERT_TRUE(Loop.RunUntil([&] { return task.IsCompleted(); }, 600));
        task.Result();
    }
    boost::json::object Json(const std::filesystem::path& file) {
        return boost::json::parse(TempFolder::Read(file)).as_object();
    }
};

}  // namespace

TEST_F(PersistanceSystemTest, FirstStartGivesDefaults) {
    ClientRun run(Data());
    EXPECT_FALSE(run.Store.DeviceSettingsReady());
    // Before the read a value is refused with false, and a secret is treated just like a plain
    // setting.
    EXPECT_EQ(run.Store.SetDeviceSetting(DeviceSettings::Music, 0.5f), std::optional<bool>(false));
    EXPECT_EQ(run.Store.SetDeviceSetting(DeviceSettings::AccessToken, std::string("t")), std::optional<bool>(false));
    Await(run.Store.ReadDeviceSettingsAsync());
    EXPECT_TRUE(run.Store.DeviceSettingsReady());
    EXPECT_EQ(run.Store.GetDeviceSettingAsFloat(DeviceSettings::Music, 0.6f), 0.6f);
    EXPECT_EQ(run.Store.GetDeviceSettingAsString(DeviceSettings::AccessToken, "none"), "none");
    // No account has been read: getters give the default and setters refuse, even though the
    // device settings are ready.
    EXPECT_TRUE(run.Store.GetAccountSettingAsBool(AccountSettings::CaptureIndicator, true));
    EXPECT_EQ(run.Store.SetAccountSetting(AccountSettings::CaptureIndicator, false), std::optional<bool>(false));
}

TEST_F(PersistanceSystemTest, EveryTypeSurvivesARestart) {
    const auto date = DateTime{std::chrono::sys_days{std::chrono::year{2025} / 12 / 31}} + std::chrono::hours{23};
    {
        ClientRun run(Data());
        Await(run.Store.ReadDeviceSettingsAsync());
        Await(run.Store.ReadAccountSettingsAsync(ACCOUNT_A));
        EXPECT_EQ(run.Store.SetDeviceSetting(DeviceSettings::ScreenResolution, std::string("1920x1080")), std::optional<bool>(true));
        EXPECT_EQ(run.Store.SetDeviceSetting(DeviceSettings::ShowVideos, true), std::optional<bool>(true));
        EXPECT_EQ(run.Store.SetDeviceSetting(DeviceSettings::RevisionTOS, 3), std::optional<bool>(true));
        EXPECT_EQ(run.Store.SetDeviceSetting(DeviceSettings::ColorblindSeverity, 0.35f), std::optional<bool>(true));
        EXPECT_EQ(run.Store.SetDeviceSetting(DeviceSettings::ColorblindMode, Mode::Deuteranopia), std::optional<bool>(true));
        // The same call as for plain settings; the key decides that this value goes to the
        // credential store.
        EXPECT_EQ(run.Store.SetDeviceSetting(DeviceSettings::AccessToken, std::string("token-123")), std::optional<bool>(true));
        EXPECT_EQ(run.Store.SetAccountSetting(AccountSettings::AnonymousRegisterPromptDate, date), std::optional<bool>(true));
        EXPECT_EQ(run.Store.SetAccountSetting(AccountSettings::Cookie, std::string("sid=1; Expires=x")), std::optional<bool>(true));
        // Storing the same secret again gives nullopt, just as an unchanged plain setting does.
        EXPECT_EQ(run.Store.SetAccountSetting(AccountSettings::Cookie, std::string("sid=1; Expires=x")), std::nullopt);
        Await(run.Store.WriteDeviceSettingsAsync());
        Await(run.Store.WriteAccountSettingsAsync());
    }
    // The first run has been destroyed with its block, so all values below come from disk.
    ClientRun run(Data());
    Await(run.Store.ReadDeviceSettingsAsync());
    Await(run.Store.ReadAccountSettingsAsync(ACCOUNT_A));
    EXPECT_EQ(run.Store.GetDeviceSettingAsString(DeviceSettings::ScreenResolution, ""), "1920x1080");
    EXPECT_TRUE(run.Store.GetDeviceSettingAsBool(DeviceSettings::ShowVideos, false));
    EXPECT_EQ(run.Store.GetDeviceSettingAsInt(DeviceSettings::RevisionTOS, 0), 3);
    EXPECT_EQ(run.Store.GetDeviceSettingAsFloat(DeviceSettings::ColorblindSeverity, 1.0f), 0.35f);
    EXPECT_EQ(run.Store.GetDeviceSettingAsEnum(DeviceSettings::ColorblindMode, Mode::None), Mode::Deuteranopia);
    EXPECT_EQ(run.Store.GetDeviceSettingAsString(DeviceSettings::AccessToken, ""), "token-123");
    EXPECT_EQ(run.Store.GetAccountSettingAsNullableDate(AccountSettings::AnonymousRegisterPromptDate), date);
    EXPECT_EQ(run.Store.GetAccountSettingAsString(AccountSettings::Cookie, ""), "sid=1; Expires=x");

    // The secrets are in the credential file only.
    EXPECT_FALSE(Json(DeviceFile()).contains("AccessToken"));
    EXPECT_FALSE(Json(AccountFile(ACCOUNT_A)).contains("Cookie"));
    EXPECT_EQ(TempFolder::Read(DeviceFile()).find("token-123"), std::string::npos);
    // Finding the token here shows that its absence from the settings file is a matter of place,
    // not a lost value.
    EXPECT_NE(TempFolder::Read(CredentialsFile()).find("token-123"), std::string::npos);
}

TEST_F(PersistanceSystemTest, SecretsFoundInOldFilesMoveIntoTheCredentialStore) {
    // Both files mix secrets with plain settings, so the move has to pick out the secrets and
    // leave the rest.
    TempFolder::Write(DeviceFile(), R"({"AccessToken":"old-token","Music":"0.4"})");
    TempFolder::Write(AccountFile(ACCOUNT_A), R"({"Cookie":"sid=9","AnonymousPassword":"pw","Username":"neo"})");
    {
        ClientRun run(Data());
        Await(run.Store.ReadDeviceSettingsAsync());
        Await(run.Store.ReadAccountSettingsAsync(ACCOUNT_A));
        // The old secrets can be read straight after the settings, without a write in between.
        EXPECT_EQ(run.Store.GetDeviceSettingAsString(DeviceSettings::AccessToken, ""), "old-token");
        EXPECT_EQ(run.Store.GetAccountSettingAsString(AccountSettings::Cookie, ""), "sid=9");
        // True lists the device settings and false the account's; the moved secrets appear in
        // neither.
        EXPECT_EQ(run.Store.ToString(true), "[Music = 0.4]");
        EXPECT_EQ(run.Store.ToString(false), "[Username = neo]");
    }
    // No write was requested, so it was the read that took the secrets out of the files.
    const auto device = Json(DeviceFile());
    EXPECT_FALSE(device.contains("AccessToken"));
    EXPECT_EQ(device.at("Music").as_string(), "0.4");
    const auto account = Json(AccountFile(ACCOUNT_A));
    EXPECT_FALSE(account.contains("Cookie"));
    EXPECT_FALSE(account.contains("AnonymousPassword"));
    EXPECT_EQ(account.at("Username").as_string(), "neo");

    // With the files stripped, a new run can find these values in the credential store alone.
    ClientRun next(Data());
    Await(next.Store.ReadDeviceSettingsAsync());
    Await(next.Store.ReadAccountSettingsAsync(ACCOUNT_A));
    EXPECT_EQ(next.Store.GetDeviceSettingAsString(DeviceSettings::AccessToken, ""), "old-token");
    EXPECT_EQ(next.Store.GetAccountSettingAsString(AccountSettings::AnonymousPassword, ""), "pw");
}

TEST_F(PersistanceSystemTest, SecretsStayInTheirFileWhileTheCredentialStoreCannotBeReached) {
    // The record names the credential backend chosen earlier. It holds even though this run asks
    // for the file store, so with no session bus the secrets cannot be reached.
    TempFolder::Write(Data() / SecretBackends::RECORD_FILE_NAME, "secret-service\n");
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "", 1);
    ::setenv("XDG_RUNTIME_DIR", "", 1);
    TempFolder::Write(DeviceFile(), R"({"AccessToken":"old-token"})");
    ClientRun run(Data());
    Await(run.Store.ReadDeviceSettingsAsync());
    // The secret is not served from the settings file as a substitute: the caller gets its default
    // although "old-token" is still on disk.
    EXPECT_EQ(run.Store.GetDeviceSettingAsString(DeviceSettings::AccessToken, "default"), "default");
    EXPECT_EQ(run.Store.SetDeviceSetting(DeviceSettings::AccessToken, std::string("new")), std::optional<bool>(false));
    // Removing the token before the store has it would lose it, so the file keeps the old value,
    // and the refused "new" is not written either.
    EXPECT_EQ(Json(DeviceFile()).at("AccessToken").as_string(), "old-token");
}

// A secret an older installation left in a settings file readable by others stays there while the store
// cannot take it: the file becomes its owner's alone, and stays so through the next writes.
TEST_F(PersistanceSystemTest, AFileThatKeepsASecretIsTheOwnersAloneThroughLaterWrites) {
    namespace fs = std::filesystem;
    TempFolder::Write(Data() / SecretBackends::RECORD_FILE_NAME, "secret-service\n");
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "", 1);
    ::setenv("XDG_RUNTIME_DIR", "", 1);
    TempFolder::Write(DeviceFile(), R"({"AccessToken":"old-token","Music":"0.4"})");
    // 0644 lets group and others read the file, the state that the read has to tighten.
    fs::permissions(DeviceFile(), fs::perms(0644));
    ClientRun run(Data());
    Await(run.Store.ReadDeviceSettingsAsync());
    // The mask keeps the nine permission bits, and 0600 leaves read and write to the owner.
    EXPECT_EQ(fs::status(DeviceFile()).permissions() & fs::perms::all, fs::perms(0600));
    run.Store.SetDeviceSetting(DeviceSettings::Music, 0.7f);
    Await(run.Store.WriteDeviceSettingsAsync());
    // The write replaces the file from the settings, yet it must carry the unmoved secret along,
    // since this is the sole copy.
    EXPECT_EQ(Json(DeviceFile()).at("AccessToken").as_string(), "old-token");
    // Checked again because a rewritten file could come back with default permissions.
    EXPECT_EQ(fs::status(DeviceFile()).permissions() & fs::perms::all, fs::perms(0600));
}

TEST_F(PersistanceSystemTest, LogoutStoresTheEmptyToken) {
    ClientRun run(Data());
    Await(run.Store.ReadDeviceSettingsAsync());
    run.Store.SetDeviceSetting(DeviceSettings::AccessToken, std::string("t"));
    // The empty text counts as a change and is stored, so the next line gets "" and not the
    // default.
    EXPECT_EQ(run.Store.SetDeviceSetting(DeviceSettings::AccessToken, std::string()), std::optional<bool>(true));
    EXPECT_EQ(run.Store.GetDeviceSettingAsString(DeviceSettings::AccessToken, "default"), "");
}

TEST_F(PersistanceSystemTest, AnotherAccountNeverSeesThePreviousOnesValues) {
    ClientRun run(Data());
    Await(run.Store.ReadAccountSettingsAsync(ACCOUNT_A));
    run.Store.SetAccountSetting(AccountSettings::SelectedDeckUuid, std::string("deck-a"));
    run.Store.SetAccountSetting(AccountSettings::Cookie, std::string("cookie-a"));
    Await(run.Store.WriteAccountSettingsAsync());

    // Unlike a second read of the same file, reading another account starts from nothing: values
    // that account B lacks give the default, not account A's.
    Await(run.Store.ReadAccountSettingsAsync(ACCOUNT_B));
    EXPECT_TRUE(run.Store.AccountSettingsReady());
    EXPECT_EQ(run.Store.GetAccountSettingAsString(AccountSettings::SelectedDeckUuid, "none"), "none");
    EXPECT_EQ(run.Store.GetAccountSettingAsString(AccountSettings::Cookie, "none"), "none");
    run.Store.SetAccountSetting(AccountSettings::SelectedDeckUuid, std::string("deck-b"));
    // Writes go to the account read last, so the file of account A keeps "deck-a".
    Await(run.Store.WriteAccountSettingsAsync());
    EXPECT_EQ(Json(AccountFile(ACCOUNT_A)).at("SelectedDeckUuid").as_string(), "deck-a");
    EXPECT_EQ(Json(AccountFile(ACCOUNT_B)).at("SelectedDeckUuid").as_string(), "deck-b");

    // With no account selected, plain settings and secrets are both refused until another account
    // is read.
    run.Store.ClearAccount();
    EXPECT_FALSE(run.Store.AccountSettingsReady());
    EXPECT_EQ(run.Store.SetAccountSetting(AccountSettings::SelectedDeckUuid, std::string("x")), std::optional<bool>(false));
    EXPECT_EQ(run.Store.SetAccountSetting(AccountSettings::Cookie, std::string("x")), std::optional<bool>(false));
}

TEST_F(PersistanceSystemTest, AnUnsafeAccountIdIsRefusedAndTouchesNothing) {
    // Joined to the accounts folder, "../x" would lead to exactly this file, so following the id
    // would show up as "victim".
    TempFolder::Write(Data() / "dev1" / "x" / "account-settings.json", R"({"Username":"victim"})");
    // Lies in the accounts folder itself, which is where an empty id would point.
    TempFolder::Write(Data() / "dev1" / "auth" / "keep.txt", "k");
    ClientRun run(Data());
    // A valid account is loaded first, so the loop also shows that a refused id does not leave the
    // previous account active.
    Await(run.Store.ReadAccountSettingsAsync(ACCOUNT_A));
    run.Store.SetAccountSetting(AccountSettings::Username, std::string("a"));
    Await(run.Store.WriteAccountSettingsAsync());
    const auto before = Tree(Folder.Path());

    // Steps to the parent folder, both kinds of slash, an empty id, one of 65 characters and one
    // with a line break.
    for (const std::string& account : std::vector<std::string>{"../x", "..", "a/b", "a\\b", "", std::string(65, 'a'), "a\nb"}) {
        SCOPED_TRACE(account);
        Await(run.Store.ReadAccountSettingsAsync(account));
        EXPECT_FALSE(run.Store.AccountSettingsReady());
        EXPECT_EQ(run.Store.GetAccountSettingAsString(AccountSettings::Username, "none"), "none");
        EXPECT_EQ(run.Store.SetAccountSetting(AccountSettings::Username, std::string("evil")), std::optional<bool>(false));
        EXPECT_EQ(run.Store.SetAccountSetting(AccountSettings::Cookie, std::string("evil")), std::optional<bool>(false));
        // The write still completes with no account loaded, but must not create or change a file.
        Await(run.Store.WriteAccountSettingsAsync());
    }
    // Gives work that might still be queued a chance to run before the folders are compared with
    // the snapshot.
    Loop.StepFrames(3);
    EXPECT_EQ(Tree(Folder.Path()), before);
}

TEST(PersistanceUtilsPaths, UseForwardSlashesOnly) {
    EXPECT_EQ(PersistanceUtils::GetAccountFilePath("data", "live", "abc"), "data/live/auth/abc/account-settings.json");
    // Backslashes in the root are turned into forward slashes, so paths have one form on all
    // platforms.
    EXPECT_EQ(PersistanceUtils::GetAccountDirectoryPath("C:\\Users\\me\\data", "live", "abc"), "C:/Users/me/data/live/auth/abc");
    // A slash at the end of the root is not doubled.
    EXPECT_EQ(PersistanceUtils::GetDeviceFilePath("data/", "live"), "data/live/device-settings.json");
    EXPECT_EQ(PersistanceUtils::GetAccountsDirectoryPath("data", "live"), "data/live/auth");
    // A refused id gives an empty path, which callers have to treat as "no file".
    EXPECT_EQ(PersistanceUtils::GetAccountFilePath("data", "live", "../x"), "");
}

TEST_F(PersistanceSystemTest, TheEnginesDataFolderAndTheBuildsEnvironmentPlaceTheFiles) {
    // No session bus: the first start picks the file store, and no real keyring is ever asked.
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "", 1);
    ::setenv("XDG_RUNTIME_DIR", "", 1);
    // Has to be set before the stores are built, since neither is given a folder or an
    // environment; both must find their place by themselves.
    Application::SetPersistentDataPath(Data().string());
    {
        CredentialStore credentials;
        PersistanceSystem store(credentials);
        Await(store.ReadDeviceSettingsAsync());
        store.SetDeviceSetting(DeviceSettings::Music, 0.25f);
        store.SetDeviceSetting(DeviceSettings::AccessToken, std::string("t"));
        Await(store.WriteDeviceSettingsAsync());
    }
    // The data path is static, so it is reset once the stores are gone, to keep it out of later
    // tests.
    Application::Reset();
    EXPECT_EQ(Json(DeviceFile()).at("Music").as_string(), "0.25");
    // The first start records which backend it picked, so later starts can keep to it.
    EXPECT_EQ(TempFolder::Read(Data() / SecretBackends::RECORD_FILE_NAME), "file\n");
    // The entry's name joins environment, scope and key, which keeps equal keys of different
    // environments apart in one file.
    EXPECT_NE(TempFolder::Read(CredentialsFile()).find("dev1/device/AccessToken"), std::string::npos);
}
