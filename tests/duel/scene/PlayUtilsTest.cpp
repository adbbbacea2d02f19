/*
 * Checks the helpers behind the element wheel, the bump and roll effects, slot names and card
 * paths. Pure lookups and calculations are tested by plain calls. Tests that need game objects use
 * the fixture's engine, and the two effects advance only when the test steps the loop, which makes
 * their timing exact.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contracts/LogCapture.h"
#include "duel/scene/utils/CardAnimationUtils.h"
#include "duel/scene/utils/PlayElementsUtils.h"
#include "duel/scene/utils/PlayFeedbackUtils.h"
#include "duel/scene/utils/PlaySlotUtils.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/loop/TestLoop.h"
#include "platform/task/Tasks.h"

using namespace VMR;
using Core::Scenes::Main::Play::Utils::CardAnimationUtils;
using Core::Scenes::Main::Play::Utils::PlayElementsUtils;
using Core::Scenes::Main::Play::Utils::PlayFeedbackUtils;
using Core::Scenes::Main::Play::Utils::PlaySlotUtils;
using Core::Scenes::Main::Play::Utils::Grid::Coordinates;
using Element = DTO::TcgCommon::CardElement;
using Platform::Vector3;

namespace {

class PlayUtilsTest : public testing::Test {
protected:
    // Declared before the engine, which is built from it and has to be destroyed first.
    Platform::TestLoop loop;
    Platform::Engine engine{loop.Loop()};
};

TEST(PlayElementsUtilsTest, TheWheelsRelationsFollowItsOrder) {
    const auto& wheel = PlayElementsUtils::Elements();
    EXPECT_EQ(wheel, (std::array<Element, 7>{Element::FIRE, Element::LIFE, Element::EARTH, Element::LIGHT, Element::DARK,
                                             Element::AIR, Element::WATER}));
    // Adding 1 modulo 7 gives the next element and adding 6 the previous one without going below
    // zero. FIRE at index 0 therefore has its advantage at LIFE, index 1, and its disadvantage at
    // WATER, index 6.
    for (size_t i = 0; i < wheel.size(); ++i) {
        const Element element = wheel[i];
        SCOPED_TRACE(static_cast<int>(element));
        EXPECT_EQ(PlayElementsUtils::Disadvantages().at(PlayElementsUtils::Advantages().at(element)), element);
        EXPECT_EQ(PlayElementsUtils::Advantages().at(element), wheel[(i + 1) % 7]);
        EXPECT_EQ(PlayElementsUtils::Disadvantages().at(element), wheel[(i + 6) % 7]);
    }
    // Affinities lie two places away on either side: FIRE at 0 has EARTH at 2 and AIR at 5, and
    // WATER at 6 wraps round to LIFE at 1 and DARK at 4.
    EXPECT_EQ(PlayElementsUtils::Affinities().at(Element::FIRE), (std::array<Element, 2>{Element::EARTH, Element::AIR}));
    EXPECT_EQ(PlayElementsUtils::Affinities().at(Element::WATER), (std::array<Element, 2>{Element::LIFE, Element::DARK}));
    EXPECT_EQ(PlayElementsUtils::Advantages().size(), 7u);
    EXPECT_EQ(PlayElementsUtils::Disadvantages().size(), 7u);
}

TEST_F(PlayUtilsTest, ABumpRisesByATenthAtMostToOnePointFiveThenSettles) {
    struct Case {
        float Start;
        float Peak;
        float Final;
    };
    for (const Case c : {Case{1.0f, 1.1f, 0.8f}, Case{1.4f, 1.5f, 1.0f}}) {
        SCOPED_TRACE(c.Start);
        auto& object = Platform::GameObject::Create("Bumped");
        // Height starts at twice the width, yet both must be equal from the first frame on: the
        // bump works from x and writes a uniform scale.
        object.GetTransform().SetLocalScale({c.Start, c.Start * 2, c.Start});
        auto bump = PlayFeedbackUtils::BumpAsync(object.GetTransform(), c.Final, {});
        float highest = 0.0f;
        // Fifteen steps of 0.02 make 0.3 seconds, by which time the bump must have finished. The
        // highest scale is sampled after each step, so the peak has to show on a frame.
        for (int frame = 0; frame < 15; ++frame) {
            loop.Step(0.02);
            const auto scale = object.GetTransform().LocalScale();
            EXPECT_FLOAT_EQ(scale.x, scale.y);
            highest = std::max(highest, scale.x);
        }
        EXPECT_TRUE(bump.IsSucceeded());
        EXPECT_NEAR(highest, c.Peak, 1e-4f);
        EXPECT_FLOAT_EQ(object.GetTransform().LocalScale().x, c.Final);
    }
}

TEST_F(PlayUtilsTest, ARollDestroysItsObjectOnlyWhenNotCancelled) {
    for (const bool cancel : {false, true}) {
        SCOPED_TRACE(cancel);
        auto& object = Platform::GameObject::Create("Field");
        // A handle can be asked whether its object still lives, whereas the reference would dangle
        // once the roll has destroyed it.
        const Platform::Handle<Platform::GameObject> rolled(&object);
        Platform::CancellationTokenSource source;
        auto roll = PlayFeedbackUtils::RollAndDestroyAsync(object.GetTransform(), source.Token());
        // A quarter of a second in, the object must still exist and be smaller than at the start,
        // so the cancellation below interrupts a roll that is under way.
        loop.StepSeconds(0.25, 0.02);
        ASSERT_TRUE(rolled);
        EXPECT_LT(rolled->GetTransform().LocalScale().x, 1.0f);
        if (cancel) source.Cancel();
        loop.StepSeconds(0.5, 0.02);
        EXPECT_EQ(rolled.IsAlive(), cancel);
        // Cancelling leaves the object in place and must not show up as a fault of the task.
        EXPECT_FALSE(roll.IsFaulted());
    }
}

TEST(PlaySlotUtilsTest, OnlyTwoTrailingNumbersNameACell) {
    struct Case {
        const char* Name;
        bool Parsed;
        Coordinates Cell;
    };
    // Any text, or none, may come before the two numbers, but the last two parts must be numbers
    // in full: "Slot_2_3a" is refused although it begins well.
    for (const Case c : {Case{"Slot_2_3", true, {2, 3}}, Case{"Board_Slot_0_1", true, {0, 1}}, Case{"1_2", true, {1, 2}},
                         Case{"Slot", false, {-1, -1}}, Case{"Slot_2_x", false, {-1, -1}}, Case{"Slot_x_3", false, {-1, -1}},
                         Case{"Slot_2_", false, {-1, -1}}, Case{"Slot_2_3a", false, {-1, -1}}, Case{"", false, {-1, -1}}}) {
        SCOPED_TRACE(c.Name);
        // Starts at a value that no row expects, so a failed parse has to write (-1;-1) and cannot
        // just leave the cell alone.
        Coordinates cell{7, 7};
        EXPECT_EQ(PlaySlotUtils::TryParseName(c.Name, cell), c.Parsed);
        EXPECT_EQ(cell, c.Cell);
    }
}

TEST(CardAnimationUtilsTest, SubdivideInsertsOneMidpointBetweenNeighboursInOnePass) {
    const std::vector<Vector3> points = {{0, 0, 0}, {2, 0, 0}, {2, 4, 0}};
    // Three points gain two midpoints, which makes five. Asking for three iterations gives the
    // same five; repeated passes would have grown the list to 9 and then 17.
    for (const int iterations : {1, 3}) {
        const auto subdivided = CardAnimationUtils::Subdivide(points, iterations);
        ASSERT_EQ(subdivided.size(), 5u);
        EXPECT_EQ(subdivided[1], (Vector3{1, 0, 0}));
        EXPECT_EQ(subdivided[3], (Vector3{2, 2, 0}));
        EXPECT_EQ(subdivided[4], points[2]);
    }
    EXPECT_TRUE(CardAnimationUtils::Subdivide({}, 1).empty());
}

TEST_F(PlayUtilsTest, AFanRefusesTooFewOffsetsAndPlacesCardsOnItsArc) {
    auto& root = Platform::GameObject::Create("Hand");
    root.GetTransform().SetPosition({10, 0, 0});
    {
        Tests::LogCapture logs;
        // Two offsets for three cards: the fan comes back empty with one error instead of reading
        // past the end.
        const std::vector<float> shortOffsets = {0.0f, 0.1f};
        EXPECT_TRUE(CardAnimationUtils::FanDisposition(3, {0, 0, 0}, 5, 10, 80, 0, 0, &shortOffsets, root.GetTransform()).empty());
        EXPECT_EQ(logs.LinesAt(Platform::LogLevel::Error).size(), 1u);
    }
    const std::vector<float> offsets = {0.0f, 1.0f};
    // The root at x 10 and the centre at y -5 put the middle of the arc at (10;-5), with radius 5.
    // The first card lies at 0 degrees, at (15;-5). The second, 90 degrees further, would be at
    // (10;0), and its offset of 1 lifts it to (10;1).
    const auto fan = CardAnimationUtils::FanDisposition(2, {0, -5, 0}, 5, 90, 0, 0, 0, &offsets, root.GetTransform());
    ASSERT_EQ(fan.size(), 2u);
    EXPECT_NEAR(fan[0].first.x, 15.0f, 1e-4f);
    EXPECT_NEAR(fan[0].first.y, -5.0f, 1e-4f);
    EXPECT_NEAR(fan[1].first.x, 10.0f, 1e-4f);
    EXPECT_NEAR(fan[1].first.y, 1.0f, 1e-4f);
    // With no cards a null offset list is accepted.
    EXPECT_TRUE(CardAnimationUtils::FanDisposition(0, {}, 5, 10, 0, 0, 0, nullptr, root.GetTransform()).empty());
}

}  // namespace
