#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "duel/hud/HudSceneWorld.h"
#include "duel/hud/ui/sword/PlayAttackHolder.h"
#include "duel/hud/ui/sword/PlaySwordController.h"
#include "duel/hud/ui/sword/PlaySwordTemplates.h"
#include "duel/scene/skins/PlaySkinsParameters.h"
#include "platform/content/ContentBundle.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"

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
    // The name of the sword object switched on, or empty.
    std::string Flying() {
        const auto* container = View().GetParts().SwordsContainer.Get();
        for (int i = 0; i < container->ChildCount(); ++i) {
            const auto& child = container->GetChild(i).GetGameObject();
            if (child.ActiveSelf() && child.Name().rfind("Sword", 0) == 0) return child.Name();
        }
        return {};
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
    ASSERT_TRUE(Until([&] { return FooterHealth() == "15"; }, 60 * 20));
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

}  // namespace
}  // namespace VMR::Tests::DuelTesting
