#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "standin/ServerExchange.h"

namespace VMR::Standin {

// A static file server over one folder. Request paths never leave the folder.
class MediaFiles {
public:
    explicit MediaFiles(std::filesystem::path root = {}) : _root(std::move(root)) {}

    void SetRoot(std::filesystem::path root) { _root = std::move(root); }
    const std::filesystem::path& Root() const { return _root; }
    // Bodies go out in pieces of this size with a pause between them (slow downloads); with a filter, only
    // those of relative paths that contain it.
    void SetThrottle(size_t chunkBytes, double pauseSeconds, std::string pathFilter = {});
    // Serves this content at the relative path instead of a file.
    void Put(const std::string& relativePath, std::string content);
    // Answers the relative path with this status (0 lifts it).
    void SetStatus(const std::string& relativePath, int status);
    // Answers the next `times` requests of the relative path with this status, then serves it again.
    void FailNext(const std::string& relativePath, int status, size_t times);
    // Serves the file again instead of what Put gave.
    void Remove(const std::string& relativePath);

    // Answers being written right now, and the most there ever were at once.
    size_t ActiveTransfers() const { return _transfers->Active; }
    size_t PeakTransfers() const { return _transfers->Peak; }
    // The headers of the last request of a relative path (empty when none came).
    HttpHeaders LastHeaders(const std::string& relativePath) const;

    size_t Count(const std::string& relativePath) const;
    size_t Count() const { return _total; }
    // The request headers of every request served, in arrival order.
    const std::vector<HttpHeaders>& Headers() const { return _headers; }

    // `relativePath` is the decoded request path below the server's prefix.
    ServerReply Serve(const ServerRequest& request, const std::string& relativePath);

    // The file for a relative path inside `root`, or none when the path would leave it.
    static std::optional<std::filesystem::path> SafeJoin(const std::filesystem::path& root, const std::string& relativePath);
    static std::string ContentTypeFor(const std::filesystem::path& path);

private:
    std::filesystem::path _root;
    size_t _chunkBytes = 0;
    double _pauseSeconds = 0.0;
    std::string _throttleFilter;
    std::map<std::string, std::string> _contents;
    std::map<std::string, int> _statuses;
    std::map<std::string, size_t> _counts;
    std::map<std::string, std::pair<int, size_t>> _failures;
    std::map<std::string, HttpHeaders> _lastHeaders;
    struct Transfers {
        size_t Active = 0;
        size_t Peak = 0;
    };
    std::shared_ptr<Transfers> _transfers = std::make_shared<Transfers>();
    size_t _total = 0;
    std::vector<HttpHeaders> _headers;
};

}  // namespace VMR::Standin
