#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/di/Di.h"
#include "platform/engine/Engine.h"
#include "platform/loop/TestLoop.h"
#include "platform/task/Tasks.h"
#include "app/ApplicationShutdown.h"
#include "systems/device/ExitSystem.h"

using namespace VMR;
using Platform::Deps;

namespace {

// An application service that goes away with the application's container; its destructor marks the
// shared record, so a later call shows up in the record (and under the address checker).
struct Gone {
    bool Destroyed = false;
    std::vector<std::string> Calls;
};

class GlobalRegistry final : public Platform::IDisposable {
public:
    using Inject = Deps<Gone>;
    explicit GlobalRegistry(Gone& record) : _record(record) {}
    ~GlobalRegistry() override { _record.Destroyed = true; }
    void Dispose() override { _record.Calls.push_back("registry disposed"); }
    void Unregister(const std::string& who) {
        _record.Calls.push_back(std::string(_record.Destroyed ? "after destruction: " : "") + "unregister " +
                                who);
    }

private:
    Gone& _record;
};

// A scene's manager that tells the application service goodbye as the scene unloads.
class SceneManagerProbe final : public Platform::IDisposable {
public:
    using Inject = Deps<GlobalRegistry, Core::Systems::Device::ExitSystem, Gone>;
    SceneManagerProbe(GlobalRegistry& registry, Core::Systems::Device::ExitSystem& exit, Gone& record)
        : _registry(registry), _exit(exit), _record(record) {}
    void Dispose() override {
        _record.Calls.push_back(_exit.IsExiting() ? "scene disposed while exiting" : "scene disposed");
        _registry.Unregister("scene");
    }

private:
    GlobalRegistry& _registry;
    Core::Systems::Device::ExitSystem& _exit;
    Gone& _record;
};

// A task that waits on the loop and, once its wait ends, tells the application service.
Platform::Task<void> WaitThenUnregister(GlobalRegistry& registry, std::string who, double seconds) {
    try {
        co_await Platform::Delay(seconds);
    } catch (const Platform::OperationCanceledException&) {
        who += " (canceled)";
    }
    registry.Unregister(who);
}

// A scene's manager that starts a wait as it is disposed.
class WaitingOnDisposeProbe final : public Platform::IDisposable {
public:
    using Inject = Deps<GlobalRegistry>;
    explicit WaitingOnDisposeProbe(GlobalRegistry& registry) : _registry(registry) {}
    void Dispose() override { _wait = WaitThenUnregister(_registry, "scene's wait", 5.0); }

private:
    GlobalRegistry& _registry;
    Platform::Task<void> _wait;
};

// The application's services, and one loaded scene whose manager is the probe.
struct ShutdownApp {
    ShutdownApp(Platform::TestLoop& loop, Gone& record) : Engine(loop.Loop()) {
        Container.Bind<Gone>().FromInstance(record);
        Container.BindInterfacesAndSelfTo<GlobalRegistry>().AsSingle();
        Container.BindInterfacesAndSelfTo<Core::Systems::Device::ExitSystem>().AsSingle();
        Engine.Scenes().SetApplicationContainer(&Container);
        Container.Start();
    }
    template <class Probe>
    bool LoadSceneWith(Platform::TestLoop& loop) {
        Engine.Scenes().Register("Scenes/Probe/ProbeScene.scene", [](Platform::SceneBuildContext& context) {
            context.CreateRoot("Probe");
            context.SetInstaller(
                [](Platform::DiContainer& scene) { scene.BindInterfacesAndSelfTo<Probe>().AsSingle(); });
        });
        auto load = Engine.Scenes().LoadSceneAsync("ProbeScene");
        return loop.RunUntil([&] { return load.IsCompleted(); }, 20) && load.Result() != nullptr;
    }
    void ShutDown() { Core::Injection::ShutDownApplication(Engine, Container); }

    Platform::Engine Engine;
    Platform::DiContainer Container;
};

}  // namespace

TEST(ShutdownOrderTest, ScenesUnloadWhileTheApplicationServicesStand_ThenTheServicesGo) {
    Platform::TestLoop loop;
    Gone record;
    {
        ShutdownApp app(loop, record);
        ASSERT_TRUE(app.LoadSceneWith<SceneManagerProbe>(loop));

        app.ShutDown();
        EXPECT_TRUE(app.Container.IsDisposed());
        EXPECT_EQ(app.Engine.Scenes().LoadedCount(), 0);
        // A second call (the engine's own teardown follows) finds nothing left to do.
        app.ShutDown();
    }
    EXPECT_EQ(record.Calls, (std::vector<std::string>{"scene disposed while exiting", "unregister scene",
                                                      "registry disposed"}));
}

// Tasks still waiting when the run ends resume while the services they touch stand, including waits the
// unloading scenes start; the loop's own teardown comes after the container is gone.
TEST(ShutdownOrderTest, PendingWaitsEndBeforeTheServicesGo) {
    Platform::TestLoop loop;
    Gone record;
    {
        ShutdownApp app(loop, record);
        ASSERT_TRUE(app.LoadSceneWith<WaitingOnDisposeProbe>(loop));
        auto pending = WaitThenUnregister(app.Container.Resolve<GlobalRegistry>(), "pending wait", 60.0);
        loop.StepFrames(2);
        ASSERT_FALSE(pending.IsCompleted());

        app.ShutDown();
        EXPECT_TRUE(pending.IsCompleted());
    }
    EXPECT_EQ(record.Calls,
              (std::vector<std::string>{"unregister pending wait (canceled)",
                                        "unregister scene's wait (canceled)", "registry disposed"}));
}
