#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/net/HttpHeaders.h"

namespace VMR::Standin {

using Platform::HttpHeaders;

// One request as the stand-in received it.
struct ServerRequest {
    std::string Method;
    std::string Target;  // as sent, path and query
    std::string Path;    // percent-decoded path
    std::string Query;   // raw query, without "?"
    HttpHeaders Headers;
    std::string Body;
    uint64_t ConnectionId = 0;
};

// How the stand-in answers one request.
struct ServerReply {
    int Status = 200;
    HttpHeaders Headers;
    std::string ContentType = "application/json";
    std::string Body;
    // Serve this file instead of Body.
    std::optional<std::filesystem::path> File;
    // Hold the answer back this long (real seconds) or this many frames of the loop.
    double DelaySeconds = 0.0;
    int DelayFrames = 0;
    // Hold the answer back until the test calls HttpServer::ReleaseHeldAnswers.
    bool HoldUntilReleased = false;
    // Send the body in pieces of this size with a pause between them (0: all at once).
    size_t ChunkBytes = 0;
    double ChunkPauseSeconds = 0.0;
    // Or this many frames of the loop between the pieces, whatever the machine's speed.
    int ChunkPauseFrames = 0;
    // Close the connection without answering.
    bool Drop = false;
    // Answer as this HTTP version (10 or 11) instead of the request's.
    std::optional<unsigned> Version;
    // Say "Connection: close" yet keep the connection open, so that a client reusing it anyway is seen.
    bool AnnounceClose = false;
    // Announce the whole body but close the connection after this many bytes of it.
    std::optional<size_t> CutAfterBytes;
    // Kept alive until the answer has been written (or the connection dropped): lets a handler see how
    // many of its answers are on the wire at once.
    std::shared_ptr<void> Hold;
    // Called just before the answer is written, after any hold: an answer made when it goes out.
    std::function<void(ServerReply&)> Prepare;

    static ServerReply Json(std::string body, int status = 200) {
        ServerReply reply;
        reply.Status = status;
        reply.Body = std::move(body);
        return reply;
    }
    static ServerReply Text(std::string body, std::string contentType = "text/plain; charset=utf-8", int status = 200) {
        ServerReply reply;
        reply.Status = status;
        reply.ContentType = std::move(contentType);
        reply.Body = std::move(body);
        return reply;
    }
    static ServerReply NotFound() { return Json(R"({"error":"not-found"})", 404); }
    static ServerReply Dropped() {
        ServerReply reply;
        reply.Drop = true;
        return reply;
    }
};

}  // namespace VMR::Standin
