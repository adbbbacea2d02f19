#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "assets/AddressablesLibrary.h"
#include "assets/AddressablesService.h"
#include "contracts/LogCapture.h"
#include "net/NetworkSystem.h"
#include "net/SystemInfoService.h"
#include "platform/app/Application.h"
#include "platform/content/ContentSystem.h"
#include "platform/loop/TestLoop.h"
#include "platform/secrets/SecretBackends.h"
#include "shell/NavigationWorld.h"
#include "shell/assets/RemoteAssetsService.h"
#include "shell/injection/ReachablesTextSource.h"
#include "shell/localization/LocalizationService.h"
#include "shell/localization/ParseCustomTagService.h"
#include "shell/persistance/PersistanceService.h"
#include "standin/Standin.h"
#include "support/TempDirectory.h"
#include "support/TestPaths.h"
#include "systems/persistance/CredentialStore.h"
#include "systems/persistance/PersistanceSystem.h"
#include "systems/reachables/logic/ReachablesSystem.h"
#include "systems/video/compatibility/VideoCompatibilityService.h"
#include "utils/RecordFile.h"

namespace {

using namespace VMR;
using namespace VMR::Platform;
using Core::Services::RemoteAssets::RemoteAssetsService;
using Core::Systems::Persistance::DeviceSettings;
using DTO::TcgCommon::LanguageCode;
namespace fs = std::filesystem;

// Never initialised: it serves the test's own record and sends nothing.
class ReadySystemInfo final : public Core::Services::SystemInfo::SystemInfoService {
public:
    explicit ReadySystemInfo(Core::Systems::Network::NetworkSystem& net) : SystemInfoService(net) {}
    bool IsReady() const override { return Ready; }
    // Null goes together with not ready, so code that looks for the record instead of asking the
    // flag sees the same state.
    const Core::Services::SystemInfo::SystemInfos* GetSystemInfos() const override { return Ready ? &Infos : nullptr; }
    bool Ready = true;
    Core::Services::SystemInfo::SystemInfos Infos;
};

// The application container of a start from the given scene, against the stand-in's content and media.
struct ClientWorld {
    // The folder is captured by value: the lambda may be called after the constructor, when the
    // caller's temporary path is gone.
    ClientWorld(TestLoop& loop, Standin::Standin& standin, const fs::path& data, const char* storedLanguage)
        : Credentials("dev1", [data] { return SecretBackends::OpenAsync(data, SecretBackends::Probe::FileOnly); }),
          Store(Credentials, (data / "data").string(), "dev1"),
          Content(ContentSystem::Options{standin.ContentUrl(), (data / "persistent").string()}),
          Shell(loop, {"InitScene", "DashboardV2Scene"}) {
        // The media cache finds its folder through the application's data folder, which the fixture resets.
        Application::SetPersistentDataPath((data / "data").string());
        Config.ReachablesFormat = standin.ReachablesUrl();
        // An unreadable label file gives an empty library here, so the trouble would show later,
        // in a test's downloads.
        Labels = Core::Utils::RecordFile::Read<Core::Services::Addressables::AddressablesLibrary>(
                     ::VMR::Tests::SourceDir() + "/data/AddressablesLibrary.json", "test")
                     .value_or(Core::Services::Addressables::AddressablesLibrary{});
        // The read has to finish before a setting is changed and written, or two operations would
        // be under way on one store.
        auto read = Store.ReadDeviceSettingsAsync();
        EXPECT_TRUE(loop.RunUntil([&] { return read.IsCompleted(); }, 100));
        if (storedLanguage) {
            // On disk: the settings facade reads the file again when it starts.
            Store.SetDeviceSetting(DeviceSettings::Language, std::string(storedLanguage));
            auto write = Store.WriteDeviceSettingsAsync();
            EXPECT_TRUE(loop.RunUntil([&] { return write.IsCompleted(); }, 100));
        }

        // The bindings must stand before the shell starts and before the first resolve.
        // FromInstance hands over members of this struct; for the other bindings the container
        // makes the object.
        auto& container = Shell.Container;
        container.Bind<Core::Systems::Network::NetworkConfig>().FromInstance(Config);
        container.Bind<Core::Systems::Video::VideoCompatibilityService>().FromInstance(Compatibility);
        container.Bind<Core::Systems::Persistance::CredentialStore>().FromInstance(Credentials);
        container.Bind<Core::Systems::Persistance::PersistanceSystem>().FromInstance(Store);
        container.BindInterfacesAndSelfTo<Core::Services::Persistance::PersistanceService>();
        container.Bind<Core::Services::Localization::LocalizationTextSource>().To<Core::Injection::ReachablesTextSource>();
        container.BindInterfacesAndSelfTo<Core::Services::Localization::ParseCustomTagService>();
        container.BindInterfacesAndSelfTo<Core::Systems::Reachables::Logic::ReachablesSystem>();
        container.Bind<ContentSystem>().FromInstance(Content);
        container.Bind<Core::Services::Addressables::AddressablesLibrary>().FromInstance(Labels);
        container.Bind<Core::Services::SystemInfo::SystemInfoService>().FromInstance(Info);
        container.BindInterfacesAndSelfTo<RemoteAssetsService>();
        container.BindInterfacesAndSelfTo<Core::Services::Addressables::AddressablesService>();
        container.BindInterfacesAndSelfTo<Core::Services::Localization::LocalizationService>();
    }
    RemoteAssetsService& Remote() { return Shell.Container.Resolve<RemoteAssetsService>(); }
    Core::Services::Addressables::AddressablesService& Addressables() {
        return Shell.Container.Resolve<Core::Services::Addressables::AddressablesService>();
    }
    Core::Services::Localization::LocalizationService& Localization() {
        return Shell.Container.Resolve<Core::Services::Localization::LocalizationService>();
    }

    // Declaration order is construction order: Credentials precedes Store, which is built from it,
    // Config and Store precede Network, and Network precedes Info. Destruction runs the other way
    // round.
    Core::Systems::Network::NetworkConfig Config;
    Core::Systems::Video::VideoCompatibilityService Compatibility;
    Core::Systems::Persistance::CredentialStore Credentials;
    Core::Systems::Persistance::PersistanceSystem Store;
    ContentSystem Content;
    Core::Services::Addressables::AddressablesLibrary Labels;
    Core::Systems::Network::NetworkSystem Network{Config, Store};
    ReadySystemInfo Info{Network};
    // Last, so that its services go before what they hold.
    Tests::NavigationWorld Shell;
};

class RemoteAssetsServiceTest : public ::testing::Test {
protected:
    // A failed start is reported with EXPECT because the ASSERT macros return from the function
    // and cannot be used in a constructor.
    RemoteAssetsServiceTest() {
        std::string error;
        EXPECT_TRUE(_standin.Start(error)) << error;
    }
    // The editor flag and the data folder are static on Application, so what one test sets would
    // otherwise reach the next.
    ~RemoteAssetsServiceTest() override { Application::Reset(); }
    // The counter is raised first, so the worlds of one test live in folders 1, 2, 3 and so on.
    // Settings and downloads left by one case are therefore not found by the next.
    std::unique_ptr<ClientWorld> World(const char* storedLanguage = nullptr) {
        return std::make_unique<ClientWorld>(Loop, _standin, _temp.Path() / std::to_string(++_worlds), storedLanguage);
    }
    template <class T>
    T Run(Task<T> task, int frames = 6000) {
        EXPECT_TRUE(Loop.RunUntil([&] { return task.IsCompleted(); }, frames));
        return task.Result();
    }
    size_t Fetched(const std::string& file) { return _standin.Content().Count(file); }

    TestLoop Loop;
    Tests::LogCapture Log;
    TempDirectory _temp;
    // Built on the loop's io object, so Loop has to be declared before it and outlives it.
    Standin::Standin _standin{Loop.Io(), Standin::Standin::Options{}};
    int _worlds = 0;
};

// The first two rows show that either flag is enough and that letter case does not matter. "1" and
// "yes" do not count as true. The last two rows set both flags and still expect nothing, once
// because the scene is InitScene and once because the run is not in the editor.
TEST_F(RemoteAssetsServiceTest, TheSelfRunNeedsAnEditorRunPastTheSplashAndOneTrueFlag) {
    struct Case {
        bool Editor;
        const char* Scene;
        const char* OldMock;
        const char* Autonomous;
        const char* Stored;
        bool Runs;
    };
    const std::vector<Case> cases = {
        {true, "DashboardV2Scene", "true", "False", "FR_FR", true},
        {true, "DashboardV2Scene", "False", "TRUE", nullptr, true},
        {true, "DashboardV2Scene", "1", "yes", nullptr, false},
        {true, "DashboardV2Scene", "False", "false", nullptr, false},
        {true, "InitScene", "true", "true", nullptr, false},
        {false, "DashboardV2Scene", "true", "true", nullptr, false},
    };
    for (const Case& c : cases) {
        // Without this, a German text request logged by an earlier case would be found again in a
        // later one.
        Log.Lines.clear();
        Application::SetEditor(c.Editor);
        // Taken per case: the third row must see no new catalog request although the first two
        // have already caused some.
        const size_t catalogs = Fetched("catalog.json");
        auto world = World(c.Stored);
        // Both flags are in place before Start, since the self-run is decided from them once the
        // shell is running.
        world->Shell.Env.Set(Core::Systems::Env::EnvVariables::KEY_USE_OLD_MOCK, c.OldMock);
        world->Shell.Env.Set(Core::Systems::Env::EnvVariables::KEY_AUTONOMOUS_REMOTE_ASSETS, c.Autonomous);
        world->Shell.Start(c.Scene);
        auto& addressables = world->Addressables();
        auto& reachables = world->Shell.Container.Resolve<Core::Systems::Reachables::Logic::ReachablesSystem>();
        if (c.Runs) {
            // To its last step, the videos, so that nothing runs on when the world goes.
            ASSERT_TRUE(Loop.RunUntil([&] { return addressables.IsReady() && reachables.IsReady(); }, 20000))
                << c.Scene << c.OldMock << c.Autonomous;
            EXPECT_GT(Fetched("catalog.json"), catalogs);
            // The texts of the stored language were asked for; with none stored, those of DE_DE.
            const bool askedGerman = std::any_of(Log.Lines.begin(), Log.Lines.end(), [](const auto& line) {
                return line.second.find("\"localization-common-de-de\"") != std::string::npos;
            });
            // Checks both directions: the first row stores FR_FR and must not ask for German, the
            // second stores nothing and must.
            EXPECT_EQ(askedGerman, c.Stored == nullptr);
        } else {
            // An absence cannot be waited for, so a wrongly started run gets 120 frames to show
            // itself.
            Loop.StepFrames(120);
            EXPECT_EQ(Fetched("catalog.json"), catalogs) << c.Editor << c.Scene << c.OldMock << c.Autonomous;
            EXPECT_FALSE(addressables.IsPrepared());
        }
        world->Shell.Container.Dispose();
    }
}

// The order of the calls matters: sizes and a text download are tried before preparation, then
// again after it, so the same methods are seen both failing and working on one world.
TEST_F(RemoteAssetsServiceTest, TheSignInStepsPassThroughAndAFailedTextDownloadKeepsTheLanguage) {
    // Outside the editor the shell does not prepare assets by itself, which keeps the zeros below
    // true.
    Application::SetEditor(false);
    // The media cache prepares the texts of the stored language.
    auto world = World("FR_FR");
    world->Shell.Start("InitScene");
    RemoteAssetsService& remote = world->Remote();
    // Nothing prepared yet: the collaborators' zeros.
    EXPECT_EQ(remote.AddressablesTotalSizeMegaBytes(), 0.0f);
    EXPECT_EQ(remote.ReachablesTotalSizeMegaBytes(), 0.0f);
    EXPECT_EQ(remote.ReachablesVideoSizeMegaBytes(), 0.0f);
    EXPECT_EQ(remote.ReachablesTextSizeMegaBytes(), 0.0f);

    // The media cache was not prepared: its texts cannot come, the language stays.
    EXPECT_FALSE(Run(remote.DownloadLanguageAsync(LanguageCode::EN_EN)));
    EXPECT_NE(world->Localization().CurrentLanguage(), LanguageCode::EN_EN);

    const float content = Run(remote.PrepareAddressablesAsync(LanguageCode::EN_EN));
    EXPECT_GT(content, 0.0f);
    // Compared exactly: the service has to report the very number that the preparation returned.
    EXPECT_EQ(remote.AddressablesTotalSizeMegaBytes(), content);
    // Holds the media preparation back. It is still pending after five frames, and setting the
    // flag again lets the same task finish.
    world->Info.Ready = false;
    auto media = remote.PrepareReachablesAsync();
    Loop.StepFrames(5);
    EXPECT_TRUE(media.IsPending());
    world->Info.Ready = true;
    // Zero is allowed, unlike for the content above, where the size must be positive.
    EXPECT_GE(Run(media), 0.0f);
    EXPECT_EQ(remote.ReachablesTotalSizeMegaBytes(), world->Shell.Container.Resolve<Core::Systems::Reachables::Logic::ReachablesSystem>().TotalSizeMegaBytes());

    // The stored language is FR_FR, so its texts were prepared just now and the switch goes
    // through, unlike the EN_EN attempt before.
    auto texts = remote.DownloadLanguageAsync(LanguageCode::FR_FR);
    ASSERT_TRUE(Run(texts));
    EXPECT_EQ(world->Localization().CurrentLanguage(), LanguageCode::FR_FR);

    std::vector<float> progress;
    // The content language is the one prepared earlier and is independent of the French texts. The
    // final progress must be exactly 1, so the callback reports a fraction, not a percentage.
    EXPECT_TRUE(Run(remote.DownloadAddressablesAsync(LanguageCode::EN_EN, [&](float value) { progress.push_back(value); })));
    EXPECT_EQ(progress.back(), 1.0f);
    EXPECT_TRUE(world->Addressables().IsReady());
    world->Shell.Container.Dispose();
}

}  // namespace
