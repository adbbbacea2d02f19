/*
 * Builds content into a temporary folder and serves it over loopback, so that content systems made
 * here load through real HTTP requests. Start comes before MakeSystem, whose catalogue URL is
 * taken from the server's base address.
 */
#include "support/ContentServer.h"

#include "platform/content/ContentBuilder.h"

namespace VMR::Tests {

bool ContentServer::Start(std::string_view description, std::string& error) {
    if (!Platform::ContentBuilder::Build(description, Served().string(), error)) return false;
    _media.SetRoot(Served());
    _server.RoutePrefix("/content/", [this](const Standin::ServerRequest& request) {
        // The media root knows nothing of the prefix: "/content/catalog.json" is looked up as
        // "catalog.json".
        return _media.Serve(request, request.Path.substr(std::string("/content/").size()));
    });
    return _server.Start(0, error);
}

std::unique_ptr<Platform::ContentSystem> ContentServer::MakeSystem() const {
    return std::make_unique<Platform::ContentSystem>(Platform::ContentSystem::Options{CatalogUrl(), Persistent().string()});
}

bool ContentServer::Await(const Platform::ContentHandle& handle, int maxFrames) {
    return _loop.RunUntil([&] { return handle.IsDone(); }, maxFrames);
}

}  // namespace VMR::Tests
