/*
 * Checks the pure rules behind the hand of cards: how drag steps become a vertical or horizontal
 * answer, where the fan puts each card, and how a vortex bends a card by distance. The drag and
 * vortex tests call their functions directly, with tables of inputs and expected answers. The
 * layout tests build one fan on a small engine and read the transforms returned by Move, with the
 * scroll set beforehand through SetProgress. Tick is called only where the number of laid out
 * cards has to limit the scroll.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "duel/board/world/hand/DragBuffer.h"
#include "duel/board/world/hand/PlayHandBehaviour.h"
#include "duel/board/world/hand/PlayHandManager.h"
#include "duel/board/world/hand/PlayHandWidget.h"
#include "duel/scene/parameters/PlayHandParameters.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/loop/TestLoop.h"
#include "systems/device/PlatformSystem.h"

namespace VMR::Tests {
namespace {

namespace Hand = Core::Scenes::Main::Play::Branches::World::Hand;
using Hand::Logic::DragBuffer;
using Hand::Logic::Orientation;
using Hand::View::PlayHandBehaviour;
using HandTuning = Core::Scenes::Main::Play::Root::Parameters::PlayHandParameters;
using Platform::Vector2;

constexpr float HAND_RULES_PI = 3.14159265f;
// Gives a step of length 1 at an angle, so a case turns on direction alone. 90 degrees gives about
// (0, 1), the same direction as the step called up.
Vector2 HandRulesStep(float degrees) { return {std::cos(degrees * HAND_RULES_PI / 180.0f), std::sin(degrees * HAND_RULES_PI / 180.0f)}; }

// Add answers after each step, so every case lists one answer per step. Horizontal is also the
// answer while fewer than four steps are in: four ups read H, H, H, V. One sideways or zero step
// among the recent ones keeps the answer horizontal even when four ups follow it.
TEST(DragBufferTest, OnlyARunOfAtLeastFourVerticalStepsReadsAsAPull) {
    const Vector2 up{0, 12};
    const Vector2 down{0, -12};
    const Vector2 side{9, 1};
    const Vector2 still{0, 0};
    struct Case {
        const char* Name;
        std::vector<Vector2> Steps;
        std::vector<Orientation> Answers;
    };
    constexpr auto V = Orientation::Vertical;
    constexpr auto H = Orientation::Horizontal;
    const std::vector<Case> cases = {
        {"four up", {up, up, up, up, up}, {H, H, H, V, V}},
        {"four down", {down, down, down, down}, {H, H, H, V}},
        {"a sideways step first", {side, up, up, up, up}, {H, H, H, H, H}},
        {"a zero step counts as sideways", {up, up, still, up}, {H, H, H, H}},
        // 45 degrees lies in the band between the ranges: it holds the answer until 8 steps have passed it.
        {"45 degrees among vertical ones",
         {HandRulesStep(45), up, up, up, up, up, up, up, up, up},
         {H, H, H, H, H, H, H, H, V, V}},
        {"steep diagonals on both sides", {HandRulesStep(47), HandRulesStep(133), HandRulesStep(-47), HandRulesStep(-133)}, {H, H, H, V}},
        {"shallow diagonals", {HandRulesStep(44), HandRulesStep(136), HandRulesStep(-44), HandRulesStep(180)}, {H, H, H, H}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new buffer per case, because steps left over from the previous case would change the
        // first answers.
        DragBuffer buffer;
        std::vector<Orientation> answers;
        for (const auto& step : c.Steps) answers.push_back(buffer.Add(step));
        EXPECT_EQ(answers, c.Answers);
    }
    // After five ups the answer is already vertical. Clear must forget the steps as well as the
    // answer, so a full run of four is needed again.
    DragBuffer buffer;
    for (int i = 0; i < 5; ++i) buffer.Add(up);
    buffer.Clear();
    EXPECT_EQ(buffer.Add(up), H);
    EXPECT_EQ(buffer.Add(up), H);
    EXPECT_EQ(buffer.Add(up), H);
    EXPECT_EQ(buffer.Add(up), V);
}

TEST(DragBufferTest, TheBoundsAreInclusiveAndTheBandsBetweenAreUnclassified) {
    // The limits are in radians: 0.7679449 is 44 degrees, 0.8028515 is 46, 2.3387413 is 134 and
    // 2.373648 is 136. The values 0.78 and 2.35 fall between those pairs and get no orientation.
    // Negative angles mirror the positive ones, so steps downward are classified alike.
    struct Case {
        float Radians;
        std::optional<Orientation> Expected;
    } cases[] = {
        {0.7679449f, Orientation::Horizontal}, {0.78f, std::nullopt},           {0.8028515f, Orientation::Vertical},
        {2.3387413f, Orientation::Vertical},   {2.35f, std::nullopt},           {2.373648f, Orientation::Horizontal},
        {3.1415927f, Orientation::Horizontal}, {-3.1415927f, Orientation::Horizontal}, {-0.78f, std::nullopt},
        {-1.5707964f, Orientation::Vertical},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Radians);
        EXPECT_EQ(DragBuffer::CheckOrientation(c.Radians), c.Expected);
    }
}

// A hand whose only shaping is the rotation, so that a card's place across the scroll range reads from it:
// the angle is 10 - 20 p degrees.
class PlayHandLayoutTest : public ::testing::Test {
protected:
    // The engine takes the loop, so _loop has to stay declared before _engine: members are built
    // in declaration order, whatever the initialiser list says. Both altitudes are 0.5, so the
    // expected height doesn't depend on which one applies.
    PlayHandLayoutTest() : _engine(_loop.Loop()) {
        Tuning.HandSpacing = 0.0f;
        Tuning.HandRotation = 10.0f;
        Tuning.HandScaleMin = 1.0f;
        Tuning.HandScaleDistribution = Platform::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
        Tuning.HandMargin = 1.0f;
        Tuning.HandAltitudeTall = 0.5f;
        Tuning.HandAltitudeWide = 0.5f;
        Fan = &_engine.CreateGameObject("Hand").AddComponent<PlayHandBehaviour>();
        // The tests go on changing Tuning after this call, and their expected numbers count on the
        // fan seeing the later values.
        Fan->Construct(Tuning, _platform);
    }
    // The card's place across the scroll range, from its rotation.
    static float PlaceOf(const Core::Scenes::Main::Play::Branches::World::Helpers::TransformState& state) {
        float degrees = 0.0f;
        Platform::Vector3 axis;
        state.Rotation.ToAngleAxis(degrees, axis);
        // One tilt can be reported as 350 degrees about +z or as 10 degrees about -z. Both become
        // -10 here, which gives place (10 + 10) / 20 = 1.
        if (degrees > 180.0f) degrees -= 360.0f;
        if (axis.z < 0.0f) degrees = -degrees;
        return (10.0f - degrees) / 20.0f;
    }

    HandTuning Tuning;
    PlayHandBehaviour* Fan = nullptr;

private:
    Platform::TestLoop _loop;
    Platform::Engine _engine;
    Core::Systems::Device::PlatformSystem _platform;
};

TEST_F(PlayHandLayoutTest, ThreeCardsStandOneApartAroundTheMiddleAndScrollToTheLeftAtProgressOne) {
    // With cards of width 1 and no spacing, the places fit (x + 2.5) / 5: x = -1 gives 0.3 and x =
    // -2.5 gives 0. Going from progress 0.5 to 1 moves every card left by 1.5, half of the hand's
    // width of 3.
    struct Case {
        float Progress;
        float X[3];
        float P[3];
    } cases[] = {{0.5f, {-1.0f, 0.0f, 1.0f}, {0.3f, 0.5f, 0.7f}}, {1.0f, {-2.5f, -1.5f, -0.5f}, {0.0f, 0.2f, 0.4f}}};
    const PlayHandBehaviour::Widths widths(1.0f, 3, Tuning.HandSpacing);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Progress);
        Tuning.HandMargin = 0.0f;
        Fan->SetProgress(c.Progress);
        for (int i = 0; i < 3; ++i) {
            const auto state = Fan->Move(i, 3, false, false, widths);
            EXPECT_NEAR(state.Position.x, c.X[i], 1e-5f) << i;
            EXPECT_NEAR(PlaceOf(state), c.P[i], 1e-4f) << i;
            EXPECT_NEAR(state.Position.y, 0.5f, 1e-5f);
        }
    }
}

TEST_F(PlayHandLayoutTest, OneCardIsCentredWhateverTheScrollAndHoverAndEmphasisPushItTowardTheCamera) {
    Tuning.HandMargin = 0.0f;
    Tuning.HandHoverDepth = 0.25f;
    Tuning.HandHoverScaleGain = 0.1f;
    Tuning.HandEmphasizeDepth = 0.6f;
    Tuning.HandEmphasizeAltitude = 0.8f;
    const PlayHandBehaviour::Widths widths(1.0f, 1, Tuning.HandSpacing);
    // A scroll far from the middle would shift a larger hand; a single card must stay at x = 0 and
    // place 0.5.
    Fan->SetProgress(0.9f);
    const auto alone = Fan->Move(0, 1, false, false, widths);
    EXPECT_NEAR(alone.Position.x, 0.0f, 1e-5f);
    EXPECT_NEAR(PlaceOf(alone), 0.5f, 1e-4f);
    const auto both = Fan->Move(0, 1, true, true, widths);
    // The two effects add up: depth -(0.25 + 0.6) = -0.85, height 0.5 + 0.8 = 1.3, scale 1 + 0.1 =
    // 1.1.
    EXPECT_NEAR(both.Position.z, -0.85f, 1e-5f);
    EXPECT_NEAR(both.Position.y, 1.3f, 1e-5f);
    EXPECT_NEAR(both.Scale.x, 1.1f, 1e-5f);
}

TEST_F(PlayHandLayoutTest, TheScrollStaysWithinTheMarginOfTheCardsLaidOutAndWithoutCardsHasNone) {
    // No cards have been laid out yet, so there is no margin and progress 0 stands.
    Fan->SetProgress(0.0f);
    EXPECT_FLOAT_EQ(Fan->Progress(), 0.0f);
    std::vector<Platform::Handle<Hand::View::PlayHandWidget>> widgets;
    std::vector<Platform::GameObject*> objects;
    for (int i = 0; i < 10; ++i) widgets.emplace_back(&Platform::GameObject::Create("Widget", Fan->GetTransform()).AddComponent<Hand::View::PlayHandWidget>());
    // Tick makes the ten cards known to the fan. A margin of one card in ten then keeps the scroll
    // between 0.1 and 0.9.
    Fan->Tick(widgets, std::nullopt);
    for (float asked : {-1.0f, 0.05f, 0.5f, 0.95f, 2.0f}) {
        Fan->SetProgress(asked);
        EXPECT_GE(Fan->Progress(), 0.1f - 1e-6f) << asked;
        EXPECT_LE(Fan->Progress(), 0.9f + 1e-6f) << asked;
    }
    Fan->SetProgress(0.5f);
    EXPECT_FLOAT_EQ(Fan->Progress(), 0.5f);
}

TEST(PlayHandVortexTest, TheNearerTheVortexTheStrongerTheBendAndTheFainterTheTexts) {
    HandTuning tuning;
    tuning.VortexMinDistance = 1.0f;
    tuning.VortexMaxDistance = 3.0f;
    tuning.VortexMinStrength = 0.0f;
    tuning.VortexMaxStrength = 1.0f;
    tuning.VortexPowerAlphaSinking = 1.0f;
    // Strength rises in a straight line from the far distance to the near one: at 2.5 it is (3 -
    // 2.5) / (3 - 1) = 0.25, and it stays at 0 or 1 outside that range. Alpha drops faster and is
    // already 0 at distance 1.5, where strength is 0.75. In each row dissolve is 1 minus alpha.
    struct Case {
        float Distance, Strength, Alpha, Dissolve;
    } cases[] = {{2.5f, 0.25f, 0.5f, 0.5f}, {0.5f, 1.0f, 0.0f, 1.0f}, {3.5f, 0.0f, 1.0f, 0.0f}, {3.0f, 0.0f, 1.0f, 0.0f}, {1.5f, 0.75f, 0.0f, 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Distance);
        const auto deformation = Hand::Logic::PlayHandManager::GetVortexDeformation(tuning, c.Distance);
        EXPECT_NEAR(deformation.Strength, c.Strength, 1e-5f);
        EXPECT_NEAR(deformation.Alpha, c.Alpha, 1e-5f);
        EXPECT_NEAR(deformation.Dissolve, c.Dissolve, 1e-5f);
    }
}

}  // namespace
}  // namespace VMR::Tests
