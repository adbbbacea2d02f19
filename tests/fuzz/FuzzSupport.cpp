#include "FuzzSupport.h"

#include <cstdio>
#include <cstdlib>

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

void Fail(const char* condition, const char* file, int line, const std::string& detail) {
    std::fprintf(stderr, "%s:%d: property broken: %s\n", file, line, condition);
    if (!detail.empty()) std::fprintf(stderr, "  %s\n", detail.c_str());
    std::abort();
}

}  // namespace VMR::Fuzz
