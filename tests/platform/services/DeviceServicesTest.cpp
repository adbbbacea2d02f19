/*
 * Checks push messaging, the notification permission and the start-up of analytics, all of which
 * answer on a later frame and not inside the call. Each test first tells the service which outcome
 * to give, then makes the request, steps the loop and reads the task, the events or the recorded
 * calls. The services are not handed the loop, yet their answers arrive only as it is stepped. The
 * loop is declared ahead of the service in each test, so it is also destroyed after it.
 */
#include <gtest/gtest.h>

#include "platform/analytics/AnalyticsService.h"
#include "platform/loop/TestLoop.h"
#include "platform/push/NotificationPermission.h"
#include "platform/push/PushMessaging.h"
#include "platform/rx/Disposable.h"

using namespace VMR::Platform;

TEST(PushMessaging, DependencyCheckCompletesOnALaterFrameWithTheConfiguredStatus) {
    TestLoop loop;
    PushMessaging push;
    push.SetDependencyStatus(DependencyStatus::UnavailableUpdateRequired);
    auto check = push.CheckAndFixDependenciesAsync();
    // The answer must not be there yet: a caller has to cope with a pending task even when the
    // status is known beforehand.
    EXPECT_TRUE(check.IsPending());
    loop.StepFrames(1);
    ASSERT_TRUE(check.IsSucceeded());
    EXPECT_EQ(check.Result(), DependencyStatus::UnavailableUpdateRequired);
}

TEST(PushMessaging, DependencyCheckThatCannotRunFaults) {
    TestLoop loop;
    PushMessaging push;
    push.SetDependencyCheckFailure("services missing");
    auto check = push.CheckAndFixDependenciesAsync();
    loop.StepFrames(1);
    ASSERT_TRUE(check.IsFaulted());
    // A faulted task keeps its exception and throws it when the result is asked for, not when the
    // check is started or the frame is stepped.
    EXPECT_THROW(check.Result(), PushServiceException);
}

TEST(PushMessaging, TokensAndMessagesArriveOnALaterFrameAndALaterTokenReplacesTheFirst) {
    TestLoop loop;
    PushMessaging push;
    CompositeDisposable subscriptions;
    std::vector<std::string> tokens;
    std::vector<std::string> senders;
    push.TokenReceived.Subscribe([&](const TokenReceivedEventArgs& args) { tokens.push_back(args.Token); }).AddTo(subscriptions);
    push.MessageReceived.Subscribe([&](const PushMessage& message) { senders.push_back(message.From); }).AddTo(subscriptions);

    push.SetToken("token-1");
    push.DeliverMessage({"sender-a", "m1", {{"k", "v"}}});
    // Setting a token does not publish it at once: until a frame passes, both the stored token and
    // the event stay empty.
    EXPECT_FALSE(push.Token());
    EXPECT_TRUE(tokens.empty());
    loop.StepFrames(1);
    // The second token is set only after the first was delivered, so two events are raised, while
    // Token() holds just the latest.
    push.SetToken("token-2");
    loop.StepFrames(1);

    EXPECT_EQ(tokens, (std::vector<std::string>{"token-1", "token-2"}));
    EXPECT_EQ(senders, (std::vector<std::string>{"sender-a"}));
    EXPECT_EQ(push.Token(), "token-2");
}

// Runs one request for each possible answer. With None the user never responds: neither event is
// raised and the permission stays ungranted, yet the request is still recorded.
TEST(NotificationPermission, RequestsAreRecordedAndAnsweredAsTheTestSays) {
    struct Case {
        NotificationPermission::Answer Answer;
        bool Granted;
        int GrantedEvents;
        int DeniedEvents;
    };
    const Case cases[] = {
        {NotificationPermission::Answer::Grant, true, 1, 0},
        {NotificationPermission::Answer::Deny, false, 0, 1},
        {NotificationPermission::Answer::None, false, 0, 0},
    };
    for (const auto& c : cases) {
        // A fresh loop and service for each case keep an earlier grant, or an earlier entry in
        // Requests(), from leaking into the next one.
        TestLoop loop;
        NotificationPermission permission;
        CompositeDisposable subscriptions;
        int granted = 0;
        int denied = 0;
        permission.PermissionGranted.Subscribe([&](const std::string&) { ++granted; }).AddTo(subscriptions);
        permission.PermissionDenied.Subscribe([&](const std::string&) { ++denied; }).AddTo(subscriptions);
        permission.SetAnswer(c.Answer);

        EXPECT_FALSE(permission.HasUserAuthorizedPermission(NotificationPermission::PostNotifications));
        permission.RequestUserPermission(NotificationPermission::PostNotifications);
        loop.StepFrames(2);
        EXPECT_EQ(permission.HasUserAuthorizedPermission(NotificationPermission::PostNotifications), c.Granted);
        EXPECT_EQ(granted, c.GrantedEvents);
        EXPECT_EQ(denied, c.DeniedEvents);
        EXPECT_EQ(permission.Requests(), (std::vector<std::string>{"android.permission.POST_NOTIFICATIONS"}));
    }
}

TEST(AnalyticsService, StartUpRecordsTheEnvironmentAndCompletesLater) {
    TestLoop loop;
    AnalyticsService analytics;
    analytics.SetInitializationFrames(3);
    auto start = analytics.InitializeServicesAsync("production");
    // With three frames configured, the start-up is still pending after two and completes on the
    // third.
    loop.StepFrames(2);
    EXPECT_TRUE(start.IsPending());
    loop.StepFrames(1);
    EXPECT_TRUE(start.IsSucceeded());
    EXPECT_TRUE(analytics.IsInitialized());
    EXPECT_EQ(analytics.EnvironmentName(), "production");

    analytics.StartDataCollection();
    EXPECT_TRUE(analytics.IsCollecting());
    analytics.StopDataCollection();
    analytics.RequestDataDeletion();
    EXPECT_FALSE(analytics.IsCollecting());
    // Calls are recorded in the order they were made, and the start-up entry carries the
    // environment name after a colon.
    EXPECT_EQ(analytics.Calls(), (std::vector<std::string>{"InitializeServices:production", "StartDataCollection",
                                                           "StopDataCollection", "RequestDataDeletion"}));
}

TEST(AnalyticsService, FailedStartUpFaultsWithMessageAndCause) {
    TestLoop loop;
    AnalyticsService analytics;
    analytics.SetInitializationFailure("cannot reach the services", "timeout");
    auto start = analytics.InitializeServicesAsync("dev1");
    loop.StepFrames(1);
    ASSERT_TRUE(start.IsFaulted());
    try {
        start.Result();
        // Reached only if Result() does not throw; without it the test would pass with the catch
        // block never entered.
        FAIL() << "expected a failure";
    } catch (const ServicesInitializationException& error) {
        EXPECT_STREQ(error.what(), "cannot reach the services");
        EXPECT_EQ(error.Inner, "timeout");
    }
    EXPECT_FALSE(analytics.IsInitialized());
}

TEST(AnalyticsService, StartUpOutlivedByItsTaskLeavesNoDanglingWrite) {
    TestLoop loop;
    auto analytics = std::make_unique<AnalyticsService>();
    auto start = analytics->InitializeServicesAsync("dev1");
    // The service is destroyed while its start-up is still pending, and the task handle outlives
    // it. The next frame must end the task as canceled and not complete it on behalf of an object
    // that is gone.
    analytics.reset();
    loop.StepFrames(1);
    EXPECT_TRUE(start.IsCanceled()) << "its owner gone, the start-up ends as a cancellation";
}
