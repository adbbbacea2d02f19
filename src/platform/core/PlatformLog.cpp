/*
 * Sends each log line to the player log file while one is open, then to the installed sink, or to
 * stderr when no sink is set. Opening, closing, asking the path and writing share one mutex, so a
 * line never meets a half-changed file. Opening starts a fresh file and sets the last one aside.
 */
#include "platform/core/PlatformLog.h"

#include "platform/core/PlayerLog.h"

#include <cstdio>
#include <filesystem>
#include <mutex>
#include <system_error>

namespace VMR::Platform {

namespace {
PlatformLog::Sink& CurrentSink() {
    // Built on first use, so a write during static initialisation finds it ready.
    static PlatformLog::Sink sink;
    return sink;
}

// Platform threads (the audio device, the file worker) may write too.
struct PlayerLogFile {
    std::mutex Lock;
    std::FILE* File = nullptr;
    std::string Path;
};
PlayerLogFile& Player() {
    static PlayerLogFile log;
    return log;
}

const char* Tag(LogLevel level) {
    return level == LogLevel::Error ? "[e] " : level == LogLevel::Warning ? "[w] " : "[i] ";
}
}  // namespace

void PlatformLog::SetSink(Sink sink) { CurrentSink() = std::move(sink); }

bool PlayerLog::Open(const std::string& folder) {
    // Runs before the lock below, as Close takes the same non-recursive mutex.
    Close();
    if (folder.empty()) return false;
    const std::filesystem::path dir(folder);
    const auto current = dir / "Player.log";
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    // Replaces any older Player-prev.log; if the rename fails, "wb" empties the current file
    // instead.
    if (std::filesystem::exists(current, error)) std::filesystem::rename(current, dir / "Player-prev.log", error);
    std::FILE* file = std::fopen(current.c_str(), "wb");
    if (!file) return false;
    auto& log = Player();
    std::lock_guard lock(log.Lock);
    log.File = file;
    log.Path = current.string();
    return true;
}

void PlayerLog::Close() {
    auto& log = Player();
    std::lock_guard lock(log.Lock);
    if (log.File) std::fclose(log.File);
    log.File = nullptr;
    log.Path.clear();
}

std::string PlayerLog::Path() {
    auto& log = Player();
    std::lock_guard lock(log.Lock);
    return log.Path;
}

void PlatformLog::Write(LogLevel level, std::string_view message) {
    {
        auto& log = Player();
        std::lock_guard lock(log.Lock);
        if (log.File) {
            // A string_view need not end in a null, so its length bounds the print.
            std::fprintf(log.File, "%s%.*s\n", Tag(level), static_cast<int>(message.size()), message.data());
            // A crash or a copy for a bug report must find every line written so far.
            std::fflush(log.File);
        }
    }
    // Called after the lock is released, so a sink may ask for Path without deadlock.
    if (auto& sink = CurrentSink()) {
        sink(level, message);
        return;
    }
    std::fprintf(stderr, "%s%.*s\n", Tag(level), static_cast<int>(message.size()), message.data());
}

}  // namespace VMR::Platform
