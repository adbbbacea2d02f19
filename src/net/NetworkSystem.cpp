/*
 * Carries each GraphQL request from its caller to a server and back, and sends plain HTTP requests
 * beside that. Initialize builds one Server per endpoint, with its own client, limiter and
 * in-flight list, and until then those pointers are null. RequestWithLimitationsAsync decides
 * whether a request joins another or starts its own exchange; RunExchangeAsync then sends it
 * detached, logs and publishes the outcome, and wakes the waiters through Notify. Coroutines can
 * resume after the system is destroyed, so they keep a copy of the shared _alive flag and test it
 * after an await before using any member or server.
 */
#include "net/NetworkSystem.h"

#include <boost/json/parse.hpp>

#include <algorithm>
#include <cctype>

#include "contracts/helpers/StringUtils.h"
#include "platform/app/Application.h"

namespace VMR::Core::Systems::Network {

using Http::NetworkResponseStatus;
using Utils::Logging::Log;

namespace {

// Entries must be lower case, because only the tested name is lowered. The match is by substring:
// "accessToken" becomes "accesstoken" and hits "token", and "countryCode" hits "code".
constexpr std::string_view SECRET_WORDS[] = {"token", "code", "password", "cookie", "secret"};

bool IsSecretName(std::string_view name) {
    std::string lower(name);
    // The unsigned char parameter matters: std::tolower is undefined for the negative values a
    // plain char can hold.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const auto word : SECRET_WORDS) {
        if (lower.find(word) != std::string::npos) return true;
    }
    return false;
}

// Works in place and depth first. A secret name hides its whole value, so {"token":{"a":1}}
// becomes {"token":"***"}; array items have no name and are searched only for named members inside
// them.
void Mask(boost::json::value& value) {
    if (value.is_object()) {
        for (auto& member : value.as_object()) {
            if (IsSecretName(std::string_view(member.key().data(), member.key().size()))) {
                member.value() = std::string_view(NetworkSystem::MASK);
            } else {
                Mask(member.value());
            }
        }
    } else if (value.is_array()) {
        for (auto& item : value.as_array()) Mask(item);
    }
}

}  // namespace

NetworkSystem::NetworkSystem(NetworkConfig& config, Persistance::PersistanceSystem& persistance)
    : _config(config), _persistance(persistance) {}

// The flag drops before anything else, so a coroutine resumed from here on sees false and leaves
// the dying members alone.
NetworkSystem::~NetworkSystem() {
    *_alive = false;
    if (_api) _api->InFlight.AbandonAll();
    if (_game) _game->InFlight.AbandonAll();
}

void NetworkSystem::Initialize() {
    _log = std::make_unique<Log>(LOG);
    _resultEvent = std::make_unique<Platform::Subject<RequestResult>>();

    const auto& urls = _config.GetCurrent();
    _authorized.Add(urls.ApiGraphQL);
    _authorized.Add(urls.GameGraphQL);
    _authorized.Add(urls.BugReport);
    // The probe is left out on purpose: it goes to a site outside the game's servers.
    if (!urls.SignIn.empty()) _authorized.Add(urls.SignIn + std::string(SIGN_IN_PATHS));

    // One connection handler for all three clients; it keeps no cookies of its own.
    _handler = std::make_unique<Platform::HttpClient>();
    // Both servers and the plain client are built over *_handler. It is declared before them in
    // the class, so it is destroyed after them; keep that order.
    _api = std::make_unique<Server>(*_handler, urls.ApiGraphQL, _authorized, "ApiRatelimiter", "ApiInFlight");
    _game = std::make_unique<Server>(*_handler, urls.GameGraphQL, _authorized, "GameRateLimiter", "GameInFlight");
    for (auto* client : {&_api->Client, &_game->Client}) {
        client->DefaultHeaders().Set(std::string(NetworkUtils::HEADER_USER_AGENT), std::string(NetworkUtils::HEADER_USER_AGENT_VALUE));
    }
    _httpClient = std::make_unique<NetworkHttpClient>(*_handler, _authorized);
    _httpClient->DefaultHeaders().Set(std::string(NetworkUtils::HEADER_USER_AGENT), std::string(NetworkUtils::HEADER_USER_AGENT_VALUE));
}

// Ends the work but frees neither the servers nor the clients, and leaves _alive true: a coroutine
// that resumes between Dispose and the destructor can still reach its server. The null checks
// cover a Dispose without Initialize.
void NetworkSystem::Dispose() {
    if (_resultEvent) _resultEvent->Dispose();
    for (auto* server : {_api.get(), _game.get()}) {
        if (!server) continue;
        server->Limiter.Dispose();
        server->InFlight.CancelAll();
    }
}

bool NetworkSystem::AuthorizeEndpoint(std::string_view url) { return _authorized.Add(url); }

// Call after Initialize: a client that does not exist yet is skipped, and the token is not stored
// here for later. A non-null client also implies that _log exists.
void NetworkSystem::SetAccessToken(const std::string& token) {
    if (_api) {
        _api->Client.SetBearer(token);
        _log->Info("Access Token set to API GraphQL Client");
    }
    if (_game) {
        _game->Client.SetBearer(token);
        _log->Info("Access Token set to Game GraphQL Client");
    }
    if (_httpClient) {
        _httpClient->SetBearer(token);
        _log->Info("Access Token set to Http");
    }
}

void NetworkSystem::RemoveAccessToken() {
    // A local log, because _log is still null when this runs before Initialize, a case the else
    // branches report.
    const Log log(LOG);
    if (_api) {
        log.Info("Removing Access Token from API GraphQL Client");
        _api->Client.RemoveBearer();
    } else {
        log.Info("API GraphQL Client is null or badly initialized !");
    }
    if (_game) {
        log.Info("Removing Access Token from Game GraphQL Client");
        _game->Client.RemoveBearer();
    } else {
        log.Info("Game GraphQL Client is null or badly initialized !");
    }
    if (_httpClient) {
        _httpClient->RemoveBearer();
        log.Info("Removing Access Token from Http");
    } else {
        log.Info("Http is null or badly initialized !");
    }
}

// Sets the cookie on the two GraphQL clients only; the plain HTTP client gets one per request in
// SendRawAsync.
void NetworkSystem::SetHeader(const std::string& cookie) {
    const std::string name(NetworkUtils::HEADER_COOKIE_UP);
    if (_api) {
        _api->Client.DefaultHeaders().Set(name, cookie);
        _log->Info("Cookie set to API GraphQL Client");
    }
    if (_game) {
        _game->Client.DefaultHeaders().Set(name, cookie);
        _log->Info("Cookie set to Game GraphQL Client");
    }
    _hasCookie = true;
}

void NetworkSystem::RemoveCookie() {
    const Log log(LOG);
    if (_api) {
        log.Info("Removing cookie from API GraphQL Client");
        _api->Client.DefaultHeaders().Remove(NetworkUtils::HEADER_COOKIE_UP);
    } else {
        log.Info("API GraphQL Client is null or badly initialized !");
    }
    if (_game) {
        log.Info("Removing cookie from Game GraphQL Client");
        _game->Client.DefaultHeaders().Remove(NetworkUtils::HEADER_COOKIE_UP);
    } else {
        log.Info("Game GraphQL Client is null or badly initialized !");
    }
    _hasCookie = false;
}

std::optional<RequestResult> NetworkSystem::Classify(const NetworkResponseStatus status, bool hasErrors, bool isKyc) {
    switch (status) {
        case NetworkResponseStatus::Success: return RequestResult::Success;
        case NetworkResponseStatus::Failure:
            // The error list decides first: a failure without errors is a NetworkFailure whatever
            // isKyc says, while (Failure, true, true) gives KycError.
            if (!hasErrors) return RequestResult::NetworkFailure;
            return isKyc ? RequestResult::KycError : RequestResult::LogicFailure;
        case NetworkResponseStatus::Canceled: return std::nullopt;
    }
    // Reached only by a value outside the enumerators above; Publish tells it from Canceled by
    // looking at the status again.
    return std::nullopt;
}

bool NetworkSystem::IsKycError(std::string_view message) {
    if (Utils::JSON::IsBlank(message)) return false;
    return Utils::StringUtils::SanitizeEnum(message, true) == KYC_ERROR;
}

std::string NetworkSystem::MaskedInput(std::string_view compactVariables) {
    if (compactVariables.empty()) return {};
    boost::system::error_code ec;
    auto value = boost::json::parse(boost::json::string_view(compactVariables.data(), compactVariables.size()), ec);
    // Text that does not parse cannot be masked, so nothing of it is returned for the log.
    if (ec) return {};
    Mask(value);
    std::string input;
    Utils::JSON::TrySerialize(value, input, true);
    return input;
}

// An empty Reply stands for every early end: no server, a cancelled token or a destroyed system.
// The raw server pointer is valid only while *alive is true.
Platform::Task<NetworkInFlightChecker::Reply> NetworkSystem::RequestWithLimitationsAsync(Server* server,
                                                                                        std::shared_ptr<Operation> operation,
                                                                                        Platform::CancellationToken token) {
    using Reply = NetworkInFlightChecker::Reply;
    if (!server) {
        // Uses the static call, since _log may not exist when the server is null.
        Log::Error(std::string(operation->OperationName) + " sent before the network system is initialised", LOG);
        co_return Reply{};
    }
    // Every await may outlive the system; nothing of it is touched then.
    const auto alive = _alive;
    // With nothing in flight there is nothing to share.
    if (server->InFlight.Count() > 0) {
        // Joining before asking the limiter means that a request sharing a running exchange takes
        // no slot from the block.
        if (auto shared = co_await server->InFlight.CheckAsync(*operation, token)) co_return std::move(*shared);
        if (!*alive || token.IsCancellationRequested()) co_return Reply{};
    }

    const std::string_view name = operation->OperationName;
    auto handle = server->Limiter.Add();
    // Reads the counts at each call, so the cancellation message below shows the queue after the
    // handle was withdrawn.
    auto counts = [server] {
        return " (" + std::to_string(server->Limiter.CurrentCount()) + " / " + std::to_string(server->Limiter.NextCount()) + ")";
    };
    if (!handle->IsReady()) _log->Warning(std::string(name) + " request will be delayed!" + counts());
    // Refresh flips the handle between two yields. The handle is shared with this frame and can be
    // tested at any time, but the server cannot, hence the check after each yield.
    while (!handle->IsReady() && !token.IsCancellationRequested()) {
        co_await Platform::Yield();
        if (!*alive) co_return Reply{};
    }
    if (token.IsCancellationRequested()) {
        // If the handle was admitted just as the token was cancelled, it is no longer queued:
        // Cancel returns false and the slot stays used.
        server->Limiter.Cancel(handle);
        _log->Warning(std::string(name) + " has been cancelled before being allowed!" + counts());
        co_return Reply{};
    }

    // Checked again because a twin may have registered during the wait. When two identical
    // requests are admitted by the same Refresh, the first registers and the second joins it here
    // instead of being sent too.
    if (server->InFlight.Count() > 0) {
        if (auto shared = co_await server->InFlight.CheckAsync(*operation, token)) co_return std::move(*shared);
        if (!*alive || token.IsCancellationRequested()) co_return Reply{};
    }

    // No await may come between the last check and Register, or a twin could slip in and be sent
    // twice. Count grows per exchange started, not per caller.
    ++server->Count;
    // Registered before the exchange starts, so that its Notify finds the entry however soon it
    // ends.
    server->InFlight.Register(operation);
    RunExchangeAsync(server, operation).Forget();
    // The wait takes the caller's token, whereas the exchange runs on its own, which twins may
    // share.
    NetworkInFlightChecker::Wait wait(*operation, token);
    co_await wait;
    co_return NetworkInFlightChecker::OutcomeOf(*operation);
}

Platform::Task<> NetworkSystem::RunExchangeAsync(Server* server, std::shared_ptr<Operation> exchange) {
    using Extensions = GraphQLUtils::GraphQLHttpClientExtensions;
    using GraphQLUtils::GraphQLHttpClient;
    const auto token = exchange->Token.Token();
    const auto alive = _alive;
    // The exchange's steps in this one frame: one more task per step would cost more than the step.
    std::optional<Operation::Ending> outcome;
    try {
        const std::string_view operation = exchange->OperationName;
        Extensions::LogSending(server->Client, operation);
        GraphQLUtils::GraphQLOutcome answer;
        try {
            auto sent = server->Client.SendAsync(exchange->ToHttpRequest(server->Client), token);
            auto http = co_await std::move(sent);
            // ReadFailure runs first and fills the answer for a failed reply; only otherwise is
            // the body moved into Read, whose error text lands in answer.Message.
            if (!GraphQLHttpClient::ReadFailure(http, answer) && !exchange->Read(std::move(http), answer.Message)) {
                answer.Failure = GraphQLUtils::GraphQLFailure::Parse;
            }
        } catch (const Platform::OperationCanceledException& canceled) {
            // Clears whatever was filled in before the cancellation, then lets it go through
            // Respond like any other outcome.
            answer = {};
            GraphQLHttpClient::Cancel(canceled, answer);
        }
        // Uses only the exchange and locals, so it may run before *alive is tested.
        outcome = exchange->Respond(Extensions::Interpret(answer, operation, token));
    } catch (const std::exception& failure) {
        // A selector that throws must not leave the twins waiting.
        outcome = exchange->Failed();
        Log::Error(std::string(exchange->OperationName) + " failed to read its answer: " + failure.what(), LOG);
    }
    Operation::Ending response = std::move(*outcome);
    if (!*alive) co_return;
    // Published once for the exchange, unless every waiting caller gave up.
    if (!token.IsCancellationRequested() && response.Status != NetworkResponseStatus::Canceled) {
        const bool isKyc = PrintErrors(*exchange, response);
        // An observer's failure must not keep the waiting callers from their answer.
        try {
            // A null error list and an empty one both count as no errors.
            Publish(response.Status, response.Errors && !response.Errors->empty(), isKyc);
        } catch (const std::exception& failure) {
            Log::Error(std::string("A request result observer failed: ") + failure.what(), LOG);
        }
    }
    // Tested again because observers run inside Publish and one of them may have destroyed the
    // system.
    if (!*alive) co_return;
    server->InFlight.Notify(*exchange, std::move(response.Response));
}

bool NetworkSystem::PrintErrors(Operation& request, const Operation::Ending& response) const {
    if (!response.Errors || response.Errors->empty()) return false;
    std::string input;
    // Without variables, the input shown is a two-item array of query and operation name.
    if (!request.HasVariables) {
        Utils::JSON::TrySerialize(std::vector<std::string>{std::string(request.Query), std::string(request.OperationName)},
                                  input, true);
    } else {
        input = MaskedInput(request.VariablesText());
    }
    bool isKyc = false;
    // Does not stop at the first KYC error, so each error gets its own line with the same input.
    for (const auto& error : *response.Errors) {
        LogError(request.OperationName, response.Status, error.Message, input);
        if (IsKycError(error.Message)) isKyc = true;
    }
    return isKyc;
}

void NetworkSystem::Publish(NetworkResponseStatus status, bool hasErrors, bool isKyc) {
    const auto result = Classify(status, hasErrors, isKyc);
    if (!result) {
        // Canceled is dropped silently; only an unknown status is logged.
        if (status != NetworkResponseStatus::Canceled) _log->Error("Response status is unknown!");
        return;
    }
    if (_resultEvent) _resultEvent->OnNext(*result);
}

void NetworkSystem::LogError(std::string_view operation, NetworkResponseStatus status, std::string_view message,
                             const std::string& input) const {
    _log->Error("Mutation error on " + std::string(operation) + " (status: " + std::string(Utils::Json::EnumToName(status)) +
                ") : " + std::string(message) + "\nInput is :\n" + input);
}

Platform::Task<std::string> NetworkSystem::SendRawAsync(Platform::HttpRequest request, bool addCookie) {
    // Bodies can carry account data: they are written out in development runs only.
    if (Platform::Application::IsEditor()) _log->Info("SENT :\n" + request.Body);
    if (addCookie) {
        request.Headers.Set(std::string(NetworkUtils::HEADER_COOKIE_UP),
                            _persistance.GetAccountSettingAsString(Persistance::AccountSettings::Cookie, ""));
    }
    if (!_httpClient) co_return std::string();
    const auto alive = _alive;
    Platform::HttpResponse answer;
    try {
        answer = co_await _httpClient->SendAsync(std::move(request));
    } catch (const std::exception&) {
        // Failures come back as an empty text, which the caller cannot tell from an empty body.
        co_return std::string();
    }
    if (!answer.HasResponse()) co_return std::string();
    // Only the log needs the system; the body belongs to this frame and is returned even after the
    // system is gone.
    if (*alive && Platform::Application::IsEditor()) _log->Info("RECEIVED :\n" + answer.Body);
    co_return answer.Body;
}

}  // namespace VMR::Core::Systems::Network
