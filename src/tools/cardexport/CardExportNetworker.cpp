/*
 * Asks the server for the whole card list in one GraphQL request under the developer account. The
 * credentials are read anew for each fetch and turned into the header value; the network system
 * prepares the request, sends it and parses the answer. A step that fails ends the fetch with an
 * absent list, so the caller has one kind of failure to handle.
 */
#include "tools/cardexport/CardExportNetworker.h"

#include <cstdlib>

#include "contracts/api/operations/CardDevFindAllCardsGQL.h"
#include "net/NetworkSystem.h"
#include "net/NetworkUtils.h"
#include "utils/Base64Utils.h"
#include "utils/JSON.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Tools::CardExport {

namespace {
// An unset variable and an empty one both come back as an empty string, so the caller has one case
// to test. The name is copied because getenv needs a terminated string, which a view does not
// promise.
std::string CardExportVariable(std::string_view name) {
    const char* value = std::getenv(std::string(name).c_str());
    return value ? std::string(value) : std::string();
}
}  // namespace

std::optional<CardExportCredentials> CardExportCredentials::FromEnvironment() {
    CardExportCredentials credentials{CardExportVariable(USER_VARIABLE), CardExportVariable(PASSWORD_VARIABLE)};
    if (credentials.User.empty() || credentials.Password.empty()) return std::nullopt;
    return credentials;
}

// User "a" with password "b" gives "Basic YTpi". Basic authorization splits the pair at the first
// colon, so a user name must not contain one.
std::string CardExportCredentials::AuthorizationValue() const {
    return "Basic " + Utils::Base64Utils::Base64Encode(User + ":" + Password);
}

Platform::Task<std::optional<std::vector<DTO::TcgApi::FGqlCard>>> CardExportNetworker::FetchAllCardsAsync(
    Platform::CancellationToken token) {
    using GQL = DTO::TcgApi::CardDevFindAllCardsGQL;
    using Log = Utils::Logging::Log;
    const auto credentials = CardExportCredentials::FromEnvironment();
    if (!credentials) {
        Log::Error("The card export account is missing: set " + std::string(CardExportCredentials::USER_VARIABLE) +
                       " and " + std::string(CardExportCredentials::PASSWORD_VARIABLE) + " in the environment.",
                   LOG);
        co_return std::nullopt;
    }
    auto* http = _network.Http();
    auto request = _network.GraphQLToHttpRequest(GQL::Request(), true);
    if (!http || request.Url.empty()) {
        Log::Error("The network system is not initialised.", LOG);
        co_return std::nullopt;
    }
    // The Basic value stands in for any bearer the prepared request carries: one Authorization only.
    request.Headers.Remove(Systems::Network::NetworkUtils::HEADER_ACCESS_TOKEN_NAME);
    request.Headers.Set(std::string(Systems::Network::NetworkUtils::HEADER_ACCESS_TOKEN_NAME),
                        credentials->AuthorizationValue());

    auto sending = http->SendAsync(std::move(request), token);
    const auto response = co_await std::move(sending);
    if (!response.HasResponse()) co_return std::nullopt;
    Log::Info("Successfully fetched!", LOG);

    Systems::Network::GraphQLUtils::GraphQLResponse<GQL::Response> answer;
    std::string problem;
    if (!_network.Serializer().TryDeserializeResponse(response.Body, answer, problem)) {
        Log::Error("Parsing failed! " + problem, LOG);
        co_return std::nullopt;
    }
    std::string text;
    // The data is logged before the errors are looked at, so a partial answer can still be read in
    // the log although the errors make the fetch fail.
    if (answer.Data && Utils::JSON::TrySerialize(*answer.Data, text, true)) Log::Info(text, LOG);
    if (answer.Errors && !answer.Errors->empty()) {
        for (const auto& error : *answer.Errors) Log::Error("GraphQL Error : " + error.Message, LOG);
        co_return std::nullopt;
    }
    // A list that is present but empty passes here; the run treats it as a failed fetch.
    if (!answer.Data || !answer.Data->CardDevFindAllCards) {
        Log::Error("Parsing invalid!", LOG);
        co_return std::nullopt;
    }
    co_return std::move(*answer.Data->CardDevFindAllCards);
}

}  // namespace VMR::Core::Tools::CardExport
