#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "net/NetworkTestSupport.h"
#include "shell/notifications/NotificationsNetService.h"

namespace VMR::Tests {
namespace {

using namespace NetworkTesting;
using Core::Services::Notifications::NotificationsNetService;
using Platform::CancellationTokenSource;

struct TokenCall {
    std::string Operation;
    std::string AnswerField;
    // Puts the different service methods under one signature, so the loops pass just the service
    // and a cancellation token; the other arguments are fixed inside each lambda.
    std::function<Platform::Task<NetworkResponse<bool>>(NotificationsNetService&, Platform::CancellationToken)> Send;
    // Empty means the request must carry no user ids.
    std::vector<std::string> UserUuids;
};

std::vector<TokenCall> Calls() {
    return {
        {"MobileNotificationStoreDeviceToken", "mobileNotificationStoreDeviceToken",
         [](NotificationsNetService& s, Platform::CancellationToken t) { return s.LinkDeviceTokenAsync("push-1", t); }, {}},
        {"MobileNotificationUnlinkDeviceToken", "mobileNotificationUnlinkDeviceToken",
         [](NotificationsNetService& s, Platform::CancellationToken t) { return s.UnlinkDeviceTokenAsync("push-1", t); }, {}},
        {"MobileNotificationSyncDeviceToken", "mobileNotificationSyncDeviceToken",
         [](NotificationsNetService& s, Platform::CancellationToken t) {
             return s.SynchronizeDeviceTokenAsync("push-1", {"user-a", "user-b"}, t);
         },
         {"user-a", "user-b"}},
    };
}

class NotificationsNetServiceTest : public NetworkFixture {
protected:
    // Initialised right after the base constructor, so _network has to be set there; SetUp would
    // run too late.
    NotificationsNetService _service{*_network};
};

// The server's flag is the data; a refused change is still a successful exchange.
TEST_F(NotificationsNetServiceTest, EachMutationSendsTheTokenAndReadsTheServersFlag) {
    for (const auto& call : Calls()) {
        for (const bool accepted : {true, false}) {
            SCOPED_TRACE(call.Operation + (accepted ? " accepted" : " refused"));
            _results.clear();
            // For the first row, accepted, the body is
            // {"data":{"mobileNotificationStoreDeviceToken":{"success":true}}}.
            _standin.Api().Answer(call.Operation, R"({"data":{")" + call.AnswerField + R"(":{"success":)" +
                                                      (accepted ? "true" : "false") + "}}}");
            const auto response = Await(call.Send(_service, {}));
            EXPECT_EQ(response.Status(), NetworkResponseStatus::Success);
            EXPECT_TRUE(response.IsSuccess());
            EXPECT_EQ(response.Data(), accepted);
            EXPECT_EQ(_results, std::vector<RequestResult>{RequestResult::Success});

            const auto* sent = _standin.Api().Last(call.Operation);
            // Ends the test when nothing was sent, before the pointer is read.
            ASSERT_NE(sent, nullptr);
            const auto& input = sent->Variables.at("input").as_object();
            EXPECT_EQ(input.at("token").as_string(), "push-1");
            if (call.UserUuids.empty()) {
                // Passes when the field is absent and when it is sent as null; only a real value
                // fails.
                EXPECT_FALSE(input.contains("userUuids") && !input.at("userUuids").is_null());
            } else {
                const auto& uuids = input.at("userUuids").as_array();
                ASSERT_EQ(uuids.size(), call.UserUuids.size());
                for (size_t i = 0; i < uuids.size(); ++i) EXPECT_EQ(uuids[i].as_string(), call.UserUuids[i]);
            }
        }
    }
}

TEST_F(NotificationsNetServiceTest, ACancelledCallerPublishesNoRequestResult) {
    for (const auto& call : Calls()) {
        SCOPED_TRACE(call.Operation);
        _results.clear();
        _standin.Api().Answer(call.Operation, R"({"data":{")" + call.AnswerField + R"(":{"success":true}}})");
        // The answer is held back 600 frames and the cancel comes after 3, so the call is still
        // waiting for it then.
        _standin.Api().DelayFrames(call.Operation, 600);
        CancellationTokenSource cancel;
        auto pending = call.Send(_service, cancel.Token());
        Loop().StepFrames(3);
        cancel.Cancel();
        const auto response = Await(pending);
        EXPECT_EQ(response.Status(), NetworkResponseStatus::Canceled);
        // Five more frames give a late result the chance to show up before the list is checked.
        Loop().StepFrames(5);
        EXPECT_TRUE(_results.empty());
    }
}

}  // namespace
}  // namespace VMR::Tests
