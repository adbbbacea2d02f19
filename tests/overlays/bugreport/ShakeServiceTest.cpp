#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "overlays/bugreport/ShakeService.h"
#include "platform/di/DiContainer.h"
#include "platform/app/Application.h"
#include "platform/app/Input.h"
#include "platform/loop/TestLoop.h"
#include "platform/loop/Time.h"

using namespace VMR;
using namespace VMR::Platform;
using Core::Scenes::Transition::BugReport::ShakeService;

namespace {

// The detector bound with its roles and ticked by the loop, with the phone or desktop input the test sets.
class ShakeServiceTest : public ::testing::Test {
protected:
    ShakeServiceTest() { Input::Reset(); }
    ~ShakeServiceTest() override {
        _sub.Dispose();
        _fixedSteps.reset();
        if (_container.IsStarted()) _container.Dispose();
        Input::Reset();
        Application::Reset();
    }
    void Begin(PlatformKind platform, bool gyroscope) {
        Application::SetPlatform(platform);
        Input::Gyro().supported = gyroscope;
        _container.BindInterfacesAndSelfTo<ShakeService>().AsSingle();
        _container.Start();
        _container.AttachToLoop(Loop.Loop());
        _sub = Shake().ShakeEvent().Subscribe([this](bool isShake) { Events.push_back(isShake); });
        _fixedSteps = std::make_unique<FixedStepCounter>(Loop, FixedSteps);
    }
    ShakeService& Shake() { return _container.Resolve<ShakeService>(); }
    // One physics step per frame.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) Loop.Step(Time::FixedDeltaTime() * 1.05);
    }
    void ReleaseF1() {
        Input::PressKey(KeyCode::F1);
        Step();
        Input::ReleaseKey(KeyCode::F1);
        Step();
    }

    struct FixedStepCounter {
        FixedStepCounter(TestLoop& loop, int& count)
            : Loop(loop), Id(loop.Loop().AddHook(LoopStage::FixedUpdate, 0, [&count] { ++count; })) {}
        ~FixedStepCounter() { Loop.Loop().RemoveHook(Id); }
        TestLoop& Loop;
        PlayerLoop::HookId Id;
    };

    TestLoop Loop;
    std::vector<bool> Events;
    int FixedSteps = 0;
    bool _started = false;

private:
    Platform::DiContainer _container;
    Disposable _sub;
    std::unique_ptr<FixedStepCounter> _fixedSteps;
};

TEST_F(ShakeServiceTest, OnlyARotationAboutZAboveTheThresholdIsAShake) {
    Begin(PlatformKind::Phone, true);
    EXPECT_TRUE(Input::Gyro().enabled);
    Input::Gyro().rotationRateUnbiased = {12.0f, 0.0f, 0.0f};
    Step(5);
    EXPECT_TRUE(Events.empty());
    Input::Gyro().rotationRateUnbiased = {0.0f, 0.0f, 10.0f};
    Step(5);
    EXPECT_TRUE(Events.empty());
    Input::Gyro().rotationRateUnbiased = {0.0f, 0.0f, 12.0f};
    Step();
    EXPECT_EQ(Events, std::vector<bool>{true});
    // Held for less than the cooldown: still one.
    Step(40);
    EXPECT_EQ(Events, std::vector<bool>{true});
    Step(15);
    EXPECT_EQ(Events, (std::vector<bool>{true, true}));
    Shake().Dispose();
    EXPECT_FALSE(Input::Gyro().enabled);
}

TEST_F(ShakeServiceTest, WithoutAGyroscopeTheAccelerationCounts) {
    Begin(PlatformKind::Phone, false);
    EXPECT_FALSE(Input::Gyro().enabled);
    Input::Gyro().rotationRateUnbiased = {0.0f, 0.0f, 20.0f};
    Input::SetAcceleration({0.0f, -1.0f, 0.0f});
    Step(5);
    EXPECT_TRUE(Events.empty());
    Input::SetAcceleration({6.0f, 6.0f, 6.0f});
    Step();
    EXPECT_EQ(Events, std::vector<bool>{true});
}

TEST_F(ShakeServiceTest, F1ReleasesOnADesktopPublishOncePerCooldown) {
    struct Case {
        const char* Name;
        double Gap;
        std::vector<bool> Expected;
    };
    for (const Case& c : {Case{"500 ms apart", 0.5, {false}}, Case{"1000 ms apart", 1.0, {false, false}}}) {
        SCOPED_TRACE(c.Name);
        Events.clear();
        if (!_started) Begin(PlatformKind::Desktop, true);
        _started = true;
        // A phone's sensors are not read on a desktop.
        Input::Gyro().rotationRateUnbiased = {0.0f, 0.0f, 20.0f};
        EXPECT_FALSE(Input::Gyro().enabled && Application::IsMobilePlatform());
        ReleaseF1();
        Loop.StepSeconds(c.Gap - Time::FixedDeltaTime());
        ReleaseF1();
        EXPECT_EQ(Events, c.Expected);
        Loop.StepSeconds(1.1);
    }
}

// A release reads as one for a single frame; at 60 frames a second about one frame in six has no physics
// step, and a release there still counts.
TEST_F(ShakeServiceTest, EveryF1ReleaseAt60FramesASecondIsSeen) {
    Begin(PlatformKind::Desktop, false);
    int releasesWithoutPhysics = 0;
    // 67 frames a round, one more than a multiple of six: the six releases fall on six phases of the steps.
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        Events.clear();
        Input::PressKey(KeyCode::F1);
        Loop.Step();
        Input::ReleaseKey(KeyCode::F1);
        const int before = FixedSteps;
        Loop.Step();
        releasesWithoutPhysics += FixedSteps == before ? 1 : 0;
        EXPECT_EQ(Events, std::vector<bool>{false});
        // Past the cooldown.
        Loop.StepFrames(65);
    }
    EXPECT_GT(releasesWithoutPhysics, 0) << "no release fell in a frame without a physics step";
}

}  // namespace
