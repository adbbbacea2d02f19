/*
 * Sets up the world in which the booster opening tests run. Boot() serves the scene from a local
 * content server, binds the content system, sounds and look library, starts the container and
 * loads the scene through the real service. After that the helpers reach the service through the
 * main container and the manager through the loaded scene's own container. Sounds, Library and
 * Logs are shared with the tests, which read them and sometimes change them while a run is under
 * way.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../OverlayWorld.h"
#include "inventory/booster/BoosterAnimationScene.h"
#include "contracts/LogCapture.h"
#include "inventory/opening/BoosterAnimationLibrary.h"
#include "inventory/opening/BoosterAnimationService.h"
#include "overlays/audio/AudioService.h"
#include "inventory/booster/BoosterAnimationManager.h"
#include "platform/content/ContentSystem.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"
#include "support/ContentServer.h"
#include "utils/TextureUtils.h"

namespace VMR::Tests::Overlays {

// Stands in for the audio service: it notes each requested key in call order, known or not, and
// plays nothing. Callers get a null handle, so there is no playing sound for them to stop.
class RecordingSounds final : public Core::Services::Audio::AudioService {
public:
    std::shared_ptr<Core::Utils::IVerifiableDisposable> PlaySound(const std::string& key,
                                                                  std::optional<Core::Services::Audio::AudioLoopTransition>,
                                                                  float) override {
        Keys.push_back(key);
        return nullptr;
    }
    // Counts exact matches; each comparison adds 1 or 0.
    int Count(const std::string& key) const {
        int count = 0;
        for (const auto& played : Keys) count += played == key;
        return count;
    }
    std::vector<std::string> Keys;
};

// The overlay world with the opening scene served as remote content on loopback, the real animation
// service and navigation, a booster library of two looks and a recording audio service.
class BoosterWorld : public OverlayWorld {
protected:
    using Service = Core::Scenes::Transition::BoosterAnimation::Logic::BoosterAnimationService;
    using Manager = Core::Scenes::Transition::BoosterAnimation::Logic::BoosterAnimationManager;
    using ChestParameters = Core::Scenes::Transition::BoosterAnimation::Logic::ChestAnimationParameters;
    using BoosterParameters = Core::Scenes::Transition::BoosterAnimation::Logic::BoosterAnimationParameters;
    // The name under which the loaded scene is looked up. It differs from the key in CONTENT,
    // which names the asset to load.
    static constexpr const char* SCENE = "BoosterAnimationScene";
    static constexpr const char* DROP = "sfx-drop-card-single";

    // Content description with one bundle that holds one scene asset; its builder carries the same
    // name as SCENE.
    static constexpr const char* CONTENT = R"({ "bundles": [
      { "name": "overlays", "labels": ["scenes"],
        "assets": [ { "key": "booster-animation-scene", "type": "scene", "builder": "BoosterAnimationScene" } ] } ] })";

    // Call it once, at the start of a test. The order matters: the server must run before a
    // content system is made from it, and the bindings must be in place before Start() starts the
    // container. A failed ASSERT leaves only this method, so the test body goes on after it.
    void Boot() {
        std::string error;
        ASSERT_TRUE(Server.Start(CONTENT, error)) << error;
        Content = Server.MakeSystem();
        Platform::ContentHandle init = Content->InitializeAsync();
        ASSERT_TRUE(Server.Await(init));
        Content->Release(init);
        // Becomes index 0, which tests read directly. Its key is the default booster key of
        // Chest(), so a plain Chest() finds this look.
        Library._boosterAnimations.push_back(Look("starter-pack", {0.1f, 0.3f, 0.8f, 1.0f}, {0.6f, 0.1f, 0.1f, 1.0f}));
        Core::Scenes::Transition::BoosterAnimation::Scene::BoosterAnimationScene::Register(World.World.Scenes());
        World.Container.Bind<Platform::ContentSystem>().FromInstance(*Content);
        World.Container.Bind<Core::Services::Audio::AudioService>().FromInstance(Sounds);
        World.Container.Bind<Core::Scenes::Transition::BoosterAnimation::Asset::BoosterAnimationLibrary>().FromInstance(Library);
        World.Container.BindInterfacesAndSelfTo<Service>().AsSingle();
        Start({});
        auto load = Animation().LoadSceneAsync();
        // Completion alone is not enough: a load that gave up waiting also completes, hence the
        // IsReady() check after it.
        ASSERT_TRUE(Loop.RunUntil([&] { return load.IsCompleted(); }, 600));
        ASSERT_TRUE(Animation().IsReady());
    }

    // Only the key, the backdrop colour and the card back vary; the other colours are fixed values
    // that tests compare with. The textures are plain 8 by 8 fills, made anew for each look, so
    // two looks never share one.
    static BoosterParameters Look(std::string key, Platform::Color background, Platform::Color back) {
        BoosterParameters look;
        look.Key = std::move(key);
        look.BoosterTexture = Core::Utils::TextureUtils::CreateTexture2D(8, 8, {0.9f, 0.7f, 0.2f, 1.0f});
        look.CardBackTexture = Core::Utils::TextureUtils::CreateTexture2D(8, 8, back);
        look.BackgroundColor = background;
        look.ParticlesColor = {0.4f, 0.8f, 1.0f, 1.0f};
        look.GodRaysColor = {1.0f, 0.9f, 0.6f, 0.3f};
        look.BoosterDissolveStrokeColor = Platform::Color::White();
        return look;
    }
    // Only the booster key can be chosen. A key that is not in Library gives a chest that plays
    // but has no booster to follow it.
    static ChestParameters Chest(std::string boosterKey = "starter-pack") {
        ChestParameters chest;
        chest.Key = "starter-pack";
        chest.BoosterKey = std::move(boosterKey);
        chest.NeonLineColor = {0.2f, 0.9f, 1.0f, 1.0f};
        chest.StartAnimSoundAudioEvent = "sfx-chest-start-animation";
        chest.OpenDoorsSoundAudioEvent = "sfx-chest-doors-open";
        chest.DoorsParticlesSoundAudioEvent = "sfx-chest-doors-particles";
        return chest;
    }

    Service& Animation() { return Resolve<Service>(); }
    // Valid only while the scene is loaded: the lookup gives null otherwise, and it is
    // dereferenced here.
    Platform::Scene& LoadedScene() { return *World.World.Scenes().GetSceneByName(SCENE); }
    Manager& SceneManager() { return LoadedScene().Container()->Resolve<Manager>(); }
    // Counts the cards still alive rather than the length of the list, so a destroyed card left in
    // the list is not counted.
    int LiveCards() {
        int count = 0;
        for (const auto& card : SceneManager().CurrentCardInstances()) count += card.IsAlive();
        return count;
    }
    // Runs until the timeline has let the cards out.
    void RunUntilCardsOut(int maxFrames = 600) {
        // Returns at once if cards of an earlier run are still listed, so destroy those first. The
        // limit is in frames, not seconds.
        ASSERT_TRUE(Loop.RunUntil([&] { return !SceneManager().CurrentCardInstances().empty(); }, maxFrames));
    }
    // World position of the path's last child, the point where its cards land. Card i takes path i
    // % 2, so the tests use 0 and 1.
    Platform::Vector3 PathEnd(int path) {
        Platform::Transform& root = Get(SCENE, "BoosterAnimation/CardPaths/Path" + std::to_string(path)).GetTransform();
        return root.GetChild(root.ChildCount() - 1).Position();
    }

    // Declared before Content on purpose or not, the order counts: members are destroyed in
    // reverse, so the content system goes before the server it was made from.
    VMR::Tests::ContentServer Server{Loop};
    std::unique_ptr<Platform::ContentSystem> Content;
    RecordingSounds Sounds;
    Core::Scenes::Transition::BoosterAnimation::Asset::BoosterAnimationLibrary Library;
    LogCapture Logs;
};

}  // namespace VMR::Tests::Overlays
