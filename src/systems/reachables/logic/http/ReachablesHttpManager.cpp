/*
 * Fetches the remote library and the remote manifests as text over HTTP and parses them into
 * structures. The fetch methods build a url from the current configuration and go through
 * GetWithRetryAsync, which repeats GetAsync until some text arrives. Failures travel upwards as
 * empty text and leave the parsing methods as null, with the reason written to the log on the way.
 * Once Dispose has dropped the client, further fetches end in that same way.
 */
#include "systems/reachables/logic/http/ReachablesHttpManager.h"

#include "contracts/helpers/StringUtils.h"
#include "systems/reachables/utils/ReachablesConsts.h"
#include "systems/reachables/utils/ReachablesDocuments.h"

namespace VMR::Core::Systems::Reachables::Logic::Http {

namespace {

// The name of a status for the log; the number for the rarer ones.
std::string StatusName(int status) {
    switch (status) {
        case 400: return "BadRequest";
        case 401: return "Unauthorized";
        case 403: return "Forbidden";
        case 404: return "NotFound";
        case 408: return "RequestTimeout";
        case 410: return "Gone";
        case 429: return "TooManyRequests";
        case 500: return "InternalServerError";
        case 502: return "BadGateway";
        case 503: return "ServiceUnavailable";
        case 504: return "GatewayTimeout";
        default: return std::to_string(status);
    }
}

}  // namespace

using namespace Structure;
using Core::Utils::StringUtils;
using Utils::ReachablesConsts;
using Utils::ReachablesDocuments;

// The configuration is kept by reference and must outlive this object; its endpoint is read anew
// at each fetch.
ReachablesHttpManager::ReachablesHttpManager(const Network::NetworkConfig& config)
    : _config(config), _http(std::make_unique<Platform::HttpClient>()) {
    // Set once on the client, so GetAsync does not have to add it to each request.
    _http->DefaultHeaders().Set("Cache-Control", std::string(CACHE_CONTROL));
}

// Calling it again does no harm. A later GetAsync sees the null client and returns empty text.
void ReachablesHttpManager::Dispose() { _http.reset(); }

Platform::Task<ReachablesLibraryPtr> ReachablesHttpManager::FetchRemoteLibraryAsync(Platform::CancellationToken token) {
    const auto url = ReachablesLibrary::GetRemoteFilePath(_config.Current().Reachables);
    const auto text = co_await GetWithRetryAsync(url, ReachablesConsts::MAX_HTTP_RETRY, token);
    // Blank text stands for each kind of failed fetch. A canceled token also discards text that
    // did arrive, so no library is returned after cancellation.
    if (StringUtils::IsBlank(text) || token.IsCancellationRequested()) {
        _log.Error("Can't fetch remote library, tried url is : " + url);
        co_return nullptr;
    }
    auto library = ReachablesDocuments::ParseLibrary(text);
    if (!library) {
        _log.Error("Can't parse remote library.");
        co_return nullptr;
    }
    co_return library;
}

Platform::Task<ReachablesManifestPtr> ReachablesHttpManager::FetchRemoteManifestAsync(Utils::MediaType type,
                                                                                      std::string discriminant,
                                                                                      Platform::CancellationToken token) {
    // An empty text means the fetch failed or was canceled and gives null without a further
    // message; only text that arrived but cannot be parsed is reported here.
    const auto text = co_await FetchRemoteManifestTextAsync(type, discriminant, token);
    if (text.empty()) co_return nullptr;
    auto manifest = ReachablesDocuments::ParseManifest(text);
    if (!manifest) {
        ReportUnparsedManifest(type, discriminant);
        co_return nullptr;
    }
    co_return manifest;
}

Platform::Task<std::string> ReachablesHttpManager::FetchRemoteManifestTextAsync(Utils::MediaType type,
                                                                               std::string discriminant,
                                                                               Platform::CancellationToken token) {
    const auto url = ReachablesManifest::GetRemoteFilePath(_config.Current().Reachables, type, discriminant);
    auto text = co_await GetWithRetryAsync(url, ReachablesConsts::MAX_HTTP_RETRY, token);
    // Turns a body of mere whitespace into an empty string, so callers can test for failure with
    // empty() alone.
    if (StringUtils::IsBlank(text) || token.IsCancellationRequested()) co_return std::string();
    co_return text;
}

void ReachablesHttpManager::ReportUnparsedManifest(Utils::MediaType type, const std::string& discriminant) {
    _log.Error("Remote manifest parsing failed for media type " + std::string(Utils::MediaTypeName(type)) +
               " and discriminant " + discriminant);
}

// maxTryCount is the total number of requests, the first included: with 3, a url that keeps
// answering 404 is asked three times, with no pause in between. Any blank result counts as a
// failed try, even a successful response with a blank body. A count of zero returns empty text
// without a request.
Platform::Task<std::string> ReachablesHttpManager::GetWithRetryAsync(std::string url, int maxTryCount,
                                                                    Platform::CancellationToken token) {
    std::string result;
    for (int tries = 0; StringUtils::IsBlank(result) && tries < maxTryCount && !token.IsCancellationRequested();
         ++tries)
        result = co_await GetAsync(url, token);
    co_return result;
}

// Reduces transport errors, error statuses and a disposed client to an empty string, which is the
// signal the retry loop works on. The cause survives only in the log.
Platform::Task<std::string> ReachablesHttpManager::GetAsync(std::string url, Platform::CancellationToken token) {
    if (!_http) co_return std::string();
    Platform::HttpResponse response;
    try {
        response = co_await _http->SendAsync(Platform::HttpRequest::Get(url), token);
    } catch (const std::exception& error) {
        // Caught here so that one failed request costs a single try instead of ending the retry
        // loop.
        _log.Error("Http error at GET : " + std::string(error.what()));
        co_return std::string();
    }
    // Drops a response that arrives after cancellation, and does so without logging an error.
    if (token.IsCancellationRequested()) co_return std::string();
    // Tested before the status, which means something only when the server has answered.
    if (!response.HasResponse()) {
        _log.Error("Http error at GET : " + response.ErrorMessage);
        co_return std::string();
    }
    if (!response.IsSuccessStatus()) {
        // A 404 is logged as "NotFound", while a status missing from the table, such as 418,
        // appears as its number.
        _log.Error("Http GET with error status code : " + StatusName(response.Status));
        co_return std::string();
    }
    co_return response.Body;
}

}  // namespace VMR::Core::Systems::Reachables::Logic::Http
