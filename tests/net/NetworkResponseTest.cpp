/*
 * Checks how a network response is built from a GraphQL reply and what its copies share. The
 * status tells how the exchange ended, while IsSuccess() also asks whether the data is present, so
 * the two can disagree. The later tests go over that presence rule by data type and show that a
 * response derived from another keeps using the same error list.
 */
#include <gtest/gtest.h>

#include "net/http/NetworkResponse.h"

namespace VMR::Tests {
namespace {

using Core::Systems::Network::GraphQLUtils::GraphQLError;
using Core::Systems::Network::GraphQLUtils::GraphQLResponse;
using Core::Systems::Network::Http::NetworkError;
using Core::Systems::Network::Http::NetworkResponse;
using Core::Systems::Network::Http::NetworkResponseStatus;

struct Reply {
    // Optional, so a reply can carry data in which the selector still finds nothing.
    std::optional<std::string> Name;
};

GraphQLResponse<Reply> Make(std::optional<Reply> data, std::vector<std::string> errors) {
    GraphQLResponse<Reply> response;
    response.Data = std::move(data);
    // Without messages the list stays unset instead of empty, as in a reply that has no errors
    // member.
    if (!errors.empty()) {
        response.Errors.emplace();
        for (auto& message : errors) response.Errors->push_back(GraphQLError{std::move(message), std::nullopt});
    }
    return response;
}

const std::function<std::optional<std::string>(const Reply&)> SelectName = [](const Reply& r) { return r.Name; };

TEST(NetworkResponseTest, Create_FollowsTheReplysDataErrorsAndCancellation) {
    struct Case {
        const char* Name;
        std::optional<GraphQLResponse<Reply>> Answer;
        bool Canceled;
        NetworkResponseStatus Status;
        bool IsSuccess;
        std::vector<std::string> Errors;
    };
    // Data decides the status: with it the reply is a Success even when errors came along, and
    // without it a Failure. An empty Reply shows the difference from IsSuccess(), with status
    // Success but no name to return. Cancellation comes before all of this and drops both data and
    // errors.
    const Case cases[] = {
        {"data and two errors", Make(Reply{"x"}, {"first", "second"}), false, NetworkResponseStatus::Success, true,
         {"first", "second"}},
        {"data the selector finds empty", Make(Reply{}, {}), false, NetworkResponseStatus::Success, false, {}},
        {"errors only", Make(std::nullopt, {"bad-input"}), false, NetworkResponseStatus::Failure, false, {"bad-input"}},
        {"neither", Make(std::nullopt, {}), false, NetworkResponseStatus::Failure, false, {}},
        {"no reply", std::nullopt, false, NetworkResponseStatus::Failure, false, {}},
        {"canceled ignores the reply", Make(Reply{"x"}, {"e"}), true, NetworkResponseStatus::Canceled, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto response =
            NetworkResponse<std::optional<std::string>>::Create(c.Answer ? &*c.Answer : nullptr, SelectName, c.Canceled);
        EXPECT_EQ(response.Status(), c.Status);
        EXPECT_EQ(response.IsSuccess(), c.IsSuccess);
        if (c.Errors.empty()) {
            EXPECT_EQ(response.Errors(), nullptr) << "no list at all when there is no error";
            EXPECT_FALSE(response.HasErrors());
        } else {
            ASSERT_NE(response.Errors(), nullptr);
            std::vector<std::string> messages;
            for (const auto& error : *response.Errors()) messages.push_back(error.Message);
            EXPECT_EQ(messages, c.Errors);
        }
        if (c.Canceled) {
            EXPECT_FALSE(response.Data().has_value());
        }
    }
}

TEST(NetworkResponseTest, Success_PresenceRulesByDataType) {
    // Presence is not truth: false counts as data, also inside an optional. Only an empty optional
    // or a null pointer makes a Success without data.
    EXPECT_TRUE(NetworkResponse<bool>::Success(false).IsSuccess()) << "a plain boolean is always present";
    EXPECT_FALSE(NetworkResponse<std::optional<bool>>::Success(std::nullopt).IsSuccess());
    EXPECT_TRUE(NetworkResponse<std::optional<bool>>::Success(false).IsSuccess());
    EXPECT_FALSE(NetworkResponse<std::shared_ptr<Reply>>::Success(nullptr).IsSuccess());
    const auto failure = NetworkResponse<bool>::Failure();
    EXPECT_EQ(failure.Status(), NetworkResponseStatus::Failure);
    EXPECT_FALSE(failure.IsSuccess());
    EXPECT_EQ(failure.Errors(), nullptr);
}

TEST(NetworkResponseTest, OverrideData_SharesTheErrorList_AndCopiesShareTheInstance) {
    auto original = NetworkResponse<std::optional<std::string>>::Success("a");
    original.AddError(NetworkError("first", std::nullopt));
    auto mapped = original.OverrideData<int>(7);
    EXPECT_EQ(mapped.Status(), NetworkResponseStatus::Success);
    EXPECT_EQ(mapped.Data(), 7);
    // Added through the mapped response, yet the original sees it as its second error, although
    // the two hold different data types. An error added to either therefore shows in both.
    mapped.AddError(NetworkError("second", NetworkError::DetailsMap{{"until", boost::json::value("soon")}}));
    ASSERT_EQ(original.Errors()->size(), 2u) << "one list for both";
    EXPECT_EQ(original.Errors()->at(1).Details->at("until"), "soon");

    const auto copy = original;
    EXPECT_TRUE(copy.IsSameInstance(original));
    // Being the same instance is about identity, not content: a copy passes, while two responses
    // created alike do not.
    EXPECT_FALSE(NetworkResponse<bool>().IsSameInstance(NetworkResponse<bool>()));
}

}  // namespace
}  // namespace VMR::Tests
