/*
 * Formats log lines, sends them to the platform console and, outside editor runs, appends them to
 * one file per run. The Print methods go through Emit, which writes to the console first and then
 * hands a tagged copy to Write; Write has Init choose the file and prune old ones when the run has
 * none yet. Settings, file path and open handle sit in one shared RunState, which Configure resets
 * to begin a new run. Problems with the file are reported to the platform console directly, so
 * they cannot loop back into the file path.
 */
#include "utils/logging/Log.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <vector>

#include "utils/DateTime.h"
#include "utils/FileUtils.h"
#include "utils/env/EnvUtils.h"
#include "utils/logging/LogRepeats.h"

namespace VMR::Core::Utils::Logging {

namespace {

// Everything that belongs to the current run. Filepath is absent until Init succeeds, and File is
// null until the first write and again after a failed one.
struct RunState {
    LogSettings Settings;
    std::optional<std::string> Filepath;
    // Set while the run's file is being prepared: a line logged from inside the preparation (a failed
    // deletion while pruning) must not start the preparation again.
    bool Preparing = false;
    // The run's file stays open between lines (flushed after each): a request logs a line, and opening
    // and closing the file for every one of them would cost more than the request.
    std::FILE* File = nullptr;
    // The path File was opened with; Write compares it with Filepath to notice a handle that
    // belongs to another file.
    std::string OpenPath;

    // Can be called repeatedly: the null test matters because fclose does not accept a null
    // stream.
    void CloseFile() {
        if (File) std::fclose(File);
        File = nullptr;
        OpenPath.clear();
    }
    ~RunState() { CloseFile(); }
};

// Built on first call, so logging works even from another file's static initialisers.
RunState& State() {
    static RunState state;
    return state;
}

std::chrono::system_clock::time_point Now() {
    const auto& now = State().Settings.Now;
    return now ? now() : std::chrono::system_clock::now();
}

std::tm LocalTime(std::chrono::system_clock::time_point time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

std::string Slashes(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

// Empty text counts as blank, since all_of holds for an empty range. The range from '\t' to '\r'
// covers tab, line feed, vertical tab, form feed and carriage return.
bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}

}  // namespace

const std::optional<std::string>& Log::Filepath() { return State().Filepath; }

void Log::Configure(LogSettings settings) {
    auto& state = State();
    state.Settings = std::move(settings);
    // The handle and the path go together: with Filepath absent, the next line runs Init again
    // under the new settings.
    state.CloseFile();
    state.Filepath.reset();
    state.Preparing = false;
    LogRepeats::Forget();
}

const LogSettings& Log::Settings() { return State().Settings; }

namespace {

void AppendDate(std::string& out) {
    const auto now = std::chrono::time_point_cast<Ticks>(Now());
    const bool editor = State().Settings.IsEditorRun;
    // Every line carries one: the text up to the second is made once a second, the fraction each time.
    struct SecondText {
        std::chrono::time_point<std::chrono::system_clock, std::chrono::seconds> Second;
        bool Editor = false;
        bool Valid = false;
        std::string Head;
    };
    static SecondText cached;
    // Floor rounds down even for times before 1970, so the fraction computed below is never
    // negative.
    const auto second = std::chrono::floor<std::chrono::seconds>(now);
    // The editor flag is part of the cache key because Configure may change it within the same
    // second.
    if (!cached.Valid || cached.Second != second || cached.Editor != editor) {
        auto text = DateTimeFormat::ToIso8601(second, false);
        // Drops the fraction. From "2024-05-06T07:08:09" an editor run keeps "07:08:09", and other
        // runs get "2024-05-06 07:08:09".
        text.resize(text.find('.'));
        if (editor) {
            text = text.substr(text.find('T') + 1);
        } else {
            text[text.find('T')] = ' ';
        }
        cached = SecondText{second, editor, true, std::move(text)};
    }
    auto fraction = (now - std::chrono::time_point_cast<Ticks>(second)).count();
    // A point and seven digits with no terminating zero, hence the append by size below. Filling
    // from the right keeps leading zeros: 42 ticks become ".0000042".
    char digits[8] = {'.'};
    for (int i = 7; i >= 1; --i) {
        digits[i] = static_cast<char>('0' + fraction % 10);
        fraction /= 10;
    }
    out += cached.Head;
    out.append(digits, sizeof digits);
}

}  // namespace

std::string Log::DateString() {
    std::string text;
    AppendDate(text);
    return text;
}

std::string Log::Format(std::string_view message, std::string_view prefix) {
    std::string line;
    // A line per request: one allocation for all of it.
    line.reserve(32 + prefix.size() + 3 + message.size());
    AppendDate(line);
    line += " | ";
    // A blank prefix is left out together with its separator, giving "date | message".
    if (!IsBlank(prefix)) {
        line += prefix;
        line += " | ";
    }
    line += message;
    return line;
}

// The tag goes only into the file; the console receives the level as a separate value.
void Log::PrintInfo(const std::string& line) { Emit(Platform::LogLevel::Info, "[i] ", line); }
void Log::PrintWarning(const std::string& line) { Emit(Platform::LogLevel::Warning, "[w] ", line); }
void Log::PrintError(const std::string& line) { Emit(Platform::LogLevel::Error, "[e] ", line); }

void Log::Emit(Platform::LogLevel level, std::string_view tag, const std::string& line) {
    Platform::PlatformLog::Write(level, line);
    // Only a line bound for a file needs its tagged copy.
    const auto& state = State();
    // Mirrors the cases in which Write and Init would produce no file, so the copy is not built
    // for nothing.
    if (state.Settings.IsEditorRun || (!state.Filepath && IsBlank(state.Settings.PersistentDataPath))) return;
    std::string tagged(tag);
    tagged += line;
    Write(tagged);
}

void Log::Write(const std::string& line) {
    auto& state = State();
    if (state.Settings.IsEditorRun) return;
    // Returns at once when the run already has its file. After a failed preparation Filepath is
    // still absent, so each later line tries again.
    Init();
    if (!state.Filepath) return;
    // Also true after a failed write, which closed the handle. Append mode then keeps the lines
    // already in the file.
    if (!state.File || state.OpenPath != *state.Filepath) {
        state.CloseFile();
        state.File = std::fopen(state.Filepath->c_str(), "ab");
        if (state.File) state.OpenPath = *state.Filepath;
    }
    bool written = false;
    int error = 0;
    if (state.File) {
        written = std::fwrite(line.data(), 1, line.size(), state.File) == line.size() &&
                  std::fputc('\n', state.File) != EOF && std::fflush(state.File) == 0;
        // The next line opens the file afresh.
        if (!written) {
            // Saved before CloseFile, because fclose may overwrite errno.
            error = errno;
            state.CloseFile();
        }
    } else {
        error = errno;
    }
    if (!written)
        Platform::PlatformLog::Info("Failed to append to log file " + *state.Filepath + ": " + std::strerror(error));
}

namespace {

// Year, month, day, hour, minute, second of a log file name "d-M-yyyy_H-m-s.log"; absent for any other name.
std::optional<std::array<int, 6>> EncodedTime(std::string_view name) {
    if (!name.ends_with(".log")) return std::nullopt;
    name.remove_suffix(4);
    std::array<int, 6> parts{};
    for (size_t i = 0; i < parts.size(); ++i) {
        // The separator that ends each part: '-' after day, month, hour and minute, '_' after the
        // year, and none after the second, which takes the rest of the name.
        const char separator = i == 5 ? '\0' : (i == 2 ? '_' : '-');
        const auto end = separator ? name.find(separator) : name.size();
        // One to four characters per part, so the number always fits an int.
        if (end == std::string_view::npos || end == 0 || end > 4) return std::nullopt;
        const auto field = name.substr(0, end);
        const auto parsed = std::from_chars(field.data(), field.data() + field.size(), parts[i]);
        // from_chars stops at the first character that is not part of the number; the pointer test
        // rejects a part such as "7a".
        if (parsed.ec != std::errc() || parsed.ptr != field.data() + field.size()) return std::nullopt;
        name.remove_prefix(separator ? end + 1 : end);
    }
    const auto& [day, month, year, hour, minute, second] = parts;
    if (day < 1 || day > 31 || month < 1 || month > 12 || hour > 23 || minute > 59 || second > 60) return std::nullopt;
    // Reordered from the largest unit to the smallest, so that comparing arrays compares times:
    // "5-11-2024_9-3-7.log" gives {2024, 11, 5, 9, 3, 7}.
    return std::array<int, 6>{year, month, day, hour, minute, second};
}

}  // namespace

// Chooses the run's file name and prunes the folder, but does not create the file; the fopen in
// Write does that.
void Log::Init() {
    auto& state = State();
    if ((state.Filepath && !IsBlank(*state.Filepath)) || state.Preparing) return;
    // No data folder configured yet (a tool, a test): no file, rather than one in whatever folder we run in.
    if (IsBlank(state.Settings.PersistentDataPath)) return;
    state.Preparing = true;
    namespace fs = std::filesystem;
    try {
        const std::tm local = LocalTime(Now());
        char name[128];
        std::snprintf(name, sizeof name, "%d-%d-%d_%d-%d-%d.log", local.tm_mday, local.tm_mon + 1, local.tm_year + 1900,
                      local.tm_hour, local.tm_min, local.tm_sec);
        const fs::path directory =
            fs::path(state.Settings.PersistentDataPath) / std::string(Env::EnvUtils::GetEnvName()) / std::string(DIRECTORY);
        const std::string directoryText = Slashes(directory.string());
        if (fs::is_directory(directoryText)) {
            std::vector<std::string> files;
            for (const auto& entry : fs::directory_iterator(directoryText)) {
                if (entry.is_directory()) continue;
                if (FileUtils::IsTemporaryFile(entry.path().filename().string())) continue;
                files.push_back(Slashes(entry.path().string()));
            }
            // Newest first by the date and time each name encodes (the unpadded numbers do not sort as
            // text); names that encode none come after them.
            std::vector<std::pair<std::optional<std::array<int, 6>>, std::string>> ordered;
            ordered.reserve(files.size());
            // std::move is only a cast here: the string is moved from inside emplace_back, after
            // EncodedTime has read it.
            for (auto& file : files) ordered.emplace_back(EncodedTime(fs::path(file).filename().string()), std::move(file));
            // A file of 10-1-2025 comes before one of 9-12-2024, although its name sorts lower as
            // text. Equal times, and names without a time, fall back to the path in descending
            // order.
            std::sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) {
                if (a.first.has_value() != b.first.has_value()) return a.first.has_value();
                if (a.first && *a.first != *b.first) return *a.first > *b.first;
                return a.second > b.second;
            });
            files.clear();
            for (auto& [time, file] : ordered) files.push_back(std::move(file));
            // 19 stay: the run's own file becomes the 20th.
            for (size_t i = LOG_FILE_COUNT - 1; i < files.size(); ++i) {
                // Caught per file, so one failed deletion neither stops the others nor costs the
                // run its log file. With 25 files, indices 19 to 24 are deleted.
                try {
                    FileUtils::TryDeleteFile(files[i]);
                } catch (const std::exception& error) {
                    Platform::PlatformLog::Info(std::string("Failed to delete old log file: ") + error.what());
                }
            }
        } else {
            fs::create_directories(directoryText);
        }
        // Set last, so an exception from any step above leaves the path absent.
        state.Filepath = Slashes((fs::path(directoryText) / name).string());
    } catch (const std::exception& error) {
        Platform::PlatformLog::Info(std::string("Failed to prepare the log file: ") + error.what());
    }
    // Reached after success and failure alike; left set, it would block every later attempt.
    state.Preparing = false;
}

std::optional<std::string> Log::StartDump(const std::string& json, std::string_view filenamePrefix) {
    const std::tm local = LocalTime(Now());
    // Twelve-hour clock: 0 becomes 12 and 13 becomes 1.
    const int hour12 = local.tm_hour % 12 == 0 ? 12 : local.tm_hour % 12;
    char stamp[128];
    std::snprintf(stamp, sizeof stamp, "-%02d-%02d-%04d_%02d-%02d-%02d.json", local.tm_mday, local.tm_mon + 1,
                  local.tm_year + 1900, hour12, local.tm_min, local.tm_sec);
    const std::string name = std::string(filenamePrefix) + stamp;
    const std::string path = Slashes((std::filesystem::path(State().Settings.PersistentDataPath) / name).string());
    // The write is started and not awaited, so the file may not exist yet when the path is
    // returned, and the result does not tell whether the write succeeded.
    FileUtils::TryWriteAsync(path, json, Platform::CancellationToken::None()).Forget();
    return path;
}

}  // namespace VMR::Core::Utils::Logging
