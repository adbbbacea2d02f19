/*
 * Builds the world in which the opening overlay can run under test: a navigation world with the
 * overlay's scene registered, looks held in memory, and doubles for sound and card painting. The
 * constructor makes the bindings, and Boot starts the application later, so a derived fixture can
 * add bindings or set flags in between. A test then calls PlayOpeningAnimation on Service() and
 * steps Loop until View, Manager or BoostersShown reports the state it needs. Those accessors all
 * go through Overlay and give null or false until the scene is loaded, so they can serve as wait
 * conditions.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cards/CardModel.h"
#include "cards/DisplayCardsService.h"
#include "contracts/LogCapture.h"
#include "inventory/opening/BoosterAnimationLibrary.h"
#include "inventory/opening/BoosterAnimationWidget.h"
#include "inventory/opening/DisplayAnimationController.h"
#include "inventory/opening/DisplayAnimationLibrary.h"
#include "inventory/opening/DisplayAnimationScene.h"
#include "inventory/opening/OpeningAnimationManager.h"
#include "inventory/opening/OpeningAnimationService.h"
#include "overlays/audio/AudioService.h"
#include "platform/app/Input.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/loop/TestLoop.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "shell/NavigationWorld.h"
#include "ui/camera/CameraBindingService.h"
#include "utils/TextureUtils.h"

namespace VMR::Tests::Inventory {

// The display opening overlay as the navigation loads it, built in code, with the real service, a display
// look of each variant and a booster look, and doubles that play no sound and paint no card.
class DisplayOpeningWorld : public ::testing::Test {
public:
    using CardPtr = std::shared_ptr<Core::Services::Cards::CardModel>;
    using OpeningAnimationService = Core::Scenes::Transition::DisplayAnimation::Service::OpeningAnimationService;
    using OpeningAnimationManager = Core::Scenes::Transition::DisplayAnimation::Manager::OpeningAnimationManager;
    using DisplayAnimationController = Core::Scenes::Transition::DisplayAnimation::Scene::DisplayAnimationController;
    static constexpr const char* SCENE = "NewDisplayAnimationScene";
    // BOX and BACK differ strongly in red and green, so a sampled pixel cannot match both within a
    // small tolerance.
    static constexpr Platform::Color BOX{0.2f, 0.7f, 0.3f, 1.0f};
    static constexpr Platform::Color BACK{0.8f, 0.15f, 0.1f, 1.0f};

    class SilentSounds final : public Core::Services::Audio::AudioService {
    public:
        // Callers get no handle to the sound, so the code under test has to cope with a null
        // result.
        std::shared_ptr<Core::Utils::IVerifiableDisposable> PlaySound(const std::string&, std::optional<Core::Services::Audio::AudioLoopTransition>,
                                                                      float) override {
            return nullptr;
        }
    };
    class NoPaints final : public Core::Services::Cards::DisplayCardsService {
    public:
        // The tag selects the base constructor that takes no collaborators; the one painting call
        // overridden below uses none.
        NoPaints() : DisplayCardsService(NoCollaborators{}) {}
        // Completes without touching the displayer, so a card keeps the look it had.
        Platform::Task<> DisplayCardAsync(CardModelPtr, Core::Services::Cards::ICardDisplayer*, bool, Platform::CancellationToken,
                                          std::optional<bool>, std::optional<bool>, std::optional<Skin>, bool, bool, Progress, bool,
                                          bool) override {
            co_return;
        }
    };

    DisplayOpeningWorld() {
        // The scene has to be registered before the service asks the navigation for it by name.
        Core::Scenes::Transition::DisplayAnimation::Scene::DisplayAnimationScene::Register(World.World.Scenes());
        using Core::Scenes::Transition::DisplayAnimation::Asset::DisplayAnimationType;
        for (auto type : {DisplayAnimationType::DISPLAY_24, DisplayAnimationType::DISPLAY_48, DisplayAnimationType::DISPLAY_96}) {
            Core::Scenes::Transition::DisplayAnimation::Asset::DisplayAnimationModel display;
            // The key is built from the enum's number: the tests reach DISPLAY_48 as "display-1"
            // and DISPLAY_96 as "display-2". Renumbering the enum would change the keys.
            display.Key = "display-" + std::to_string(static_cast<int>(type));
            display.AnimationType = type;
            // One colour over all 8 by 8 pixels, so it does not matter which part of the texture a
            // sampled point falls on.
            display.DisplayTexture = Core::Utils::TextureUtils::CreateTexture2D(8, 8, BOX);
            display.Booster1Texture = Core::Utils::TextureUtils::CreateTexture2D(8, 8, {0.9f, 0.8f, 0.2f, 1.0f});
            display.CardBackTexture = Core::Utils::TextureUtils::CreateTexture2D(8, 8, BACK);
            Displays._models.push_back(display);
        }
        Core::Scenes::Transition::BoosterAnimation::Logic::BoosterAnimationParameters booster;
        // Held in the booster library only, so a request with this key takes the booster path,
        // with no display box before it.
        booster.Key = "booster";
        booster.BoosterTexture = Core::Utils::TextureUtils::CreateTexture2D(8, 8, {0.9f, 0.8f, 0.2f, 1.0f});
        booster.CardBackTexture = Core::Utils::TextureUtils::CreateTexture2D(8, 8, BACK);
        Boosters._boosterAnimations.push_back(booster);
        World.Container.Bind<Core::Scenes::Transition::DisplayAnimation::Asset::DisplayAnimationLibrary>().FromInstance(Displays);
        World.Container.Bind<Core::Scenes::Transition::BoosterAnimation::Asset::BoosterAnimationLibrary>().FromInstance(Boosters);
        World.Container.Bind<Core::Services::Audio::AudioService>().FromInstance(Sounds);
        World.Container.Bind<Core::Services::Camera::CameraBindingService>().FromInstance(Cams);
        World.Container.Bind<Core::Services::Cards::DisplayCardsService>().FromInstance(Paints);
        // A single instance, so Service() returns the object that the overlay's own code works
        // with.
        World.Container.BindInterfacesAndSelfTo<OpeningAnimationService>().AsSingle();
    }
    // Pointer state is static and outlives the fixture. Without the reset a held button or a moved
    // pointer would reach the next test.
    ~DisplayOpeningWorld() override { Platform::Input::Reset(); }
    // TestBody is pure virtual in the gtest base. This empty body makes the class complete by
    // itself, and TEST_F overrides it.
    void TestBody() override {}

    void Boot() { World.Start("InitScene"); }
    OpeningAnimationService& Service() { return World.Container.Resolve<OpeningAnimationService>(); }
    // A scene can be known by name while it is still loading, so it is returned only once it is
    // loaded.
    Platform::Scene* Overlay() {
        Platform::Scene* scene = World.World.Scenes().GetSceneByName(SCENE);
        return scene && scene->IsLoaded() ? scene : nullptr;
    }
    DisplayAnimationController* View() {
        Platform::Scene* scene = Overlay();
        if (!scene) return nullptr;
        for (Platform::GameObject* root : scene->GetRootGameObjects())
            if (auto* view = root->GetComponent<DisplayAnimationController>()) return view;
        return nullptr;
    }
    // The manager belongs to the overlay scene's container, not to the application's. TryResolve
    // is used so that a wait can ask for it before it is there.
    OpeningAnimationManager* Manager() {
        Platform::Scene* scene = Overlay();
        return scene && scene->Container() ? scene->Container()->TryResolve<OpeningAnimationManager>() : nullptr;
    }
    Platform::Camera* OverlayCamera() {
        DisplayAnimationController* view = View();
        return view ? view->GetParts().OverlayCamera.Get() : nullptr;
    }
    // Cards differ by index: Cards(5) runs from "card-0" with a base power of 10 to "card-4" with
    // 50. A count of 0 gives an empty list.
    static std::vector<CardPtr> Cards(int count) {
        std::vector<CardPtr> cards;
        for (int i = 0; i < count; ++i) {
            auto card = std::make_shared<Core::Services::Cards::CardModel>();
            card->Season = 1;
            card->IAN = "card-" + std::to_string(i);
            card->Rarity = DTO::TcgCommon::CardRarity::RARE;
            card->BasePower = 10 * (i + 1);
            cards.push_back(card);
        }
        return cards;
    }
    // Ready for the tear: the front booster shows.
    bool BoostersShown() {
        // The widget may exist while it or a parent is still inactive, hence the check through the
        // hierarchy.
        DisplayAnimationController* view = View();
        return view && view->GetParts().UniqueBoosterWidget && view->GetParts().UniqueBoosterWidget->GetGameObject().ActiveInHierarchy();
    }
    // The pointer held across the tear line, one collider a frame, then released.
    void TearOpen() {
        DisplayAnimationController* view = View();
        Platform::Camera* camera = OverlayCamera();
        if (!view || !camera) return;
        // The colliders are visited in their stored order, which gives the drag its direction.
        // Each position gets a frame of its own; without the step inside the loop only the last
        // position would ever be seen.
        for (const auto& collider : view->GetParts().SlidingOpenColliders) {
            Platform::Input::SetMousePosition(camera->WorldToScreenPoint(collider->GetTransform().Position()));
            Platform::Input::SetMouseButton(0, true);
            Loop.Step();
        }
        // The release needs a frame too, or the button would still count as held when the test
        // goes on.
        Platform::Input::SetMouseButton(0, false);
        Loop.Step();
    }

    // Members are built in the order of declaration. Loop comes before World because World is
    // constructed from it.
    Platform::TestLoop Loop;
    LogCapture Logs;
    Core::Scenes::Transition::DisplayAnimation::Asset::DisplayAnimationLibrary Displays;
    Core::Scenes::Transition::BoosterAnimation::Asset::BoosterAnimationLibrary Boosters;
    NavigationWorld World{Loop, {"InitScene"}};
    SilentSounds Sounds;
    NoPaints Paints;
    Core::Services::Camera::CameraBindingService Cams;
};

}  // namespace VMR::Tests::Inventory
