/*
 * Feeds raw JSON text to ApiMessageReader::Read and checks two results together: the message that
 * comes back, or its absence, and the lines written to the log. The fixture owns the log capture,
 * so a test can assert that accepted text logs nothing and that rejected text logs a fixed set of
 * lines. After each test body the fixture also checks the level of whatever is still captured.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contracts/gameplay/ApiMessageReader.h"
#include "contracts/LogCapture.h"
#include "utils/DateTime.h"

namespace {

using namespace VMR::DTO::TcgGameplay;
namespace Common = VMR::DTO::TcgCommon;

class ApiMessageReaderTest : public ::testing::Test {
protected:
    // Runs after the test body, even when an ASSERT ended it early. Lines dropped by ClearLines
    // are not seen here, so a test that clears between cases has the level checked for its last
    // case only.
    void TearDown() override {
        for (const auto& [level, line] : _log.Lines) EXPECT_EQ(level, VMR::Platform::LogLevel::Error) << line;
    }

    // The lines logged so far, without their dates.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const auto& entry : _log.Lines) lines.push_back(entry.second);
        return lines;
    }
    void ClearLines() { _log.Lines.clear(); }

private:
    // GoogleTest builds a new fixture object for each test, so every test has its own capture
    // object.
    VMR::Tests::LogCapture _log;
};

TEST_F(ApiMessageReaderTest, PingAnswerCarriesTheServerTime) {
    // The "extra" array matches no expected member and must be ignored without a log line.
    const auto message = ApiMessageReader::Read(
        R"({"eventType":"PING_SUCCESS","payloadPing":{"serverDate":"2024-01-01T00:00:00Z"},"extra":[1,2]})");
    ASSERT_TRUE(message);
    EXPECT_EQ(message->EventType, Common::ApiEvents::PING_SUCCESS);
    ASSERT_TRUE(message->PayloadPing);
    VMR::Core::Utils::DateTime expected;
    ASSERT_TRUE(VMR::Core::Utils::DateTimeFormat::TryParseIso8601("2024-01-01T00:00:00Z", expected));
    // The expected date comes from TryParseIso8601, so this pins agreement with that parser rather
    // than a separately computed time.
    EXPECT_EQ(message->PayloadPing->ServerDate, expected);
    EXPECT_TRUE(Lines().empty());
}

TEST_F(ApiMessageReaderTest, MemberNamesMatchInAnyCaseAndEventsByNameOrNumber) {
    struct Case {
        const char* Text;
        std::optional<Common::ApiEvents> Event;
    };
    // The numbers tie the enum values to the wire: 4 must stay PING_SUCCESS and 0
    // ANONYMOUS_ACCOUNT_UPGRADED. A null or absent eventType still yields a message, only with an
    // empty event.
    const std::vector<Case> cases = {
        {R"({"EventType":"PING_SUCCESS"})", Common::ApiEvents::PING_SUCCESS},
        {R"({"EVENTTYPE":"SHOP_NEW_PRODUCTS"})", Common::ApiEvents::SHOP_NEW_PRODUCTS},
        {R"({"eventType":4})", Common::ApiEvents::PING_SUCCESS},
        {R"({"eventType":0})", Common::ApiEvents::ANONYMOUS_ACCOUNT_UPGRADED},
        {R"({"eventType":null})", std::nullopt},
        {R"({})", std::nullopt},
        {R"({"eventType":"NEW_INAPP_MAIL_AVAILABLE","payloadMission":null})", Common::ApiEvents::NEW_INAPP_MAIL_AVAILABLE},
    };
    for (const auto& test : cases) {
        const auto message = ApiMessageReader::Read(test.Text);
        ASSERT_TRUE(message) << test.Text;
        EXPECT_EQ(message->EventType, test.Event) << test.Text;
    }
    EXPECT_TRUE(Lines().empty());
}

TEST_F(ApiMessageReaderTest, PayloadsAreRead) {
    const auto shop = ApiMessageReader::Read(
        R"({"eventType":"SHOP_NEW_PRODUCTS","payloadShopNewProducts":[{"sku":"pack.a"},{"Sku":"pack.b"}]})");
    ASSERT_TRUE(shop && shop->PayloadShopNewProducts);
    ASSERT_EQ(shop->PayloadShopNewProducts->size(), 2u);
    // This entry was written as "Sku" and the first as "sku", so names match in any case inside
    // nested lists too.
    EXPECT_EQ((*shop->PayloadShopNewProducts)[1].Sku, "pack.b");

    const auto blasts = ApiMessageReader::Read(
        R"({"eventType":"SPECIAL_ATTACK_STATUS_UPDATE","payloadSpecialAttackStatusUpdates":{"statusUpdates":[
            {"level":2,"season":1,"set":3,"specialAttack":"SA_HACK","status":"UNLOCKED","threshold":40},
            {"level":1,"specialAttack":"SA_FIREBALL","status":"LOCKED"}]}})");
    ASSERT_TRUE(blasts && blasts->PayloadSpecialAttackStatusUpdates);
    const auto& updates = *blasts->PayloadSpecialAttackStatusUpdates->StatusUpdates;
    ASSERT_EQ(updates.size(), 2u);
    EXPECT_EQ(updates[0].SpecialAttack, Common::SpecialAttack::SA_HACK);
    EXPECT_EQ(updates[0].Threshold, 40);
    // The second update has no season, set or threshold, and the message is still accepted.
    EXPECT_EQ(updates[1].Status, Common::SpecialAttackStatus::LOCKED);

    const auto mission = ApiMessageReader::Read(R"({"eventType":"MISSION_REFETCH_REQUIRED","payloadMission":{"types":["DAILY","EVENT"]}})");
    ASSERT_TRUE(mission && mission->PayloadMission && mission->PayloadMission->Types);
    EXPECT_EQ(mission->PayloadMission->Types->back(), Common::MissionType::EVENT);
}

TEST_F(ApiMessageReaderTest, UnconvertibleMessagesAreRejectedWithBothLines) {
    // Event names, unlike member names, are case-sensitive, so "ping_success" fails. One bad
    // nested value rejects the whole message even when its eventType is valid, as with
    // "yesterday". The last two are cut-off JSON and a root that is not an object.
    const std::vector<std::string> cases = {
        R"({"eventType":"NOT_AN_EVENT"})",
        R"({"eventType":"ping_success"})",
        R"({"eventType":99})",
        R"({"eventType":"PING_SUCCESS","payloadPing":{"serverDate":"yesterday"}})",
        R"({"payloadSpecialAttackStatusUpdates":{"statusUpdates":[{"level":"high"}]}})",
        R"({"payloadMission":{"types":["WEEKLY"]}})",
        R"({"eventType":)",
        R"([1,2])",
    };
    for (const auto& text : cases) {
        // Without this the count of two below would include the lines of earlier cases.
        ClearLines();
        EXPECT_FALSE(ApiMessageReader::Read(text)) << text;
        const auto lines = Lines();
        ASSERT_EQ(lines.size(), 2u) << text;
        // Finding the prefix at position 0 means "starts with". The prefix is 7 characters long,
        // so the size check below demands some detail after it.
        EXPECT_EQ(lines[0].rfind("JSON | ", 0), 0u) << lines[0];
        EXPECT_GT(lines[0].size(), 7u);
        EXPECT_EQ(lines[1], "ApiSocket | Failed to parse received message!\n" + text);
    }
}

TEST_F(ApiMessageReaderTest, BlankTextIsDroppedSilentlyAndNullWithOneLine) {
    EXPECT_FALSE(ApiMessageReader::Read(""));
    EXPECT_FALSE(ApiMessageReader::Read(" \n\t "));
    EXPECT_TRUE(Lines().empty());
    // The text null is valid JSON, so no "JSON | " line precedes the socket line, unlike the
    // rejected cases above.
    EXPECT_FALSE(ApiMessageReader::Read("null"));
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "ApiSocket | Failed to parse received message!\nnull");
}

// The space after the colon is part of the expected text.
TEST_F(ApiMessageReaderTest, PingTextIsExact) { EXPECT_EQ(ApiMessageReader::PingText, "{\"action\": \"ping\"}"); }

}  // namespace
