#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace VMR::Fuzz {

// What the logger was asked to write since the last Reset; the lines themselves go nowhere, so that a
// run spends its time in the decoders and no log file is made.
struct LogCounts {
    int Info = 0;
    int Warning = 0;
    int Error = 0;
    int Total() const { return Info + Warning + Error; }
};

// Silences the logger and the platform console; call once, from LLVMFuzzerInitialize.
void QuietLogs();
LogCounts& Logged();
void ResetLogged();

// A fresh folder of this process for the files a target works on ("vmr-fuzz-<name>-<pid>", in memory
// where the system has /dev/shm), removed with what it holds when the program exits.
std::filesystem::path ScratchFolder(const std::string& name);
// The bytes as the whole of the file.
void WriteWhole(const std::filesystem::path& path, const uint8_t* data, size_t size);

inline std::string_view AsText(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A broken property of a decoder: written to standard error, then abort() so that libFuzzer keeps the
// input as a crash.
[[noreturn]] void Fail(const char* condition, const char* file, int line, const std::string& detail = {});

}  // namespace VMR::Fuzz

#define FUZZ_CHECK(condition, ...) \
    ((condition) ? (void)0 : ::VMR::Fuzz::Fail(#condition, __FILE__, __LINE__ __VA_OPT__(, ) __VA_ARGS__))
