/*
 * Gives tests a temporary folder, a logger with a fixed clock and a record of console lines. The
 * constructor points the process-wide logger and platform sink at this object and the destructor
 * resets both, so one instance at a time should own them.
 */
#pragma once

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/core/PlatformLog.h"
#include "utils/DateTime.h"
#include "utils/logging/Log.h"
#include "platform/io/FileBytes.h"

namespace VMR::Tests {

// The date the logger writes at LoggedFolder's default clock.
inline const std::string LoggedDate = "2026-01-02 15:04:05.1234567";

// A fresh folder, a logger writing under it at a fixed UTC clock, and the console lines it produced.
class LoggedFolder {
public:
    explicit LoggedFolder(bool editorRun = false, std::string when = "2026-01-02T15:04:05.1234567Z") {
        // The process time zone is set to UTC, and tzset makes the C library take it up.
        setenv("TZ", "UTC", 1);
        tzset();
        // A writable array, because mkdtemp replaces the X characters in place with the unique
        // name.
        char pattern[] = "/tmp/vmr-utils-XXXXXX";
        Root = mkdtemp(pattern);
        Core::Utils::DateTime time{};
        Core::Utils::DateTimeFormat::TryParseIso8601(when, time);
        const auto now = std::chrono::time_point_cast<std::chrono::system_clock::duration>(time);
        // The clock lambda copies now, since it is called after this constructor has returned.
        Core::Utils::Logging::Log::Configure({Root, editorRun, [now] { return now; }});
        Platform::PlatformLog::SetSink([this](Platform::LogLevel level, std::string_view line) {
            const char* tag = level == Platform::LogLevel::Error ? "[e] " : level == Platform::LogLevel::Warning ? "[w] " : "[i] ";
            Console.push_back(tag + std::string(line));
        });
    }
    ~LoggedFolder() {
        // The sink holds this object's address, so it is removed before Console is destroyed.
        Platform::PlatformLog::SetSink({});
        Core::Utils::Logging::Log::Configure({});
        // With an error code, a failed removal does not throw a filesystem error out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(Root, ignored);
    }

    std::string LogsFolder() const { return Root + "/dev1/logs"; }

    static std::string ReadFile(const std::string& path) {
        return ::VMR::Platform::ReadFileText(path);
    }
    static void WriteFile(const std::string& path, const std::string& text) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    // The file names of a folder, sorted.
    static std::vector<std::string> Names(const std::string& folder) {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
        // directory_iterator gives entries in no fixed order, so sorting makes the list
        // comparable.
        std::sort(names.begin(), names.end());
        return names;
    }
    // Console lines of error severity.
    std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        for (const auto& line : Console)
            if (line.rfind("[e] ", 0) == 0) errors.push_back(line);
        return errors;
    }

    std::string Root;
    std::vector<std::string> Console;
};

}  // namespace VMR::Tests
