/*
 * Boots a first scene with a main camera and lets tests open the awakening overlay on top of it
 * through the real service. The constructor registers the overlay's scene and binds the
 * collaborators; Boot must then run before Open, which starts the reveal and steps the loop until
 * the overlay's manager can be resolved. The accessors look the overlay up afresh on each call, so
 * they follow it as it loads and goes away. Painting goes to a recorder that keeps a count and the
 * last arguments.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "cards/CardModel.h"
#include "cards/DisplayCardsService.h"
#include "cards/display/NewCardUIDisplayer.h"
#include "contracts/LogCapture.h"
#include "inventory/awakening/AwakeningAnimationController.h"
#include "inventory/awakening/AwakeningAnimationManager.h"
#include "inventory/awakening/AwakeningAnimationScene.h"
#include "inventory/awakening/AwakeningAnimationService.h"
#include "inventory/awakening/CardRevealController.h"
#include "inventory/awakening/GemsController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/loop/TestLoop.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Button.h"
#include "shell/NavigationWorld.h"
#include "ui/camera/CameraBindingService.h"

namespace VMR::Tests::Inventory {

// The awakening reveal as the navigation loads it over a first scene whose camera is the main one, with
// the real service and a paint double that records each paint.
class AwakeningWorld : public ::testing::Test {
public:
    using CardPtr = std::shared_ptr<Core::Services::Cards::CardModel>;
    using AwakeningAnimationService = Core::Scenes::Transition::AwakeningAnimations::AwakeningAnimationService;
    using AwakeningAnimationManager = Core::Scenes::Transition::AwakeningAnimations::AwakeningAnimationManager;
    using CardRevealController = Core::Scenes::Transition::AwakeningAnimations::CardRevealController;
    using GemsController = Core::Scenes::Transition::AwakeningAnimations::GemsController;
    using AwakeningAnimationController = Core::Scenes::Transition::AwakeningAnimations::AwakeningAnimationController;
    // Must be the name under which the scene is registered, since Overlay finds it by this string.
    static constexpr const char* SCENE = "AwakeningAnimationScene";

    class RecordingPaints final : public Core::Services::Cards::DisplayCardsService {
    public:
        RecordingPaints() : DisplayCardsService(NoCollaborators{}) {}
        // Finishes without waiting for anything, so a reveal that awaits its paint is not held up
        // by art loading.
        Platform::Task<> DisplayCardAsync(CardModelPtr model, Core::Services::Cards::ICardDisplayer* displayer, bool isFull,
                                          Platform::CancellationToken, std::optional<bool> foil, std::optional<bool> greyscale,
                                          std::optional<Skin> skin, bool skeletonFirst, bool awaitArt, Progress progress,
                                          bool checkVideo, bool borderOverwritten) override {
            ++Count;
            // Filled by position, so this list must follow the member order of Paint: two swapped
            // flags would still compile. Of the skin and the progress callback only their presence
            // is kept.
            Last = {model, displayer, isFull, foil, greyscale, skin.has_value(), skeletonFirst, awaitArt, static_cast<bool>(progress),
                    checkVideo, borderOverwritten};
            co_return;
        }
        struct Paint {
            CardModelPtr Model;
            // Not owned: the displayer belongs to the overlay, so compare or use it while the
            // overlay is still loaded.
            Core::Services::Cards::ICardDisplayer* Displayer = nullptr;
            bool IsFull = false;
            std::optional<bool> Foil, Greyscale;
            bool Skin = false, SkeletonFirst = false, AwaitArt = false, Progress = false, CheckVideo = false, BorderOverwritten = false;
        };
        int Count = 0;
        Paint Last;
    };

    // The members are declared further down but are already built when this body runs. Registering
    // and binding happen here so that both are in place before Boot starts the world.
    AwakeningWorld() {
        Core::Scenes::Transition::AwakeningAnimations::AwakeningAnimationScene::Register(World.World.Scenes());
        World.Container.Bind<Core::Services::Camera::CameraBindingService>().FromInstance(Cams);
        World.Container.Bind<Core::Services::Cards::DisplayCardsService>().FromInstance(Paints);
        World.Container.Bind<AwakeningAnimationService>().AsSingle();
    }
    // Makes the class concrete, so that it can also be instantiated outside a TEST_F, which
    // supplies its own body.
    void TestBody() override {}

    // The first scene holds the main camera.
    void Boot() {
        // The scene has to be started before it can be looked up. Callers wrap Boot in
        // ASSERT_NO_FATAL_FAILURE, because the ASSERT below leaves this method alone.
        World.Start("InitScene");
        Platform::Scene* first = World.World.Scenes().GetSceneByName("InitScene");
        ASSERT_NE(first, nullptr);
        World.World.SetActiveScene(*first);
        // The camera hangs under the scene's first root object, so it belongs to that scene and
        // not to the overlay.
        MainCamera = &Platform::GameObject::Create("MainCamera", first->GetRootGameObjects().front()->GetTransform()).AddComponent<Platform::Camera>();
        Cams.SetCam(MainCamera);
    }
    AwakeningAnimationService& Service() { return World.Container.Resolve<AwakeningAnimationService>(); }
    Platform::Scene* Overlay() {
        Platform::Scene* scene = World.World.Scenes().GetSceneByName(SCENE);
        // A scene that is known but still loading counts as absent, so no test reaches into a
        // half-loaded overlay.
        return scene && scene->IsLoaded() ? scene : nullptr;
    }
    // Asks the root objects in turn and returns the first match, or null without a loaded overlay.
    template <class T>
    T* InOverlay() {
        Platform::Scene* scene = Overlay();
        if (!scene) return nullptr;
        for (Platform::GameObject* root : scene->GetRootGameObjects())
            if (auto* found = root->GetComponent<T>()) return found;
        return nullptr;
    }
    // Null as long as the overlay, its container or the manager is missing, which makes it fit for
    // polling, as Open does.
    AwakeningAnimationManager* Manager() {
        Platform::Scene* scene = Overlay();
        return scene && scene->Container() ? scene->Container()->TryResolve<AwakeningAnimationManager>() : nullptr;
    }
    // Reveal and Gems dereference the lookup unchecked, so call them, and the helpers built on
    // them, only while the overlay is loaded.
    CardRevealController& Reveal() { return *InOverlay<CardRevealController>(); }
    GemsController& Gems() { return *InOverlay<GemsController>(); }
    // Reads the first material alone; a test that cares about all of them must walk the list
    // itself.
    float Add() {
        const auto& materials = Reveal().GetParts().MeshRenderer->SharedMaterials();
        return materials.front()->GetFloat(CardRevealController::ADD_PROPERTY);
    }
    Platform::ParticleSystem& Center() { return *Reveal().GetParts().CenterParticleSystem; }
    int ActiveGems() {
        int active = 0;
        // Counts each gem's own active flag, wherever the gem is at that moment.
        for (const auto& gem : Gems().GetParts().Gems) active += gem->GetGameObject().ActiveSelf() ? 1 : 0;
        return active;
    }
    // Goes through the button's click event, so the wiring of the button is tested along with the
    // skip.
    void Skip() { InOverlay<AwakeningAnimationController>()->GetParts().SkipBtn->OnClick().Invoke(); }
    // Passing nullopt gives a card without a grade, which the reveal does not paint or animate.
    static CardPtr Card(std::optional<DTO::TcgCommon::CardGrade> grade) {
        auto card = std::make_shared<Core::Services::Cards::CardModel>();
        card->IAN = "awakened";
        card->Grade = grade;
        return card;
    }
    // Runs the reveal of a card until its manager has painted it.
    Platform::Task<> Open(CardPtr card, Platform::CancellationToken token = {}) {
        Platform::Task<> run = Service().RunAnimation(std::move(card), token);
        // An EXPECT, since ASSERT cannot be used in a function that returns a value. On a timeout
        // the task is still returned, so callers check Manager themselves before using the
        // overlay.
        EXPECT_TRUE(Loop.RunUntil([&] { return Manager() != nullptr; }, 60));
        return run;
    }

    // Declared before World, which is built with it, and therefore destroyed after it.
    Platform::TestLoop Loop;
    LogCapture Logs;
    NavigationWorld World{Loop, {"InitScene"}};
    RecordingPaints Paints;
    Core::Services::Camera::CameraBindingService Cams;
    // Null until Boot has run; the camera object belongs to the first scene.
    Platform::Camera* MainCamera = nullptr;
};

}  // namespace VMR::Tests::Inventory
