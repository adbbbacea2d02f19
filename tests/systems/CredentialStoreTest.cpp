/*
 * Checks the credential store over real files in a temporary folder: file modes, restarts,
 * separation of entries, and what is kept when a backend or file is unusable. Most tests make a
 * store with FileStore, load it through the frame loop and then use Set and Get; a second store on
 * the same folder plays the restart. The record file beside the credentials names the backend in
 * use, and several tests write it or read it back.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/loop/TestLoop.h"
#include "platform/secrets/FileSecretBackend.h"
#include "platform/secrets/SecretBackends.h"
#include "platform/secrets/SecretServiceBackend.h"
#include "platform/task/Tasks.h"
#include "systems/persistance/CredentialStore.h"
#include "TempFolder.h"

using namespace VMR::Platform;
using namespace VMR::Core::Systems::Persistance;

namespace {

// The mask drops the file type bits, so the result compares directly with 0600.
mode_t ModeOf(const std::filesystem::path& file) {
    struct stat info{};
    EXPECT_EQ(::stat(file.c_str(), &info), 0) << file;
    return info.st_mode & 07777;
}

// A store on the file backend of the folder, as a first start without a Secret Service picks it.
std::unique_ptr<CredentialStore> FileStore(const std::filesystem::path& folder) {
    // The folder is captured by value, so the opener does not depend on the caller's path staying
    // alive.
    return std::make_unique<CredentialStore>("dev1", [folder]() {
        return SecretBackends::OpenAsync(folder, SecretBackends::Probe::FileOnly);
    });
}

// Steps at most 100 frames until the load task completes. Completion does not mean that the store
// is loaded: with a silent Secret Service the task ends and IsLoaded() stays false.
void Load(TestLoop& loop, CredentialStore& store) {
    auto task = store.LoadAsync();
    ASSERT_TRUE(loop.RunUntil([&] { return task.IsCompleted(); }, 100));
    task.Result();
}

class CredentialStoreTest : public ::testing::Test {
protected:
    TestLoop Loop;
    TempFolder Folder;
    std::filesystem::path File() const { return Folder.Path() / FileSecretBackend::FILE_NAME; }
};

}  // namespace

TEST_F(CredentialStoreTest, FileBackendFileAndRecordAreReadableByTheOwnerOnly) {
    // With the mask cleared, the process no longer narrows new files by itself, so 0600 must come
    // from the code that creates them.
    const mode_t previous = ::umask(0);
    auto store = FileStore(Folder.Path());
    Load(Loop, *store);
    EXPECT_EQ(store->Set(CredentialStore::DEVICE_FILE, "AccessToken", "secret-token"), std::optional<bool>(true));
    Loop.StepFrames(2);
    ::umask(previous);

    ASSERT_TRUE(std::filesystem::exists(File()));
    EXPECT_EQ(ModeOf(File()), 0600u);
    EXPECT_EQ(ModeOf(Folder.Path() / SecretBackends::RECORD_FILE_NAME), 0600u);
    EXPECT_EQ(TempFolder::Read(Folder.Path() / SecretBackends::RECORD_FILE_NAME), "file\n");
    // No temporary file is left beside it.
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Folder.Path())) {
        (void)entry;
        ++files;
    }
    // The two are the credentials file and the backend record.
    EXPECT_EQ(files, 2);
}

TEST_F(CredentialStoreTest, LooseModeOfAnExistingFileIsNarrowed) {
    // The key joins environment, file and name with slashes, so a "dev1" store finds this entry as
    // Get("device", "AccessToken").
    TempFolder::Write(File(), R"({"dev1/device/AccessToken":"t"})");
    // The file starts at 0644, and loading alone, with no write, must bring it to 0600.
    std::filesystem::permissions(File(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                             std::filesystem::perms::group_read | std::filesystem::perms::others_read);
    FileSecretBackend backend(File());
    auto entries = backend.LoadAllAsync();
    ASSERT_TRUE(entries.Result().has_value());
    EXPECT_EQ(ModeOf(File()), 0600u);
}

TEST_F(CredentialStoreTest, EntriesSurviveARestartAndAreKeptApartByFileAndEnvironment) {
    {
        auto store = FileStore(Folder.Path());
        Load(Loop, *store);
        EXPECT_EQ(store->Set("device", "AccessToken", "token-1"), std::optional<bool>(true));
        EXPECT_EQ(store->Set("abc", "Cookie", "a=b; Expires=x"), std::optional<bool>(true));
        // Setting the value already held answers nullopt, apart from true for a stored value and
        // false for a refused one.
        EXPECT_EQ(store->Set("abc", "Cookie", "a=b; Expires=x"), std::nullopt);
        // An empty value is an entry of its own: after the restart it reads back as "", while a
        // missing one reads as nullopt.
        EXPECT_EQ(store->Set("abc", "AnonymousPassword", ""), std::optional<bool>(true));
        Loop.StepFrames(2);
    }
    auto store = FileStore(Folder.Path());
    Load(Loop, *store);
    EXPECT_EQ(store->Get("device", "AccessToken"), "token-1");
    EXPECT_EQ(store->Get("abc", "Cookie"), "a=b; Expires=x");
    EXPECT_EQ(store->Get("abc", "AnonymousPassword"), "");
    EXPECT_EQ(store->Get("other", "Cookie"), std::nullopt);

    // Same folder and same file, but the environment is part of the key, so "live" does not see
    // the entries of "dev1".
    CredentialStore otherEnvironment("live", [folder = Folder.Path()]() {
        return SecretBackends::OpenAsync(folder, SecretBackends::Probe::FileOnly);
    });
    Load(Loop, otherEnvironment);
    EXPECT_EQ(otherEnvironment.Get("device", "AccessToken"), std::nullopt);
}

TEST_F(CredentialStoreTest, BeforeLoadingGettersAreEmptyAndSettersRefused) {
    auto store = FileStore(Folder.Path());
    EXPECT_EQ(store->Get("device", "AccessToken"), std::nullopt);
    EXPECT_EQ(store->Set("device", "AccessToken", "t"), std::optional<bool>(false));
    // A refused set must not create the file either.
    EXPECT_FALSE(std::filesystem::exists(File()));
}

TEST_F(CredentialStoreTest, ARecordedSecretServiceThatDoesNotAnswerIsNeverReplacedByTheFile) {
    // The record pins the backend: this folder has chosen the Secret Service before the store
    // first opens.
    TempFolder::Write(Folder.Path() / SecretBackends::RECORD_FILE_NAME, "secret-service\n");
    // The test must not talk to a real session keyring.
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "", 1);
    ::setenv("XDG_RUNTIME_DIR", "", 1);
    // Stops the test here if a session bus is still found after the variables were emptied.
    ASSERT_FALSE(SecretServiceBackend::HasSessionBus());

    auto store = FileStore(Folder.Path());
    Load(Loop, *store);
    // The store stays unloaded rather than starting empty on the file, so the set below is refused
    // and no credentials end up in a second place.
    EXPECT_FALSE(store->IsLoaded());
    EXPECT_EQ(store->Set("device", "AccessToken", "t"), std::optional<bool>(false));
    EXPECT_EQ(store->Get("device", "AccessToken"), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(File()));
    // The record still names the service, so the choice outlives a start on which it did not
    // answer.
    EXPECT_EQ(TempFolder::Read(Folder.Path() / SecretBackends::RECORD_FILE_NAME), "secret-service\n");
}

TEST_F(CredentialStoreTest, HalfWrittenTemporaryAndCorruptFilesLoseNothing) {
    TempFolder::Write(File(), R"({"dev1/device/AccessToken":"kept"})");
    TempFolder::Write(Folder.Path() / "credential-store", "file\n");
    // What a crash in the middle of a replacement leaves behind.
    TempFolder::Write(Folder.Path() / ".credentials.json.Ab12Cd.partial", R"({"dev1/device/AccessTok)");
    {
        auto store = FileStore(Folder.Path());
        Load(Loop, *store);
        // The value comes from the complete file; the cut-off temporary beside it is not taken for
        // the credentials.
        EXPECT_EQ(store->Get("device", "AccessToken"), "kept");
    }

    TempFolder::Write(File(), "{not json");
    auto store = FileStore(Folder.Path());
    Load(Loop, *store);
    // Unlike a silent service, an unreadable file counts as loaded and empty, so the store can be
    // used again.
    EXPECT_TRUE(store->IsLoaded());
    EXPECT_EQ(store->Get("device", "AccessToken"), std::nullopt);
    auto aside = File();
    aside += ".corrupt";
    // The old bytes are kept unchanged under the ".corrupt" name.
    EXPECT_EQ(TempFolder::Read(aside), "{not json");
}
