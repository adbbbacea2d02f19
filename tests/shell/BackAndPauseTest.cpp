/*
 * Tests two shell services that turn platform state into callbacks. The back service keeps a stack
 * of subscriptions and serves the newest one, once, when Escape is released. The pause service
 * forwards pause and focus changes to its event streams and logs each of them. Input and
 * Application hold static state shared by all tests, so both fixtures reset it after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contracts/LogCapture.h"
#include "platform/app/Application.h"
#include "platform/app/Input.h"
#include "platform/engine/Engine.h"
#include "platform/loop/TestLoop.h"
#include "shell/back/BackService.h"
#include "shell/pause/PauseHolder.h"
#include "shell/pause/PauseService.h"

using namespace VMR;
using namespace VMR::Platform;
using Core::Services::Navigation::Back::BackService;
using Core::Services::Pause::PauseService;

namespace {

class BackServiceTest : public ::testing::Test {
protected:
    TestLoop Loop;
    BackService Back;
    std::vector<std::string> Served;
    // A key left pressed by a failing test would otherwise carry over into the next one.
    void TearDown() override { Input::Reset(); }

    // One frame of input as the container ticks it.
    void Frame() {
        Loop.Step();
        Back.Tick();
    }
    // A full press takes two frames, one with the key down and one after its release. The service
    // acts on the release.
    void Press() {
        Input::PressKey(KeyCode::Escape);
        Frame();
        Input::ReleaseKey(KeyCode::Escape);
        Frame();
    }
    // The callback records its name, so Served shows who was called and in which order.
    Disposable Subscribe(const std::string& name) {
        return Back.Subscribe([this, name] { Served.push_back(name); });
    }
};

TEST_F(BackServiceTest, EachPressServesOnlyTheNewestOnce) {
    auto a = Subscribe("A");
    auto b = Subscribe("B");
    Press();
    EXPECT_EQ(Served, (std::vector<std::string>{"B"}));
    Press();
    // This press follows the one that served A and finds nothing left, so it adds no entry.
    Press();
    EXPECT_EQ(Served, (std::vector<std::string>{"B", "A"}));
    EXPECT_EQ(Back.SubscriptionCount(), 0u);
}

TEST_F(BackServiceTest, HoldingTheKeyServesNothingUntilItIsReleased) {
    auto a = Subscribe("A");
    auto b = Subscribe("B");
    Input::PressKey(KeyCode::Escape);
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_TRUE(Served.empty());
    Input::ReleaseKey(KeyCode::Escape);
    Frame();
    Frame();
    EXPECT_EQ(Served, (std::vector<std::string>{"B"}));
}

TEST_F(BackServiceTest, DisposedSubscriptionsAreNeverServed) {
    auto a = Subscribe("A");
    auto b = Subscribe("B");
    b.Dispose();
    // A second Dispose has to be harmless and must not take A away instead.
    b.Dispose();
    Press();
    EXPECT_EQ(Served, (std::vector<std::string>{"A"}));
    // Disposing after it was served changes nothing.
    a.Dispose();
    auto c = Subscribe("C");
    Press();
    EXPECT_EQ(Served, (std::vector<std::string>{"A", "C"}));
}

TEST_F(BackServiceTest, CallbacksThatSubscribeOrDisposeThemselves) {
    // Both handles are declared ahead of the callbacks, which refer to them while they run.
    Disposable nested;
    Disposable self;
    auto outer = Back.Subscribe([&] {
        Served.push_back("popup");
        // Opens a nested popup: the new subscription stays.
        nested = Subscribe("nested");
    });
    Press();
    EXPECT_EQ(Served, (std::vector<std::string>{"popup"}));
    // The served popup is gone and the nested one it opened remains, which makes one.
    EXPECT_EQ(Back.SubscriptionCount(), 1u);
    self = Back.Subscribe([&] {
        Served.push_back("self");
        // Disposes a subscription that is being served at this moment. That must neither fail nor
        // remove the nested one below it, which the second press then serves.
        self.Dispose();
    });
    Press();
    Press();
    EXPECT_EQ(Served, (std::vector<std::string>{"popup", "self", "nested"}));
    EXPECT_EQ(Back.SubscriptionCount(), 0u);
}

TEST_F(BackServiceTest, EmptyCallbackIsRemovedWithoutEffect) {
    auto a = Subscribe("A");
    // The empty callback is still the newest entry, so it uses up the first press and A has to
    // wait for the second.
    auto empty = Back.Subscribe(nullptr);
    Press();
    EXPECT_TRUE(Served.empty());
    Press();
    EXPECT_EQ(Served, (std::vector<std::string>{"A"}));
}

class PauseServiceTest : public ::testing::Test {
protected:
    TestLoop Loop;
    // Built on the loop above, so the loop has to be declared first.
    Engine World{Loop.Loop()};
    Tests::LogCapture Logs;
    void TearDown() override { Application::Reset(); }
};

TEST_F(PauseServiceTest, PauseAndFocusChangesReachTheSubscribers) {
    PauseService pause;
    pause.Initialize();
    ASSERT_NE(pause.Holder(), nullptr);
    std::vector<std::string> seen;
    auto p = pause.PauseEvent().Subscribe([&](bool paused) { seen.push_back(paused ? "paused" : "resumed"); });
    auto f = pause.FocusEvent().Subscribe([&](bool focused) { seen.push_back(focused ? "focus" : "blur"); });
    // Subscribing alone delivers no current value; only later changes arrive.
    EXPECT_TRUE(seen.empty());

    Application::SetPaused(true);
    Application::SetFocused(false);
    Application::SetPaused(false);
    Application::SetFocused(true);
    // Pause and focus are switched alternately, which shows that the two streams keep apart and
    // arrive in the order of the calls.
    EXPECT_EQ(seen, (std::vector<std::string>{"paused", "blur", "resumed", "focus"}));
    EXPECT_EQ(Logs.LinesAt(LogLevel::Info),
              (std::vector<std::string>{"PauseService | Pause changed : paused", "PauseService | Focused changed : not focused",
                                        "PauseService | Pause changed : not paused", "PauseService | Focused changed : focused"}));

    // The holder survives scene loads and outlives the service's streams.
    EXPECT_EQ(&pause.Holder()->GetGameObject().GetScene(), &World.DefaultScene());
    // Neither subscription handle has been disposed, so it is the service's own Dispose that must
    // keep the fifth change from being seen.
    pause.Dispose();
    Application::SetPaused(true);
    EXPECT_EQ(seen.size(), 4u);
}

}  // namespace
