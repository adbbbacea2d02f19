#include "platform/core/PlatformLog.h"

#include <cstdio>

namespace VMR::Platform {

namespace {
PlatformLog::Sink& CurrentSink() {
    static PlatformLog::Sink sink;
    return sink;
}
}  // namespace

void PlatformLog::SetSink(Sink sink) { CurrentSink() = std::move(sink); }

void PlatformLog::Write(LogLevel level, std::string_view message) {
    if (auto& sink = CurrentSink()) {
        sink(level, message);
        return;
    }
    const char* tag = level == LogLevel::Error ? "[e] " : level == LogLevel::Warning ? "[w] " : "[i] ";
    std::fprintf(stderr, "%s%.*s\n", tag, static_cast<int>(message.size()), message.data());
}

}  // namespace VMR::Platform
