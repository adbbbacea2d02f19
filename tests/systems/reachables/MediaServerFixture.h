/*
 * Extends the reachables fixture with an in-process media server, so downloads can be tested
 * without an outside network. The constructor starts the server on the fixture's loop and puts its
 * address into the network configuration. Serve then publishes file contents and returns a
 * manifest describing the same bytes.
 */
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ReachablesFixture.h"
#include "standin/Standin.h"
#include "systems/env/NetworkConfig.h"
#include "systems/reachables/structure/ReachablesManifest.h"
#include "utils/Cryptography.h"

namespace VMR::Tests {

// The stand-in's media file server on loopback and an endpoint record pointing at it.
class MediaServerFixture : public ReachablesFixture {
protected:
    // The base class is built first, so its loop is already there for the server. A failed start
    // is recorded without ending construction, since gtest's fatal assertions cannot be used in a
    // constructor.
    MediaServerFixture() : _standin(Loop().Io(), Standin::Standin::Options{}) {
        std::string error;
        EXPECT_TRUE(_standin.Start(error)) << error;
        _config.ReachablesFormat = _standin.ReachablesUrl();
    }

    Standin::MediaFiles& Media() { return _standin.Media(); }
    const Core::Systems::Network::NetworkConfig& Config() const { return _config; }
    std::string Endpoint() const { return _standin.ReachablesUrl(); }

    static std::string Sha(const std::string& content) {
        return Core::Utils::Cryptography::Hash(Core::Utils::Cryptography::HashingAlgorithm::SHA256, content);
    }
    static Core::Systems::Reachables::Structure::ReachablePtr Record(const std::string& filename, const std::string& content) {
        // The size is in millions of bytes: 1,500,000 bytes give 1.5.
        return std::make_shared<Core::Systems::Reachables::Structure::Reachable>(
            filename, static_cast<float>(static_cast<double>(content.size()) / 1e6), Sha(content));
    }

    // A Video manifest "hd" with one catalog "Files", every file served by the stand-in.
    Core::Systems::Reachables::Structure::ReachablesManifestPtr Serve(
        const std::vector<std::pair<std::string, std::string>>& files, const std::string& catalogName = "Files") {
        using namespace Core::Systems::Reachables::Structure;
        auto manifest = std::make_shared<ReachablesManifest>(Core::Systems::Reachables::Utils::MediaType::Video, "hd");
        auto catalog = std::make_shared<ReachablesCatalog>(catalogName);
        for (const auto& [filename, content] : files) {
            // The key is the name up to its first dot, "intro" for "intro.mp4"; a name without a
            // dot is used whole.
            catalog->Add(filename.substr(0, filename.find('.')), Record(filename, content));
            Media().Put("video/hd/" + catalogName + "/" + filename, content);
        }
        manifest->Add(catalog);
        return manifest;
    }
    // Mirrors the server's layout below the local root, so it must change together with the path
    // in Serve.
    static std::string Path(const std::string& filename, const std::string& catalogName = "Files") {
        return (Root() / "video" / "hd" / catalogName / filename).string();
    }

private:
    Standin::Standin _standin;
    Core::Systems::Network::NetworkConfig _config;
};

}  // namespace VMR::Tests
