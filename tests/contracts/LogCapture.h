#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/PlatformLog.h"
#include "utils/logging/Log.h"

namespace VMR::Tests {

// Collects the lines the client's logger writes during a test (as an editor run: no log file), each
// without its leading date: "prefix | message".
class LogCapture {
public:
    LogCapture() {
        Core::Utils::Logging::LogSettings settings;
        settings.IsEditorRun = true;
        Core::Utils::Logging::Log::Configure(settings);
        Platform::PlatformLog::SetSink([this](Platform::LogLevel level, std::string_view line) {
            const auto date = line.find(" | ");
            Lines.emplace_back(level, std::string(date == std::string_view::npos ? line : line.substr(date + 3)));
        });
    }
    ~LogCapture() {
        Platform::PlatformLog::SetSink(nullptr);
        Core::Utils::Logging::Log::Configure({});
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // The lines written at one level, in order.
    std::vector<std::string> LinesAt(Platform::LogLevel level) const {
        std::vector<std::string> lines;
        for (const auto& [at, line] : Lines)
            if (at == level) lines.push_back(line);
        return lines;
    }

    std::vector<std::pair<Platform::LogLevel, std::string>> Lines;
};

}  // namespace VMR::Tests
