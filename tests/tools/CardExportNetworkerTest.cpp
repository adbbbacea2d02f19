#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "net/NetworkTestSupport.h"
#include "standin/DevCardExport.h"
#include "tools/cardexport/CardExportNetworker.h"

namespace VMR::Tests {
namespace {

using Core::Tools::CardExport::CardExportCredentials;
using Core::Tools::CardExport::CardExportNetworker;
using Standin::DevCardExport;

// Sets (or clears) the export account for one test and restores the environment after it.
class ScopedCardExportAccount {
public:
    // An absent value removes the variable, while an empty string sets it to empty, so tests can
    // tell the two states apart.
    ScopedCardExportAccount(std::optional<std::string> user, std::optional<std::string> password) {
        Apply(CardExportCredentials::USER_VARIABLE, user);
        Apply(CardExportCredentials::PASSWORD_VARIABLE, password);
    }
    ~ScopedCardExportAccount() {
        ::unsetenv(std::string(CardExportCredentials::USER_VARIABLE).c_str());
        ::unsetenv(std::string(CardExportCredentials::PASSWORD_VARIABLE).c_str());
    }

private:
    // The name is copied into a string because a string_view doesn't promise the terminating zero
    // that the C functions need. The last argument of setenv makes it overwrite an existing value.
    static void Apply(std::string_view name, const std::optional<std::string>& value) {
        if (value)
            ::setenv(std::string(name).c_str(), value->c_str(), 1);
        else
            ::unsetenv(std::string(name).c_str());
    }
};

class CardExportNetworkerTest : public NetworkTesting::NetworkFixture {
protected:
    std::optional<std::vector<DTO::TcgApi::FGqlCard>> Fetch() {
        CardExportNetworker networker(*_network);
        return Await(networker.FetchAllCardsAsync({}));
    }
    // The Authorization headers of the last developer query the stand-in saw.
    std::vector<std::string> SeenAuthorizations() {
        // Every matching header is collected, not just the first, so a bearer sent beside the
        // Basic account would show as a second value. The list is empty when no request arrived.
        std::vector<std::string> values;
        const auto* last = _standin.Api().Last(DevCardExport::OPERATION);
        if (!last) return values;
        for (const auto& [name, value] : last->Http.Headers.Entries())
            if (Platform::HttpHeaders::NameEquals(name, "Authorization")) values.push_back(value);
        return values;
    }
};

TEST_F(CardExportNetworkerTest, TheDeveloperAccountGetsTheCardListWithOneBasicHeaderEvenWhenSignedIn) {
    ScopedCardExportAccount account(DevCardExport::DEV_USER, DevCardExport::DEV_PASSWORD);
    // The player's token is set first so that the fetch has something to replace. If it were added
    // instead, the header list below would hold two values.
    _network->SetAccessToken("player-bearer-token");
    const auto cards = Fetch();
    ASSERT_TRUE(cards);
    ASSERT_EQ(cards->size(), 3u);
    EXPECT_EQ((*cards)[0].CatalogId, "1020110001001-0-SOLVANE-AIR-1-C");
    EXPECT_EQ(SeenAuthorizations(), std::vector<std::string>{DevCardExport::ExpectedAuthorization()});
    EXPECT_EQ(Lines("CardExportNetworker | Successfully fetched!"), 1u);
    // The account never reaches the log, neither plain nor encoded.
    for (const auto& [level, line] : _log.Lines) {
        EXPECT_EQ(line.find(DevCardExport::DEV_PASSWORD), std::string::npos) << line;
        // Dropping the six characters of "Basic " leaves the encoded account alone, so a log line
        // that held it without the scheme word would be caught too.
        EXPECT_EQ(line.find(DevCardExport::ExpectedAuthorization().substr(6)), std::string::npos) << line;
    }
}

TEST_F(CardExportNetworkerTest, AWrongAccountLogsEachServerErrorAndGivesNothing) {
    ScopedCardExportAccount account(DevCardExport::DEV_USER, "not-the-password");
    EXPECT_FALSE(Fetch());
    EXPECT_EQ(Lines(std::string("CardExportNetworker | GraphQL Error : ") + DevCardExport::UNAUTHORIZED), 1u);

    _standin.Api().AnswerErrors(DevCardExport::OPERATION, {"first-problem", "second-problem"});
    EXPECT_FALSE(Fetch());
    EXPECT_EQ(Lines("GraphQL Error : first-problem"), 1u);
    EXPECT_EQ(Lines("GraphQL Error : second-problem"), 1u);
}

// An account counts as missing when both values are absent, when the password is absent, or when
// the user is set but empty. In each case the fetch ends before a request is made and logs one
// line, three in total.
TEST_F(CardExportNetworkerTest, AMissingAccountSendsNothing) {
    const std::vector<std::pair<std::optional<std::string>, std::optional<std::string>>> cases{
        {std::nullopt, std::nullopt}, {DevCardExport::DEV_USER, std::nullopt}, {std::string(), std::string("x")}};
    for (const auto& [user, password] : cases) {
        ScopedCardExportAccount account(user, password);
        EXPECT_FALSE(Fetch());
    }
    EXPECT_EQ(_standin.Api().Count(DevCardExport::OPERATION), 0u);
    EXPECT_EQ(Lines("The card export account is missing"), cases.size());
}

// Text that isn't JSON and valid JSON without the card list are separate failures with separate
// messages, though the caller gets the same empty result from both.
TEST_F(CardExportNetworkerTest, UnreadableOrEmptyAnswersAreReported) {
    ScopedCardExportAccount account(DevCardExport::DEV_USER, DevCardExport::DEV_PASSWORD);
    _standin.Api().Answer(DevCardExport::OPERATION, "this is not json");
    EXPECT_FALSE(Fetch());
    EXPECT_EQ(Lines("Parsing failed!"), 1u);
    _standin.Api().Answer(DevCardExport::OPERATION, R"({"data":{}})");
    EXPECT_FALSE(Fetch());
    EXPECT_EQ(Lines("Parsing invalid!"), 1u);
}

}  // namespace
}  // namespace VMR::Tests
