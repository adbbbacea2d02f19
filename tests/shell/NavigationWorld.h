#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShellDoubles.h"
#include "platform/di/Di.h"
#include "platform/engine/Engine.h"
#include "platform/loop/TestLoop.h"
#include "shell/navigation/NavigationService.h"
#include "shell/navigation/NavigationSetup.h"
#include "systems/device/ExitSystem.h"
#include "systems/env/EnvVariables.h"

namespace VMR::Tests {

// An engine with empty scenes of the given names and an application container holding a navigation
// service and the doubles it needs. Tests bind their own services, then start it on a first scene.
class NavigationWorld {
public:
    NavigationWorld(Platform::TestLoop& loop, const std::vector<std::string>& scenes) : _loop(loop), World(loop.Loop()) {
        for (const std::string& scene : scenes) {
            World.Scenes().Register("Scenes/" + scene + ".scene",
                                    [scene](Platform::SceneBuildContext& context) { context.CreateRoot(scene + "Root"); });
        }
        World.Scenes().SetApplicationContainer(&Container);
        Env.Set(Core::Systems::Env::EnvVariables::KEY_IS_EXTERNAL_TEST, "False");
        Container.Bind<Core::Services::Navigation::NavigationSetup>().FromInstance(Setup);
        Container.Bind<Core::Systems::Env::EnvVariables>().FromInstance(Env);
        Container.Bind<Core::Systems::Video::Files::VideoMaterialsLibrary>().AsSingle();
        Container.BindInterfacesAndSelfTo<Core::Services::Navigation::NavigationService>();
    }
    ~NavigationWorld() { World.Scenes().SetApplicationContainer(nullptr); }

    // Loads the first scene as at launch, binds the exit system last and starts the container.
    void Start(const std::string& firstScene) {
        LoadFirst(firstScene);
        BindShell();
        StartContainer();
    }
    // The steps of Start, for a test that runs frames between them.
    void LoadFirst(const std::string& firstScene) {
        auto load = World.Scenes().LoadSceneAsync(firstScene);
        EXPECT_TRUE(_loop.RunUntil([&] { return load.IsCompleted(); }, 10));
    }
    void BindShell() {
        // A test may bind a video system of its own.
        if (!Container.HasBinding<Core::Systems::Video::VideosSystem>())
            Container.Bind<Core::Systems::Video::VideosSystem>().To<RecordingVideosSystem>();
        if (!Container.HasBinding<Platform::ContentSystem>())
            Container.Bind<Platform::ContentSystem>().AsSingle();
        if (!Container.HasBinding<Core::Services::Addressables::AddressablesLibrary>())
            Container.Bind<Core::Services::Addressables::AddressablesLibrary>().FromInstance(Labels);
        if (!Container.HasBinding<Core::Services::Addressables::AddressablesService>())
            Container.Bind<Core::Services::Addressables::AddressablesService>().To<RecordingAddressablesService>();
        Container.BindInterfacesAndSelfTo<Core::Systems::Device::ExitSystem>();
    }
    void StartContainer() {
        Container.Start();
        Container.AttachToLoop(_loop.Loop());
    }
    Core::Services::Navigation::NavigationService& Nav() {
        return Container.Resolve<Core::Services::Navigation::NavigationService>();
    }

private:
    Platform::TestLoop& _loop;

public:
    Platform::DiContainer Container;
    Platform::Engine World;
    Core::Services::Navigation::NavigationSetup Setup;
    Core::Systems::Env::EnvVariables Env;
    Core::Services::Addressables::AddressablesLibrary Labels;
};

}  // namespace VMR::Tests
