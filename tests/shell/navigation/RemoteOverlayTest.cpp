/*
 * Serves scene and sprite bundles from a local content server and drives navigation over them,
 * checking when overlays appear, when their names become free and when bundles leave memory. SetUp
 * starts the server, initialises the content system and only then starts the shell, which shares
 * that system through its container. The tests look at both sides: the navigation's active scenes,
 * and the content system's live handles and loaded bundles.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "assets/AddressablesService.h"
#include "platform/loop/TestLoop.h"
#include "shell/NavigationWorld.h"
#include "support/ContentServer.h"

namespace {

using namespace VMR::Platform;
using VMR::Core::Services::Addressables::AddressablesService;
using Strings = std::vector<std::string>;

// A remote overlay scene, one whose scene the engine does not know, and a sprite bundle.
constexpr const char* CONTENT = R"({ "bundles": [
  { "name": "overlays", "labels": ["scenes"],
    "assets": [ { "key": "booster-animation-scene", "type": "scene", "builder": "BoosterAnimationScene" },
                { "key": "lost-scene", "type": "scene", "builder": "LostScene" } ] },
  { "name": "card-body", "labels": ["sprite-card-body"],
    "files": { "atlas.png": { "width": 4, "height": 4, "color": [1, 2, 3, 255] } },
    "assets": [ { "key": "card-body-fire", "type": "sprite", "file": "atlas.png", "rect": [0, 0, 4, 4] } ] } ] })";

constexpr const char* OVERLAY = "BoosterAnimationScene";

class RemoteOverlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(Server.Start(CONTENT, error)) << error;
        Content = Server.MakeSystem();
        ContentHandle init = Content->InitializeAsync();
        ASSERT_TRUE(Server.Await(init));
        // The initialisation handle is given back, so the later checks that LiveHandles is empty
        // concern just what the tests loaded.
        Content->Release(init);
        // The next main scene notes which bundles are still in memory when it is built.
        Shell.World.Scenes().Register("Scenes/ShopScene.scene", [this](SceneBuildContext& context) {
            // The list is taken while the scene is being built; looking after PushAsync has
            // finished would not show whether the release came before the load.
            BundlesAtNextScene = Content->LoadedBundles();
            context.CreateRoot("ShopRoot");
        });
        Shell.Container.Bind<ContentSystem>().FromInstance(*Content);
        Shell.Container.BindInterfacesAndSelfTo<AddressablesService>();
        Shell.Start("DashboardV2Scene");
    }
    bool Active(const std::string& scene) {
        const Strings names = Shell.Nav().GetActiveScenesNames();
        return std::find(names.begin(), names.end(), scene) != names.end();
    }
    template <class T>
    T Run(Task<T> task) {
        EXPECT_TRUE(Loop.RunUntil([&] { return task.IsCompleted(); }, 600));
        return task.Result();
    }
    void Run(Task<> task) {
        EXPECT_TRUE(Loop.RunUntil([&] { return task.IsCompleted(); }, 600));
        task.Result();
    }

    TestLoop Loop;
    VMR::Tests::ContentServer Server{Loop};
    // Declared after the server and before the shell, so the shell, whose container is given this
    // object by reference, is destroyed first and the server last of the three.
    std::unique_ptr<ContentSystem> Content;
    VMR::Tests::NavigationWorld Shell{Loop, {"DashboardV2Scene", OVERLAY}};
    Strings BundlesAtNextScene;
};

TEST_F(RemoteOverlayTest, ARemoteOverlayIsAddedByKeyRemovedAndAddedAgainAfterAFailedLoad) {
    auto& nav = Shell.Nav();
    auto add = nav.AddTransitionAdressableSceneAsync(OVERLAY, "booster-animation-scene");
    // The name counts as loaded from the moment the add is called, before its task is awaited,
    // which is why the second add below is turned away.
    EXPECT_TRUE(nav.IsTransitionSceneLoaded(OVERLAY));
    // A second add of a registered name is refused at once.
    auto again = nav.AddTransitionAdressableSceneAsync(OVERLAY, "booster-animation-scene");
    ASSERT_TRUE(again.IsCompleted());
    EXPECT_FALSE(again.Result().IsValid());
    ContentHandle scene = Run(std::move(add));
    ASSERT_TRUE(scene.IsValid());
    EXPECT_EQ(scene.SceneName(), OVERLAY);
    EXPECT_TRUE(Active(OVERLAY));

    Run(nav.RemoveTransitionAdressableSceneAsync(OVERLAY, scene));
    EXPECT_FALSE(nav.IsTransitionSceneLoaded(OVERLAY));
    EXPECT_FALSE(Active(OVERLAY));
    EXPECT_TRUE(Content->LiveHandles().empty());

    struct Case {
        const char* Key;
        bool Loads;
    };
    // An unknown key, and a scene the engine cannot build: the name is free again each time.
    for (const Case c : {Case{"no-such-scene", false}, Case{"lost-scene", false}, Case{"booster-animation-scene", true}}) {
        // One overlay name is used for all three keys, so the last row can succeed only if the two
        // failures left nothing registered under it.
        ContentHandle added = Run(nav.AddTransitionAdressableSceneAsync(OVERLAY, c.Key));
        EXPECT_EQ(added.IsValid(), c.Loads) << c.Key;
        EXPECT_EQ(nav.IsTransitionSceneLoaded(OVERLAY), c.Loads) << c.Key;
        EXPECT_EQ(Active(OVERLAY), c.Loads) << c.Key;
    }
    // A clear takes remote overlays down through the content system too.
    Run(nav.ClearAsync("ShopScene"));
    EXPECT_FALSE(Active(OVERLAY));
    EXPECT_TRUE(Content->LiveHandles().empty());
}

TEST_F(RemoteOverlayTest, BundlesReleasedWithTheSceneAreFreedBeforeTheNextSceneLoads) {
    auto& assets = Shell.Container.Resolve<AddressablesService>();
    auto sprite = Run(assets.GetSingleAsync<Sprite>("card-body-fire", true));
    ASSERT_NE(sprite, nullptr);
    // Just the bundle holding the sprite is in memory; the one with the overlay scenes is not
    // pulled in.
    EXPECT_EQ(Content->LoadedBundles(), Strings{"card-body"});
    Run(Shell.Nav().PushAsync("ShopScene"));
    // The local sprite is still held here, so the release is the content system's own record and
    // does not wait for this pointer to go. The pointer serves as an identity and is not read
    // through.
    EXPECT_TRUE(Content->IsReleased(sprite.get()));
    EXPECT_TRUE(BundlesAtNextScene.empty());
    EXPECT_TRUE(Content->LoadedBundles().empty());
}

}  // namespace
