#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include <boost/json/parse.hpp>

#include "contracts/ContractJson.h"
#include "contracts/OperationRequest.h"
#include "utils/json/JsonWriter.h"

namespace {

using namespace VMR::DTO;
using namespace std::literals;

std::string Body(std::string_view query) { return ContractJson::WriteRequest(OperationRequest<NoVariables>{query, "Op", {}}); }

// What the writer's own string form gives for the same text.
std::string Plain(std::string_view query) {
    std::string out;
    VMR::Core::Utils::Json::Writer writer(out, false);
    writer.String(query);
    return R"({"query":)" + out + R"(,"operationName":"Op"})";
}

std::string QueryOf(const std::string& body) {
    return std::string(boost::json::parse(body).as_object().at("query").as_string());
}

// A query's text is written as the writer writes any string, the first time and every time after, for
// any text the same storage holds at that moment.
TEST(RequestBody, QueryTextIsWrittenAsItStandsEachTime) {
    const std::vector<std::string> texts = {
        "",
        "query A {\n  a\n}",
        "query \"quoted\" \\ back\tslash\r\n",
        std::string("nul \0 and \x01 and \x1f"sv),
        "caf\xc3\xa9 \xe2\x82\xac",
        std::string(5000, 'q') + "\n",
    };
    for (const auto& text : texts) {
        SCOPED_TRACE(text);
        for (int time = 0; time < 2; ++time) {
            const auto body = Body(text);
            EXPECT_EQ(body, Plain(text));
            EXPECT_EQ(QueryOf(body), text);
        }
    }

    // One buffer, its text changed in place between requests (same address, same or other length).
    std::string buffer = "query One { a }";
    const char* place = buffer.data();
    EXPECT_EQ(QueryOf(Body(buffer)), "query One { a }");
    buffer[6] = 'T';
    buffer[7] = 'w';
    EXPECT_EQ(QueryOf(Body(buffer)), "query Twe { a }");
    buffer.resize(9);
    ASSERT_EQ(buffer.data(), place);
    EXPECT_EQ(QueryOf(Body(buffer)), "query Twe");
    EXPECT_EQ(QueryOf(Body(std::string_view(buffer.data(), 0))), "");
    buffer = "q\"";
    EXPECT_EQ(Body(buffer), Plain("q\""));
}

// Many different texts (more than are kept) each still come out as themselves, before and after.
TEST(RequestBody, ManyDistinctQueriesEachComeOutAsThemselves) {
    std::vector<std::string> texts;
    for (int i = 0; i < 600; ++i) texts.push_back("query Q" + std::to_string(i) + " {\n  \"f\"\n}");
    for (int pass = 0; pass < 2; ++pass)
        for (const auto& text : texts) ASSERT_EQ(Body(text), Plain(text)) << text;
}

}  // namespace
