/*
 * Replaces the lookups and the download of the video system with three maps that a test fills
 * directly. The overrides read those maps at call time, so entries may change between calls. A
 * download succeeds only if its key is in both the served and the local map.
 */
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "platform/task/Tasks.h"
#include "systems/video/system/VideosSystem.h"
#include "utils/Cryptography.h"

// The video system over a folder of files standing in for the media cache: `Local` gives the local path of
// a key, `Remote` the server's record, and an on-demand download copies `Served` into the local path.
class FolderVideosSystem : public VMR::Core::Systems::Video::VideosSystem {
public:
    using Base = VMR::Core::Systems::Video::VideosSystem;
    using Base::RemoteRecord;
    using Base::VideosSystem;
    using Cryptography = VMR::Core::Utils::Cryptography;

    std::map<std::string, std::string> Local;
    std::map<std::string, RemoteRecord> Remote;
    std::map<std::string, std::string> Served;
    // Counts every download started, including those that return false.
    int Downloads = 0;

    // Takes size and hash from a real file, so the record matches that content; it does not make
    // the file downloadable.
    void Record(const std::string& key, const std::string& file) {
        const auto infos = Cryptography::GetFileInfos(Cryptography::HashingAlgorithm::SHA256, file);
        Remote[key] = {infos.SizeMegaBytes, infos.Hash};
    }

protected:
    // An empty string means the key is unknown.
    std::string GetLocalPath(std::string_view key) const override {
        const auto it = Local.find(std::string(key));
        return it == Local.end() ? std::string() : it->second;
    }
    std::string GetRemotePath(std::string_view key) const override {
        return Remote.count(std::string(key)) ? "http://127.0.0.1/video/" + std::string(key) : std::string();
    }
    std::optional<RemoteRecord> GetRemoteRecord(std::string_view key) const override {
        const auto it = Remote.find(std::string(key));
        if (it == Remote.end()) return std::nullopt;
        return it->second;
    }
    // The key is taken by value because the coroutine suspends and a view could dangle by then.
    VMR::Platform::Task<bool> LazyDownloadAsync(std::string key, VMR::Core::Systems::Video::VideoDownloadProgress progress,
                                                VMR::Platform::CancellationToken token) override {
        ++Downloads;
        // Suspends before the lookups, so map changes made during the wait are seen.
        co_await VMR::Platform::NextFrame(token);
        const auto served = Served.find(key);
        const auto local = Local.find(key);
        if (served == Served.end() || local == Local.end()) co_return false;
        // Replaces an older local file; a failed copy throws instead of returning false.
        std::filesystem::copy_file(served->second, local->second, std::filesystem::copy_options::overwrite_existing);
        // The callback may be empty, and full progress is reported once, after the copy.
        if (progress) progress(1.0f);
        co_return true;
    }
};
