/*
 * Tests how the application's root installer is loaded from a folder of JSON records, and what
 * order its services start and stop in. The load tests run against the shipped data folder or a
 * temporary copy with one record spoilt, and judge the outcome by the returned pointer and the
 * captured error lines. The start-up test binds probes around the installer's own bindings, runs a
 * container from start to disposal, and reads the order back from a journal the probes share. The
 * last test loads a scene with its own installer and checks that objects cloned there are injected
 * from that scene's container.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "contracts/LogCapture.h"
#include "platform/app/Application.h"
#include "platform/di/Di.h"
#include "platform/engine/Engine.h"
#include "platform/loop/TestLoop.h"
#include "shell/injection/BaseLocalInstaller.h"
#include "app/GlobalInstaller.h"
#include "shell/navigation/NavigationService.h"
#include "shell/pause/PauseService.h"
#include "shell/persistance/PersistanceService.h"
#include "standin/Standin.h"
#include "support/TempDirectory.h"
#include "systems/device/ExitSystem.h"
#include "systems/persistance/PersistanceSystem.h"
#include "support/TestPaths.h"

using namespace VMR;
using namespace VMR::Platform;
using Core::Injection::GlobalInstaller;
using Core::Services::Navigation::NavigationService;
using Core::Systems::Device::ExitSystem;

namespace {

// Shared by the probes and the tests, since the container builds the probes itself. It outlives a
// single test, so SetUp clears it; a leftover line would break the exact comparisons below.
std::vector<std::string> g_journal;

// Bound ahead of the installer's services: initialised before all of them, disposed after all of them.
class EdgeProbe : public IInitializable, public IDisposable {
public:
    using Inject = Deps<DiContainer>;
    // Keeps the container rather than the services, so that binding the probe first does not make
    // it build navigation before its own Initialize runs.
    explicit EdgeProbe(DiContainer& container) : _container(container) {}
    // An empty navigation stack is the sign that NavigationService has not been initialised yet.
    // Were the probe bound after the installer, this would record "started".
    void Initialize() override {
        g_journal.push_back(std::string("probe init, navigation ") +
                            (_container.Resolve<NavigationService>().StackSize() == 0 ? "not started" : "started"));
    }
    // Runs while the other services can still be resolved, and tries to remove an overlay after
    // the exit flag is up.
    void Dispose() override {
        auto& nav = _container.Resolve<NavigationService>();
        g_journal.push_back(std::string("probe dispose, exiting ") +
                            (_container.Resolve<ExitSystem>().IsExiting() ? "yes" : "no"));
        // The task is kept but not awaited, because Dispose is synchronous: what matters is
        // whether the removal has already finished when the call returns.
        auto removal = nav.RemoveTransitionSceneAsync("SettingsScene");
        // Two independent facts go into one line: whether the scene is still loaded, and whether
        // the task is complete. During an exit the expected pair is "kept" and "at once", so the
        // removal ends without unloading anything.
        g_journal.push_back(std::string("overlay ") + (nav.IsTransitionSceneLoaded("SettingsScene") ? "kept" : "removed") +
                            (removal.IsCompleted() ? " at once" : " later"));
    }

private:
    DiContainer& _container;
};

// Implements both lifecycle interfaces but is bound with plain Bind, so the container must call
// neither. A line from it in the journal means that a binding to itself has also exposed its
// interfaces.
class SelfOnlyService : public IInitializable, public IDisposable {
public:
    void Initialize() override { g_journal.push_back("self-only init"); }
    void Dispose() override { g_journal.push_back("self-only dispose"); }
};

// Members are destroyed in reverse order, so the temporary folder and the log capture go before
// the loop.
class GlobalInstallerTest : public ::testing::Test {
protected:
    TestLoop Loop;
    Tests::LogCapture Logs;
    TempDirectory Folder;
    void SetUp() override {
        g_journal.clear();
        // Points persistent data into the temporary folder, so that a test neither reads nor
        // writes the real user's files.
        Application::SetPersistentDataPath((Folder.Path() / "persistent").string());
    }
    // Both settings are static and would otherwise carry over into the next test in the process.
    void TearDown() override {
        Application::Reset();
        UnobservedTaskFailures::SetHandler(nullptr);
    }
    // The target name is fixed and existing files are not overwritten, so a second call throws
    // unless the earlier copy has been removed. The recursive option is needed for records in
    // subfolders, such as those under duel.
    std::filesystem::path CopyOfData() {
        const auto copy = Folder.Path() / "data";
        std::filesystem::copy(std::filesystem::path(::VMR::Tests::SourceDir()) / "data", copy,
                              std::filesystem::copy_options::recursive);
        return copy;
    }
    std::vector<std::string> Errors() { return Logs.LinesAt(LogLevel::Error); }
};

TEST_F(GlobalInstallerTest, ShippedRecordsAllLoad) {
    // The only test here that checks the shipped records for their own sake: a bad edit to one of
    // them shows up as a null installer or an error line.
    auto installer = GlobalInstaller::Load(::VMR::Tests::SourceDir() + "/data", Application::PersistentDataPath());
    ASSERT_NE(installer, nullptr);
    EXPECT_TRUE(Errors().empty());
    EXPECT_FALSE(installer->Env().ParseBool("IS_EXTERNAL_TEST"));
    // Every record but the deployment's socket keys ships as a file.
    for (const auto& slot : GlobalInstaller::RECORDS) {
        if (slot.Type == "WebSocketSecrets") continue;
        // The slot's Type is also the file name without its extension, so a Type of X is looked
        // for at data/X.json.
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(::VMR::Tests::SourceDir()) / "data" / (std::string(slot.Type) + ".json")))
            << slot.Type;
    }
}

TEST_F(GlobalInstallerTest, MissingOrInvalidRecordStopsTheStartNamingTheFile) {
    struct Case {
        const char* File;
        const char* Text;  // null: the file is removed
    };
    // The cases cover absent files, broken JSON, a wrong root or value type, missing or blank
    // fields, short arrays, unknown sprite or type names, and a repeated sort key. Text replaces
    // the whole record, so "{}" stands for a record with every field left out.
    for (const Case c : {Case{"NetworkConfig.json", nullptr}, Case{"NetworkConfig.json", "[1, 2]"},
                         Case{"NetworkConfig.json", "{"}, Case{"NetworkConfig.json", "{\"ApiGraphQLFormat\": \"https://a/{0}\"}"},
                         Case{"NetworkConfig.json", "{\"ApiGraphQLFormat\": 7}"},
                         Case{"IconLibrary.json", nullptr}, Case{"DuelParameters.json", "[1, 2]"},
                         Case{"NavigationSetup.json", "{\"SetupScenes\": 3}"}, Case{"EnvVariables.json", "{"},
                         Case{"GameInfo.json", "{\"GameName\": \" \"}"}, Case{"GameInfo.json", "{}"},
                         Case{"web_links.json", nullptr}, Case{"web_links.json", "{\"dev1\": {\"PortalRoot\": 7}}"},
                         Case{"ChainConfig.json", nullptr},
                         Case{"ChainConfig.json", "{\"RpcDevNet\": \"https://devnet.chain-rpc.example\", \"CallTimeLimitSeconds\": 10, "
                                                  "\"MINT_KEY\": \"2X7aYXxVRR2ZBduXjyg2zXUwDDLqtbodRKdyJhdw3Kh\", "
                                                  "\"VMR_TOKEN_DELEGATE_ADRESS\": \"FfSy1gHZ3EzMhyK92v2GL7svAbqGojiJXbAE31UL9n5g\"}"},
                         Case{"ChainConfig.json", "{\"RpcDevNet\": \"https://devnet.chain-rpc.example\", \"CallTimeLimitSeconds\": 10, "
                                                  "\"MINT_KEY\": \"58HEXZNG8GTCLCGrYqag6fM2UXziQxPNHoxuWAgP5Rn7\", "
                                                  "\"VMR_TOKEN_DELEGATE_ADRESS\": \"0fSy1gHZ3EzMhyK92v2GL7svAbqGojiJXbAE31UL9n5g\"}"},
                         Case{"PlayGlowParameters.json", "{\"Default\": 3}"},
                         Case{"PlayGlowParameters.json", "{\"Default\": {\"PlayerBaseColor\": [1, 1]}}"},
                         Case{"RankIconLibrary.json", nullptr},
                         Case{"RankIconLibrary.json", "{\"Sprites\": [{\"Type\": \"GOLD\", \"Sprite\": \"no-such-sprite\"}]}"},
                         Case{"RankIconLibrary.json", "{\"Sprites\": [{\"Type\": \"LEGEND\", \"Sprite\": \"rank-gold\"}]}"},
                         Case{"RankColorLibrary.json", "{}"},
                         Case{"RankColorLibrary.json", "{\"Colors\": [{\"Type\": \"GOLD\", \"Color\": [1, 1]}]}"},
                         Case{"RankBackgroundLibrary.json", "{\"Sprites\": [{\"Type\": \"GOLD\", \"BackgroundEven\": \"no-such-sprite\"}]}"},
                         Case{"duel/PlayEndVictoryParameters.json", nullptr},
                         Case{"duel/PlayEndDefeatParameters.json", "{\"_backgroundDelay\": 0}"},
                         Case{"SettingsLanguageFlagsScriptable.json", nullptr},
                         Case{"SettingsLanguageFlagsScriptable.json",
                              "{\"Flags\": [{\"Language\": \"EN_EN\", \"Icon\": \"no-such-sprite\"}]}"},
                         Case{"VersusZoomParameters.json", nullptr},
                         Case{"VersusBackgroundParameters.json", "{\"CenterEasing\": [[0, 0, 1]]}"},
                         Case{"VersusLightningParameters.json", "{\"StartColor\": [1, 1, 1]}"},
                         Case{"VersusWiggleParameters.json", "{\"Rotation\": \"6\"}"},
                         Case{"VersusParticipantsParameters.json", "{\"SearchingDelta\": 0.5}"},
                         Case{"NewCollectionFiltersScene.json", nullptr},
                         Case{"NewCollectionFiltersScene.json", "{\"_animDelay\": 0, \"SortList\": []}"},
                         Case{"NewCollectionFiltersScene.json",
                              "{\"_animDelay\": 0.25, \"SortList\": [{\"Key\": \"Power\", \"IsDesc\": true}, "
                              "{\"Key\": \"Power\", \"IsDesc\": false}]}"}}) {
        // A fresh copy for each case means exactly one record differs from the shipped set, so the
        // error can have no other source.
        const auto data = CopyOfData();
        if (c.Text) {
            // The stream is a temporary, destroyed at the end of this statement, so the text is
            // flushed and closed before Load reads it.
            std::ofstream(data / c.File, std::ios::binary | std::ios::trunc) << c.Text;
        } else {
            std::filesystem::remove(data / c.File);
        }
        // Drops the lines of the previous case, so that the count below belongs to this one.
        Logs.Lines.clear();
        EXPECT_EQ(GlobalInstaller::Load(data.string(), Application::PersistentDataPath()), nullptr) << c.File;
        const auto errors = Errors();
        // One error exactly: the failure must be reported, and must not set off further errors.
        // The empty check guards back(), which is undefined on an empty vector.
        ASSERT_EQ(errors.size(), 1u) << c.File << ": " << (errors.empty() ? "" : errors.back());
        EXPECT_NE(errors[0].find((data / c.File).string()), std::string::npos) << errors[0];
        // Clears the way for the next CopyOfData, which would throw on the files left here.
        std::filesystem::remove_all(data);
    }
}

// A record's file is named below the folder as given, with or without its closing separator.
TEST_F(GlobalInstallerTest, AMissingRecordIsNamedBelowTheFolderAsGiven) {
    const auto data = CopyOfData();
    std::filesystem::remove(data / "IconLibrary.json");
    const std::string folder = data.string();
    for (const std::string& given : {folder, folder + "/", folder + "//"}) {
        Logs.Lines.clear();
        EXPECT_EQ(GlobalInstaller::Load(given, Application::PersistentDataPath()), nullptr) << given;
        const auto errors = Errors();
        ASSERT_EQ(errors.size(), 1u) << given;
        // Path joining adds a separator only where the folder lacks one, so "x/data" gives
        // "x/data/IconLibrary.json" while "x/data//" keeps both of its slashes. The message must
        // hold that same spelling, not a normalised one.
        const std::string named = (std::filesystem::path(given) / "IconLibrary.json").string();
        EXPECT_NE(errors[0].find(named), std::string::npos) << errors[0];
    }
}

TEST_F(GlobalInstallerTest, ServicesStartInBindingOrderAndTheExitFlagGoesFirst) {
    // The start-up requests go to a loopback stand-in, never to the configured hosts.
    Standin::Standin standin(Loop.Io(), Standin::Standin::Options{});
    std::string problem;
    ASSERT_TRUE(standin.Start(problem)) << problem;
    ASSERT_TRUE(standin.WriteUrlsJson(Folder.Path() / "persistent" / "dev1" / "urls.json", problem)) << problem;
    auto installer = GlobalInstaller::Load(::VMR::Tests::SourceDir() + "/data", Application::PersistentDataPath());
    ASSERT_NE(installer, nullptr);
    // Declared outside the inner block so that the engine outlives the container whose services
    // use its scenes.
    Engine world(Loop.Loop());
    world.Scenes().Register("Scenes/InitScene.scene", [](SceneBuildContext& context) { context.CreateRoot("Splash"); });
    world.Scenes().Register("Scenes/SettingsScene.scene", [](SceneBuildContext& context) { context.CreateRoot("Panel"); });
    {
        DiContainer container;
        world.Scenes().SetApplicationContainer(&container);
        // The splash has to be up before the container starts, because navigation is expected to
        // take InitScene as its current scene during Start.
        auto splash = world.Scenes().LoadSceneAsync("InitScene");
        ASSERT_TRUE(Loop.RunUntil([&] { return splash.IsCompleted(); }, 10));

        // Binding order decides the outcome: ahead of InstallBindings the probe is initialised
        // first and disposed last. Moved below it, both of its journal lines would change meaning.
        container.BindInterfacesAndSelfTo<EdgeProbe>();
        container.Bind<SelfOnlyService>();
        installer->InstallBindings(container);
        container.Start();
        container.AttachToLoop(Loop.Loop());
        EXPECT_EQ(container.Resolve<NavigationService>().CurrentSceneName(), "InitScene");
        // Forces an instance to exist. Without this, the missing journal lines could merely mean
        // that the service was never built.
        container.Resolve<SelfOnlyService>();
        auto& persistance = container.Resolve<Core::Services::Persistance::PersistanceService>();
        ASSERT_TRUE(Loop.RunUntil([&] { return persistance.DeviceSettingsReady(); }, 300));
        auto& nav = container.Resolve<NavigationService>();
        ASSERT_TRUE(Loop.RunUntil([&] { return nav.IsReady(); }, 10));
        // Gives the probe's Dispose a loaded overlay to try to remove; without one, "kept" could
        // not be told from "never there".
        auto overlay = nav.AddTransitionSceneAsync("SettingsScene");
        ASSERT_TRUE(Loop.RunUntil([&] { return overlay.IsCompleted(); }, 10));

        // Disposed by hand, while the engine still runs, so that the journal is complete before it
        // is compared.
        container.Dispose();
        // The engine holds a plain pointer to a container that ends with this block, so it is
        // cleared first.
        world.Scenes().SetApplicationContainer(nullptr);
        // The exact list also proves absences: no line from SelfOnlyService, and one call each to
        // the probe's Initialize and Dispose. "exiting yes" shows that the exit flag was raised
        // before the last disposal.
        EXPECT_EQ(g_journal, (std::vector<std::string>{"probe init, navigation not started",
                                                        "probe dispose, exiting yes", "overlay kept at once"}));
    }
    // The requests of the start end against the stand-in before it goes.
    Loop.StepFrames(10);
    // Fire-and-forget failures reach the console, not the run's log file.
    Logs.Lines.clear();
    {
        // The co_return after the throw is never reached but makes the lambda a coroutine. Without
        // it the exception would leave the call itself instead of being held in the task.
        auto failing = []() -> Task<> {
            throw std::runtime_error("lost request");
            co_return;
        };
        failing().Forget();
    }
    // Checked without stepping the loop, so Forget must report a task that has already failed
    // straight away, with the bare message as its line.
    EXPECT_EQ(Errors(), (std::vector<std::string>{"lost request"}));
}

class PanelInstaller : public Core::Injection::BaseLocalInstaller {
public:
    // Binds just the row's dependency. The InstantiationService resolved from the scene later
    // comes from the base installer.
    void InstallLocalBindings(DiContainer& container) override { container.Bind<SelfOnlyService>(); }
};

// A row template in the scene, injected from the scene's container when cloned.
class RowView : public Behaviour {
public:
    using InjectMethod = Deps<SelfOnlyService>;
    // Called by injection with the types listed in InjectMethod. The pointer is not owned; it
    // refers to the container's instance and stays null on a row that was not injected.
    void Construct(SelfOnlyService& service) { Service = &service; }
    SelfOnlyService* Service = nullptr;
};

TEST_F(GlobalInstallerTest, SceneInstallersGetTheirOwnInstantiationService) {
    Engine world(Loop.Loop());
    DiContainer application;
    world.Scenes().SetApplicationContainer(&application);
    application.Start();
    RowView* templateRow = nullptr;
    // The builder runs during the load and hands the template row out through the captured
    // reference, so templateRow is null until the load completes.
    world.Scenes().Register("Scenes/PanelScene.scene", [&templateRow](SceneBuildContext& context) {
        context.SetInstaller(Core::Injection::BaseLocalInstaller::AsSceneInstaller(std::make_shared<PanelInstaller>()));
        auto& root = context.CreateRoot("Panel");
        auto& row = GameObject::Create("Row", root.GetTransform());
        // A position away from the origin, so that the clone's x of 3 can only have been copied
        // from the template.
        row.GetTransform().SetLocalPosition({3, 4, 0});
        templateRow = &row.AddComponent<RowView>();
    });
    auto load = world.Scenes().LoadSceneAsync("PanelScene");
    ASSERT_TRUE(Loop.RunUntil([&] { return load.IsCompleted(); }, 10));
    Scene* scene = load.Result();
    ASSERT_NE(scene, nullptr);
    auto& instantiation = scene->Container()->Resolve<Core::Services::Instantiation::InstantiationService>();
    auto& list = *scene->Find("Panel");
    // Cloning through a component copies its whole object and returns the matching component on
    // the copy.
    RowView& clone = instantiation.Instantiate(*templateRow, &list.GetTransform());
    EXPECT_NE(&clone, templateRow);
    // Compares addresses: the clone must hold the very instance that the scene's container
    // resolves, not a second one.
    EXPECT_EQ(clone.Service, &scene->Container()->Resolve<SelfOnlyService>());
    EXPECT_EQ(clone.GetGameObject().GetTransform().LocalPosition().x, 3);
    // The overload for a whole object must inject the components on the copy too.
    GameObject& copy = instantiation.Instantiate(templateRow->GetGameObject(), &list.GetTransform());
    EXPECT_NE(copy.GetComponent<RowView>()->Service, nullptr);
    // Bound as itself only: never initialised by the scene's container.
    EXPECT_TRUE(g_journal.empty());
    // The service belongs to the scene's container alone, so clones cannot be injected from the
    // application's by mistake.
    EXPECT_FALSE(application.HasBinding<Core::Services::Instantiation::InstantiationService>());
}

}  // namespace
