/*
 * Drives NavigationService through whole scene changes on an Engine and a hand-stepped loop, with
 * recording subclasses for popups, addressables and videos. Fixture tests call Start, which loads
 * the first scenes, binds and starts the container and hooks up the journal; they then issue
 * requests and step frames until the tasks end. Time passes only when a test steps the loop, so a
 * second request can be placed in the middle of a change. Results are read from the journal, the
 * loaded scene names and the text dump of the stack. The last test builds its own world instead,
 * because it destroys the service during a change.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "NavigationWorld.h"
#include "ShellDoubles.h"
#include "contracts/LogCapture.h"
#include "platform/di/Di.h"
#include "platform/engine/Engine.h"
#include "platform/loop/TestLoop.h"
#include "shell/navigation/NavigationService.h"
#include "shell/navigation/NavigationSetup.h"
#include "systems/device/ExitSystem.h"
#include "systems/env/EnvVariables.h"

using namespace VMR;
using namespace VMR::Platform;
using Core::Services::Navigation::NavigationService;
using Core::Services::Navigation::NavigationSetup;
using Core::Services::Navigation::SceneReference;
using Core::Systems::Device::ExitSystem;
using Core::Systems::Env::EnvVariables;

namespace {

// Payload for the bundle tests. The default of 0 matters: a read that ends without a bundle yields
// it, so tests supply other numbers to tell the two apart.
struct OpeningResultBundle {
    int ChestCount = 0;
};

// Member order matters here: World is built on Loop and so must follow it, and Subscriptions comes
// after Journal, so it is destroyed first and no callback can write to a journal that is already
// gone.
class NavigationServiceTest : public ::testing::Test {
protected:
    TestLoop Loop;
    Tests::LogCapture Logs;
    DiContainer Container;
    Engine World{Loop.Loop()};
    // Bound to the container in Start, so a test that wants context scenes fills SetupScenes
    // before calling it.
    NavigationSetup Setup;
    EnvVariables Env;
    std::vector<std::string> Journal;
    std::vector<CompositeDisposable*> Held;
    CompositeDisposable Subscriptions;
    std::vector<std::string> FailingScenes;

    // Registers builders only; nothing is loaded yet. BrokenScene is known but throws while it is
    // built, whereas a name absent from this list, such as MissingScene, is not registered at all,
    // which gives the tests two different ways to fail.
    void SetUp() override {
        for (const char* name : {"InitScene", "AuthScene", "DashboardV2Scene", "NewShopScene", "SettingsScene",
                                 "LoadingScene", "OpeningResultScene", "PopupScene", "LayoutScene", "BrokenScene"}) {
            const std::string scene = name;
            World.Scenes().Register("Scenes/" + scene + ".scene", [scene](SceneBuildContext& context) {
                if (scene == "BrokenScene") throw std::runtime_error("no such prefab");
                context.CreateRoot(scene + "Root");
            });
        }
        World.Scenes().SetApplicationContainer(&Container);
        // Keeps the scene lock off by default. The lock test overwrites this with "True" before
        // Start.
        Env.Set(EnvVariables::KEY_IS_EXTERNAL_TEST, "False");
    }

    double Now() { return Loop.GetTime().Time; }
    // Stamps the entry with the loop time rounded to two decimals. Each stamp can be off by 0.005
    // s, which comparisons between two entries have to allow for.
    std::string At(const std::string& what) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "@%.2f", Now());
        return what + buffer;
    }

    // The first scene is loaded before the container starts, as at launch.
    NavigationService& Start(const std::vector<std::string>& loadedFirst = {"InitScene"}) {
        // Waits for each load before starting the next, so the scenes end up loaded in the order
        // of the list.
        for (const auto& name : loadedFirst) {
            auto load = World.Scenes().LoadSceneAsync(name);
            EXPECT_TRUE(Loop.RunUntil([&] { return load.IsCompleted(); }, 10));
        }
        Container.Bind<NavigationSetup>().FromInstance(Setup);
        Container.Bind<EnvVariables>().FromInstance(Env);
        Container.Bind<Core::Scenes::Context::Popup::PopupService>().To<Tests::RecordingPopupService>().AlsoAs<VMR::Core::Services::Prompt::IPopupPresenter>();
        Container.Bind<Platform::ContentSystem>().AsSingle();
        Container.Bind<Core::Services::Addressables::AddressablesLibrary>().AsSingle();
        Container.Bind<Core::Services::Addressables::AddressablesService>().To<Tests::RecordingAddressablesService>();
        Container.Bind<Core::Systems::Video::Files::VideoMaterialsLibrary>().AsSingle();
        Container.Bind<Core::Systems::Video::VideosSystem>().To<Tests::RecordingVideosSystem>();
        Container.BindInterfacesAndSelfTo<NavigationService>();
        // Keep this as the last binding: the shutdown test imitates a container that disposes
        // ExitSystem before NavigationService.
        Container.BindInterfacesAndSelfTo<ExitSystem>();
        Container.Start();
        auto& nav = Container.Resolve<NavigationService>();
        Addressables().OnRelease = [this] { Journal.push_back(At("release")); };
        // The casts to recording types here and in the accessors below hold only because of the
        // bindings above; binding another class would make them undefined behavior.
        static_cast<Tests::RecordingVideosSystem&>(Container.Resolve<Core::Systems::Video::VideosSystem>()).OnNotice =
            [this] { Journal.push_back(At("video notice")); };
        // Subscribing happens after the first scenes have loaded, so their loading leaves no
        // entries and a test without context scenes begins with an empty journal.
        Subscriptions.Add(nav.SceneLoadStartEvent().Subscribe([this](Unit) { Journal.push_back(At("fade-in")); }));
        Subscriptions.Add(nav.SceneLoadEndEvent().Subscribe([this](Unit) { Journal.push_back(At("fade-out")); }));
        Subscriptions.Add(nav.SceneChangeEvent().Subscribe([this](Unit) { Journal.push_back(At("changed")); }));
        Subscriptions.Add(World.Scenes().SceneLoadedRx().Subscribe(
            [this](Scene* scene) { Journal.push_back(At("loaded " + scene->Name())); }));
        Subscriptions.Add(World.Scenes().SceneUnloadedRx().Subscribe(
            [this](const std::string& name) { Journal.push_back(At("unloaded " + name)); }));
        return nav;
    }
    NavigationService& Nav() { return Container.Resolve<NavigationService>(); }
    Tests::RecordingPopupService& Popups() {
        return static_cast<Tests::RecordingPopupService&>(Container.Resolve<Core::Scenes::Context::Popup::PopupService>());
    }
    Tests::RecordingAddressablesService& Addressables() {
        return static_cast<Tests::RecordingAddressablesService&>(
            Container.Resolve<Core::Services::Addressables::AddressablesService>());
    }

    // Runs the loop until the task ends, then asks for its result so that an exception stored in
    // the task surfaces instead of passing as completion. A failed ASSERT_TRUE leaves only this
    // helper; the calling test goes on with its next line.
    void Await(Task<> task, int frames = 200) {
        ASSERT_TRUE(Loop.RunUntil([&] { return task.IsCompleted(); }, frames));
        task.Result();
    }
    // For requests such as Replace that hand back no task to wait for.
    void Idle() { ASSERT_TRUE(Loop.RunUntil([&] { return !Nav().IsBusy(); }, 200)); }
    std::vector<std::string> Loaded() { return Nav().GetActiveScenesNames(); }
    // Cuts the main scenes out of the dump, for example "[ AuthScene ][ InitScene ]". A star after
    // a name marks an entry that holds a bundle.
    std::string Stack() {
        // The dump lists the stack from the top down.
        const std::string text = Nav().ToString();
        // 13 is the length of the marker, 11 characters for "MainScenes:" and two line breaks, so
        // the cut starts at the first bracket.
        const auto from = text.find("MainScenes:\n\n") + 13;
        return text.substr(from, text.find("\n\nContextScenes") - from);
    }
    // Level and whole text must both match; a line that merely contains the text does not count.
    bool Logged(LogLevel level, const std::string& line) {
        for (const auto& [l, text] : Logs.Lines)
            if (l == level && text == line) return true;
        return false;
    }
};

double TimeOf(const std::string& entry) { return std::stod(entry.substr(entry.find('@') + 1)); }
std::string NameOf(const std::string& entry) { return entry.substr(0, entry.find('@')); }

TEST_F(NavigationServiceTest, StartsOnTheOnlyLoadedSceneAndLoadsTheContextScenes) {
    Setup.SetupScenes = {{"Scenes/PopupScene.scene"}, {"Scenes/LayoutScene.scene"}};
    auto& nav = Start();
    EXPECT_EQ(nav.CurrentSceneName(), "InitScene");
    EXPECT_EQ(nav.StackSize(), 1);
    // Start returns before the context scenes are in, since they load over the following frames.
    // The main scene is already known by then.
    EXPECT_FALSE(nav.IsReady());
    ASSERT_TRUE(Loop.RunUntil([&] { return nav.IsReady(); }, 10));
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"InitScene", "PopupScene", "LayoutScene"}));
    // Loading further scenes must not take the active role from the main one.
    EXPECT_EQ(&World.ActiveScene(), World.Scenes().GetSceneByName("InitScene"));
    EXPECT_NE(nav.ToString().find("ContextScenes:\n\n[ PopupScene ][ LayoutScene ]"), std::string::npos);
}

TEST_F(NavigationServiceTest, ContextSceneAlreadyLoadedIsNeitherReloadedNorRegistered) {
    // The editor can open every scene together: the first one that is not a context scene is the main one.
    Setup.SetupScenes = {{"Scenes/PopupScene.scene"}, {"Scenes/LayoutScene.scene"}};
    // PopupScene is loaded first on purpose: choosing simply the first loaded scene as the main
    // one would pick it instead of AuthScene.
    auto& nav = Start({"PopupScene", "AuthScene"});
    EXPECT_EQ(nav.CurrentSceneName(), "AuthScene");
    ASSERT_TRUE(Loop.RunUntil([&] { return nav.IsReady(); }, 10));
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"PopupScene", "AuthScene", "LayoutScene"}));
    // Only the context scene that the service loaded itself is listed, although PopupScene is
    // present in the engine.
    EXPECT_NE(nav.ToString().find("ContextScenes:\n\n[ LayoutScene ]\n"), std::string::npos);
}

TEST_F(NavigationServiceTest, BrokenContextSceneIsReportedAndReadinessStillComes) {
    // The broken scene stands first, so LayoutScene arriving shows that one failure does not stop
    // the rest of the list.
    Setup.SetupScenes = {{"Scenes/BrokenScene.scene"}, {"Scenes/LayoutScene.scene"}};
    auto& nav = Start();
    ASSERT_TRUE(Loop.RunUntil([&] { return nav.IsReady(); }, 10));
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"InitScene", "LayoutScene"}));
}

TEST_F(NavigationServiceTest, FadedPushRunsTheChangeInOrderThenPopReturns) {
    auto& nav = Start();
    bool busyDuring = false;
    // Samples the flag inside the event, because after the push has been awaited it is too late to
    // see that the service was still busy.
    Subscriptions.Add(nav.SceneChangeEvent().Subscribe([&](Unit) { busyDuring = nav.IsBusy(); }));
    const double start = Now();
    auto push = nav.PushAsync("AuthScene");
    // The busy state is taken during the call itself, before a single frame is stepped. That is
    // what lets a second request in the same frame be turned away.
    EXPECT_TRUE(nav.IsBusy());
    Await(std::move(push));
    const double done = Now();
    EXPECT_FALSE(nav.IsBusy());
    EXPECT_TRUE(busyDuring);

    std::vector<std::string> names;
    for (const auto& entry : Journal) names.push_back(NameOf(entry));
    // The old scene is unloaded before the new one is loaded, so for a while neither is present.
    // The release comes before both, and the change event only after the new scene is there.
    EXPECT_EQ(names, (std::vector<std::string>{"fade-in", "release", "unloaded InitScene", "loaded AuthScene",
                                               "video notice", "changed", "fade-out"}));
    // 0.2 s after the fade-in event before anything changes, and 0.2 s after the fade-out event.
    EXPECT_NEAR(TimeOf(Journal[1]) - TimeOf(Journal[0]), 0.2, 0.02);
    EXPECT_GE(done - TimeOf(Journal[6]), 0.2 - 1e-9);
    // The two fade waits take 0.4 s together, which leaves less than 0.6 s for unloading, loading
    // and the frames between.
    EXPECT_LT(done - start, 1.0);
    EXPECT_EQ(nav.CurrentSceneName(), "AuthScene");
    EXPECT_EQ(nav.PreviousSceneName(), "InitScene");
    EXPECT_FALSE(nav.FromPop());
    EXPECT_EQ(Stack(), "[ AuthScene ][ InitScene ]");
    EXPECT_EQ(&World.ActiveScene(), World.Scenes().GetSceneByName("AuthScene"));

    // Emptied so that the second list holds the pop alone. A pop runs through the same steps as a
    // push, only with the scenes swapped.
    Journal.clear();
    Await(nav.PopAsync());
    names.clear();
    for (const auto& entry : Journal) names.push_back(NameOf(entry));
    EXPECT_EQ(names, (std::vector<std::string>{"fade-in", "release", "unloaded AuthScene", "loaded InitScene",
                                               "video notice", "changed", "fade-out"}));
    EXPECT_EQ(nav.CurrentSceneName(), "InitScene");
    EXPECT_TRUE(nav.FromPop());
    EXPECT_EQ(Stack(), "[ InitScene ]");
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"InitScene"}));
}

TEST_F(NavigationServiceTest, UnfadedPushRaisesOnlyTheChangeEvent) {
    auto& nav = Start();
    // The braces mean no bundle, the first flag would force a reload of the current scene, and the
    // second switches the fades off.
    Await(nav.PushAsync("AuthScene", {}, false, false));
    std::vector<std::string> names;
    for (const auto& entry : Journal) names.push_back(NameOf(entry));
    EXPECT_EQ(names, (std::vector<std::string>{"release", "unloaded InitScene", "loaded AuthScene", "video notice", "changed"}));
}

TEST_F(NavigationServiceTest, RequestsDuringAChangeAreDropped) {
    auto& nav = Start();
    auto push = nav.PushAsync("AuthScene");
    // Moves the push along so that the next three requests meet a change under way.
    Loop.StepFrames(3);
    // Dropped without a trace: their tasks end at once.
    auto second = nav.PushAsync("DashboardV2Scene");
    auto pop = nav.PopAsync();
    auto replace = nav.ReplaceAsync("NewShopScene");
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_TRUE(pop.IsCompleted());
    EXPECT_TRUE(replace.IsCompleted());
    Await(std::move(push));
    EXPECT_EQ(nav.CurrentSceneName(), "AuthScene");
    EXPECT_EQ(Stack(), "[ AuthScene ][ InitScene ]");
    // The silence is part of the rule: a request dropped for being early logs nothing, unlike the
    // refusals of a bad or repeated name, which do.
    EXPECT_TRUE(Logs.Lines.empty());
}

TEST_F(NavigationServiceTest, ClearDuringAPushEndsWithOnlyItsScene) {
    auto& nav = Start();
    auto push = nav.PushAsync("DashboardV2Scene");
    Loop.StepFrames(2);  // inside the fade-in wait
    // A clear is the one request here that is kept rather than dropped while a change runs. Its
    // task stays open until its own change is done.
    auto clear = nav.ClearAsync("AuthScene");
    Await(std::move(push));
    // The clear runs again at once: no idle frame in which another request could slip in.
    EXPECT_TRUE(nav.IsBusy());
    EXPECT_TRUE(nav.PushAsync("NewShopScene").IsCompleted());
    Await(std::move(clear));
    EXPECT_EQ(nav.CurrentSceneName(), "AuthScene");
    EXPECT_EQ(Stack(), "[ AuthScene ]");
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"AuthScene"}));
}

TEST_F(NavigationServiceTest, OnlyTheLastOfSeveralClearsDuringAChangeRunsAgain) {
    auto& nav = Start();
    auto push = nav.PushAsync("DashboardV2Scene");
    Loop.StepFrames(2);
    auto first = nav.ClearAsync("NewShopScene");
    // Replaces the clear kept from the line before, so NewShopScene never becomes the main scene.
    auto last = nav.ClearAsync("AuthScene");
    Await(std::move(push));
    Await(std::move(last));
    // A superseded clear still has to end its task, or whoever awaits it would hang.
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_EQ(Stack(), "[ AuthScene ]");
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"AuthScene"}));
}

TEST_F(NavigationServiceTest, ClearUnloadsOverlaysAndForcesItsScene) {
    auto& nav = Start();
    Await(nav.PushAsync("AuthScene"));
    Await(nav.AddTransitionSceneAsync("SettingsScene"));
    // AuthScene is already the current scene, and a plain push of it would be refused. The clear
    // has to go through all the same, since the stack must shrink from two entries to one and the
    // overlay must go.
    Await(nav.ClearAsync("AuthScene"));
    EXPECT_FALSE(nav.IsTransitionSceneLoaded("SettingsScene"));
    EXPECT_EQ(Stack(), "[ AuthScene ]");
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"AuthScene"}));
}

TEST_F(NavigationServiceTest, RefusalsKeepStackAndScreenInStep) {
    auto& nav = Start();
    Await(nav.PushAsync("AuthScene"));
    // Both records are emptied so that whatever they hold later comes from the refused requests
    // alone.
    Journal.clear();
    Logs.Lines.clear();

    // A name made only of blanks counts as empty.
    Await(nav.PushAsync("  "));
    EXPECT_TRUE(Logged(LogLevel::Error, "NavigationService | The given scene name is null or empty !"));
    Await(nav.PushAsync("AuthScene"));
    EXPECT_TRUE(Logged(LogLevel::Warning, "NavigationService | The given scene AuthScene is already the loaded scene !"));
    // A replace that would be refused is refused before anything is popped.
    Await(nav.ReplaceAsync("AuthScene"));
    Await(nav.ReplaceAsync(""));
    // No entry means that no fade began, nothing was released and no scene was unloaded for any of
    // the four refusals.
    EXPECT_TRUE(Journal.empty());
    EXPECT_EQ(Stack(), "[ AuthScene ][ InitScene ]");

    // This pop is allowed and brings the stack down to its last entry, which the next pop has to
    // leave in place.
    Await(nav.PopAsync());
    Logs.Lines.clear();
    Await(nav.PopAsync());
    EXPECT_TRUE(Logged(LogLevel::Error,
                       "NavigationService | Can't pop because the stack contains only one element and must not be empty !"));
    EXPECT_EQ(Stack(), "[ InitScene ]");
}

TEST_F(NavigationServiceTest, ForcedPushReloadsTheCurrentScene) {
    auto& nav = Start();
    Await(nav.PushAsync("AuthScene"));
    Journal.clear();
    Await(nav.PushAsync("AuthScene", {}, true));
    std::vector<std::string> names;
    for (const auto& entry : Journal) names.push_back(NameOf(entry));
    EXPECT_EQ(names, (std::vector<std::string>{"fade-in", "release", "unloaded AuthScene", "loaded AuthScene",
                                               "video notice", "changed", "fade-out"}));
    // Forcing adds a second entry for the same scene rather than replacing the top one, so the
    // stack grows to three.
    EXPECT_EQ(Stack(), "[ AuthScene ][ AuthScene ][ InitScene ]");
}

TEST_F(NavigationServiceTest, ReplaceSwapsTheTopAndToleratesAnEmptyStack) {
    auto& nav = Start();
    Await(nav.PushAsync("AuthScene"));
    Await(nav.ReplaceAsync("DashboardV2Scene"));
    EXPECT_EQ(Stack(), "[ DashboardV2Scene ][ InitScene ]");
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"DashboardV2Scene"}));
    Await(nav.ClearAsync("AuthScene"));
    // Refused, because the clear left a single entry. The replace that follows must succeed on
    // that same stack, although taking its top away leaves nothing beneath the new scene.
    Await(nav.PopAsync());
    nav.Replace("NewShopScene");
    Idle();
    EXPECT_EQ(Stack(), "[ NewShopScene ]");
}

TEST_F(NavigationServiceTest, PopBringsBackTheStoredBundle) {
    auto& nav = Start();
    Await(nav.PushAsync("AuthScene", OpeningResultBundle{1}));
    Await(nav.PushAsync("DashboardV2Scene", OpeningResultBundle{2}));
    OpeningResultBundle bundle;
    // Without the second argument the read leaves the bundle in place; passing true, as after the
    // pop below, consumes it.
    ASSERT_TRUE(nav.GetMainBundle(bundle));
    EXPECT_EQ(bundle.ChestCount, 2);
    // The bundle with 1 was stored with the AuthScene entry and lay under the one with 2, so going
    // back has to bring up 1.
    Await(nav.PopAsync());
    ASSERT_TRUE(nav.GetMainBundle(bundle, true));
    EXPECT_EQ(bundle.ChestCount, 1);
    EXPECT_EQ(Stack(), "[ AuthScene ][ InitScene ]");
    // Of another type it reads as absent and consumes nothing.
    int other = 7;
    EXPECT_FALSE(nav.GetMainBundle(other, true));
    // The variable started at 7, so this shows that a failed read overwrites the output with the
    // default value instead of leaving it alone.
    EXPECT_EQ(other, 0);

    Await(nav.PushAsync("DashboardV2Scene"));
    Await(nav.PopAsync());
    // Consumed: the pop back brings no bundle.
    EXPECT_FALSE(nav.GetMainBundle(bundle));
    EXPECT_EQ(Stack(), "[ AuthScene ][ InitScene ]");
}

TEST_F(NavigationServiceTest, PushWithoutNavigationOnlyStacks) {
    auto& nav = Start();
    nav.PushWithoutNavigation("DashboardV2Scene", 3);
    // The star shows that the 3 was stored with the new entry. From here the top of the stack and
    // the current scene differ, as nothing was loaded.
    EXPECT_EQ(Stack(), "[ DashboardV2Scene* ][ InitScene ]");
    EXPECT_EQ(nav.CurrentSceneName(), "InitScene");
    EXPECT_TRUE(Journal.empty());
}

TEST_F(NavigationServiceTest, ExternalTestLocksListedScenes) {
    Env.Set(EnvVariables::KEY_IS_EXTERNAL_TEST, "True");
    auto& nav = Start();
    nav.Push("NewShopScene");
    nav.Replace("NewShopScene");
    auto overlay = nav.AddTransitionSceneAsync("NewShopScene");
    EXPECT_TRUE(overlay.IsCompleted());
    Loop.StepFrames(3);
    // One popup for each of the three locked calls: Push, Replace and AddTransitionSceneAsync.
    EXPECT_EQ(Popups().Shown, std::vector<std::string>(3, "Warning: Unavailable during external test."));
    EXPECT_EQ(Stack(), "[ InitScene ]");
    EXPECT_FALSE(nav.IsTransitionSceneLoaded("NewShopScene"));
    // The direct forms do not look at the lock.
    Await(nav.PushAsync("NewShopScene"));
    EXPECT_EQ(nav.CurrentSceneName(), "NewShopScene");
}

TEST_F(NavigationServiceTest, FailedSceneLoadReachesTheCallerAndFreesTheService) {
    auto& nav = Start();
    auto push = nav.PushAsync("MissingScene");
    // Await is avoided here because it asks for the result, which would throw before the check
    // below.
    ASSERT_TRUE(Loop.RunUntil([&] { return push.IsCompleted(); }, 200));
    EXPECT_THROW(push.Result(), std::runtime_error);
    // The busy state must be given back on failure too, otherwise every later push would be
    // dropped without a word.
    EXPECT_FALSE(nav.IsBusy());
    Await(nav.PushAsync("AuthScene"));
    EXPECT_EQ(nav.CurrentSceneName(), "AuthScene");
}

TEST_F(NavigationServiceTest, OverlayWithABundleIsReadByItsManagerAndRemovedByName) {
    auto& nav = Start();
    auto add = nav.AddTransitionSceneAsync("OpeningResultScene", OpeningResultBundle{4});
    // Registered from the moment the add starts.
    EXPECT_TRUE(nav.IsTransitionSceneLoaded("OpeningResultScene"));
    // Started while the overlay is still loading, as a scene's manager may do: the read waits over
    // some frames and then yields the bundle given to the add.
    auto read = nav.GetTransitionBundleAsync<OpeningResultBundle>("OpeningResultScene");
    Await(std::move(add));
    ASSERT_TRUE(Loop.RunUntil([&] { return read.IsCompleted(); }, 5));
    EXPECT_EQ(read.Result().ChestCount, 4);
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"InitScene", "OpeningResultScene"}));

    Await(nav.RemoveTransitionSceneAsync("OpeningResultScene"));
    EXPECT_FALSE(nav.IsTransitionSceneLoaded("OpeningResultScene"));
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"InitScene"}));
}

TEST_F(NavigationServiceTest, BundlesAreToldForTheCurrentSceneAndEachOverlay) {
    auto& nav = Start();
    EXPECT_FALSE(nav.CurrentSceneHasBundle());
    Await(nav.PushAsync("AuthScene", OpeningResultBundle{1}));
    EXPECT_TRUE(nav.CurrentSceneHasBundle());
    OpeningResultBundle bundle;
    ASSERT_TRUE(nav.GetMainBundle(bundle, true));
    // Consuming clears the bundle on the stack entry itself, so the answer changes although the
    // scene stays the same.
    EXPECT_FALSE(nav.CurrentSceneHasBundle()) << "a consumed bundle does not come back with its scene";
    Await(nav.PushAsync("DashboardV2Scene"));
    EXPECT_FALSE(nav.CurrentSceneHasBundle());

    Await(nav.AddTransitionSceneAsync("OpeningResultScene", OpeningResultBundle{4}));
    Await(nav.AddTransitionSceneAsync("SettingsScene"));
    EXPECT_TRUE(nav.TransitionSceneHasBundle("OpeningResultScene"));
    EXPECT_FALSE(nav.TransitionSceneHasBundle("SettingsScene"));
    EXPECT_FALSE(nav.TransitionSceneHasBundle("DashboardV2Scene")) << "the main scene is no overlay";
    Await(nav.RemoveTransitionSceneAsync("OpeningResultScene"));
    EXPECT_FALSE(nav.TransitionSceneHasBundle("OpeningResultScene"));
}

// An overlay that removes itself (as its disposal does) takes only the registration it was loaded for.
TEST_F(NavigationServiceTest, AnOverlaysOwnRemovalTakesOnlyItsOwnRegistration) {
    auto& nav = Start();
    Await(nav.AddTransitionSceneAsync("SettingsScene"));
    // The overload that takes a Scene goes by the object and not by its name, which is why the
    // tests below fetch the exact scene.
    Scene* settings = World.Scenes().GetSceneByName("SettingsScene");
    ASSERT_NE(settings, nullptr);
    // Not an overlay: nothing goes.
    Await(nav.RemoveTransitionSceneAsync(*World.Scenes().GetSceneByName("InitScene")));
    EXPECT_TRUE(nav.IsTransitionSceneLoaded("SettingsScene"));
    Await(nav.RemoveTransitionSceneAsync(*settings));
    EXPECT_FALSE(nav.IsTransitionSceneLoaded("SettingsScene"));
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"InitScene"}));

    // Its disposal comes while a fresh copy is already registered under the name: the copy stays.
    Await(nav.AddTransitionSceneAsync("SettingsScene"));
    // Held through a Handle since this scene is destroyed during the test; IsAlive can still be
    // asked then, which a raw pointer would not allow.
    Handle<Scene> first = World.Scenes().GetSceneByName("SettingsScene");
    auto removal = nav.RemoveTransitionSceneAsync("SettingsScene");
    // The registration goes before the scene itself does. In that gap the name is free again, and
    // the next line uses it to register the copy.
    ASSERT_TRUE(Loop.RunUntil([&] { return !nav.IsTransitionSceneLoaded("SettingsScene"); }, 10));
    auto copy = nav.AddTransitionSceneAsync("SettingsScene");
    ASSERT_TRUE(first.IsAlive()) << "the first one goes at the end of a later frame";
    // By now the name belongs to the copy. A removal that looked only at the name would take the
    // copy down with the old scene.
    auto own = nav.RemoveTransitionSceneAsync(*first);
    Await(std::move(removal));
    Await(std::move(own));
    Await(std::move(copy));
    // Gives an unload that comes late the chance to show up before the final checks.
    Loop.StepFrames(3);
    EXPECT_TRUE(nav.IsTransitionSceneLoaded("SettingsScene"));
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"InitScene", "SettingsScene"}));
}

TEST_F(NavigationServiceTest, WaitingBundleReads) {
    auto& nav = Start();
    // Never added: the default at once.
    auto never = nav.GetTransitionBundleAsync<OpeningResultBundle>("OpeningResultScene");
    EXPECT_TRUE(never.IsCompleted());
    EXPECT_EQ(never.Result().ChestCount, 0);

    // Registered but without a bundle, so a read has to wait for one instead of returning the
    // default.
    Await(nav.AddTransitionSceneAsync("LoadingScene"));
    auto supplied = nav.GetTransitionBundleAsync<OpeningResultBundle>("LoadingScene");
    Loop.StepFrames(5);
    EXPECT_FALSE(supplied.IsCompleted());
    nav.SetTransitionBundle("LoadingScene", OpeningResultBundle{9});
    ASSERT_TRUE(Loop.RunUntil([&] { return supplied.IsCompleted(); }, 5));
    EXPECT_EQ(supplied.Result().ChestCount, 9);

    Await(nav.AddTransitionSceneAsync("SettingsScene"));
    // The third way for a read to end: the overlay is removed while the read waits, and it yields
    // the default instead of waiting forever.
    auto removed = nav.GetTransitionBundleAsync<OpeningResultBundle>("SettingsScene");
    Await(nav.RemoveTransitionSceneAsync("SettingsScene"));
    ASSERT_TRUE(Loop.RunUntil([&] { return removed.IsCompleted(); }, 5));
    EXPECT_EQ(removed.Result().ChestCount, 0);
}

TEST_F(NavigationServiceTest, SecondOverlayAddIsRefusedAndLoadsOnce) {
    auto& nav = Start();
    auto first = nav.AddTransitionSceneAsync("LoadingScene", 1);
    // Comes before the first has finished loading. The name is taken as soon as an add starts, so
    // the second is refused and its bundle 2 must not replace the 1.
    auto second = nav.AddTransitionSceneAsync("LoadingScene", 2);
    EXPECT_TRUE(second.IsCompleted());
    Await(std::move(first));
    EXPECT_TRUE(Logged(LogLevel::Error, "NavigationService | LoadingScene is already existing as transition scene!"));
    int bundle = 0;
    EXPECT_TRUE(nav.GetTransitionBundle("LoadingScene", bundle));
    EXPECT_EQ(bundle, 1);
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"InitScene", "LoadingScene"}));
}

TEST_F(NavigationServiceTest, FailedOverlayLoadCanBeAddedAgain) {
    auto& nav = Start();
    auto add = nav.AddTransitionSceneAsync("BrokenScene");
    ASSERT_TRUE(Loop.RunUntil([&] { return add.IsCompleted(); }, 10));
    EXPECT_THROW(add.Result(), std::runtime_error);
    // A failed load takes its registration back. If it stayed, the second add would be refused as
    // already existing.
    EXPECT_FALSE(nav.IsTransitionSceneLoaded("BrokenScene"));
    auto again = nav.AddTransitionSceneAsync("BrokenScene");
    EXPECT_TRUE(nav.IsTransitionSceneLoaded("BrokenScene"));
    // Only the end of the task is awaited; its result is not read, because the scene's builder
    // throws again.
    ASSERT_TRUE(Loop.RunUntil([&] { return again.IsCompleted(); }, 10));
}

TEST_F(NavigationServiceTest, OverlayRemovedWhileLoadingIsUnloadedWhenItArrives) {
    auto& nav = Start();
    auto add = nav.AddTransitionSceneAsync("SettingsScene");
    // The removal arrives before there is a scene to unload, so the load that is still running
    // must not leave one behind once it finishes.
    auto remove = nav.RemoveTransitionSceneAsync("SettingsScene");
    Await(std::move(remove));
    Await(std::move(add));
    Loop.StepFrames(3);
    EXPECT_FALSE(nav.IsTransitionSceneLoaded("SettingsScene"));
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"InitScene"}));
}

TEST_F(NavigationServiceTest, RemovingAnUnregisteredOverlayTakesOneFrame) {
    auto& nav = Start();
    // Await stops stepping as soon as the task ends, so the frame counter tells exactly how long
    // the removal took: one frame, not zero or two.
    const int64_t frame = Loop.GetTime().FrameCount;
    auto remove = nav.RemoveTransitionSceneAsync("ZoomScene");
    EXPECT_FALSE(remove.IsCompleted());
    Await(std::move(remove));
    EXPECT_EQ(Loop.GetTime().FrameCount, frame + 1);
}

TEST_F(NavigationServiceTest, DuringShutdownOverlayRemovalIsSkipped) {
    auto& nav = Start();
    Await(nav.AddTransitionSceneAsync("SettingsScene"));
    // The container disposes the exit flag first, as it is bound last.
    Container.Resolve<ExitSystem>().Dispose();
    // Ends at once, without even the one-frame wait, and leaves both the registration and the
    // loaded scene as they are.
    auto remove = nav.RemoveTransitionSceneAsync("SettingsScene");
    EXPECT_TRUE(remove.IsCompleted());
    EXPECT_TRUE(nav.IsTransitionSceneLoaded("SettingsScene"));

    // After its disposal the service still answers requests, but with tasks that are already
    // complete and change nothing.
    nav.Dispose();
    EXPECT_TRUE(nav.PushAsync("AuthScene").IsCompleted());
    EXPECT_TRUE(nav.PopAsync().IsCompleted());
    Loop.StepFrames(3);
    EXPECT_EQ(nav.CurrentSceneName(), "InitScene");
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"InitScene", "SettingsScene"}));
}

TEST_F(NavigationServiceTest, BundleWritesNeedARegisteredScene) {
    auto& nav = Start();
    // No overlay of that name is registered, so the value is discarded rather than kept for a
    // later add.
    nav.SetTransitionBundle("ZoomScene", 5);
    int bundle = 0;
    EXPECT_FALSE(nav.GetTransitionBundle("ZoomScene", bundle));
    nav.SetMainBundle(5);
    EXPECT_TRUE(nav.GetMainBundle(bundle));
    EXPECT_EQ(Stack(), "[ InitScene* ]");
    // An empty bundle does not erase the stored one: the read below still succeeds.
    nav.SetMainBundle({});
    EXPECT_TRUE(nav.GetMainBundle(bundle));
}


// The application quits while a change runs: its container is disposed and goes, then the loop either runs
// on for a while or ends at once (which ends every wait as canceled). The change's task ends without
// touching the gone service or its collaborators (the sanitizer build reports any use after free).
TEST(NavigationServiceDisposalTest, ContainerGoneDuringAChange_TheChangeEndsWithoutTouchingIt) {
    struct Case {
        std::string Name;
        // True first pushes AuthScene without fades, so that there is something to pop, and then
        // tests the pop.
        bool Pop;
        // The moment of the quit, tested frame by frame once the change has started.
        std::function<bool(NavigationService&, Engine&)> Reached;
    };
    // The moments are told by which scenes exist. Once the old scene is gone and the new one
    // missing, a push is between unload and load; once the new one is there, only the events and
    // the fade-out wait remain. For a pop InitScene is the arriving scene, so its presence marks
    // the late stage.
    const std::vector<Case> cases = {
        {"push, fading in", false, [](NavigationService&, Engine&) { return true; }},
        {"push, between unload and load", false,
         [](NavigationService&, Engine& world) { return world.Scenes().GetSceneByName("InitScene") == nullptr; }},
        {"push, fading out", false,
         [](NavigationService&, Engine& world) { return world.Scenes().GetSceneByName("AuthScene") != nullptr; }},
        {"pop, fading in", true, [](NavigationService&, Engine&) { return true; }},
        {"pop, fading out", true,
         [](NavigationService&, Engine& world) { return world.Scenes().GetSceneByName("InitScene") != nullptr; }},
    };
    for (const auto& c : cases) {
        for (const bool loopGoesOn : {true, false}) {
            const std::string name = c.Name + (loopGoesOn ? ", loop goes on" : ", loop ends");
            // Declared outside both scopes so that it outlives the service and the loop and can
            // still be asked at the end.
            Task<> change;
            {
                TestLoop loop;
                {
                    Tests::NavigationWorld world(loop, {"InitScene", "AuthScene"});
                    world.Start("InitScene");
                    auto& nav = world.Nav();
                    if (c.Pop) {
                        auto push = nav.PushAsync("AuthScene", {}, false, false);
                        ASSERT_TRUE(loop.RunUntil([&] { return push.IsCompleted(); }, 200)) << name;
                        change = nav.PopAsync();
                    } else {
                        change = nav.PushAsync("AuthScene");
                    }
                    // One frame before the first check, so that the cases whose condition is true
                    // from the start also meet a running change.
                    loop.Step();
                    ASSERT_TRUE(loop.RunUntil([&] { return c.Reached(nav, world.World); }, 200)) << name;
                    // Guards the case itself: had the change already ended, the disposal would
                    // prove nothing.
                    ASSERT_TRUE(change.IsPending()) << name;
                    world.Container.Dispose();
                }
                // One second is longer than both 0.2 s fades together, so a wait left over from
                // the change runs out and resumes after the world is gone.
                if (loopGoesOn) loop.StepSeconds(1.0);
            }
            // Only completion is asked for, not the result, since a wait that ended as canceled
            // need not count as success.
            EXPECT_TRUE(change.IsCompleted()) << name;
        }
    }
}

}  // namespace
