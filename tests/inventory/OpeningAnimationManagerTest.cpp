/*
 * Plays booster and display openings against a view built in code and checks what the player would
 * see, from the box and the boosters through the tear to the card stack and the closing overlay.
 * Request asks the service for an opening, waits for the overlay scene and starts a manager on the
 * shared view; Frame then steps the loop and ticks that manager. Pointer and button helpers drive
 * the input, while recording doubles keep the sounds and card paints. The last fixture loads the
 * registered scene instead and leaves the manager to it. Tests that loop over cases drop the
 * manager before the next request.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cards/CardModel.h"
#include "cards/DisplayCardsService.h"
#include "duel/scene/helpers/CardDisplayer3D.h"
#include "duel/scene/helpers/CardTemplate3D.h"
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
// The name the navigation is asked about to tell whether the overlay is loaded.
constexpr const char* SCENE = "NewDisplayAnimationScene";
// The tear paths below name the ends as 0 and 9, and their expected slider values count in tenths,
// so a change of this number has to be carried into them.
constexpr int TEAR_COLLIDERS = 10;

class OpeningSounds final : public Core::Services::Audio::AudioService {
public:
    // Does nothing on Dispose but remember it, so a test can tell a stopped sound from one left
    // running.
    struct Playback final : Core::Utils::IVerifiableDisposable {
        void Dispose() override { Disposed = true; }
        bool IsDisposed() const override { return Disposed; }
        bool Disposed = false;
    };
    std::shared_ptr<Core::Utils::IVerifiableDisposable> PlaySound(const std::string& key,
                                                                  std::optional<Core::Services::Audio::AudioLoopTransition>,
                                                                  float) override {
        // Keys and Played grow together: the playback at an index belongs to the key at the same
        // index.
        Keys.push_back(key);
        Played.push_back(std::make_shared<Playback>());
        // The list shares ownership with the caller, so the playback can still be inspected after
        // the manager has let go of its handle.
        return Played.back();
    }
    std::vector<std::string> Keys;
    std::vector<std::shared_ptr<Playback>> Played;
};

// Paints nothing; keeps what each card view was asked to show, and how.
class OpeningPaints final : public Core::Services::Cards::DisplayCardsService {
public:
    OpeningPaints() : DisplayCardsService(NoCollaborators{}) {}
    struct Paint {
        // The model is shared and kept alive by the record, while Displayer below is a plain
        // pointer that dangles once its card is destroyed.
        CardModelPtr Model;
        Core::Services::Cards::ICardDisplayer* Displayer;
        bool IsFull, Greyscale, SkeletonFirst, AwaitArt, CheckVideo;
    };
    Platform::Task<> DisplayCardAsync(CardModelPtr model, Core::Services::Cards::ICardDisplayer* displayer, bool isFull,
                                      Platform::CancellationToken, std::optional<bool>, std::optional<bool> greyscale, std::optional<Skin>,
                                      bool displaySkeletonFirst, bool awaitArtDisplay, Progress, bool checkVideoSettings, bool) override {
        // A greyscale left unset is recorded as true, so a check for not greyscale passes only
        // when the caller asked for false outright.
        Paints.push_back({std::move(model), displayer, isFull, greyscale.value_or(true), displaySkeletonFirst, awaitArtDisplay,
                          checkVideoSettings});
        co_return;
    }
    // Finds the model painted on a card, given the address of its CardDisplayer3D. The recorded
    // pointer is to the ICardDisplayer base, which may lie at another address within the same
    // object, so it is cast back before the comparison. The first match wins, which means that
    // paints of destroyed cards have to be cleared before new ones are looked up.
    CardModelPtr ModelOf(const void* displayer) const {
        for (const Paint& paint : Paints)
            if (static_cast<const void*>(dynamic_cast<const Core::Scenes::Main::Play::Root::Helpers::CardDisplayer3D*>(paint.Displayer)) ==
                displayer)
                return paint.Model;
        // No paint for this card; callers that read the model straight away need one to exist.
        return nullptr;
    }
    std::vector<Paint> Paints;
};

// The overlay's view laid out before a camera at the origin looking along +Z: a box per variant whose
// opening clip lasts a second, the front booster (hidden, as authored), ten colliders of the tear line
// from left to right at depth 10 and one collider above them that is not part of it.
class OpeningAnimationManagerTest : public ::testing::Test {
protected:
    // The two keys decide which path a request takes: "display" is found in the display library
    // and opens a box first, "booster" is found in the booster library and goes straight to the
    // boosters. Libraries and bindings are in place before the shell starts, and the view is built
    // after that.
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
        // The manager was built on references to the view, sounds, camera and paints, so it ends
        // before any of them.
        Manager.reset();
        // The input state is static and outlives the fixture; without the reset the next test
        // could start with the button still held.
        Input::Reset();
    }

    // Builds the view once for the whole test, before the overlay scene is loaded. Closing the
    // overlay therefore leaves it standing, and the cases of a loop share it, along with whatever
    // state an earlier case left in it.
    void BuildView() {
        GameObject& root = GameObject::Create("DisplayAnimation");
        Transform& world = root.GetTransform();
        GameObject& cameraObject = GameObject::Create("Camera", world);
        CameraObject = &cameraObject.AddComponent<Camera>();
        Cams.SetCam(CameraObject);

        // Collected locally and handed to the controller in one go at the end, since SetParts
        // takes the whole set.
        DisplayAnimationController::Parts parts;
        for (int variant = 0; variant < 3; ++variant) {
            DisplayBoxParts& box = parts.Displays[static_cast<size_t>(variant)];
            GameObject& boxRoot = GameObject::Create("Display" + std::to_string(variant), world);
            auto& surface = GameObject::Create("Surface", boxRoot.GetTransform()).AddComponent<MeshRenderer>();
            surface.SetSharedMaterial(Material::Create("Display/Box"));
            auto& inside = GameObject::Create("Inside", boxRoot.GetTransform()).AddComponent<MeshRenderer>();
            inside.SetSharedMaterial(Material::Create("Display/Booster"));
            auto& animator = boxRoot.AddComponent<Animator>();
            // The length matters to the tests: 0.3 s or 0.5 s into a display request is still
            // inside the clip.
            animator.AddState("Open", 1.0f);
            animator.SetDefaultState("Open");
            box.RootObject = &boxRoot;
            box.Renderer = &surface;
            box.BoosterRenderers = {&inside};
            box.AnimController = &animator;
            box.VfxObject = &GameObject::Create("Vfx" + std::to_string(variant), world);
            // Effects and box start inactive, so finding them active later shows that the manager
            // turned them on.
            box.VfxObject->SetActive(false);
            boxRoot.SetActive(false);
        }
        parts.UniqueBoosterWidget = BuildBooster(world);
        for (int i = 0; i < TEAR_COLLIDERS; ++i) {
            GameObject& slot = GameObject::Create("Tear" + std::to_string(i), world);
            slot.GetTransform().SetPosition(TearPoint(i));
            auto& collider = slot.AddComponent<BoxCollider>();
            // The centres are 1 apart and the boxes 0.9 wide, which leaves a gap of 0.1: collider
            // 0 covers x from -4.95 to -4.05 and collider 1 begins at -3.95. A ray through a
            // centre thus meets one collider of the line.
            collider.Size = {0.9f, 1.0f, 0.2f};
            parts.SlidingOpenColliders.emplace_back(&collider);
        }
        // Gets a collider like the others but is not added to SlidingOpenColliders, so the pointer
        // can hit something that does not belong to the line. It spans y from 2.5 to 3.5, clear of
        // the line's -0.5 to 0.5.
        GameObject& off = GameObject::Create("OffLine", world);
        off.GetTransform().SetPosition(OFF_LINE);
        off.AddComponent<BoxCollider>().Size = {0.9f, 1.0f, 0.2f};
        parts.DuplicatedBoosterContainer = &GameObject::Create("Duplicates", world).GetTransform();
        CardButton = &GameObject::Create("CardButton", world).AddComponent<Button>();
        SkipButton = &GameObject::Create("SkipButton", world).AddComponent<Button>();
        parts.CardButton = CardButton;
        parts.SkipButton = SkipButton;
        Hint = &GameObject::Create("Hint", world).AddComponent<Text>();
        // Fully transparent at the start, so any alpha seen later comes from the pulse.
        Hint->SetColor({1, 1, 1, 0});
        parts.TearOpenTxt = Hint;
        View = &root.AddComponent<DisplayAnimationController>();
        View->SetParts(std::move(parts));
        // One frame passes with the finished view before a test puts a manager on it.
        Loop.Step();
    }
    static BoosterAnimationWidget* BuildBooster(Transform& parent) {
        GameObject& root = GameObject::Create("UniqueBooster", parent);
        // Depth 12 puts the booster behind the tear colliders, which stand at 10.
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
        // Hidden after its parts are set, so ShownBoosters counts it only once the manager has
        // shown it.
        root.SetActive(false);
        return &widget;
    }
    // Index 0 lies at x = -4.5 and index 9 at x = 4.5, so the line is centred before the camera.
    static Vector3 TearPoint(int index) { return {-4.5f + static_cast<float>(index), 0.0f, 10.0f}; }
    static constexpr Vector3 OFF_LINE{0.0f, 3.0f, 10.0f};

    // The power goes into the IAN as well, so cards of different power are also different cards:
    // 10 gives "ian-10".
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
        // EXPECT and not ASSERT, because a gtest ASSERT cannot be used in a function that returns
        // a value.
        EXPECT_TRUE(Loop.RunUntil([&] { return Shell.Nav().IsTransitionSceneLoaded(SCENE); }, 60));
        // Assigning builds the new manager before the old one is destroyed. Callers that request
        // again reset Manager first, so that two managers do not share the view.
        Manager = std::make_unique<OpeningAnimationManager>(Service(), *View, Sounds, Cams, Paints);
        Manager->Initialize();
        return play;
    }
    // The loop moves first and the manager ticks after it, in the same frame. This is the one
    // place that ticks the manager here: while a test waits in Loop.RunUntil, the loop advances
    // without Tick, so pointer input has to go through Frame.
    void Frame() {
        Loop.Step();
        if (Manager) Manager->Tick();
    }
    void Frames(double seconds) {
        // Rounds up to whole frames: any positive time runs at least one, and zero runs none.
        for (double t = 0; t < seconds; t += TestLoop::DefaultFrame) Frame();
    }
    // Holds the pointer over a point, for one frame.
    void HoldAt(Vector3 point) {
        // The world point is projected through the same camera the view uses, so the pointer's ray
        // leads back to that point. The button stays down afterwards, which makes several calls in
        // a row one drag until Release.
        Input::SetMousePosition(CameraObject->WorldToScreenPoint(point));
        Input::SetMouseButton(0, true);
        Frame();
    }
    void Release() {
        // The pointer stays where it was; only the button changes.
        Input::SetMouseButton(0, false);
        Frame();
    }
    // Reads the tear from the top half's material, where -1 stands for an untorn booster.
    float Slider() { return Front()->GetParts().BoosterTopRenderer->GetMaterial()->GetFloat(BoosterAnimationWidget::SLIDER); }
    BoosterAnimationWidget* Front() { return View->GetParts().UniqueBoosterWidget.Get(); }
    int ShownBoosters() {
        // The front booster is not among the duplicates and is counted by itself: a request for
        // four shows it and three duplicates.
        int shown = Front()->GetGameObject().ActiveInHierarchy() ? 1 : 0;
        // A duplicate's pointer can be empty once its object is gone, hence the check before its
        // object is asked.
        for (const auto& duplicate : Manager->DuplicatedBoosters())
            if (duplicate && duplicate->GetGameObject().ActiveInHierarchy()) ++shown;
        return shown;
    }
    // The frame after the click lets the manager act on it before the test looks at the result.
    void Skip() {
        SkipButton->OnClick().Invoke();
        Frame();
    }

    TestLoop Loop;
    LogCapture Logs;
    DisplayAnimationLibrary Displays;
    Core::Scenes::Transition::BoosterAnimation::Asset::BoosterAnimationLibrary Boosters;
    // The overlay's name is registered here as a scene to load, while its content comes from
    // BuildView.
    NavigationWorld Shell{Loop, {"InitScene", SCENE}};
    OpeningSounds Sounds;
    OpeningPaints Paints;
    Core::Services::Camera::CameraBindingService Cams;
    Camera* CameraObject = nullptr;
    DisplayAnimationController* View = nullptr;
    Button* CardButton = nullptr;
    Button* SkipButton = nullptr;
    Text* Hint = nullptr;
    // Declared last, so it would also be destroyed first if the destructor did not reset it.
    std::unique_ptr<OpeningAnimationManager> Manager;
};

TEST_F(OpeningAnimationManagerTest, TheBoosterPathShowsTheOpenedChestsUpToTen_TheDisplayPathAlwaysNine) {
    struct Case {
        const char* key;
        int boosterCount;
        int shown;
    };
    // A count of 0 still shows the front booster, and 15 is capped at 10, which is the front one
    // and nine duplicates. The display path ignores the requested 4 and shows nine.
    const Case cases[] = {{"booster", 0, 1}, {"booster", 1, 1}, {"booster", 4, 4}, {"booster", 15, 10}, {"display", 4, 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.boosterCount));
        Task<> play = Request(c.key, {Card(10), Card(20)}, c.boosterCount);
        // Long enough for the one-second box of the display case and for the boosters to arrive
        // after it.
        Frames(3.0);
        EXPECT_EQ(ShownBoosters(), c.shown);
        Skip();
        ASSERT_TRUE(Loop.RunUntil([&] { return play.IsCompleted(); }, 120));
        Frame();
        EXPECT_EQ(View->GetParts().DuplicatedBoosterContainer->ChildCount(), 0) << "a skip takes the duplicates away";
        EXPECT_FALSE(Front()->GetGameObject().ActiveSelf());
        // The next case puts a fresh manager on the same view, so this one has to go first.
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
    // From the left the expected slider is (index + 1) / 10 - 1: index 5 gives -0.4 and index 1
    // gives -0.8. From the right it is index / 10, so index 1 gives 0.1. Going back from 1 to 0
    // keeps -0.8, as the cut does not close again while held. Leaving the line drops it to -1, and
    // a drag that began at 4 does not become a cut on reaching 9. Colliders may be skipped: 9
    // straight to 0 finishes.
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
        // The booster is shared by the cases, so an earlier finished cut must not show through in
        // the value read below.
        Front()->SetSliderValue(-1.0f);
        for (int index : c.path) HoldAt(index < 0 ? OFF_LINE : TearPoint(index));
        EXPECT_EQ(Manager->SlideCutFinished(), c.finished);
        // Finished cuts carry no expected value, because the tear then goes on by itself.
        if (c.slider) {
            EXPECT_FLOAT_EQ(Slider(), *c.slider);
        }
        Release();
        // Read after the release frame: a cut that stops short falls back to untorn, even from
        // -0.4.
        if (!c.finished) {
            EXPECT_FLOAT_EQ(Slider(), -1.0f) << "a release leaves the booster untorn";
        }
        Skip();
        ASSERT_TRUE(Loop.RunUntil([&] { return play.IsCompleted(); }, 120));
        Manager.reset();
    }
}

// With one booster the cards can be revealed in the very frame that finishes the cut; with four
// that takes up to 200 frames more. This fixture sets no CardDisplayerTemplate, so there is no
// stack to go through and the first accepted tap closes, although a card was requested.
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
        // One unbroken drag over the ten colliders, from the left end to the right.
        for (int index = 0; index < TEAR_COLLIDERS; ++index) HoldAt(TearPoint(index));
        ASSERT_TRUE(Manager->SlideCutFinished());
        // Checked before the release, so that no further frame can blur the difference between the
        // two cases.
        EXPECT_EQ(Manager->CanRevealCards(), c.cardsAtOnce);
        Release();
        ASSERT_TRUE(Loop.RunUntil([&] { return Manager->CanRevealCards(); }, 200));
        EXPECT_FALSE(play.IsCompleted());
        CardButton->OnClick().Invoke();
        ASSERT_TRUE(Loop.RunUntil([&] { return play.IsCompleted(); }, 120));
        // The service falls back to one booster after closing, also when four were requested.
        EXPECT_EQ(Service().BoosterCount(), 1);
        Manager.reset();
    }
}

TEST_F(OpeningAnimationManagerTest, TheTearHintPulsesThreeSecondsAfterTheBoosters_UnlessTheyWereTornBefore) {
    for (const bool tear : {false, true}) {
        SCOPED_TRACE(tear ? "torn within 3 s" : "left alone");
        // The text is shared by both cases and must start dark, or a leftover alpha would count as
        // a pulse.
        Hint->SetColor({1, 1, 1, 0});
        Task<> play = Request("booster", {Card(10)}, 4);
        // No waiting after the request: the drag takes ten frames, well before the hint is due.
        if (tear)
            for (int index = 0; index < TEAR_COLLIDERS; ++index) HoldAt(TearPoint(index));
        Release();
        float brightest = 0.0f;
        // Steps by hand instead of through Frames, because the alpha rises and falls and its peak
        // has to be caught frame by frame. Five seconds cover the wait of three and the start of
        // the pulse.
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
    // Well inside the one-second clip, so the skip interrupts the box while its sound and effects
    // are on.
    Frames(0.3);
    const DisplayBoxParts* box = View->Display(DisplayAnimationType::DISPLAY_48);
    ASSERT_TRUE(box->RootObject->ActiveSelf());
    ASSERT_TRUE(box->VfxObject->ActiveSelf());
    // Comparing the whole list also shows that no second sound has started.
    ASSERT_EQ(Sounds.Keys, std::vector<std::string>{"sfx-shop-varrow-opening-3-booster"});
    Skip();
    EXPECT_TRUE(Sounds.Played.at(0)->Disposed);
    EXPECT_FALSE(box->RootObject->ActiveSelf());
    EXPECT_FALSE(box->VfxObject->ActiveSelf());
    EXPECT_FALSE(Front()->GetGameObject().ActiveSelf());
    ASSERT_TRUE(Loop.RunUntil([&] { return play.IsCompleted(); }, 120));
    Frames(0.5);
    EXPECT_FALSE(Shell.Nav().IsTransitionSceneLoaded(SCENE));
    // Three more seconds, with the manager still ticking, go far past the clip's end; a step that
    // had survived the cancel would show the box or add duplicates by then.
    Frames(3.0);
    EXPECT_FALSE(box->RootObject->ActiveSelf()) << "nothing of the cancelled box runs on";
    EXPECT_EQ(Manager->DuplicatedBoosters().size(), 0u);
}

TEST_F(OpeningAnimationManagerTest, ADisplayWithoutCardsToShowClosesOnceTheBoxHasFaded) {
    Task<> play = Request("display", {}, 1);
    // Half of the opening clip: even without cards the box plays on before the overlay closes.
    Frames(0.5);
    EXPECT_FALSE(play.IsCompleted());
    const DisplayBoxParts* box = View->Display(DisplayAnimationType::DISPLAY_48);
    ASSERT_TRUE(Loop.RunUntil([&] { return play.IsCompleted(); }, 200));
    // The alpha is read from the box's surface material; 0 means the fade ran to its end and was
    // not cut off by the closing.
    EXPECT_FLOAT_EQ(box->Renderer->GetMaterial()->GetFloat(OpeningAnimationManager::ALPHA_FIELD_NAME), 0.0f);
    EXPECT_EQ(ShownBoosters(), 0);
}

// The same view with the hidden card the stack is cloned from, under a node 6 in front of the camera.
class OpeningCardStackTest : public OpeningAnimationManagerTest {
protected:
    using CardDisplayer3D = Core::Scenes::Main::Play::Root::Helpers::CardDisplayer3D;
    // Runs after the base constructor has built the view and before any request, so a manager
    // meets the completed parts. The parts are copied, extended with the card template and set
    // again as a whole.
    OpeningCardStackTest() {
        auto parts = View->GetParts();
        GameObject& stack = GameObject::Create("CardStack", View->GetTransform());
        stack.GetTransform().SetLocalPosition({0.0f, 0.0f, 6.0f});
        auto& card = Core::Scenes::Main::Play::Root::Helpers::CardTemplate3D::Build(
            stack.GetTransform(), Core::Scenes::Main::Play::Root::Helpers::CardTemplate3D::Variant::Plain, CameraObject);
        // The template stays hidden; the cards a test sees are its clones.
        card.GetGameObject().SetActive(false);
        parts.CardDisplayerTemplate = &card;
        View->SetParts(std::move(parts));
    }
    static std::vector<CardPtr> Powers(const std::vector<int>& powers) {
        std::vector<CardPtr> cards;
        for (int power : powers) cards.push_back(Card(power));
        return cards;
    }
    void TearOpen() {
        // A full cut from end to end in one drag, then the release.
        for (int index = 0; index < TEAR_COLLIDERS; ++index) HoldAt(TearPoint(index));
        Release();
    }
    void TapCards() {
        CardButton->OnClick().Invoke();
        // The tap is handled within this frame, so a call to Ready after it waits for the step
        // that the tap began.
        Frame();
    }
    bool Ready() { return Loop.RunUntil([&] { return Manager->CanRevealCards(); }, 200); }
    // Local depths under the stack's node, in the manager's order, front card first.
    std::vector<float> StackDepths() {
        std::vector<float> depths;
        for (const auto& card : Manager->Cards()) depths.push_back(card->GetTransform().LocalPosition().z);
        return depths;
    }
    static std::vector<float> RestDepths(size_t count, size_t from = 0) {
        std::vector<float> depths;
        // The front slot is at 0.85 and the slots behind it follow 0.02 apart: three cards rest at
        // 0.85, 0.87 and 0.89.
        for (size_t i = 0; i < count; ++i) depths.push_back(0.85f + 0.02f * static_cast<float>(i + from));
        return depths;
    }
    static void ExpectDepths(const std::vector<float>& actual, const std::vector<float>& expected) {
        // A different count ends this helper before it indexes past the shorter list; the calling
        // test itself runs on.
        ASSERT_EQ(actual.size(), expected.size());
        for (size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-4f) << "card " << i;
    }
};

TEST_F(OpeningCardStackTest, TheCardsWaitFaceDownOutOfSight_ThenFlyIntoTheStackFrontCardFirst) {
    // The powers are given out of order on purpose, so that the order 10, 20, 30 found below must
    // come from sorting and not from the request.
    Task<> play = Request("booster", Powers({30, 10, 20}), 1);
    Frame();
    ASSERT_EQ(Manager->Cards().size(), 3u);
    ASSERT_EQ(Paints.Paints.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        const auto& paint = Paints.Paints[i];
        const CardDisplayer3D* card = Manager->Cards()[i].Get();
        EXPECT_EQ(paint.Model->BasePower, 10 * static_cast<int>(i + 1)) << "stacked in the service's order, weakest first";
        EXPECT_TRUE(paint.IsFull && !paint.Greyscale && paint.SkeletonFirst && !paint.AwaitArt && !paint.CheckVideo);
        EXPECT_TRUE(card->GetGameObject().ActiveInHierarchy());
        // World height 25 at the stack's depth is far above what the camera sees, so the cards are
        // active yet out of view.
        EXPECT_NEAR(card->GetTransform().Position().y, 25.0f, 1e-4f);
        EXPECT_NEAR(card->GetTransform().Forward().z, -1.0f, 1e-4f) << "the back side faces the camera";
    }
    EXPECT_FALSE(View->GetParts().CardDisplayerTemplate->GetGameObject().ActiveSelf());
    Frames(1.0);
    // Waiting alone does not release the cards; the tear has to come first.
    EXPECT_FALSE(Manager->CanRevealCards());
    TearOpen();
    ASSERT_TRUE(Ready());
    ExpectDepths(StackDepths(), RestDepths(3));
    for (const auto& card : Manager->Cards()) {
        EXPECT_NEAR(card->GetTransform().LocalPosition().x, 0.0f, 1e-4f);
        EXPECT_NEAR(card->GetTransform().LocalPosition().y, 0.0f, 1e-4f);
    }
    Skip();
    ASSERT_TRUE(Loop.RunUntil([&] { return play.IsCompleted(); }, 120));
}

TEST_F(OpeningCardStackTest, NCardsTakeNPlusOneTaps_WeakestFirst_TheRestMovingUpASlotEachTime) {
    // No card, a single one and a shuffled five: these need one, two and six taps until the
    // overlay closes.
    const std::vector<std::vector<int>> cases = {{}, {10}, {50, 10, 40, 20, 30}};
    for (const auto& powers : cases) {
        SCOPED_TRACE(std::to_string(powers.size()) + " cards");
        // Records of the previous case point to cards that are gone, and ModelOf would cast those
        // pointers while searching.
        Paints.Paints.clear();
        Task<> play = Request("booster", Powers(powers), 1);
        Frames(0.5);
        TearOpen();
        ASSERT_TRUE(Ready());
        std::vector<int> revealed;
        CardDisplayer3D* pile = nullptr;
        for (size_t tap = 0; tap < powers.size(); ++tap) {
            // Null on the first tap of a case, since nothing has been revealed yet; the checks on
            // the previous card are then skipped.
            CardDisplayer3D* before = Manager->CurrentRevealedCard();
            TapCards();
            ASSERT_TRUE(Ready());
            CardDisplayer3D* shown = Manager->CurrentRevealedCard();
            ASSERT_NE(shown, nullptr);
            revealed.push_back(Paints.ModelOf(shown)->BasePower);
            EXPECT_NEAR(shown->GetTransform().LocalPosition().z, 0.85f - 0.25f, 1e-4f) << "0.25 in front of the front slot";
            // A quaternion and its negative describe the same rotation, so the absolute value of
            // the dot product is compared with 1.
            EXPECT_NEAR(std::abs(Quaternion::Dot(shown->GetTransform().Rotation(), Quaternion::Identity())), 1.0f, 1e-4f)
                << "turned face up";
            // One card has left and the rest have moved up to the front slot. After the first of
            // five taps four remain, at 0.85 to 0.91.
            ExpectDepths(StackDepths(), RestDepths(powers.size() - tap - 1));
            if (before) {
                EXPECT_NEAR(before->GetTransform().Position().x, -1.5f, 1e-4f) << "the card shown before goes to the left";
                EXPECT_TRUE(before->GetGameObject().ActiveSelf());
                // Two cards must have gone to the left before one can be covered. With 10, 20 and
                // 30 revealed, 20 arrives on 10, and 10 is switched off while 20 stays visible.
                if (pile) {
                    EXPECT_FALSE(pile->GetGameObject().ActiveSelf()) << "covered whole by the card sent after it";
                }
                pile = before;
            }
            EXPECT_FALSE(play.IsCompleted());
        }
        // Sorted here to state the expected order apart from the service's own sorting.
        std::vector<int> sorted = powers;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(revealed, sorted);
        // Taken before the closing tap and read before the manager is reset; it is null in the
        // case without cards.
        CardDisplayer3D* last = Manager->CurrentRevealedCard();
        TapCards();
        ASSERT_TRUE(Loop.RunUntil([&] { return play.IsCompleted(); }, 120)) << "one tap more closes";
        if (last) {
            EXPECT_NEAR(last->GetTransform().Position().x, -1.5f, 1e-4f);
        }
        // The overlay must be unloaded before the next request, or Request would find the old one
        // still loaded and not wait for its own.
        ASSERT_TRUE(Loop.RunUntil([&] { return !Shell.Nav().IsTransitionSceneLoaded(SCENE); }, 120));
        Manager.reset();
    }
}

TEST_F(OpeningCardStackTest, TapsDuringTheFlyInOrARevealStepAreDropped) {
    Task<> play = Request("booster", Powers({10, 20, 30}), 1);
    Frames(0.5);
    TearOpen();
    // Falls while the cards are still flying in, so it must be dropped and not kept for later.
    TapCards();
    Frames(1.0);
    ASSERT_TRUE(Manager->CanRevealCards());
    EXPECT_EQ(Manager->CurrentRevealedCard(), nullptr) << "a tap during the fly-in";
    // The first tap reveals a card, the second comes while that card turns.
    TapCards();
    TapCards();
    ASSERT_TRUE(Ready());
    // A tap that had been queued would be played out in this second and leave one card instead of
    // two.
    Frames(1.0);
    EXPECT_EQ(Manager->Cards().size(), 2u) << "a tap during the turn";
    TapCards();
    // A short wait puts the second tap into the pause before the shown card moves away.
    Frames(0.05);
    TapCards();
    Frames(1.0);
    EXPECT_EQ(Manager->Cards().size(), 1u) << "a tap during the pause before the card goes";
    EXPECT_FALSE(play.IsCompleted());
    Skip();
    ASSERT_TRUE(Loop.RunUntil([&] { return play.IsCompleted(); }, 120));
}

// The overlay as the navigation loads it: the scene built in code, its installer's manager started on the
// service's request.
class DisplayAnimationSceneTest : public ::testing::Test {
protected:
    DisplayAnimationSceneTest() {
        // The scene has to be known to the scene manager before the service asks for it.
        Core::Scenes::Transition::DisplayAnimation::Scene::DisplayAnimationScene::Register(Shell.World.Scenes());
        Core::Scenes::Transition::BoosterAnimation::Logic::BoosterAnimationParameters booster;
        booster.Key = "booster";
        Boosters._boosterAnimations.push_back(booster);
        Shell.Container.Bind<DisplayAnimationLibrary>().FromInstance(Displays);
        Shell.Container.Bind<Core::Scenes::Transition::BoosterAnimation::Asset::BoosterAnimationLibrary>().FromInstance(Boosters);
        // Sounds, camera binding and paints go through the container here, because the scene's
        // installer creates the manager and the test does not pass them in.
        Shell.Container.Bind<Core::Services::Audio::AudioService>().FromInstance(Sounds);
        Shell.Container.Bind<Core::Services::Camera::CameraBindingService>().FromInstance(Cams);
        Shell.Container.Bind<Core::Services::Cards::DisplayCardsService>().FromInstance(Paints);
        Shell.Container.BindInterfacesAndSelfTo<OpeningAnimationService>().AsSingle();
        Shell.Start("InitScene");
    }
    // The display library is bound empty in this fixture, so requests here take the booster path.
    OpeningAnimationService& Service() { return Shell.Container.Resolve<OpeningAnimationService>(); }
    // Returns null until the scene is loaded and its controller exists, which lets a test poll it.
    // Only root objects are searched, so the controller has to sit on one of them.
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
    // Only the start scene is named; the overlay comes from the registration in the constructor.
    NavigationWorld Shell{Loop, {"InitScene"}};
    OpeningSounds Sounds;
    OpeningPaints Paints;
    Core::Services::Camera::CameraBindingService Cams;
};

TEST_F(DisplayAnimationSceneTest, TheLoadedOverlayPlaysTheRequestedBoosters_AndItsSkipButtonEndsTheRequest) {
    auto card = std::make_shared<Core::Services::Cards::CardModel>();
    card->Season = 1;
    card->IAN = "a";
    Task<> play = Service().PlayOpeningAnimation("booster", {card}, 4, {});
    ASSERT_TRUE(Loop.RunUntil([&] { return View() != nullptr; }, 60));
    // The loop alone is stepped: the manager belongs to the loaded scene and needs no Tick from
    // the test.
    Loop.StepSeconds(1.0);
    DisplayAnimationController* view = View();
    ASSERT_TRUE(view->GetParts().UniqueBoosterWidget->GetGameObject().ActiveInHierarchy());
    // Four boosters requested: the front one and three duplicates.
    EXPECT_EQ(view->GetParts().DuplicatedBoosterContainer->ChildCount(), 3);
    EXPECT_EQ(view->GetParts().SlidingOpenColliders.size(), 10u);
    // The stack draws its cards at half size, too small for their four lines of small print: the summary's
    // overview shows those at full size.
    using CardDisplayer3D = Core::Scenes::Main::Play::Root::Helpers::CardDisplayer3D;
    const CardDisplayer3D* stackTemplate = view->GetParts().CardDisplayerTemplate.Get();
    ASSERT_TRUE(stackTemplate);
    EXPECT_TRUE(stackTemplate->GetParts().HideInformations);
    // The clones lie beside their template under the same parent, so they are counted among its
    // siblings.
    const Transform& stack = *stackTemplate->GetTransform().Parent();
    int copies = 0;
    for (int i = 0; i < stack.ChildCount(); ++i) {
        const auto* copy = stack.GetChild(i).GetGameObject().GetComponent<CardDisplayer3D>();
        // Passes over other children of the stack and the template itself, leaving the clones.
        if (!copy || copy == stackTemplate) continue;
        ++copies;
        ASSERT_TRUE(copy->GetParts().Informations);
        EXPECT_FALSE(copy->GetParts().Informations->GetGameObject().ActiveSelf()) << "a stacked card shows no small print";
    }
    EXPECT_EQ(copies, 1) << "the one opened card waits in the stack";
    view->GetParts().SkipButton->OnClick().Invoke();
    ASSERT_TRUE(Loop.RunUntil([&] { return play.IsCompleted(); }, 120));
    // The request completes before the scene is gone, so the unloading is waited for separately.
    ASSERT_TRUE(Loop.RunUntil([&] { return !Shell.Nav().IsTransitionSceneLoaded(SCENE); }, 120));
    EXPECT_EQ(Service().BoosterCount(), 1);
    // Covers the whole run, from building the scene to closing it.
    EXPECT_TRUE(Logs.LinesAt(LogLevel::Error).empty());
}

}  // namespace OpeningAnimationManagerTesting
}  // namespace VMR::Tests::Inventory
