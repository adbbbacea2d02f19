#pragma once

#include <functional>
#include <string_view>

namespace VMR::Platform {

enum class LogLevel { Info, Warning, Error };

// The platform's own console. The client's logger replaces the sink at start-up; until then lines go to
// standard error.
class PlatformLog {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void SetSink(Sink sink);
    static void Write(LogLevel level, std::string_view message);

    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
};

}  // namespace VMR::Platform
