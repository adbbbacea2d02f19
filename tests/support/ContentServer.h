#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/content/ContentSystem.h"
#include "platform/loop/TestLoop.h"
#include "standin/HttpServer.h"
#include "standin/MediaFiles.h"
#include "support/TempDirectory.h"

namespace VMR::Tests {

// Remote content on loopback: bundles and catalogue built from a small description, served below
// "/content/", and content systems whose persistent folder lies in the same temporary folder.
class ContentServer {
public:
    explicit ContentServer(Platform::TestLoop& loop) : _loop(loop), _server(loop.Io()) {}

    // Builds the description and starts serving; false with the reason on failure.
    bool Start(std::string_view description, std::string& error);

    std::string CatalogUrl() const { return _server.BaseUrl() + "/content/catalog.json"; }
    std::filesystem::path Served() const { return _temp.Path() / "served"; }
    std::filesystem::path Persistent() const { return _temp.Path() / "persistent"; }
    Standin::MediaFiles& Files() { return _media; }
    std::unique_ptr<Platform::ContentSystem> MakeSystem() const;
    // Runs the loop until the handle completes; false when it did not within the frames.
    bool Await(const Platform::ContentHandle& handle, int maxFrames = 2000);

private:
    Platform::TestLoop& _loop;
    TempDirectory _temp;
    Standin::HttpServer _server;
    Standin::MediaFiles _media;
};

}  // namespace VMR::Tests
