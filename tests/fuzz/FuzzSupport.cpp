/*
 * Counts log lines by severity instead of printing them, gives each target its working folder, and
 * ends the process when a checked property does not hold. The sink set by QuietLogs and the
 * readers of Logged share one counter object, so a check on counts needs QuietLogs first and
 * ResetLogged just before the step it measures.
 */
#include "FuzzSupport.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <system_error>
#include <vector>

#include "platform/core/PlatformLog.h"
#include "utils/logging/Log.h"

namespace VMR::Fuzz {

LogCounts& Logged() {
    static LogCounts counts;
    return counts;
}

void ResetLogged() { Logged() = {}; }

void QuietLogs() {
    // An editor run writes no log file; the sink drops the console lines after counting them.
    Core::Utils::Logging::Log::Configure({.PersistentDataPath = {}, .IsEditorRun = true, .Now = {}});
    Platform::PlatformLog::SetSink([](Platform::LogLevel level, std::string_view) {
        auto& counts = Logged();
        switch (level) {
            case Platform::LogLevel::Info: ++counts.Info; break;
            case Platform::LogLevel::Warning: ++counts.Warning; break;
            case Platform::LogLevel::Error: ++counts.Error; break;
        }
    });
}

std::filesystem::path ScratchFolder(const std::string& name) {
    namespace fs = std::filesystem;
    // Made before the exit hook is set, so they are still there when it runs.
    static std::vector<fs::path> folders;
    static const bool hooked = std::atexit([] {
        std::error_code error;
        // The error_code form reports a failed removal without throwing, and an exception leaving
        // an exit handler would terminate the process.
        for (const auto& folder : folders) fs::remove_all(folder, error);
    }) == 0;
    (void)hooked;
    const char* shm = "/dev/shm";
    const fs::path base = fs::is_directory(shm) ? fs::path(shm) : fs::temp_directory_path();
    // Process 4321 asking for "media" gets vmr-fuzz-media-4321, so workers running side by side do
    // not share files; the same name asked twice in one process gives the same folder, contents
    // kept.
    fs::path folder = base / ("vmr-fuzz-" + name + "-" + std::to_string(getpid()));
    fs::create_directories(folder);
    folders.push_back(folder);
    return folder;
}

void WriteWhole(const std::filesystem::path& path, const uint8_t* data, size_t size) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

void Fail(const char* condition, const char* file, int line, const std::string& detail) {
    std::fprintf(stderr, "%s:%d: property broken: %s\n", file, line, condition);
    if (!detail.empty()) std::fprintf(stderr, "  %s\n", detail.c_str());
    std::abort();
}

}  // namespace VMR::Fuzz
