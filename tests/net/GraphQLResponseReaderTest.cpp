/*
 * Feeds fixed reply bodies to the two entry points of the GraphQL reader and compares the results
 * with tables. Read fills a typed response and fails with a reason when the body is not a JSON
 * object of the expected shape. ReadFailureErrors has no failure result: a body it cannot use
 * gives an empty list.
 */
#include <gtest/gtest.h>

#include "contracts/api/operations/CardAcknowledgeCardGQL.h"
#include "net/graphql/GraphQLResponseReader.h"

namespace VMR::Tests {
namespace {

using Core::Systems::Network::GraphQLUtils::GraphQLResponse;
using Core::Systems::Network::GraphQLUtils::GraphQLResponseReader;
using AckGQL = DTO::TcgApi::CardAcknowledgeCardGQL;

TEST(GraphQLResponseReaderTest, Read_ReplyShapes) {
    struct Case {
        const char* Body;
        bool Ok;
        bool HasData;
        size_t Errors;
    };
    // Ok says that the reply could be read, not that the server reported success: the second body
    // carries two errors and still reads. Missing and unknown members are accepted, while a known
    // member of the wrong kind, such as an object for "errors", fails the whole read.
    const Case cases[] = {
        {R"({"data":{"cardAcknowledgeCard":{"success":true}}})", true, true, 0},
        {R"({"data":null,"errors":[{"message":"a"},{"message":"b","extensions":{"until":"2030-01-01"}}]})", true, false, 2},
        {R"({"errors":[]})", true, false, 0},
        {R"({})", true, false, 0},
        {R"({"data":{},"unknown":1})", true, true, 0},
        {R"({"errors":{"message":"not a list"}})", false, false, 0},
        {R"({"data":{"cardAcknowledgeCard":"text"}})", false, false, 0},
        {R"([])", false, false, 0},
        {R"("data")", false, false, 0},
        {"", false, false, 0},
        {"{\"data\":{", false, false, 0},
    };
    for (const auto& c : cases) {
        // Declared inside the loop so that no data, errors or reason from an earlier body can
        // reach the next case.
        GraphQLResponse<AckGQL::Response> response;
        std::string error;
        EXPECT_EQ(GraphQLResponseReader::Read(c.Body, response, error), c.Ok) << c.Body;
        EXPECT_EQ(response.Data.has_value(), c.HasData) << c.Body;
        // An absent error list and an empty one both count as zero here.
        EXPECT_EQ(response.Errors ? response.Errors->size() : 0u, c.Errors) << c.Body;
        EXPECT_EQ(error.empty(), c.Ok) << c.Body << " says why it failed";
    }
    GraphQLResponse<AckGQL::Response> withDetails;
    std::string error;
    ASSERT_TRUE(GraphQLResponseReader::Read(cases[1].Body, withDetails, error));
    // A later reply reuses the scratch memory of the first one's tree: what the first kept is its own.
    GraphQLResponse<AckGQL::Response> later;
    ASSERT_TRUE(GraphQLResponseReader::Read(
        R"({"errors":[{"message":"overwrite","extensions":{"until":"1999-12-31","more":[1,2,3]}}]})", later, error));
    // These values are read after the second reply was parsed, so they would show "overwrite" or
    // "1999-12-31" if the first response still pointed into shared memory.
    EXPECT_EQ(withDetails.Errors->at(1).Message, "b");
    EXPECT_EQ(withDetails.Errors->at(1).Extensions->at("until"), "2030-01-01");
    EXPECT_EQ(later.Errors->at(0).Extensions->at("more").as_array().size(), 3u);
}

TEST(GraphQLResponseReaderTest, ReadFailureErrors_ArrayOrOneMessageObject) {
    struct Case {
        const char* Body;
        std::vector<std::string> Messages;
    };
    // A message counts when it is a string, either inside the "errors" array or directly on the
    // object. The number 42, the text "down", markup and a bare array therefore give no messages
    // rather than a failure.
    const Case cases[] = {
        {R"({"data":{"x":1},"errors":[{"message":"USER_VERIFIED_REQUIRED"}]})", {"USER_VERIFIED_REQUIRED"}},
        {R"({"message":"forbidden","extensions":{"code":"F"}})", {"forbidden"}},
        {R"({"error":"not-found"})", {}},
        {R"({"message":42})", {}},
        {R"({"errors":"down"})", {}},
        {"<html></html>", {}},
        {"", {}},
        {"[1]", {}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> messages;
        for (const auto& error : GraphQLResponseReader::ReadFailureErrors(c.Body)) messages.push_back(error.Message);
        EXPECT_EQ(messages, c.Messages) << c.Body;
    }
}

}  // namespace
}  // namespace VMR::Tests
