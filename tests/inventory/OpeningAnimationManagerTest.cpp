#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cards/CardModel.h"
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
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shell/NavigationWorld.h"
#include "ui/camera/CameraBindingService.h"

namespace VMR::Tests::Inventory {
namespace OpeningAnimationManagerTesting {

using namespace Platform;
using Core::Scenes::Transition::DisplayAnimation::Asset::DisplayAnimationLibrary;
using Core::Scenes::Transition::DisplayAnimation::Asset::DisplayAnimationModel;
using Core::Scenes::Transition::DisplayAnimation::Asset::DisplayAnimationType;
using Core::Scenes::Transition::DisplayAnimation::Manager::OpeningAnimationManager;
using Core::Scenes::Transition::DisplayAnimation::Scene::DisplayAnimationController;
using Core::Scenes::Transition::DisplayAnimation::Scene::DisplayBoxParts;
using Core::Scenes::Transition::DisplayAnimation::Service::OpeningAnimationService;
using Core::Scenes::Transition::DisplayAnimation::Widget::BoosterAnimationWidget;
using CardPtr = std::shared_ptr<Core::Services::Cards::CardModel>;
constexpr const char* SCENE = "NewDisplayAnimationScene";
constexpr int TEAR_COLLIDERS = 10;

class OpeningSounds final : public Core::Services::Audio::AudioService {
public:
    struct Playback final : Core::Utils::IVerifiableDisposable {
        void Dispose() override { Disposed = true; }
        bool IsDisposed() const override { return Disposed; }
        bool Disposed = false;
    };
    std::shared_ptr<Core::Utils::IVerifiableDisposable> PlaySound(const std::string& key,
                                                                  std::optional<Core::Services::Audio::AudioLoopTransition>,
                                                                  float) override {
        Keys.push_back(key);
        Played.push_back(std::make_shared<Playback>());
        return Played.back();
    }
    std::vector<std::string> Keys;
    std::vector<std::shared_ptr<Playback>> Played;
};

// The overlay's view laid out before a camera at the origin looking along +Z: a box per variant whose
// opening clip lasts a second, the front booster (hidden, as authored), ten colliders of the tear line
// from left to right at depth 10 and one collider above them that is not part of it.
class OpeningAnimationManagerTest : public ::testing::Test {
protected:
    OpeningAnimationManagerTest() {
        DisplayAnimationModel display;
        display.Key = "display";
        display.AnimationType = DisplayAnimationType::DISPLAY_48;
        Displays._models.push_back(display);
        Core::Scenes::Transition::BoosterAnimation::Logic::BoosterAnimationParameters booster;
        booster.Key = "booster";
        Boosters._boosterAnimations.push_back(booster);
        Shell.Container.Bind<DisplayAnimationLibrary>().FromInstance(Displays);
        Shell.Container.Bind<Core::Scenes::Transition::BoosterAnimation::Asset::BoosterAnimationLibrary>().FromInstance(Boosters);
        Shell.Container.BindInterfacesAndSelfTo<OpeningAnimationService>().AsSingle();
        Shell.Start("InitScene");
        BuildView();
    }
    ~OpeningAnimationManagerTest() override {
        Manager.reset();
        Input::Reset();
    }

    void BuildView() {
        GameObject& root = GameObject::Create("DisplayAnimation");
        Transform& world = root.GetTransform();
        GameObject& cameraObject = GameObject::Create("Camera", world);
        CameraObject = &cameraObject.AddComponent<Camera>();
        Cams.SetCam(CameraObject);

        DisplayAnimationController::Parts parts;
        for (int variant = 0; variant < 3; ++variant) {
            DisplayBoxParts& box = parts.Displays[static_cast<size_t>(variant)];
            GameObject& boxRoot = GameObject::Create("Display" + std::to_string(variant), world);
            auto& surface = GameObject::Create("Surface", boxRoot.GetTransform()).AddComponent<MeshRenderer>();
            surface.SetSharedMaterial(Material::Create("Display/Box"));
            auto& inside = GameObject::Create("Inside", boxRoot.GetTransform()).AddComponent<MeshRenderer>();
            inside.SetSharedMaterial(Material::Create("Display/Booster"));
            auto& animator = boxRoot.AddComponent<Animator>();
            animator.AddState("Open", 1.0f);
            animator.SetDefaultState("Open");
            box.RootObject = &boxRoot;
            box.Renderer = &surface;
            box.BoosterRenderers = {&inside};
            box.AnimController = &animator;
            box.VfxObject = &GameObject::Create("Vfx" + std::to_string(variant), world);
            box.VfxObject->SetActive(false);
            boxRoot.SetActive(false);
        }
        parts.UniqueBoosterWidget = BuildBooster(world);
        for (int i = 0; i < TEAR_COLLIDERS; ++i) {
            GameObject& slot = GameObject::Create("Tear" + std::to_string(i), world);
            slot.GetTransform().SetPosition(TearPoint(i));
            auto& collider = slot.AddComponent<BoxCollider>();
            collider.Size = {0.9f, 1.0f, 0.2f};
            parts.SlidingOpenColliders.emplace_back(&collider);
        }
        GameObject& off = GameObject::Create("OffLine", world);
        off.GetTransform().SetPosition(OFF_LINE);
        off.AddComponent<BoxCollider>().Size = {0.9f, 1.0f, 0.2f};
        parts.DuplicatedBoosterContainer = &GameObject::Create("Duplicates", world).GetTransform();
        CardButton = &GameObject::Create("CardButton", world).AddComponent<Button>();
        SkipButton = &GameObject::Create("SkipButton", world).AddComponent<Button>();
        parts.CardButton = CardButton;
        parts.SkipButton = SkipButton;
        Hint = &GameObject::Create("Hint", world).AddComponent<Text>();
        Hint->SetColor({1, 1, 1, 0});
        parts.TearOpenTxt = Hint;
        View = &root.AddComponent<DisplayAnimationController>();
        View->SetParts(std::move(parts));
        Loop.Step();
    }
    static BoosterAnimationWidget* BuildBooster(Transform& parent) {
        GameObject& root = GameObject::Create("UniqueBooster", parent);
        root.GetTransform().SetPosition({0, -2, 12});
        BoosterAnimationWidget::Parts parts;
        auto& top = GameObject::Create("Top", root.GetTransform()).AddComponent<MeshRenderer>();
        auto& bottom = GameObject::Create("Bottom", root.GetTransform()).AddComponent<MeshRenderer>();
        top.SetSharedMaterial(Material::Create("Booster/Tear"));
        bottom.SetSharedMaterial(Material::Create("Booster/Tear"));
        GameObject& card = GameObject::Create("Card", root.GetTransform());
        auto& cardRenderer = card.AddComponent<MeshRenderer>();
        cardRenderer.SetSharedMaterial(Material::Create("Card/Back"));
        parts.CardTransform = &card.GetTransform();
        parts.BoosterTopRenderer = &top;
        parts.BoosterBottomRenderer = &bottom;
        parts.CardRenderer = &cardRenderer;
        parts.OpenVfx = &GameObject::Create("OpenVfx", root.GetTransform());
        parts.IdleVfx = &GameObject::Create("IdleVfx", root.GetTransform());
        auto& widget = root.AddComponent<BoosterAnimationWidget>();
        widget.SetParts(parts);
        root.SetActive(false);
        return &widget;
    }
    static Vector3 TearPoint(int index) { return {-4.5f + static_cast<float>(index), 0.0f, 10.0f}; }
    static constexpr Vector3 OFF_LINE{0.0f, 3.0f, 10.0f};

    static CardPtr Card(int power) {
        auto card = std::make_shared<Core::Services::Cards::CardModel>();
        card->Season = 1;
        card->IAN = "ian-" + std::to_string(power);
        card->Rarity = DTO::TcgCommon::CardRarity::RARE;
        card->BasePower = power;
        return card;
    }

    OpeningAnimationService& Service() { return Shell.Container.Resolve<OpeningAnimationService>(); }
    // The service's request, then the overlay's manager started on it as the scene would.
    Task<> Request(const std::string& key, std::vector<CardPtr> cards, int boosterCount) {
        Task<> play = Service().PlayOpeningAnimation(key, std::move(cards), boosterCount, {});
        EXPECT_TRUE(Loop.RunUntil([&] { return Shell.Nav().IsTransitionSceneLoaded(SCENE); }, 60));
        Manager = std::make_unique<OpeningAnimationManager>(Service(), *View, Sounds, Cams);
        Manager->Initialize();
        return play;
    }
    void Frame() {
        Loop.Step();
        if (Manager) Manager->Tick();
    }
    void Frames(double seconds) {
        for (double t = 0; t < seconds; t += TestLoop::DefaultFrame) Frame();
    }
    // Holds the pointer over a point, for one frame.
    void HoldAt(Vector3 point) {
        Input::SetMousePosition(CameraObject->WorldToScreenPoint(point));
        Input::SetMouseButton(0, true);
        Frame();
    }
    void Release() {
        Input::SetMouseButton(0, false);
        Frame();
    }
    float Slider() { return Front()->GetParts().BoosterTopRenderer->GetMaterial()->GetFloat(BoosterAnimationWidget::SLIDER); }
    BoosterAnimationWidget* Front() { return View->GetParts().UniqueBoosterWidget.Get(); }
    int ShownBoosters() {
        int shown = Front()->GetGameObject().ActiveInHierarchy() ? 1 : 0;
        for (const auto& duplicate : Manager->DuplicatedBoosters())
            if (duplicate && duplicate->GetGameObject().ActiveInHierarchy()) ++shown;
        return shown;
    }
    void Skip() {
        SkipButton->OnClick().Invoke();
        Frame();
    }

    TestLoop Loop;
    LogCapture Logs;
    DisplayAnimationLibrary Displays;
    Core::Scenes::Transition::BoosterAnimation::Asset::BoosterAnimationLibrary Boosters;
    NavigationWorld Shell{Loop, {"InitScene", SCENE}};
    OpeningSounds Sounds;
    Core::Services::Camera::CameraBindingService Cams;
    Camera* CameraObject = nullptr;
    DisplayAnimationController* View = nullptr;
    Button* CardButton = nullptr;
    Button* SkipButton = nullptr;
    Text* Hint = nullptr;
    std::unique_ptr<OpeningAnimationManager> Manager;
};

TEST_F(OpeningAnimationManagerTest, TheBoosterPathShowsTheOpenedChestsUpToTen_TheDisplayPathAlwaysNine) {
    struct Case {
        const char* key;
        int boosterCount;
        int shown;
    };
    const Case cases[] = {{"booster", 0, 1}, {"booster", 1, 1}, {"booster", 4, 4}, {"booster", 15, 10}, {"display", 4, 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.boosterCount));
        Task<> play = Request(c.key, {Card(10), Card(20)}, c.boosterCount);
        Frames(3.0);
        EXPECT_EQ(ShownBoosters(), c.shown);
        Skip();
        ASSERT_TRUE(Loop.RunUntil([&] { return play.IsCompleted(); }, 120));
        Frame();
        EXPECT_EQ(View->GetParts().DuplicatedBoosterContainer->ChildCount(), 0) << "a skip takes the duplicates away";
        EXPECT_FALSE(Front()->GetGameObject().ActiveSelf());
        Manager.reset();
    }
}

TEST_F(OpeningAnimationManagerTest, ThePointerTearsFromEitherEnd_InnerStartsAndOffLineCollidersDoNot) {
    struct Case {
        const char* name;
        std::vector<int> path;  // collider indices, -1 the collider off the line
        std::optional<float> slider;
        bool finished;
    };
    const Case cases[] = {
        {"from 0, at 5", {0, 1, 2, 3, 4, 5}, -0.4f, false},
        {"from 9, at 1", {9, 8, 5, 1}, 0.1f, false},
        {"from 0 to 9", {0, 1, 5, 8, 9}, std::nullopt, true},
        {"a jump to the far end", {9, 0}, std::nullopt, true},
        {"an inner start", {4, 5, 6, 9}, -1.0f, false},
        {"back to the start", {0, 1, 0}, -0.8f, false},
        {"off the line", {0, 3, -1}, -1.0f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Task<> play = Request("booster", {Card(10)}, 1);
        Frames(0.5);
        Front()->SetSliderValue(-1.0f);
        for (int index : c.path) HoldAt(index < 0 ? OFF_LINE : TearPoint(index));
        EXPECT_EQ(Manager->SlideCutFinished(), c.finished);
        if (c.slider) {
            EXPECT_FLOAT_EQ(Slider(), *c.slider);
        }
        Release();
        if (!c.finished) {
            EXPECT_FLOAT_EQ(Slider(), -1.0f) << "a release leaves the booster untorn";
        }
        Skip();
        ASSERT_TRUE(Loop.RunUntil([&] { return play.IsCompleted(); }, 120));
        Manager.reset();
    }
}

TEST_F(OpeningAnimationManagerTest, WithoutDuplicatesTheCardsComeAsTheFrontBoosterStarts_ThenTheFirstTapCloses) {
    struct Case {
        int boosterCount;
        bool cardsAtOnce;
    };
    for (const Case c : {Case{1, true}, Case{4, false}}) {
        SCOPED_TRACE(c.boosterCount);
        Task<> play = Request("booster", {Card(10)}, c.boosterCount);
        Frames(1.0);
        CardButton->OnClick().Invoke();
        Frame();
        EXPECT_FALSE(play.IsCompleted()) << "a tap before the tear is ignored";
        for (int index = 0; index < TEAR_COLLIDERS; ++index) HoldAt(TearPoint(index));
        ASSERT_TRUE(Manager->SlideCutFinished());
        EXPECT_EQ(Manager->CardsArrived(), c.cardsAtOnce);
        Release();
        ASSERT_TRUE(Loop.RunUntil([&] { return Manager->CardsArrived(); }, 200));
        EXPECT_FALSE(play.IsCompleted());
        CardButton->OnClick().Invoke();
        ASSERT_TRUE(Loop.RunUntil([&] { return play.IsCompleted(); }, 120));
        EXPECT_EQ(Service().BoosterCount(), 1);
        Manager.reset();
    }
}

TEST_F(OpeningAnimationManagerTest, TheTearHintPulsesThreeSecondsAfterTheBoosters_UnlessTheyWereTornBefore) {
    for (const bool tear : {false, true}) {
        SCOPED_TRACE(tear ? "torn within 3 s" : "left alone");
        Hint->SetColor({1, 1, 1, 0});
        Task<> play = Request("booster", {Card(10)}, 4);
        if (tear)
            for (int index = 0; index < TEAR_COLLIDERS; ++index) HoldAt(TearPoint(index));
        Release();
        float brightest = 0.0f;
        for (double t = 0; t < 5.0; t += TestLoop::DefaultFrame) {
            Frame();
            brightest = std::max(brightest, Hint->GetColor().a);
        }
        EXPECT_EQ(brightest > 0.5f, !tear);
        Skip();
        ASSERT_TRUE(Loop.RunUntil([&] { return play.IsCompleted(); }, 120));
        Manager.reset();
    }
}

TEST_F(OpeningAnimationManagerTest, ASkipDuringTheBoxStopsItsSound_HidesItAndClosesTheOverlay) {
    Task<> play = Request("display", {Card(10)}, 1);
    Frames(0.3);
    const DisplayBoxParts* box = View->Display(DisplayAnimationType::DISPLAY_48);
    ASSERT_TRUE(box->RootObject->ActiveSelf());
    ASSERT_TRUE(box->VfxObject->ActiveSelf());
    ASSERT_EQ(Sounds.Keys, std::vector<std::string>{"sfx-shop-varrow-opening-3-booster"});
    Skip();
    EXPECT_TRUE(Sounds.Played.at(0)->Disposed);
    EXPECT_FALSE(box->RootObject->ActiveSelf());
    EXPECT_FALSE(box->VfxObject->ActiveSelf());
    EXPECT_FALSE(Front()->GetGameObject().ActiveSelf());
    ASSERT_TRUE(Loop.RunUntil([&] { return play.IsCompleted(); }, 120));
    Frames(0.5);
    EXPECT_FALSE(Shell.Nav().IsTransitionSceneLoaded(SCENE));
    Frames(3.0);
    EXPECT_FALSE(box->RootObject->ActiveSelf()) << "nothing of the cancelled box runs on";
    EXPECT_EQ(Manager->DuplicatedBoosters().size(), 0u);
}

TEST_F(OpeningAnimationManagerTest, ADisplayWithoutCardsToShowClosesOnceTheBoxHasFaded) {
    Task<> play = Request("display", {}, 1);
    Frames(0.5);
    EXPECT_FALSE(play.IsCompleted());
    const DisplayBoxParts* box = View->Display(DisplayAnimationType::DISPLAY_48);
    ASSERT_TRUE(Loop.RunUntil([&] { return play.IsCompleted(); }, 200));
    EXPECT_FLOAT_EQ(box->Renderer->GetMaterial()->GetFloat(OpeningAnimationManager::ALPHA_FIELD_NAME), 0.0f);
    EXPECT_EQ(ShownBoosters(), 0);
}

// The overlay as the navigation loads it: the scene built in code, its installer's manager started on the
// service's request.
class DisplayAnimationSceneTest : public ::testing::Test {
protected:
    DisplayAnimationSceneTest() {
        Core::Scenes::Transition::DisplayAnimation::Scene::DisplayAnimationScene::Register(Shell.World.Scenes());
        Core::Scenes::Transition::BoosterAnimation::Logic::BoosterAnimationParameters booster;
        booster.Key = "booster";
        Boosters._boosterAnimations.push_back(booster);
        Shell.Container.Bind<DisplayAnimationLibrary>().FromInstance(Displays);
        Shell.Container.Bind<Core::Scenes::Transition::BoosterAnimation::Asset::BoosterAnimationLibrary>().FromInstance(Boosters);
        Shell.Container.Bind<Core::Services::Audio::AudioService>().FromInstance(Sounds);
        Shell.Container.Bind<Core::Services::Camera::CameraBindingService>().FromInstance(Cams);
        Shell.Container.BindInterfacesAndSelfTo<OpeningAnimationService>().AsSingle();
        Shell.Start("InitScene");
    }
    OpeningAnimationService& Service() { return Shell.Container.Resolve<OpeningAnimationService>(); }
    DisplayAnimationController* View() {
        Scene* scene = Shell.World.Scenes().GetSceneByName(SCENE);
        if (!scene) return nullptr;
        for (GameObject* root : scene->GetRootGameObjects())
            if (auto* view = root->GetComponent<DisplayAnimationController>()) return view;
        return nullptr;
    }

    TestLoop Loop;
    LogCapture Logs;
    DisplayAnimationLibrary Displays;
    Core::Scenes::Transition::BoosterAnimation::Asset::BoosterAnimationLibrary Boosters;
    NavigationWorld Shell{Loop, {"InitScene"}};
    OpeningSounds Sounds;
    Core::Services::Camera::CameraBindingService Cams;
};

TEST_F(DisplayAnimationSceneTest, TheLoadedOverlayPlaysTheRequestedBoosters_AndItsSkipButtonEndsTheRequest) {
    auto card = std::make_shared<Core::Services::Cards::CardModel>();
    card->Season = 1;
    card->IAN = "a";
    Task<> play = Service().PlayOpeningAnimation("booster", {card}, 4, {});
    ASSERT_TRUE(Loop.RunUntil([&] { return View() != nullptr; }, 60));
    Loop.StepSeconds(1.0);
    DisplayAnimationController* view = View();
    ASSERT_TRUE(view->GetParts().UniqueBoosterWidget->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(view->GetParts().DuplicatedBoosterContainer->ChildCount(), 3);
    EXPECT_EQ(view->GetParts().SlidingOpenColliders.size(), 10u);
    view->GetParts().SkipButton->OnClick().Invoke();
    ASSERT_TRUE(Loop.RunUntil([&] { return play.IsCompleted(); }, 120));
    ASSERT_TRUE(Loop.RunUntil([&] { return !Shell.Nav().IsTransitionSceneLoaded(SCENE); }, 120));
    EXPECT_EQ(Service().BoosterCount(), 1);
    EXPECT_TRUE(Logs.LinesAt(LogLevel::Error).empty());
}

}  // namespace OpeningAnimationManagerTesting
}  // namespace VMR::Tests::Inventory
