/*
 * Decides how a request for a relative path is answered, and records what was asked. Serve tries
 * its sources in a fixed order: scripted failures that run out, a lasting status, content held in
 * memory, then a file below the root. The setters fill maps keyed by the exact relative path,
 * which Serve looks up on each request. Replies past the failure step also carry a token that
 * counts them as active until they are released.
 */
#include "standin/MediaFiles.h"

#include <algorithm>
#include <sstream>

namespace VMR::Standin {

namespace fs = std::filesystem;

void MediaFiles::SetThrottle(size_t chunkBytes, double pauseSeconds, std::string pathFilter) {
    _chunkBytes = chunkBytes;
    _pauseSeconds = pauseSeconds;
    _throttleFilter = std::move(pathFilter);
}

void MediaFiles::Put(const std::string& relativePath, std::string content) { _contents[relativePath] = std::move(content); }

void MediaFiles::SetStatus(const std::string& relativePath, int status) {
    if (status == 0) {
        _statuses.erase(relativePath);
    } else {
        _statuses[relativePath] = status;
    }
}

void MediaFiles::FailNext(const std::string& relativePath, int status, size_t times) {
    // A count of zero must erase the entry: Serve decrements before it tests for zero, so a stored
    // 0 would wrap round and keep failing.
    if (times == 0) {
        _failures.erase(relativePath);
    } else {
        _failures[relativePath] = {status, times};
    }
}

void MediaFiles::Remove(const std::string& relativePath) { _contents.erase(relativePath); }

HttpHeaders MediaFiles::LastHeaders(const std::string& relativePath) const {
    auto it = _lastHeaders.find(relativePath);
    return it == _lastHeaders.end() ? HttpHeaders{} : it->second;
}

size_t MediaFiles::Count(const std::string& relativePath) const {
    auto it = _counts.find(relativePath);
    return it == _counts.end() ? 0 : it->second;
}

std::optional<fs::path> MediaFiles::SafeJoin(const fs::path& root, const std::string& relativePath) {
    if (root.empty() || relativePath.empty()) return std::nullopt;
    fs::path joined = root;
    std::stringstream segments(relativePath);
    std::string segment;
    bool any = false;
    while (std::getline(segments, segment, '/')) {
        // Empty segments are skipped, so "a//b" and "/a/b" both name root/a/b, while "a/../b" is
        // refused outright.
        if (segment.empty()) continue;
        if (segment == "." || segment == ".." || segment.find('\\') != std::string::npos ||
            segment.find('\0') != std::string::npos) {
            return std::nullopt;
        }
        joined /= segment;
        any = true;
    }
    if (!any) return std::nullopt;
    // Links inside the folder must not lead out of it either.
    std::error_code ec;
    const fs::path canonicalRoot = fs::canonical(root, ec);
    if (ec) return std::nullopt;
    // The weak form accepts a path whose last parts do not exist; Serve then answers it as not
    // found.
    const fs::path canonicalFile = fs::weakly_canonical(joined, ec);
    if (ec) return std::nullopt;
    // Compares whole path elements, not characters: with the root /srv/media, the file
    // /srv/media2/x differs at the second element and is refused, though its text begins with the
    // root's.
    auto [rootEnd, fileIt] = std::mismatch(canonicalRoot.begin(), canonicalRoot.end(), canonicalFile.begin(), canonicalFile.end());
    if (rootEnd != canonicalRoot.end()) return std::nullopt;
    return canonicalFile;
}

std::string MediaFiles::ContentTypeFor(const fs::path& path) {
    const std::string extension = path.extension().string();
    if (extension == ".json") return "application/json";
    if (extension == ".md") return "text/markdown; charset=utf-8";
    if (extension == ".txt") return "text/plain; charset=utf-8";
    if (extension == ".png") return "image/png";
    if (extension == ".jpg" || extension == ".jpeg") return "image/jpeg";
    if (extension == ".mp4") return "video/mp4";
    if (extension == ".webm") return "video/webm";
    return "application/octet-stream";
}

ServerReply MediaFiles::Serve(const ServerRequest& request, const std::string& relativePath) {
    // Counted before the method check, so refused methods show in the totals and in Headers, but
    // not in LastHeaders.
    ++_total;
    ++_counts[relativePath];
    _headers.push_back(request.Headers);
    if (request.Method != "GET" && request.Method != "HEAD") return ServerReply::Json(R"({"error":"method-not-allowed"})", 405);
    _lastHeaders[relativePath] = request.Headers;
    ServerReply reply;
    if (_throttleFilter.empty() || relativePath.find(_throttleFilter) != std::string::npos) {
        reply.ChunkBytes = _chunkBytes;
        reply.ChunkPauseSeconds = _pauseSeconds;
    }
    if (auto failure = _failures.find(relativePath); failure != _failures.end()) {
        reply.Status = failure->second.first;
        reply.Body = R"({"error":"scripted"})";
        // With a count of 2, the first request leaves 1, the second reaches 0 and erases the
        // entry, and the third is served normally.
        if (--failure->second.second == 0) _failures.erase(failure);
        return reply;
    }
    // Raises the active count when built and lowers it when the last owner of the reply's Hold
    // lets go. It shares the counter, so it may outlive this MediaFiles.
    struct InFlight {
        std::shared_ptr<Transfers> Counter;
        explicit InFlight(std::shared_ptr<Transfers> counter) : Counter(std::move(counter)) {
            Counter->Peak = std::max(Counter->Peak, ++Counter->Active);
        }
        ~InFlight() { --Counter->Active; }
    };
    reply.Hold = std::make_shared<InFlight>(_transfers);
    if (auto status = _statuses.find(relativePath); status != _statuses.end()) {
        reply.Status = status->second;
        reply.Body = R"({"error":"scripted"})";
        return reply;
    }
    if (auto content = _contents.find(relativePath); content != _contents.end()) {
        reply.ContentType = ContentTypeFor(relativePath);
        reply.Body = content->second;
        return reply;
    }
    auto file = SafeJoin(_root, relativePath);
    std::error_code ec;
    // The local reply and its Hold are dropped here, so the active count falls back at once,
    // though the peak may have risen.
    if (!file || !fs::is_regular_file(*file, ec)) return ServerReply::NotFound();
    reply.ContentType = ContentTypeFor(*file);
    reply.File = *file;
    return reply;
}

}  // namespace VMR::Standin
