#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/net/HttpClient.h"
#include "platform/task/Tasks.h"
#include "systems/env/NetworkConfig.h"
#include "systems/reachables/structure/ReachablesLibrary.h"
#include "systems/reachables/structure/ReachablesManifest.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Systems::Reachables::Logic::Http {

// Fetches the library and the manifests from the media file server, each up to three times in quick
// succession, always asking the server to revalidate its copy.
class ReachablesHttpManager : public Platform::LifetimeOwner {
public:
    static constexpr std::string_view LOG = "ReachablesHttpManager";
    static constexpr std::string_view CACHE_CONTROL = "must-revalidate";

    explicit ReachablesHttpManager(const Network::NetworkConfig& config);

    Platform::Task<Structure::ReachablesLibraryPtr> FetchRemoteLibraryAsync(Platform::CancellationToken token);
    Platform::Task<Structure::ReachablesManifestPtr> FetchRemoteManifestAsync(Utils::MediaType type, std::string discriminant,
                                                                              Platform::CancellationToken token);
    // The manifest's text, or the empty text when no GET gave one or the token was cancelled.
    Platform::Task<std::string> FetchRemoteManifestTextAsync(Utils::MediaType type, std::string discriminant,
                                                             Platform::CancellationToken token);
    // The line for a fetched manifest whose text gave none.
    void ReportUnparsedManifest(Utils::MediaType type, const std::string& discriminant);
    // The body of the first successful GET, or the empty text.
    Platform::Task<std::string> GetWithRetryAsync(std::string url, int maxTryCount, Platform::CancellationToken token);
    Platform::Task<std::string> GetAsync(std::string url, Platform::CancellationToken token);
    void Dispose();

private:
    const Network::NetworkConfig& _config;
    std::unique_ptr<Platform::HttpClient> _http;
    Core::Utils::Logging::Log _log{LOG};
};

}  // namespace VMR::Core::Systems::Reachables::Logic::Http
