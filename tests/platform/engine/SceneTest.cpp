/*
 * Exercises scene registration, additive loading, stepping and unloading by building small scenes
 * in code and advancing a test loop frame by frame. The fixture binds a shared clock and a string
 * journal into an application container, and the scenes' behaviours and container-made objects
 * resolve these and write to them. Tests then compare the journal with an expected list, so the
 * order of waking, initialising and disposing is checked as well as the final state. Loads and
 * unloads of known scenes finish on a later step, so a test has to step the loop before reading a
 * task's result.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/PlatformLog.h"
#include "platform/di/Di.h"
#include "platform/engine/Engine.h"
#include "platform/loop/TestLoop.h"
#include "platform/task/Tasks.h"

using namespace VMR::Platform;

namespace {

using Journal = std::vector<std::string>;

// Application-wide service that every scene can reach.
struct Clock {
    int Ticks = 0;
};

// A view placed in the arena scene: it turns the board and reports to the journal.
class ArenaController : public Behaviour {
public:
    using InjectMethod = Deps<Clock, Journal>;
    // Parameters follow the order of the Deps list above. Only addresses are kept, so the clock
    // and journal must outlive the component.
    void Construct(Clock& clock, Journal& journal) {
        _clock = &clock;
        _journal = &journal;
    }
    Handle<Transform> Board;
    float DegreesPerFrame = 10.0f;

protected:
    // The journal is used without a null check, so Construct has to run before this. The text
    // shows whether a clock had arrived by then.
    void Awake() override { _journal->push_back(_clock ? "controller awake (injected)" : "controller awake"); }
    void Update() override {
        if (Board) Board->Rotate({0, DegreesPerFrame, 0});
    }
    void OnDestroy() override { _journal->push_back("controller destroyed"); }

private:
    Clock* _clock = nullptr;
    Journal* _journal = nullptr;
};

// Logic objects of the arena: created and initialised by the scene's container, in binding order.
class ArenaManager : public IInitializable, public ITickable, public IDisposable {
public:
    using Inject = Deps<Journal, ArenaController, Clock>;
    // All three are held as references, so the container must build this after they exist and drop
    // it before they go.
    ArenaManager(Journal& journal, ArenaController& controller, Clock& clock)
        : _journal(journal), _controller(controller), _clock(clock) {}
    // Recording HasAwoken here turns an ordering rule into text: the entry says "awake" only if
    // the scene's views woke before its logic objects were initialised.
    void Initialize() override {
        _journal.push_back(std::string("manager init, controller ") +
                           (_controller.HasAwoken() ? "awake" : "asleep"));
    }
    void Tick() override { ++_clock.Ticks; }
    void Dispose() override { _journal.push_back("manager dispose"); }

private:
    Journal& _journal;
    ArenaController& _controller;
    Clock& _clock;
};

class ArenaScoreService : public IInitializable, public IDisposable {
public:
    using Inject = Deps<Journal>;
    explicit ArenaScoreService(Journal& journal) : _journal(journal) {}
    void Initialize() override { _journal.push_back("score init"); }
    void Dispose() override { _journal.push_back("score dispose"); }

private:
    Journal& _journal;
};

// A sub-scene whose logic needs the arena's manager.
class OverlayService : public IInitializable, public IDisposable {
public:
    using Inject = Deps<ArenaManager, Journal>;
    // The manager is left unnamed because it is needed only as a dependency: the overlay's
    // installer does not bind it, so it can be resolved only through the parent scene's container.
    OverlayService(ArenaManager&, Journal& journal) : _journal(journal) {}
    void Initialize() override { _journal.push_back("overlay init"); }
    void Dispose() override { _journal.push_back("overlay dispose"); }

private:
    Journal& _journal;
};

class SceneFixture : public testing::Test {
protected:
    // The application container is filled and handed over before any scene is loaded, since the
    // arena's objects take Clock and Journal from it and no scene installer binds them.
    void SetUp() override {
        application.Bind<Clock>().FromInstance(clock);
        application.Bind<Journal>().FromInstance(journal);
        scenes().SetApplicationContainer(&application);
        ASSERT_TRUE(scenes().Register("Scenes/Arena/ArenaScene.scene", [](SceneBuildContext& context) {
            GameObject& root = context.CreateRoot("Arena");
            GameObject& board = GameObject::Create("Board", root.GetTransform());
            GameObject::Create("Cell_0_0", board.GetTransform());
            auto& controller = root.AddComponent<ArenaController>();
            controller.Board = board.GetTransform();
            GameObject::Create("Lights");  // a second root, made without naming the scene
            // Capturing by reference is valid after this builder returns, because the reference
            // names the component owned by its game object and not a local variable. The two
            // bindings after the controller fix the order of initialising, manager then score, and
            // the reverse order of disposing.
            context.SetInstaller([&controller](DiContainer& container) {
                container.Bind<ArenaController>().FromInstance(controller);
                container.BindInterfacesAndSelfTo<ArenaManager>().AsSingle();
                container.BindInterfacesAndSelfTo<ArenaScoreService>().AsSingle();
            });
        }));
        ASSERT_TRUE(scenes().Register("Scenes/Arena/ArenaOverlayScene.scene", [](SceneBuildContext& context) {
            context.CreateRoot("Overlay");
            context.SetParentScene("ArenaScene");
            context.SetInstaller([](DiContainer& container) {
                container.BindInterfacesAndSelfTo<OverlayService>().AsSingle();
            });
        }));
    }
    SceneManager& scenes() { return engine.Scenes(); }

    // Steps the loop until the load ends, with a bound of 5 so that a stuck load cannot hang the
    // test. Null means either that the load failed or that it did not finish within the bound.
    Scene* LoadNow(const char* name) {
        Task<Scene*> task = scenes().LoadSceneAsync(name);
        loop.RunUntil([&] { return task.IsCompleted(); }, 5);
        return task.IsCompleted() ? task.Result() : nullptr;
    }

    // Declaration order matters: members are destroyed in reverse, so the engine goes first, while
    // the loop, container, clock and journal still exist. Tests that end with scenes loaded rely
    // on this, as disposing those scenes writes to the journal.
    Journal journal;
    Clock clock;
    DiContainer application;
    TestLoop loop;
    Engine engine{loop.Loop()};
};

}  // namespace

TEST(SceneNamesTest, NameIsTheLastSegmentWithoutItsEnding) {
    // The third path has nothing before its ending, so the name is empty. In the fourth, the
    // directory "x.scene" is dropped whole and only the last segment's ending is cut.
    const std::pair<const char*, const char*> cases[] = {
        {"Assets/Scenes/AuthScene.scene", "AuthScene"}, {"PlayRootScene.scene", "PlayRootScene"},
        {"a/b/c/.scene", ""}, {"x.scene/Y.scene", "Y"}};
    for (auto [path, name] : cases) EXPECT_EQ(SceneManager::NameFromPath(path), name) << path;
}

TEST_F(SceneFixture, RegistrationWantsTheSceneEndingAndUniqueNames) {
    EXPECT_FALSE(scenes().Register("Scenes/Menu.unity", [](SceneBuildContext&) {}));
    // The directory differs, but the name reduces to "ArenaScene", which SetUp has already
    // registered.
    EXPECT_FALSE(scenes().Register("Other/ArenaScene.scene", [](SceneBuildContext&) {}));
    EXPECT_TRUE(scenes().IsRegistered("ArenaScene"));
    EXPECT_TRUE(scenes().IsRegistered("Anything/ArenaScene.scene"));
    EXPECT_FALSE(scenes().IsRegistered("Menu"));
}

TEST_F(SceneFixture, AdditiveLoadCompletesOnALaterFrameWithItsContainerStartedInOrder) {
    Task<Scene*> load;
    bool requested = false;
    // The request is made from inside a running frame, which is the case under test. The flag
    // limits it to one request, and the hook is removed before the locals it captures go out of
    // scope.
    const auto hook = loop.Loop().AddHook(LoopStage::Update, 50, [&] {
        if (!requested) load = scenes().LoadSceneAsync("ArenaScene");
        requested = true;
    });
    loop.Step();
    loop.Loop().RemoveHook(hook);
    EXPECT_FALSE(load.IsCompleted());  // not in the frame that asked
    EXPECT_EQ(scenes().GetSceneByName("ArenaScene"), nullptr);
    loop.Step();
    ASSERT_TRUE(load.IsCompleted());
    Scene* scene = load.Result();
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(scene->IsLoaded());
    EXPECT_EQ(scenes().GetSceneByName("ArenaScene"), scene);
    EXPECT_EQ(scene->Path(), "Scenes/Arena/ArenaScene.scene");
    // Injected before waking; logic objects initialised in binding order once the views are awake.
    EXPECT_EQ(journal, (Journal{"controller awake (injected)", "manager init, controller awake", "score init"}));
    // Only "Arena" and "Lights" count; the board and its cell are children.
    ASSERT_EQ(scene->RootCount(), 2);
    EXPECT_EQ(scene->GetRootGameObjects()[1]->Name(), "Lights");
    EXPECT_EQ(&scene->Find("Arena/Board/Cell_0_0")->GetScene(), scene);
    EXPECT_EQ(&engine.ActiveScene(), &engine.DefaultScene());
}

TEST_F(SceneFixture, LoadedSceneIsSteppedAndUnloadedWithoutLeftovers) {
    const size_t baseline = engine.ObjectCount();
    Scene* scene = LoadNow("ArenaScene");
    ASSERT_NE(scene, nullptr);
    GameObject* board = scene->Find("Arena/Board");
    ASSERT_NE(board, nullptr);
    // Handles are taken because the raw pointers must not be followed after the unload, whereas a
    // handle can still be tested and turns false.
    Handle<GameObject> boardHandle(board);
    Handle<Scene> sceneHandle(scene);
    // Ticks are compared as a difference, so a tick made during the load does not matter.
    const int ticksBefore = clock.Ticks;
    loop.StepFrames(3);
    EXPECT_EQ(clock.Ticks - ticksBefore, 3);
    // Three frames at 10 degrees give 30. This value is absolute, so it also requires that the
    // board was not turned before these frames.
    EXPECT_NEAR(board->GetTransform().EulerAngles().y, 30.0f, 1e-3f);

    journal.clear();
    Task<bool> unload = scenes().UnloadSceneAsync("ArenaScene");
    EXPECT_FALSE(unload.IsCompleted());
    loop.Step();
    ASSERT_TRUE(unload.IsCompleted());
    EXPECT_TRUE(unload.Result());
    // Views go first, then the logic objects in reverse binding order.
    EXPECT_EQ(journal, (Journal{"controller destroyed", "score dispose", "manager dispose"}));
    EXPECT_FALSE(boardHandle);
    EXPECT_FALSE(sceneHandle);
    EXPECT_EQ(scenes().GetSceneByName("ArenaScene"), nullptr);
    EXPECT_EQ(engine.ObjectCount(), baseline);
    const int ticksAfter = clock.Ticks;
    loop.StepFrames(2);
    EXPECT_EQ(clock.Ticks, ticksAfter);  // no longer ticked
}

TEST_F(SceneFixture, SubSceneResolvesThroughItsParentSceneAndGoesFirstOnUnload) {
    // The failed attempt must leave the registration usable, since the same name is loaded
    // successfully below.
    ASSERT_EQ(LoadNow("ArenaOverlayScene"), nullptr);  // its parent scene is not there yet
    EXPECT_EQ(scenes().LoadedCount(), 0);

    ASSERT_NE(LoadNow("ArenaScene"), nullptr);
    Scene* overlay = LoadNow("ArenaOverlayScene");
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->Container()->Parent(), scenes().GetSceneByName("ArenaScene")->Container());
    EXPECT_EQ(journal.back(), "overlay init");

    journal.clear();
    // Only the parent is named, yet both scenes must be gone after one step, with the overlay
    // disposed first while the manager it depends on still exists.
    Task<bool> unload = scenes().UnloadSceneAsync("ArenaScene");
    loop.Step();
    ASSERT_TRUE(unload.IsCompleted());
    EXPECT_EQ(journal.front(), "overlay dispose");
    EXPECT_EQ(scenes().LoadedCount(), 0);
}

// A screen may ask for a sub-scene while its parent is leaving (in the frame its unload was asked for, or
// the next before it is carried out): it is not built, and that is no error; asking once the parent has
// gone still is one.
TEST_F(SceneFixture, SubSceneAskedForWhileItsParentLeavesIsDroppedQuietly) {
    std::vector<std::string> errors;
    PlatformLog::SetSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    });
    // Serves as a scope guard that resets the sink even when an ASSERT returns early. The pointer
    // is never read but must be non-null for the deleter to run. Being declared after the error
    // list, it is destroyed first, so the sink never outlives the list it captures.
    const std::unique_ptr<void, void (*)(void*)> restoreSink(&errors, [](void*) { PlatformLog::SetSink(nullptr); });
    const auto askNow = [&]() -> Task<Scene*> { return scenes().LoadSceneAsync("ArenaOverlayScene"); };
    // A coroutine lambda reads its captures from the closure object, which must therefore outlive
    // the suspended task. The copy stored in the case list does, as that list lives until the test
    // ends.
    const auto askInNextFrame = [&]() -> Task<Scene*> {
        co_await Yield();
        co_return co_await scenes().LoadSceneAsync("ArenaOverlayScene");
    };
    // FramesBefore is the number of steps between asking for the unload and asking for the
    // overlay; Errors is how many error lines that must log.
    struct Case {
        const char* Name;
        int FramesBefore;
        std::function<Task<Scene*>()> Ask;
        size_t Errors;
    };
    const std::vector<Case> cases{
        {"in the frame of the unload", 0, askNow, 0},
        {"in the next frame, before the unload", 0, askInNextFrame, 0},
        {"once the parent has gone", 1, askNow, 1},
        {"frames after", 2, askNow, 1},
    };
    // Each case loads the arena afresh and ends with no scene loaded, so the cases do not affect
    // one another.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        errors.clear();
        ASSERT_NE(LoadNow("ArenaScene"), nullptr);
        Task<bool> unload = scenes().UnloadSceneAsync("ArenaScene");
        for (int i = 0; i < c.FramesBefore; ++i) loop.Step();
        Task<Scene*> overlay = c.Ask();
        loop.RunUntil([&] { return overlay.IsCompleted(); }, 5);
        ASSERT_TRUE(overlay.IsCompleted());
        EXPECT_EQ(overlay.Result(), nullptr);
        EXPECT_TRUE(unload.IsCompleted());
        EXPECT_EQ(scenes().LoadedCount(), 0);
        // This must stop the test on a mismatch, because the next line calls front(), which is
        // undefined on an empty list.
        ASSERT_EQ(errors.size(), c.Errors);
        if (c.Errors) EXPECT_NE(errors.front().find("needs \"ArenaScene\" to be loaded first"), std::string::npos) << errors.front();
    }
}

TEST_F(SceneFixture, UnknownScenesAndFailingInstallersGiveNullWithoutLeftovers) {
    const size_t baseline = engine.ObjectCount();
    // An unregistered name is answered at once, with no step of the loop.
    Task<Scene*> unknown = scenes().LoadSceneAsync("Nowhere");
    EXPECT_TRUE(unknown.IsCompleted());
    EXPECT_EQ(unknown.Result(), nullptr);

    // The root and its component are created before the installer fails on the duplicate binding,
    // so the load has real objects to clean up.
    ASSERT_TRUE(scenes().Register("Broken.scene", [](SceneBuildContext& context) {
        context.CreateRoot("Leftover").AddComponent<ArenaController>();
        context.SetInstaller([](DiContainer& container) {
            container.BindInterfacesAndSelfTo<ArenaScoreService>().AsSingle();
            container.BindInterfacesAndSelfTo<ArenaScoreService>().AsSingle();  // bound twice
        });
    }));
    EXPECT_EQ(LoadNow("Broken"), nullptr);
    EXPECT_EQ(engine.ObjectCount(), baseline);
    EXPECT_TRUE(journal.empty());  // the scene's objects never woke

    Task<bool> unload = scenes().UnloadSceneAsync("Nowhere");
    EXPECT_TRUE(unload.IsCompleted());
    EXPECT_FALSE(unload.Result());
}

TEST_F(SceneFixture, EngineShutdownUnloadsWhatIsStillLoaded) {
    ASSERT_NE(LoadNow("ArenaScene"), nullptr);
    ASSERT_NE(LoadNow("ArenaOverlayScene"), nullptr);
    journal.clear();
    {
        // The loop is declared before the engine, so leaving this block destroys the engine first,
        // with Solo still loaded.
        TestLoop otherLoop;
        Engine other(otherLoop.Loop());
        other.Scenes().SetApplicationContainer(&application);
        other.Scenes().Register("Solo.scene", [](SceneBuildContext& context) {
            context.SetInstaller([](DiContainer& container) {
                container.BindInterfacesAndSelfTo<ArenaScoreService>().AsSingle();
            });
        });
        Task<Scene*> load = other.Scenes().LoadSceneAsync("Solo");
        otherLoop.StepFrames(2);
        ASSERT_TRUE(load.IsCompleted());
    }
    // The fixture's own two scenes are still loaded, so exactly these two entries also show that
    // shutting down one engine leaves the other's scenes alone.
    EXPECT_EQ(journal, (Journal{"score init", "score dispose"}));
}

TEST_F(SceneFixture, ObjectsFollowTheirParentsSceneAndCanBeKeptAcrossUnloads) {
    Scene* scene = LoadNow("ArenaScene");
    ASSERT_NE(scene, nullptr);
    GameObject* arena = scene->Find("Arena");
    ASSERT_NE(arena, nullptr);
    // Parented into the scene: it belongs to it and goes with it.
    GameObject& joined = GameObject::Create("Joined");
    // Created outside a scene builder and without a parent, the object starts in the default
    // scene.
    EXPECT_EQ(&joined.GetScene(), &engine.DefaultScene());
    joined.GetTransform().SetParent(arena->GetTransform());
    EXPECT_EQ(&joined.GetScene(), scene);
    Handle<GameObject> joinedHandle(joined);
    // Moved out of the scene: it stays.
    GameObject* lights = scene->Find("Lights");
    ASSERT_NE(lights, nullptr);
    // The child is there to show that keeping an object moves its whole subtree, not just the
    // object named.
    GameObject::Create("Lamp", lights->GetTransform());
    engine.DontDestroyOnLoad(*lights);
    Handle<GameObject> lightsHandle(lights);
    EXPECT_EQ(&lights->GetTransform().GetChild(0).GetGameObject().GetScene(), &engine.DefaultScene());
    // Two roots less "Lights" leaves "Arena"; "Joined" is its child and does not count.
    EXPECT_EQ(scene->RootCount(), 1);

    Task<bool> unload = scenes().UnloadSceneAsync("ArenaScene");
    loop.StepFrames(2);
    ASSERT_TRUE(unload.IsCompleted());
    EXPECT_FALSE(joinedHandle);
    EXPECT_TRUE(lightsHandle);
}
