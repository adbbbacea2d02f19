#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "cards/skins/PlaySkinsParameters.h"
#include "duel/hud/HudSceneWorld.h"
#include "duel/hud/ui/common/PlayAvatarWidget.h"
#include "duel/hud/ui/footer/PlayFooterController.h"
#include "duel/hud/ui/header/PlayHeaderController.h"
#include "duel/hud/ui/sword/PlayAttackHolder.h"
#include "duel/hud/ui/sword/PlaySwordController.h"
#include "duel/hud/ui/sword/PlaySwordManager.h"
#include "duel/hud/ui/sword/PlaySwordTemplates.h"
#include "duel/scene/parameters/PlaySwordParameters.h"
#include "duel/scene/services/PlayParticipantsService.h"
#include "platform/app/Application.h"
#include "platform/content/ContentBundle.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/gfx/Display.h"
#include "platform/image/RgbaImage.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransformUtility.h"
#include "support/FrameFile.h"
#include "support/TestPaths.h"
#include "utils/Layers.h"

namespace VMR::Tests::DuelTesting {
namespace {

namespace Sword = Core::Scenes::Main::Play::Branches::UI::Sword;
using BoardTesting::ActionTypes;
using BoardTesting::BoardRecord;

// The HUD's sword over the duel root, its objects made by the shipped templates as a loaded skin leaves
// them, each attack fed by a health action.
class PlaySwordTest : public HudSceneWorld {
protected:
    void Open() {
        // Levels at losses of 3 and 6.
        Skins->Level2Threshold = 3;
        Skins->Level3Threshold = 6;
        OpenHudWith([](DTO::TcgGame::FInitializeStep& init) {
            init.Player->HealthPoints = init.Player->MaximumHealthPoints = 20;
            init.Opponent->HealthPoints = init.Opponent->MaximumHealthPoints = 20;
        });
        Loop().StepSeconds(0.5);
    }
    Sword::PlaySwordController& View() { return *Hud("PlaySword")->GetComponent<Sword::PlaySwordController>(); }
    // A side's swords of the given levels, from the templates, under the swords' container.
    void Give(bool isPlayer, std::initializer_list<int> levels, bool withAnimator = true) {
        Sword::PlaySwordTemplates::Register();
        auto holder = std::make_unique<Sword::PlayAttackHolder>(isPlayer ? Skins->Default : Skins->Default);
        auto* container = View().GetParts().SwordsContainer.Get();
        for (const int level : levels) {
            Platform::GameObject* sword = Platform::ContentTemplate("sword", std::string(Sword::PlaySwordTemplates::SWORD)).Instantiate(container);
            Platform::GameObject* impact =
                Platform::ContentTemplate("impact", std::string(Sword::PlaySwordTemplates::IMPACT)).Instantiate(container);
            ASSERT_TRUE(sword && impact);
            sword->SetName("Sword" + std::to_string(level));
            if (!withAnimator) Platform::DestroyImmediate(*sword->GetComponent<Platform::Animator>());
            holder->SetLevel(level, Sword::PlayAttackHolder::MakeLevel(*sword, *impact));
        }
        View().SetHolder(isPlayer, std::move(holder));
    }
    static DTO::TcgGame::FActionMessage Health(bool isPlayer, int32_t health, bool isAttack) {
        auto r = BoardRecord(ActionTypes::HEALTH_UPDATE, isPlayer ? LOCAL : OPPONENT);
        r.HealthUpdate = DTO::TcgGame::FHealthUpdateAction{.Health = health, .IsAttack = isAttack};
        return r;
    }
    // The sword object switched on, or null.
    Platform::GameObject* FlyingSword() {
        const auto* container = View().GetParts().SwordsContainer.Get();
        for (int i = 0; i < container->ChildCount(); ++i) {
            auto& child = container->GetChild(i).GetGameObject();
            if (child.ActiveSelf() && child.Name().rfind("Sword", 0) == 0) return &child;
        }
        return nullptr;
    }
    std::string Flying() {
        const auto* sword = FlyingSword();
        return sword ? sword->Name() : std::string();
    }
    // The sword's own camera and picture are on, that camera drawing only the sword's layer from where
    // the scene camera stands, which leaves that layer out.
    void ExpectSwordView(bool shown) {
        const auto& parts = View().GetParts();
        auto* eye = parts.SwordCamera.Get();
        auto* view = parts.SwordView.Get();
        ASSERT_TRUE(eye && view);
        EXPECT_EQ(View().IsSwordShown(), shown);
        EXPECT_EQ(eye->IsEnabledSelf(), shown);
        EXPECT_EQ(view->GetGameObject().ActiveInHierarchy(), shown);
        if (!shown) return;
        const int layer = Platform::LayerMask::NameToLayer(Core::Utils::Layers::HUD_SWORD);
        ASSERT_GE(layer, 0);
        auto* scene = Platform::Camera::Main();
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(eye->CullingMask, 1 << layer);
        EXPECT_EQ(scene->CullingMask & (1 << layer), 0);
        EXPECT_LT((eye->GetTransform().Position() - scene->GetTransform().Position()).Magnitude(), 1e-4f);
        EXPECT_NEAR(eye->FieldOfView, scene->FieldOfView, 1e-4f);
        ASSERT_NE(eye->TargetTexture, nullptr);
        EXPECT_EQ(view->GetTexture(), eye->TargetTexture);
        if (auto* sword = FlyingSword()) {
            EXPECT_EQ(sword->Layer(), layer);
        }
    }
    std::string HeaderHealth() { return HudText("PlayUiCanvas/Header/Avatar/Value"); }
    std::string FooterHealth() { return HudText("PlayUiCanvas/Footer/Avatar/Value"); }
};

TEST_F(PlaySwordTest, LossesOfTwoThreeAndEightPlayLevelsOneTwoAndThreeAndTheHealthChangesAtTheStrike) {
    Open();
    Give(true, {1, 2, 3});
    const std::pair<int32_t, const char*> cases[] = {{18, "Sword1"}, {15, "Sword2"}, {7, "Sword3"}};
    std::string before = "20";
    for (const auto& [health, sword] : cases) {
        Send({Health(false, health, true)});
        Loop().StepFrames(2);
        EXPECT_EQ(Flying(), sword) << health;
        EXPECT_EQ(HeaderHealth(), before) << health;
        ASSERT_TRUE(Until([&] { return HeaderHealth() == std::to_string(health); }, 60 * 20)) << health;
        ASSERT_TRUE(Until([&] { return !View().IsAttacking(); }, 60 * 10)) << health;
        before = std::to_string(health);
    }
}

TEST_F(PlaySwordTest, ALevelOneOnlySkinPlaysItsLevelOneSwordAtLevelThree) {
    Open();
    Give(true, {1});
    Send({Health(false, 10, true)});
    Loop().StepFrames(2);
    EXPECT_EQ(Flying(), "Sword1");
}

TEST_F(PlaySwordTest, NoAttackOrNoLossPlaysNothing) {
    Open();
    Give(true, {1});
    Send({Health(false, 15, false)});
    Send({Health(false, 17, true)});
    Loop().StepFrames(2);
    EXPECT_EQ(Flying(), "");
    EXPECT_FALSE(View().IsAttacking());
    EXPECT_EQ(HeaderHealth(), "17");
}

TEST_F(PlaySwordTest, ASecondAttackAppliesTheFirstsHealthAsItStartsAndPlaysInFull) {
    Open();
    Give(false, {1});
    Send({Health(true, 18, true)});
    Loop().StepFrames(3);
    EXPECT_EQ(FooterHealth(), "20");
    Send({Health(true, 15, true)});
    EXPECT_EQ(FooterHealth(), "18");
    EXPECT_TRUE(View().IsAttacking());
    // The first attack's sequence, cancelled, leaves the second's picture on.
    Loop().StepFrames(3);
    ExpectSwordView(true);
    ASSERT_TRUE(Until([&] { return FooterHealth() == "15"; }, 60 * 20));
    ASSERT_TRUE(Until([&] { return !View().IsAttacking(); }, 60 * 10));
    ExpectSwordView(false);
}

TEST_F(PlaySwordTest, ASkinLandingDuringAnAttackStopsItWithItsHealthChangeShown) {
    Open();
    Give(true, {1});
    Send({Health(false, 16, true)});
    Loop().StepFrames(3);
    ASSERT_TRUE(View().IsAttacking());
    EXPECT_EQ(HeaderHealth(), "20");
    // The player's skin finishes loading again while its sword flies.
    Give(true, {1});
    EXPECT_FALSE(View().IsAttacking());
    Loop().StepFrames(1);
    EXPECT_EQ(HeaderHealth(), "16") << "the stopped attack's strike is not lost";
    EXPECT_EQ(Flying(), "");
}

// The view keeps the strike of a running attack; the manager that gave it may have gone by the time the
// view runs it (its sub-scene torn down while a skin still loads).
TEST_F(PlaySwordTest, AStrikeWhoseManagerHasGoneRunsNothingWhenTheViewStopsItsAttack) {
    Open();
    Give(true, {1});
    auto* scene = HudScene();
    ASSERT_NE(scene, nullptr);
    // A second manager over the same view, subscribed after the scene's own: its strike is the pending one.
    auto manager = scene->Container()->Instantiate<Sword::PlaySwordManager>();
    manager->Initialize();
    Send({Health(false, 16, true)});
    Loop().StepFrames(3);
    ASSERT_TRUE(View().IsAttacking());
    EXPECT_EQ(HeaderHealth(), "16") << "the scene's own strike ran as the second attack started";
    manager->Dispose();
    manager.reset();
    // The skin lands again: the stopped attack's strike runs and finds its manager gone.
    Give(true, {1});
    EXPECT_FALSE(View().IsAttacking());
    Loop().StepFrames(1);
    EXPECT_EQ(HeaderHealth(), "16");
    EXPECT_EQ(Flying(), "");
}

TEST_F(PlaySwordTest, TheSwordsOwnCameraDrawsItOnlyWhileAnAttackRuns) {
    Open();
    Give(true, {1});
    ExpectSwordView(false);
    Send({Health(false, 18, true)});
    Loop().StepFrames(2);
    ASSERT_EQ(Flying(), "Sword1");
    ExpectSwordView(true);
    // Through the shake at the strike the camera keeps to the scene camera.
    ASSERT_TRUE(Until([&] { return HeaderHealth() == "18"; }, 60 * 20));
    Loop().StepFrames(2);
    ExpectSwordView(View().IsAttacking());
    ASSERT_TRUE(Until([&] { return !View().IsAttacking(); }, 60 * 10));
    ExpectSwordView(false);
}

TEST_F(PlaySwordTest, AnAttackWithNoSwordShowsNoPicture) {
    Open();
    Send({Health(false, 18, true)});
    Loop().StepFrames(2);
    EXPECT_EQ(HeaderHealth(), "18");
    ExpectSwordView(false);
}

TEST_F(PlaySwordTest, ASwordWithoutAnimatorIsLiftedAndStillStrikes) {
    Open();
    Give(true, {1}, false);
    Send({Health(false, 18, true)});
    Loop().StepFrames(2);
    ASSERT_EQ(Flying(), "Sword1");
    ASSERT_TRUE(Until([&] { return HeaderHealth() == "18"; }, 60 * 30));
}

TEST_F(PlaySwordTest, TheOpponentsAnimatedSwordTravelsTheContainerTheFirstFrames) {
    Open();
    Give(false, {1});
    auto* container = View().GetParts().SwordsContainer.Get();
    Send({Health(true, 18, true)});
    const auto start = container->Position();
    Loop().StepSeconds(0.2);
    EXPECT_GT((container->Position() - start).Magnitude(), 1e-4f);
    ASSERT_TRUE(Until([&] { return FooterHealth() == "18"; }, 60 * 30));
}

TEST_F(PlaySwordTest, BothRayCastsMissingEndWithinABoundedFlightWithTheHealthApplied) {
    Open();
    Give(true, {1});
    // A camera looking at the sky: no ray through the bars hits anything.
    Platform::GameObject& sky = Platform::GameObject::Create("Sky");
    auto& camera = sky.AddComponent<Platform::Camera>();
    sky.GetTransform().SetPosition({0.0f, 100.0f, 0.0f});
    sky.GetTransform().SetEulerAngles({-90.0f, 0.0f, 0.0f});
    auto parts = View().GetParts();
    parts.Camera = camera;
    View().SetParts(parts);
    Send({Health(false, 18, true)});
    ASSERT_TRUE(Until([&] { return HeaderHealth() == "18"; }, 60 * 60));
}

// The same, drawn off-screen on the world's 1280 x 720 screen over a wide table the rays hit.
class PlaySwordRenderTest : public PlaySwordTest {
protected:
    void SetUp() override {
        Platform::Application::SetReadOnlyDataPath(SourceDir() + "/data");
        _display = Platform::Display::Open(World);
        ASSERT_EQ(_display->GetMode(), Platform::Display::Mode::Offscreen);
        // Only the frames looked at are drawn: a flight runs hundreds of frames that nobody reads.
        _display->SetDrawing(false);
    }
    void TearDown() override { _display.reset(); }

    Platform::RgbaImage Shot(const std::string& name) {
        Loop().Step();
        _display->Redraw();
        Platform::RgbaImage frame = _display->ReadFrame();
        if (const char* folder = std::getenv("VMR_FRAME_DIR")) WritePng(frame, std::string(folder) + "/" + name + ".png");
        return frame;
    }
    // The pixel a world point lands on.
    static Platform::RgbaImage::Pixel At(const Platform::RgbaImage& frame, Platform::Vector3 world) {
        const auto screen = Platform::Camera::Main()->WorldToScreenPoint(world);
        return frame.GetPixel(static_cast<int>(std::lround(screen.x)), frame.Height() - 1 - static_cast<int>(std::lround(screen.y)));
    }
    static std::string Show(Platform::RgbaImage::Pixel pixel) {
        return std::to_string(pixel.R) + " " + std::to_string(pixel.G) + " " + std::to_string(pixel.B);
    }
    static bool IsBlade(Platform::RgbaImage::Pixel pixel) { return pixel.R > 200 && pixel.G > 200 && pixel.B > 220; }

private:
    std::unique_ptr<Platform::Display> _display;
};

TEST_F(PlaySwordRenderTest, TheSwordShowsOverTheFooterAtItsStartAndOverTheBoardInFlight) {
    Open();
    Platform::GameObject& table = Platform::GameObject::Create("WideTable");
    table.AddComponent<Platform::BoxCollider>().Size = {400.0f, 0.05f, 400.0f};
    Give(true, {1}, false);
    Send({Health(false, 18, true)});
    ASSERT_TRUE(Until([&] { return FlyingSword() != nullptr; }, 60 * 10));
    auto& blade = FlyingSword()->GetTransform();
    // Mid-blade, where it is widest.
    const Platform::Vector3 start = blade.TransformPoint({0.0f, 0.0f, 0.3f});
    const auto atStart = Shot("hud-sword-start");
    EXPECT_TRUE(IsBlade(At(atStart, start))) << Show(At(atStart, start));
    // Half-way to the opponent's avatar, over the board.
    ASSERT_TRUE(Until([&] { return (blade.Position() - start).Magnitude() > 1.0f; }, 60 * 10));
    const Platform::Vector3 flying = blade.TransformPoint({0.0f, 0.0f, 0.3f});
    const auto inFlight = Shot("hud-sword-flight");
    EXPECT_TRUE(IsBlade(At(inFlight, flying))) << Show(At(inFlight, flying));
    ASSERT_TRUE(Until([&] { return !View().IsAttacking(); }, 60 * 20));
    // Once gone, the footer's own dark band is what was under the blade at the start.
    const auto after = Shot("hud-sword-after");
    EXPECT_FALSE(IsBlade(At(after, start))) << Show(At(after, start));
    EXPECT_LT(At(after, start).B, 120) << Show(At(after, start));
}

// The player's sword rises before its attack widget, whose plane the parameters put behind the start,
// and flies in behind the opponent's avatar, whose plane they put before the point it strikes: the blade
// shows over the widget and under the avatar, and each canvas is back in the overlay once passed.
TEST_F(PlaySwordRenderTest, TheSwordRisesBeforeItsAttackWidgetAndFliesInBehindTheDefendersAvatar) {
    using Platform::RenderMode;
    Open();
    Platform::GameObject& table = Platform::GameObject::Create("WideTable");
    table.AddComponent<Platform::BoxCollider>().Size = {400.0f, 0.05f, 400.0f};
    static Core::Scenes::Main::Play::Root::Parameters::PlaySwordParameters params =
        Core::Scenes::Main::Play::Root::Parameters::PlaySwordParameters::Load(SourceDir() + "/data/duel/PlaySwordParameters.json").value();
    params.FooterPlaneDistanceDelta = -40.0f;
    params.HeaderPlaneDistanceDelta = 40.0f;
    // Slow enough for the flight to pass the portrait over several frames.
    params.Acceleration = 4.0f;
    View().SetParameters(params);
    Give(true, {1});
    const auto& parts = View().GetParts();
    auto* attack = parts.PlayerAttackCanvas.Get();
    auto* avatar = parts.OpponentAvatarCanvas.Get();
    ASSERT_TRUE(attack && avatar && parts.PlayerAvatarCanvas.Get() && parts.OpponentAttackCanvas.Get());
    auto* header = parts.Header.Get();
    ASSERT_NE(header, nullptr);
    auto* portrait = header->GetParts().Avatar->GetParts().Avatar.Get();
    ASSERT_NE(portrait, nullptr);
    const Platform::Rect portraitRect = Platform::RectTransformUtility::ScreenRect(*portrait->GetRectTransform());
    const auto before = Shot("hud-sword-before");
    Send({Health(false, 18, true)});

    ASSERT_TRUE(Until([&] { return FlyingSword() && attack->GetRenderMode() == RenderMode::ScreenSpaceCamera; }, 60 * 10));
    EXPECT_EQ(attack->WorldCamera(), parts.SwordCamera.Get());
    EXPECT_EQ(avatar->GetRenderMode(), RenderMode::ScreenSpaceOverlay);
    auto& blade = FlyingSword()->GetTransform();
    Loop().StepFrames(3);
    const auto rising = Shot("hud-sword-rise");
    EXPECT_TRUE(IsBlade(At(rising, blade.TransformPoint({0.0f, 0.0f, 0.3f})))) << Show(At(rising, blade.TransformPoint({0.0f, 0.0f, 0.3f})));

    // In flight, a frame with the tip over the middle of the portrait: the avatar is what shows there.
    bool seen = false;
    const float reach = std::min(portraitRect.width, portraitRect.height) * 0.3f;
    for (int frame = 0; frame < 60 * 20 && !seen && View().IsAttacking(); ++frame) {
        const auto tip = blade.TransformPoint({0.0f, 0.0f, 0.6f});
        const auto screen = Platform::Camera::Main()->WorldToScreenPoint(tip);
        const float dx = screen.x - (portraitRect.x + portraitRect.width * 0.5f);
        const float dy = screen.y - (portraitRect.y + portraitRect.height * 0.5f);
        if (avatar->GetRenderMode() != RenderMode::ScreenSpaceCamera || std::abs(dx) > reach || std::abs(dy) > reach) {
            Loop().StepFrames(1);
            continue;
        }
        seen = true;
        EXPECT_EQ(attack->GetRenderMode(), RenderMode::ScreenSpaceOverlay);
        const auto striking = Shot("hud-sword-strike");
        const auto covered = At(striking, tip);
        EXPECT_FALSE(IsBlade(covered)) << Show(covered);
        // The portrait's dark panel, a little lighter than in the bar: its edge alpha is composited twice.
        EXPECT_LT(covered.B, 120) << Show(covered) << " against " << Show(At(before, tip));
    }
    EXPECT_TRUE(seen) << "no frame had the tip over the middle of the portrait";
    ASSERT_TRUE(Until([&] { return !View().IsAttacking(); }, 60 * 20));
    for (const auto* canvas : {&parts.PlayerAttackCanvas, &parts.PlayerAvatarCanvas, &parts.OpponentAttackCanvas, &parts.OpponentAvatarCanvas})
        EXPECT_EQ(canvas->Get()->GetRenderMode(), RenderMode::ScreenSpaceOverlay);
}

}  // namespace
}  // namespace VMR::Tests::DuelTesting
