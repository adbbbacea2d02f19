/*
 * Feeds simulated pointer input to a swipe detector and checks the measurements and taps that come
 * out. The fixture puts the handle and the detector on one area; Press, Move and Release each send
 * one pointer event and step the loop once, and share the pointer position, so a gesture starts
 * with Press. Measurements gather in the probe's Results and taps in a counter. The last test
 * calls static functions directly, without a scene.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/UiFixture.h"
#include "ui/swipe/SwipeDetector.h"
#include "ui/swipe/SwipeHandle.h"

using namespace VMR::Platform;
using namespace VMR::Platform::UiTesting;
using namespace VMR::Core::Scenes::Common::Swipe;
using namespace VMR::Core::Scenes::Common::Swipe::Models;

namespace {

// Records every measurement the detector hands on.
class Probe : public SwipeDetector {
public:
    Probe() = default;
    Probe(const Probe& other) : SwipeDetector(other) {}
    std::vector<SwipeResult> Results;

protected:
    void OnSwipeReceive(const SwipeResult& evt) override { Results.push_back(evt); }
};

// A 400 x 200 area measured along x: 20 % is 80 pixels, 50 % is 200.
class SwipeDetectorTest : public UiFixture {
protected:
    void SetUp() override {
        area = &Box("Area", {0, 0}, {400, 200});
        handle = &area->GetGameObject().AddComponent<SwipeHandle>();
        probe = &area->GetGameObject().AddComponent<Probe>();
        probe->TouchHandle = handle;
        clicks = probe->SimpleClick().Subscribe([this](const Unit&) { ++taps; });
        loop.Step();
        at = Centre(*area);
    }
    void Press() {
        // Results covers the current gesture alone, while taps keeps counting through the whole
        // test.
        probe->Results.clear();
        at = Centre(*area);
        TestInput::PointerDown(1, at);
        loop.Step();
    }
    void Move(Vector2 by) {
        at = at + by;
        TestInput::PointerMove(1, at);
        loop.Step();
    }
    void Release() {
        TestInput::PointerUp(1, at);
        loop.Step();
    }
    std::vector<SwipePhase> Phases() const {
        std::vector<SwipePhase> phases;
        for (const SwipeResult& r : probe->Results) phases.push_back(r.Phase);
        return phases;
    }

    RectTransform* area = nullptr;
    SwipeHandle* handle = nullptr;
    Probe* probe = nullptr;
    Disposable clicks;
    int taps = 0;
    Vector2 at;
};

TEST_F(SwipeDetectorTest, ATapIsASimpleClickWithoutAnEnd) {
    Press();
    Release();
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(Phases(), std::vector<SwipePhase>{SwipePhase::Start});
    EXPECT_EQ(probe->Results[0].SwipeDirection, SwipeDirection::None);

    // Held too long: no tap, an end with no travel.
    Press();
    loop.StepSeconds(0.35);
    Release();
    EXPECT_EQ(taps, 1);
    ASSERT_EQ(Phases(), (std::vector<SwipePhase>{SwipePhase::Start, SwipePhase::End}));
    EXPECT_FLOAT_EQ(probe->Results[1].ThresholdPercentNormalized, 0.0f);
    EXPECT_EQ(probe->Results[1].SwipeDirection, SwipeDirection::None);
    EXPECT_FALSE(probe->Results[1].IsThresholdReach);
}

// Two ways to reach the threshold are pinned here. 80 pixels are 20 % of 400 and count when
// released after 0.2 s but not after 0.3 s; 200 pixels are 50 % and count even after 1 s. 196
// pixels are 49 % and fall short, so the slow limit includes its exact value.
TEST_F(SwipeDetectorTest, ThresholdsByDistanceAndBySpeed) {
    struct Case {
        const char* Name;
        float Travel;
        double ReleaseAfter;  // seconds from the press
        bool Reached;
        SwipeDirection Direction;
    };
    const std::vector<Case> cases = {
        {"20 % within 0.25 s", -80, 0.2, true, SwipeDirection::Left},
        {"20 % at 0.3 s", 80, 0.3, false, SwipeDirection::Right},
        {"exactly 50 %, slowly", 200, 1.0, true, SwipeDirection::Right},
        {"49 %, slowly", -196, 1.0, false, SwipeDirection::Left},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A long drag leaves clicking off and the cases share one detector, so each case starts by
        // turning it on again.
        probe->EnableClickable(true);
        Press();
        Move({c.Travel, 0});
        // Press and Move have each used one frame, counted as 1/60 s, so a release at 0.2 s leaves
        // about 0.167 s to wait here.
        loop.StepSeconds(c.ReleaseAfter - 2.0 / 60.0);
        Release();
        ASSERT_EQ(probe->Results.back().Phase, SwipePhase::End);
        const SwipeResult& end = probe->Results.back();
        EXPECT_EQ(end.IsThresholdReach, c.Reached);
        EXPECT_FLOAT_EQ(end.ThresholdPercentNormalized, std::abs(c.Travel) / 400.0f);
        EXPECT_EQ(end.SwipeDirection, c.Direction);
        EXPECT_EQ(end.VectorDirection, Vector2(c.Travel, 0));
        EXPECT_EQ(end.SwipeMethod, SwipeMethod::Horizontal);
        EXPECT_TRUE(end.IsLeftButton);
    }
    EXPECT_EQ(taps, 0);
}

// The move is wholly vertical while the detector measures horizontally, so 90 pixels of travel
// count as none and the release is still a tap. From the centre of a 200 high area, the pointer
// also stays inside.
TEST_F(SwipeDetectorTest, ACrossAxisDragMeasuresNothingAndStaysATap) {
    Press();
    Move({0, 90});
    ASSERT_EQ(probe->Results.back().Phase, SwipePhase::Swipping);
    EXPECT_EQ(probe->Results.back().SwipeDirection, SwipeDirection::None);
    EXPECT_FLOAT_EQ(probe->Results.back().ThresholdPercentNormalized, 0.0f);
    EXPECT_EQ(probe->Results.back().VectorDirection, Vector2(0, 0));
    Release();
    EXPECT_EQ(taps, 1);
}

// The pointer ends 150 - 140 = 10 pixels right of the press. The direction stays Right although
// the last move went left, because it comes from the total travel.
TEST_F(SwipeDetectorTest, TravelCountsFromThePress) {
    Press();
    Move({150, 0});
    Move({-140, 0});
    EXPECT_FLOAT_EQ(probe->Results.back().ThresholdPercentNormalized, 10.0f / 400.0f);
    EXPECT_EQ(probe->Results.back().SwipeDirection, SwipeDirection::Right);
}

TEST_F(SwipeDetectorTest, ALongDragLeavesLaterTapsNonClickableUntilReenabled) {
    Press();
    Move({100, 0});
    Release();
    EXPECT_FALSE(probe->IsClickable());
    Press();
    Release();
    EXPECT_EQ(taps, 0);
    // With clicking off, a quick press and release produces an End, where a real tap leaves Start
    // alone.
    EXPECT_EQ(Phases(), (std::vector<SwipePhase>{SwipePhase::Start, SwipePhase::End}));
    probe->EnableClickable(true);
    Press();
    Release();
    EXPECT_EQ(taps, 1);
}

TEST_F(SwipeDetectorTest, WithoutAMeasuringRectangleEveryGestureMeasuresZero) {
    GameObject& bare = GameObject::Create("Bare");
    Probe& blind = bare.AddComponent<Probe>();
    // Both detectors listen to the same handle, so a gesture on the area reaches this one too.
    blind.TouchHandle = handle;
    blind.ThresholdType = SwipeThresholdype::Target;
    loop.Step();
    EXPECT_FLOAT_EQ(blind.SwipeLength(), 0.0f);
    Press();
    Move({300, 0});
    loop.StepSeconds(0.5);
    Release();
    ASSERT_FALSE(blind.Results.empty());
    EXPECT_EQ(blind.Results.back().Phase, SwipePhase::End);
    // A length of 0 must give a share of 0, not the infinity or NaN of a plain division. The
    // direction needs no length, so it is still measured.
    EXPECT_FLOAT_EQ(blind.Results.back().ThresholdPercentNormalized, 0.0f);
    EXPECT_FALSE(blind.Results.back().IsThresholdReach);
    EXPECT_EQ(blind.Results.back().SwipeDirection, SwipeDirection::Right);
}

// The component with the larger magnitude decides the direction, and a tie such as (2, 2) gives
// None. The axis vector is end minus start with the other axis zeroed: 9 - 2 = 7 vertically, 5 - 1
// = 4 horizontally.
TEST(SwipeDetectorMathTest, DirectionsAndAxisVectors) {
    EXPECT_EQ(SwipeDetector::GetDirection({-3, 1}), SwipeDirection::Left);
    EXPECT_EQ(SwipeDetector::GetDirection({3, -1}), SwipeDirection::Right);
    EXPECT_EQ(SwipeDetector::GetDirection({1, -3}), SwipeDirection::Down);
    EXPECT_EQ(SwipeDetector::GetDirection({1, 3}), SwipeDirection::Up);
    EXPECT_EQ(SwipeDetector::GetDirection({2, 2}), SwipeDirection::None);
    EXPECT_EQ(SwipeDetector::GetSwipeDirectionVector({1, 2}, {5, 9}, SwipeMethod::Vertical), Vector2(0, 7));
    EXPECT_EQ(SwipeDetector::GetSwipeDirectionVector({1, 2}, {5, 9}, SwipeMethod::Horizontal), Vector2(4, 0));
    EXPECT_EQ(Opposite(SwipeDirection::Up), SwipeDirection::Down);
    EXPECT_EQ(Opposite(SwipeDirection::Left), SwipeDirection::Right);
    EXPECT_EQ(Opposite(SwipeDirection::None), SwipeDirection::None);
}

}  // namespace
