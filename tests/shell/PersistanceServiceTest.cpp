/*
 * Runs the persistence facade against real files in a temporary folder, with test doubles for the
 * user service and the server clock. The fixture's Start wires the credential store, the
 * file-backed system and the facade into one container, then records the setting keys that the
 * facade publishes. Events are read from lists, while files and credentials are checked after the
 * test loop has been stepped, because loading and saving finish on later frames. The closing test
 * is a table of cookie texts and uses none of that setup.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ShellDoubles.h"
#include "contracts/LogCapture.h"
#include "platform/di/Di.h"
#include "platform/loop/TestLoop.h"
#include "platform/secrets/SecretBackends.h"
#include "shell/persistance/PersistanceService.h"
#include "shell/persistance/SessionCookie.h"
#include "support/TempDirectory.h"
#include "systems/persistance/PersistanceSystem.h"

using namespace VMR;
using namespace VMR::Platform;
using Core::Models::UserModel;
using Core::Services::Persistance::PersistanceService;
using Core::Services::Persistance::PersistedUserModel;
using Core::Services::Persistance::SessionCookie;
using Core::Systems::Persistance::AccountSettings;
using Core::Systems::Persistance::CredentialStore;
using Core::Systems::Persistance::DeviceSettings;
using Core::Systems::Persistance::PersistanceSystem;
using Core::Utils::DateTime;
using Core::Utils::DateTimeFormat;

namespace {

enum class Mode { None, Protanopia };
// The unnamed parameter carries only the type, so an unqualified call with a Mode argument finds
// this table by argument-dependent lookup. It must stay in the same namespace as the enum. The
// texts are what reaches the disk: a stored Mode::Protanopia reads back as "Protanopia".
constexpr auto JsonEnumTable(Mode) {
    return Core::Utils::Json::MakeEnumTable<Mode>({{Mode::None, "None"}, {Mode::Protanopia, "Protanopia"}});
}

constexpr const char* USER_A = "3f2504e0-4f89-11d3-9a0c-0305e82c3301";
constexpr const char* USER_B = "9a1c2b3d-0000-4000-8000-00000000000b";

// Each call returns a new object, and the avatar and frame are fixed, so two calls with the same
// arguments give equal identities behind different pointers. The refresh check relies on that. An
// email of nullopt stands for an account without an address.
std::shared_ptr<const UserModel> User(std::string uuid, std::string name, std::optional<std::string> email) {
    auto user = std::make_shared<UserModel>();
    user->Uuid = std::move(uuid);
    user->Username = std::move(name);
    user->Email = std::move(email);
    user->AvatarId = "avatar-character-1020110026001";
    user->AvatarFrameId = "frame-1";
    return user;
}

class PersistanceServiceTest : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, so the container and its services go before the
    // folder, the log capture and the loop declared above it.
    TestLoop Loop;
    Tests::LogCapture Logs;
    TempDirectory Folder;
    DiContainer Container;
    std::vector<DeviceSettings> DeviceEvents;
    std::vector<AccountSettings> AccountEvents;
    // Declared last so that it is destroyed first: the subscribed callbacks write into the two
    // event lists and must be gone before those lists are.
    CompositeDisposable Subscriptions;

    std::filesystem::path Data() const { return Folder.Path() / "data"; }
    // The "dev1" segment has to match the name Start passes to the credential store and to the
    // persistence system, otherwise the tests look in a folder nobody writes to.
    std::filesystem::path Accounts() const { return Data() / "dev1" / "auth"; }

    // Subscribes after the container has started, so anything published during startup is not
    // recorded. The returned facade belongs to the container.
    PersistanceService& Start() {
        const auto data = Data();
        // The path is captured by value at both levels, because the store keeps the inner function
        // and may call it after Start has returned and its local is gone.
        Container.Bind<CredentialStore>().FromMethod([data](DiContainer&) {
            return std::make_unique<CredentialStore>(
                "dev1", [data] { return SecretBackends::OpenAsync(data, SecretBackends::Probe::FileOnly); });
        });
        Container.Bind<PersistanceSystem>().FromMethod([data](DiContainer& c) {
            return std::make_unique<PersistanceSystem>(c.Resolve<CredentialStore>(), data.string(), "dev1");
        });
        Container.Bind<Core::Services::User::UserService>().To<Tests::FakeUserService>().AlsoAs<VMR::Core::Services::User::ISignedInAccount>();
        Container.Bind<Core::Services::Time::TimeService>().To<Tests::FakeTimeService>().AlsoAs<VMR::Core::Services::Time::IServerClock>();
        Container.BindInterfacesAndSelfTo<PersistanceService>();
        Container.Start();
        auto& facade = Container.Resolve<PersistanceService>();
        Subscriptions.Add(facade.DeviceSettingEvent().Subscribe([this](DeviceSettings s) { DeviceEvents.push_back(s); }));
        Subscriptions.Add(facade.AccountSettingEvent().Subscribe([this](AccountSettings s) { AccountEvents.push_back(s); }));
        return facade;
    }
    Tests::FakeUserService& Users() {
        // The cast is unchecked and holds only while Start binds this service to FakeUserService.
        // It resolves from the container, so Start has to run first.
        return static_cast<Tests::FakeUserService&>(Container.Resolve<Core::Services::User::UserService>());
    }
    CredentialStore& Credentials() { return Container.Resolve<CredentialStore>(); }
    // Steps a fixed number of frames whether or not work is pending. That suits checks that
    // something did not happen, where there is no condition to wait for.
    void Settle(int frames = 30) { Loop.StepFrames(frames); }
    // Matches the level and the whole line exactly. Lines pile up during a test, so clear them
    // before checking what one particular call logged.
    bool Logged(LogLevel level, const std::string& line) {
        for (const auto& [l, text] : Logs.Lines)
            if (l == level && text == line) return true;
        return false;
    }
    static void Write(const std::filesystem::path& file, const std::string& text) {
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream is flushed and closed at the end of this statement, so the text is
        // on disk when the function returns.
        std::ofstream(file, std::ios::binary) << text;
    }
    // A file that cannot be opened reads as an empty string: a text search in it finds nothing,
    // while parsing it as JSON throws.
    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    template <class T>
    T Await(Task<T> task) {
        // The loop has to be driven here, since the task makes progress on its frames. The result
        // is taken after the wait.
        EXPECT_TRUE(Loop.RunUntil([&] { return task.IsCompleted(); }, 600));
        return task.Result();
    }
};

TEST_F(PersistanceServiceTest, TypedDeviceSettingPublishesItsKeyAndWritesOnRequest) {
    auto& facade = Start();
    // Waiting matters because a value set before the device file is loaded is published but not
    // kept, as the next test shows.
    ASSERT_TRUE(Loop.RunUntil([&] { return facade.DeviceSettingsReady(); }, 100));
    facade.Set(DeviceSettings::Music, 0.5f, false);
    facade.Set(DeviceSettings::ShowVideos, true, false);
    // Only this call asks for a write, yet the file also receives Music, which was set with false.
    // The flag decides when to save, not which keys are saved.
    facade.Set(DeviceSettings::ColorblindMode, Mode::Protanopia, true);
    EXPECT_EQ(DeviceEvents, (std::vector<DeviceSettings>{DeviceSettings::Music, DeviceSettings::ShowVideos,
                                                         DeviceSettings::ColorblindMode}));
    // The fallbacks here differ from the stored values, so a getter that merely returned its
    // default would fail.
    EXPECT_FLOAT_EQ(facade.GetFloat(DeviceSettings::Music, 1.0f), 0.5f);
    EXPECT_TRUE(facade.GetBool(DeviceSettings::ShowVideos, false));
    EXPECT_EQ(facade.GetEnum(DeviceSettings::ColorblindMode, Mode::None), Mode::Protanopia);
    // Keys never set give nullopt from the nullable getter and the caller's default, here 3, from
    // the plain one.
    EXPECT_EQ(facade.GetEnumNullable<Mode>(DeviceSettings::Orientation), std::nullopt);
    EXPECT_EQ(facade.GetInt(DeviceSettings::LastGamemode, 3), 3);
    Settle();
    const auto written = boost::json::parse(Read(Data() / "dev1" / "device-settings.json")).as_object();
    EXPECT_EQ(written.at("ColorblindMode").as_string(), "Protanopia");
    // Values are saved as JSON strings, floats included: 0.5f becomes "0.5", not a number.
    EXPECT_EQ(written.at("Music").as_string(), "0.5");

    // The same value again: no event, no write.
    std::filesystem::remove(Data() / "dev1" / "device-settings.json");
    // The file was removed beforehand, so any write would bring it back. The event count must also
    // stay at the three from above.
    facade.Set(DeviceSettings::ColorblindMode, Mode::Protanopia, true);
    Settle();
    EXPECT_EQ(DeviceEvents.size(), 3u);
    EXPECT_FALSE(std::filesystem::exists(Data() / "dev1" / "device-settings.json"));
}

TEST_F(PersistanceServiceTest, DeviceSetBeforeTheFileLoadedStillPublishes) {
    Start();
    // A second facade over a store whose device file was never read.
    PersistanceSystem unread(Credentials(), Data().string(), "dev1");
    PersistanceService facade(unread, Credentials(), Container);
    std::vector<DeviceSettings> events;
    auto watch = facade.DeviceSettingEvent().Subscribe([&](DeviceSettings s) { events.push_back(s); });
    ASSERT_FALSE(facade.DeviceSettingsReady());
    facade.Set(DeviceSettings::Language, "fr-fr", true);
    EXPECT_EQ(events, (std::vector<DeviceSettings>{DeviceSettings::Language}));
    // The event went out, but the value was not kept: "fr-fr" was set and the getter still answers
    // with the default.
    EXPECT_EQ(facade.GetString(DeviceSettings::Language, "en-en"), "en-en");
}

TEST_F(PersistanceServiceTest, AccountSetBeforeAnyUserIsRefusedWithAWarning) {
    auto& facade = Start();
    // Account settings belong to a user's file, so with no user there is nowhere to put them.
    // Unlike a device setting in the same position, a refused one publishes no event.
    facade.Set(AccountSettings::TutorialPrompted, true, true);
    EXPECT_TRUE(AccountEvents.empty());
    EXPECT_TRUE(Logged(LogLevel::Warning, "PersistanceService | Failed to save account setting TutorialPrompted!"));
}

TEST_F(PersistanceServiceTest, SignedInUserLoadsItsAccountFileAndIdentity) {
    auto& facade = Start();
    Users().SetUser(User(USER_A, "ana", std::nullopt));
    ASSERT_TRUE(Loop.RunUntil([&] { return facade.AccountSettingsReady(); }, 100));
    // Readiness concerns the loaded account file. The extra frames let the identity keys and the
    // save that follows them finish before both are checked.
    Settle();
    // The absent e-mail is refused; the other keys are still set.
    EXPECT_EQ(AccountEvents, (std::vector<AccountSettings>{AccountSettings::Username, AccountSettings::Avatar,
                                                           AccountSettings::AvatarFrame, AccountSettings::UserUuid}));
    EXPECT_TRUE(Logged(LogLevel::Warning, "PersistanceService | Failed to save account setting Email!"));
    EXPECT_EQ(facade.GetString(AccountSettings::UserUuid, ""), USER_A);
    const auto file = boost::json::parse(Read(Accounts() / USER_A / "account-settings.json")).as_object();
    EXPECT_EQ(file.at("Username").as_string(), "ana");

    // A refresh with unchanged identity publishes nothing for the uuid.
    AccountEvents.clear();
    // This is a new object with equal contents, so the facade has to compare values rather than
    // pointers to stay silent.
    Users().SetUser(User(USER_A, "ana", std::nullopt));
    Settle();
    EXPECT_TRUE(AccountEvents.empty());
    // Sign-out keeps the last account loaded.
    Users().SetUser(nullptr);
    Settle();
    EXPECT_TRUE(facade.AccountSettingsReady());
}

TEST_F(PersistanceServiceTest, OnlyTheSecondOfTwoUserChangesInOneFrameIsApplied) {
    auto& facade = Start();
    // No frame is stepped between the two calls, so the second user arrives before the loop can
    // carry the first change through.
    Users().SetUser(User(USER_A, "ana", "ana@example.org"));
    Users().SetUser(User(USER_B, "bob", "bob@example.org"));
    Settle(60);
    EXPECT_EQ(facade.GetString(AccountSettings::UserUuid, ""), USER_B);
    EXPECT_EQ(facade.GetString(AccountSettings::Username, ""), "bob");
    // Whatever the first change managed to store stayed in its own account's file.
    EXPECT_EQ(Read(Accounts() / USER_A / "account-settings.json").find("bob"), std::string::npos);
}

TEST_F(PersistanceServiceTest, LoginSecretsGoToTheCredentialStore) {
    auto& facade = Start();
    Await(facade.ApplyLoginAsync(USER_A, "sid=1; Expires=Wed, 21 Oct 2099 07:28:00 GMT", "pw", {}));
    Settle();
    // The secrets are filed under the uuid given to the login call; no user has been set on the
    // user service in this test.
    EXPECT_EQ(Credentials().Get(USER_A, "Cookie"), "sid=1; Expires=Wed, 21 Oct 2099 07:28:00 GMT");
    EXPECT_EQ(Credentials().Get(USER_A, "AnonymousPassword"), "pw");
    EXPECT_EQ(Read(Accounts() / USER_A / "account-settings.json").find("sid=1"), std::string::npos);
}

TEST_F(PersistanceServiceTest, StoredAccountsAreListedWhenTheirCookieIsDated) {
    auto& facade = Start();
    // A missing accounts folder and an empty one both give nullopt, but only the missing one logs
    // an error. The log is cleared between the two calls to tell them apart.
    EXPECT_EQ(Await(facade.GetAllPersistedUsersAsync()), std::nullopt);
    EXPECT_TRUE(Logged(LogLevel::Error, "PersistanceService | Directory doesn't exist!"));
    std::filesystem::create_directories(Accounts());
    Logs.Lines.clear();
    EXPECT_EQ(Await(facade.GetAllPersistedUsersAsync()), std::nullopt);
    EXPECT_TRUE(Logs.Lines.empty());

    // uuid, file, cookie held in the credential store (empty: none).
    struct Account {
        std::string Uuid;
        std::string File;
        std::string StoredCookie;
    };
    // Three of the eight are listed: a-expired, c-avatar and d-plain. The rest drop out for a
    // cookie without a date, no cookie at all, an empty settings object, JSON that is cut short,
    // and a date that cannot be read. An expired cookie does not exclude an account, it only sets
    // a flag.
    const std::vector<Account> accounts = {
        {"a-expired", R"({"Username":"ann","Email":"ann@example.org","Avatar":"avatar-character-1020110026002"})",
         "sid=a; Path=/;  Expires=Wed, 21 Oct 2015 07:28:00 GMT ; HttpOnly"},
        {"b-undated", R"({"Username":"ben"})", "sid=b; Path=/"},
        {"c-avatar", R"({"Username":"cyd","Avatar":"avatar-character-12","AvatarFrame":"f"})",
         "sid=c; Expires=Thu, 01 Jan 2099 00:00:00 GMT"},
        // An older file still holds the cookie in plain text; the credential store's one wins.
        {"d-plain", R"({"Username":"dee","Cookie":"sid=old; Expires=Thu, 01 Jan 2099 00:00:00 GMT"})",
         "sid=new; Expires=Fri, 02 Jan 2099 00:00:00 GMT"},
        {"e-nocookie", R"({"Username":"eve"})", ""},
        {"f-empty", R"({})", "sid=f; Expires=Thu, 01 Jan 2099 00:00:00 GMT"},
        {"g-broken", R"({"Username":)", "sid=g; Expires=Thu, 01 Jan 2099 00:00:00 GMT"},
        {"h-baddate", R"({"Username":"hal"})", "sid=h; Expires=someday"},
    };
    Await(Credentials().LoadAsync());
    for (const auto& account : accounts) {
        Write(Accounts() / account.Uuid / "account-settings.json", account.File);
        if (!account.StoredCookie.empty()) Credentials().Set(account.Uuid, "Cookie", account.StoredCookie);
    }
    Logs.Lines.clear();
    auto users = Await(facade.GetAllPersistedUsersAsync());
    ASSERT_TRUE(users);
    std::map<std::string, PersistedUserModel> byUuid;
    // Keyed by uuid because directory iteration has no guaranteed order. A duplicate would
    // collapse in the map, but the logged count of 3 below would still reveal it.
    for (const auto& user : *users) byUuid[user.Uuid] = user;
    EXPECT_EQ(byUuid.size(), 3u);

    const auto& expired = byUuid.at("a-expired");
    EXPECT_TRUE(expired.IsCookieExpired);
    // An account counts as anonymous when it has no e-mail: this one has an address, while
    // c-avatar has none.
    EXPECT_FALSE(expired.IsAnonymous);
    EXPECT_EQ(expired.AvatarId, "avatar-character-1020110026002");
    // The date is found despite the double space before Expires and the blank before the next
    // semicolon.
    EXPECT_EQ(DateTimeFormat::ToIso8601(expired.CookieExpirationDate), "2015-10-21T07:28:00Z");

    const auto& avatar = byUuid.at("c-avatar");
    // The stored "avatar-character-12" is replaced by a default id, while the frame "f" is passed
    // through unchanged.
    EXPECT_EQ(avatar.AvatarId, "avatar-character-1020110026001");
    EXPECT_EQ(avatar.AvatarFrameId, "f");
    EXPECT_TRUE(avatar.IsAnonymous);
    EXPECT_FALSE(avatar.IsCookieExpired);

    EXPECT_EQ(byUuid.at("d-plain").Cookie, "sid=new; Expires=Fri, 02 Jan 2099 00:00:00 GMT");
    // The message names the account by its username, eve, not by its folder, e-nocookie.
    EXPECT_TRUE(Logged(LogLevel::Error, "PersistanceService | No cookie for eve!"));
    EXPECT_TRUE(Logged(LogLevel::Info, "PersistanceService | Returning 3 user(s)"));
}

TEST_F(PersistanceServiceTest, DeletingAStoredAccount) {
    auto& facade = Start();
    EXPECT_FALSE(facade.DeletePersistedUser(USER_A));
    EXPECT_TRUE(Logged(LogLevel::Error, "PersistanceService | Account directory doesn't exit!"));
    // The id is used as a folder name, so one that steps out of the accounts folder is refused, as
    // is a blank one.
    EXPECT_FALSE(facade.DeletePersistedUser("../dev1"));
    EXPECT_FALSE(facade.DeletePersistedUser(" "));

    Await(facade.ApplyLoginAsync(USER_A, "sid=1; Expires=Wed, 21 Oct 2099 07:28:00 GMT", "", {}));
    Settle();
    ASSERT_TRUE(std::filesystem::exists(Accounts() / USER_A));
    // Deletion takes effect within the call: the folder and the stored cookie are both checked
    // without stepping the loop.
    EXPECT_TRUE(facade.DeletePersistedUser(USER_A));
    EXPECT_FALSE(std::filesystem::exists(Accounts() / USER_A));
    EXPECT_EQ(Credentials().Get(USER_A, "Cookie"), std::nullopt);
}

TEST_F(PersistanceServiceTest, DisposeEndsTheEvents) {
    auto& facade = Start();
    bool completed = false;
    // Completion is delivered during Dispose itself, so the flag is already true on the next line.
    auto watch = facade.DeviceSettingEvent().Subscribe([](DeviceSettings) {}, [&] { completed = true; });
    facade.Dispose();
    EXPECT_TRUE(completed);
    // Setting a value on a disposed facade must be tolerated and must reach no subscriber.
    facade.Set(DeviceSettings::Music, 0.1f, true);
    Settle();
    EXPECT_TRUE(DeviceEvents.empty());
    // Subscribers let go of their handles after the facade ended its events (as at shutdown).
    Subscriptions.Dispose();
    watch.Dispose();
}

TEST(SessionCookieTest, ExpirationOfCookieTexts) {
    struct Case {
        const char* Cookie;
        const char* Expected;  // null: no expiration
    };
    // The attribute may stand anywhere, but its name is case-sensitive, and the first Expires
    // decides even when it is blank. Dashes, full weekday names and ISO dates are accepted, and
    // the two-digit year 94 becomes 1994. Impossible dates such as 31 Feb, hour 25 and the zone
    // PST give no expiration. The lower bound is the start of 1601: one second earlier is refused.
    const Case cases[] = {
        {"sid=1; Expires=Wed, 21 Oct 2015 07:28:00 GMT", "2015-10-21T07:28:00Z"},
        {"Expires=Wed, 21-Oct-2015 07:28:00 GMT; Path=/", "2015-10-21T07:28:00Z"},
        {"sid=1;Expires=Sunday, 06-Nov-94 08:49:37 GMT", "1994-11-06T08:49:37Z"},
        {"sid=1; Expires=2030-01-02T03:04:05Z", "2030-01-02T03:04:05Z"},
        {"sid=1; expires=Wed, 21 Oct 2015 07:28:00 GMT", nullptr},
        {"sid=1; Expires=", nullptr},
        {"sid=1; Expires=  ; Expires=Wed, 21 Oct 2015 07:28:00 GMT", nullptr},
        {"sid=1; Max-Age=3600", nullptr},
        {"sid=1; Expires=Wed, 31 Feb 2015 07:28:00 GMT", nullptr},
        {"sid=1; Expires=Wed, 21 Oct 2015 25:28:00 GMT", nullptr},
        {"sid=1; Expires=Wed, 21 Oct 2015 07:28:00 PST", nullptr},
        {"sid=1; Expires=Mon, 01 Jan 1601 00:00:00 GMT", "1601-01-01T00:00:00Z"},
        {"sid=1; Expires=Sun, 31 Dec 1600 23:59:59 GMT", nullptr},
        {"sid=1; Expires=2Oct 0000 07:2:0 ", nullptr},
        {"", nullptr},
        {";;;", nullptr},
    };
    for (const auto& c : cases) {
        const auto expiration = SessionCookie::ExpirationOf(c.Cookie);
        if (c.Expected) {
            // An assertion rather than an expectation, because the next line dereferences the
            // optional. A failure here therefore ends the test and skips the remaining rows.
            ASSERT_TRUE(expiration) << c.Cookie;
            EXPECT_EQ(DateTimeFormat::ToIso8601(*expiration), c.Expected) << c.Cookie;
        } else {
            EXPECT_FALSE(expiration) << c.Cookie;
        }
    }
}

}  // namespace
