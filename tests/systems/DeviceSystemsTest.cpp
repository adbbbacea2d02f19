/*
 * Runs the exit, analytics and notifications systems against platform objects built in the test,
 * with time moved by a TestLoop. Each test starts an operation, looks at it before a frame has
 * run, steps a number of frames and looks again, which pins down when an answer arrives and what a
 * dispose, cancel or failure in between does to it. The loop is created before the system under
 * test, so it is destroyed after it. The platform objects record calls, requests and checks, and
 * the tests compare those records as well as the systems' own state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/analytics/AnalyticsService.h"
#include "platform/app/Application.h"
#include "platform/loop/TestLoop.h"
#include "platform/push/NotificationPermission.h"
#include "platform/push/PushMessaging.h"
#include "platform/task/Tasks.h"
#include "systems/analytics/AnalyticsSystem.h"
#include "systems/device/ExitSystem.h"
#include "systems/device/NotificationsSystem.h"

using namespace VMR::Platform;
using VMR::Core::Systems::Analytics::AnalyticsSystem;
using VMR::Core::Systems::Device::ExitSystem;
using VMR::Core::Systems::Device::NotificationsSystem;

TEST(ExitSystem, ChecksAfterOneFrameUntilDisposedThenAnswersAtOnce) {
    TestLoop loop;
    ExitSystem exit;
    // A check on a running system needs a frame before it answers: it is pending here and gives
    // false after one step.
    auto during = exit.CheckAsync();
    EXPECT_FALSE(during.IsCompleted());
    loop.StepFrames(1);
    ASSERT_TRUE(during.IsSucceeded());
    EXPECT_FALSE(during.Result());

    // Disposed while a check waits: the check sees it one frame later.
    auto pending = exit.CheckAsync();
    // The pending check reads the state when its frame comes, not when it was started, so it
    // answers true.
    exit.Dispose();
    loop.StepFrames(1);
    EXPECT_TRUE(pending.Result());

    // No frame is stepped between this call and the assertions: once disposed, the system hands
    // back a task that is already complete.
    auto after = exit.CheckAsync();
    ASSERT_TRUE(after.IsSucceeded());
    EXPECT_TRUE(after.Result());

    // A fresh system is needed, because the disposed one answers at once and would leave no
    // waiting check to cancel.
    ExitSystem other;
    CancellationTokenSource source;
    auto canceled = other.CheckAsync(source.Token());
    source.Cancel();
    loop.StepFrames(1);
    EXPECT_TRUE(canceled.IsCanceled());
}

TEST(ExitSystem, RefusedQuitNeitherExitsNorQuitsTheApplication) {
    TestLoop loop;
    // The quitting state is static and shared by the whole process, so it is reset before the test
    // and again at its end.
    Application::Reset();
    ExitSystem exit;
    // The refusal has to be in place before Quit, which then changes neither the system's own
    // exiting state nor the application's.
    exit.RefuseQuit("the run ends by itself");
    exit.Quit();
    EXPECT_FALSE(exit.IsExiting());
    EXPECT_FALSE(Application::IsQuitting());
    // After the refused quit a check still takes its one frame and answers false, so callers
    // waiting on it keep running.
    auto check = exit.CheckAsync();
    loop.StepFrames(1);
    ASSERT_TRUE(check.IsSucceeded());
    EXPECT_FALSE(check.Result());
    Application::Reset();
}

TEST(AnalyticsSystem, LiveIsKnownToTheServicesAsProduction) {
    // Of these three names just "live" is translated; the other two pass through unchanged.
    EXPECT_EQ(AnalyticsSystem::ServicesEnvironmentName("live"), "production");
    EXPECT_EQ(AnalyticsSystem::ServicesEnvironmentName("dev2"), "dev2");
    EXPECT_EQ(AnalyticsSystem::ServicesEnvironmentName("community"), "community");

    TestLoop loop;
    AnalyticsService service;
    AnalyticsSystem analytics(service);
    analytics.Initialize();
    loop.StepFrames(3);
    EXPECT_EQ(service.EnvironmentName(), "dev1");
}

TEST(AnalyticsSystem, CollectionFollowsSignInOnlyOnceTheServicesHaveStarted) {
    TestLoop loop;
    AnalyticsService service;
    // Three frames of start-up open a window in which the outcome is still unknown, reported as
    // nullopt rather than false.
    service.SetInitializationFrames(3);
    AnalyticsSystem analytics(service);
    analytics.Initialize();
    EXPECT_EQ(analytics.IsSuccessfullyInitialized(), std::nullopt);

    // Signed in while the services start: nothing for this run, and not repeated later.
    analytics.StartDataCollection();
    // Five frames are more than the three that start-up takes, so the early request had every
    // chance to be replayed and was not.
    loop.StepFrames(5);
    EXPECT_EQ(analytics.IsSuccessfullyInitialized(), std::optional<bool>(true));
    EXPECT_FALSE(analytics.IsDataCollectionStarted());
    EXPECT_FALSE(service.IsCollecting());

    analytics.StartDataCollection();
    EXPECT_TRUE(service.IsCollecting());
    analytics.StopDataCollection();
    // The second stop is made on purpose: the expected log below holds a single
    // StopDataCollection, so a repeated stop does not reach the service.
    analytics.StopDataCollection();
    analytics.RequestDataDeletion();
    // The log also holds one StartDataCollection although it was called twice, since the call made
    // during start-up was dropped.
    EXPECT_EQ(service.Calls(), (std::vector<std::string>{"InitializeServices:dev1", "StartDataCollection",
                                                         "StopDataCollection", "RequestDataDeletion"}));
}

TEST(AnalyticsSystem, AFailedStartLeavesEveryOperationInert) {
    TestLoop loop;
    AnalyticsService service;
    service.SetInitializationFailure("no network", "timeout");
    AnalyticsSystem analytics(service);
    analytics.Initialize();
    loop.StepFrames(3);
    // A failed start reads as false, distinct from the nullopt of a start that is still running.
    EXPECT_EQ(analytics.IsSuccessfullyInitialized(), std::optional<bool>(false));
    analytics.StartDataCollection();
    analytics.StopDataCollection();
    analytics.RequestDataDeletion();
    // The attempt to initialize is the single entry: start, stop and deletion are swallowed before
    // they reach the service.
    EXPECT_EQ(service.Calls(), (std::vector<std::string>{"InitializeServices:dev1"}));
}

TEST(NotificationsSystem, AsksForThePermissionOnlyWhenNotGranted) {
    TestLoop loop;
    for (const bool granted : {false, true}) {
        PushMessaging push;
        NotificationPermission permission;
        if (granted) permission.Grant(NotificationPermission::PostNotifications);
        NotificationsSystem notifications(push, permission);
        notifications.Initialize();
        // The request goes out inside Initialize, before any frame has run; with the permission
        // already granted there is none.
        EXPECT_EQ(permission.Requests().size(), granted ? 0u : 1u);
        loop.StepFrames(2);
        notifications.Dispose();
    }
}

TEST(NotificationsSystem, KeepsTheLatestTokenOnceThePushServiceIsAvailable) {
    TestLoop loop;
    PushMessaging push;
    NotificationPermission permission;
    NotificationsSystem notifications(push, permission);
    notifications.Initialize();
    EXPECT_EQ(notifications.DeviceToken(), std::nullopt);
    // The push service reports itself available asynchronously, so frames must run before a token
    // is set for the system to receive it.
    loop.StepFrames(2);
    push.SetToken("token-1");
    loop.StepFrames(2);
    EXPECT_EQ(notifications.DeviceToken(), "token-1");
    push.SetToken("token-2");
    // A message delivered along with the new token must not disturb it.
    push.DeliverMessage({"sender", "m1", {}});
    loop.StepFrames(2);
    EXPECT_EQ(notifications.DeviceToken(), "token-2");

    notifications.Dispose();
    // Dispose ends the updates but does not erase the token: "token-3" is missed and "token-2"
    // stays readable.
    push.SetToken("token-3");
    loop.StepFrames(2);
    EXPECT_EQ(notifications.DeviceToken(), "token-2");
}

TEST(NotificationsSystem, AnUnavailableOrFailingPushServiceLeavesTheTokenAbsent) {
    TestLoop loop;
    // The check can fail in two ways, by throwing or by answering with an unavailable status, and
    // both must end the same.
    for (const bool throws : {false, true}) {
        PushMessaging push;
        NotificationPermission permission;
        if (throws) push.SetDependencyCheckFailure("bridge missing");
        else push.SetDependencyStatus(DependencyStatus::UnavailableMissing);
        NotificationsSystem notifications(push, permission);
        notifications.Initialize();
        loop.StepFrames(2);
        push.SetToken("token");
        loop.StepFrames(2);
        EXPECT_EQ(notifications.DeviceToken(), std::nullopt);
        // One check in total: a failed or negative answer is not followed by another try.
        EXPECT_EQ(push.DependencyChecks(), 1);
        notifications.Dispose();
    }
}

TEST(NotificationsSystem, DisposedBeforeTheCheckAnswersSubscribesNothing) {
    TestLoop loop;
    PushMessaging push;
    NotificationPermission permission;
    {
        NotificationsSystem notifications(push, permission);
        notifications.Initialize();
        notifications.Dispose();
    }
    // The frames run after the system has been destroyed while its check was pending. A
    // continuation that still used the system would touch a dead object here; getting to the end
    // is the result.
    loop.StepFrames(2);
    push.SetToken("token");
    loop.StepFrames(2);
    SUCCEED();
}
