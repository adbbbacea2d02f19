/*
 * Reads, replaces and deletes files, keeping disk work apart from the reporting of its result.
 * ReadNow gathers an outcome and WriteNow an error code; FinishRead and FinishWrite turn these
 * into a value, a log line or, for a refused permission, an exception. A write fills a temporary
 * beside the target, flushes it and renames it over the target, so readers meet the old content or
 * the new. WorkerParse reuses the same read and report steps for texts parsed on the worker.
 */
#include "utils/FileUtils.h"

#include <boost/url/parse.hpp>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <signal.h>
#include <filesystem>
#include <functional>
#include <system_error>
#include <vector>
#include <unistd.h>

#include "platform/io/FileWorker.h"
#include "utils/JSON.h"
#include "utils/WorkerParse.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Utils {

namespace fs = std::filesystem;

namespace {

// Refusals are not the ordinary failures these helpers absorb: they reach the caller.
bool ReachesCaller(const std::error_code& error) {
    // EACCES and EPERM count as refusals; a full disk does not, so FinishWrite logs it and returns
    // false.
    return error == std::errc::permission_denied || error == std::errc::operation_not_permitted;
}

std::string Describe(const std::error_code& error, const std::string& path) { return error.message() + ": '" + path + "'"; }

void ThrowSystem(const std::error_code& error, const std::string& path) {
    throw fs::filesystem_error(error.message(), fs::path(path), error);
}

// Reads an open file to its end and closes it; the error code tells why it failed.
bool ReadAllFrom(int fd, std::string& text, std::error_code& error) {
    // The loop only appends, so a reused string must be emptied first.
    text.clear();
    char buffer[65536];
    while (true) {
        const auto count = ::read(fd, buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR) continue;
            // Copied before close, which may set errno itself. The string may hold part of the
            // file by now, so it counts only when the result is true.
            error = std::error_code(errno, std::generic_category());
            ::close(fd);
            return false;
        }
        if (count == 0) break;
        text.append(buffer, static_cast<size_t>(count));
    }
    ::close(fd);
    // A byte-order mark is honoured and dropped.
    if (text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
    return true;
}

// Reads a whole file; the error code tells why it failed.
bool ReadAll(const std::string& path, std::string& text, std::error_code& error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = std::error_code(errno, std::generic_category());
        return false;
    }
    return ReadAllFrom(fd, text, error);
}

// A write may accept fewer bytes than offered: if 4 of 10 are taken, the next round sends the
// other 6. On false, part of the data may already be written, which is why WriteReplacing points
// this at a temporary.
bool WriteAll(int fd, std::string_view data, std::error_code& error) {
    while (!data.empty()) {
        const auto count = ::write(fd, data.data(), data.size());
        if (count < 0) {
            if (errno == EINTR) continue;
            error = std::error_code(errno, std::generic_category());
            return false;
        }
        data.remove_prefix(static_cast<size_t>(count));
    }
    return true;
}

// ".<name>.<pid>-<n>.partial" beside the path, left by a write that was killed midway: its writer is
// gone (no such process), or it is this process, whose writes of one path never overlap.
void RemoveStaleTemporaries(const fs::path& target) {
    const std::string prefix = "." + target.filename().string() + ".";
    std::error_code error;
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    fs::directory_iterator entries(folder, error);
    if (error) return;
    // Collected first and removed after the loop, so the folder does not change under its own
    // listing.
    std::vector<fs::path> stale;
    for (const auto& entry : entries) {
        const std::string name = entry.path().filename().string();
        if (!FileUtils::IsTemporaryFile(name) || !name.starts_with(prefix)) continue;
        // For the target "a.json" and the entry ".a.json.812-3.partial", rest is "812-3.partial",
        // pidText "812" and tail "3.partial".
        const std::string_view rest = std::string_view(name).substr(prefix.size());
        const auto dash = rest.find('-');
        if (dash == std::string_view::npos || dash == 0) continue;
        const std::string_view pidText = rest.substr(0, dash);
        if (!std::all_of(pidText.begin(), pidText.end(), [](char c) { return c >= '0' && c <= '9'; })) continue;
        // The counter and suffix must follow exactly, so "a.json" never takes "a.json.bak"'s temporaries.
        const std::string_view tail = rest.substr(dash + 1);
        // The last 8 characters are ".partial", already checked by IsTemporaryFile; at least one
        // counter digit must precede them.
        if (tail.size() <= 8 || !std::all_of(tail.begin(), tail.end() - 8, [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        // Nine digits fit any long, so std::stol cannot overflow; a longer number becomes -1 and
        // counts as a writer that is gone.
        const long pid = pidText.size() > 9 ? -1 : std::stol(std::string(pidText));
        // Signal 0 sends nothing and only asks whether the process exists. EPERM means it does, so
        // only ESRCH counts as gone. The pid <= 0 test comes first because kill takes such numbers
        // for process groups.
        const bool writerGone = pid <= 0 || pid == ::getpid() || (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH);
        if (writerGone) stale.push_back(entry.path());
    }
    for (const auto& path : stale) fs::remove(path, error);
}

// On false, the target is as it was, and error holds the first step that failed, since every later
// step depends on ok.
bool WriteReplacing(const std::string& path, std::string_view data, std::error_code& error) {
    // Gives each write of this process its own temporary name; the process id separates it from
    // other running processes.
    static std::atomic<uint64_t> counter{0};
    const fs::path target(path);
    RemoveStaleTemporaries(target);
    const std::string temporary =
        (target.parent_path() / ("." + target.filename().string() + "." + std::to_string(::getpid()) + "-" +
                                 std::to_string(counter++) + ".partial"))
            .string();
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = std::error_code(errno, std::generic_category());
        return false;
    }
    // The replacement keeps the mode of the file it replaces: one narrowed to its owner (it holds a
    // secret) is never widened again by a later write.
    bool ok = true;
    struct stat replaced{};
    // Done while the temporary is still empty, so no content sits in it under a wider mode than
    // the old file had. For a new path stat fails and the mode given to open stays, less the
    // umask.
    if (::stat(path.c_str(), &replaced) == 0 && ::fchmod(fd, replaced.st_mode & 0777) != 0) {
        error = std::error_code(errno, std::generic_category());
        ok = false;
    }
    ok = ok && WriteAll(fd, data, error);
    // The data must be on disk before the rename is; otherwise a power cut could leave the
    // target's name on an incomplete file.
    if (ok && ::fsync(fd) != 0) {
        error = std::error_code(errno, std::generic_category());
        ok = false;
    }
    if (::close(fd) != 0 && ok) {
        error = std::error_code(errno, std::generic_category());
        ok = false;
    }
    // Both names lie in one folder, where rename swaps the target in a single step.
    if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) {
        error = std::error_code(errno, std::generic_category());
        ok = false;
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    // The rename itself must survive a power cut, or the old content may come back.
    const std::string folder = target.parent_path().empty() ? std::string(".") : target.parent_path().string();
    // Best effort: the new content is already in place, so a folder that cannot be opened or
    // flushed does not fail the write.
    const int directory = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory >= 0) {
        (void)::fsync(directory);
        ::close(directory);
    }
    return true;
}

// What a read on the file worker found.
struct ReadOutcome {
    // Also set for a folder. FinishRead answers it with no value and no log line, and looks at
    // Error only when neither this nor Text is set.
    bool Missing = false;
    std::optional<std::string> Text;
    std::error_code Error;
};

// Only the worker clears stale temporaries: this process's own are stale only when no write of the path
// can be running, which holds where writes run one after the other.
ReadOutcome ReadNow(const std::string& path, bool clearStale) {
    ReadOutcome outcome;
    // Opened first and then asked whether it is a folder: one call where a stat for "exists" and another
    // for "a folder" took two before every read. Only a failed open asks those, to tell a missing file.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // Taken before the checks below, whose own system calls can change errno.
        const std::error_code openError(errno, std::generic_category());
        std::error_code error;
        if (!fs::exists(path, error) || fs::is_directory(path, error)) {
            outcome.Missing = true;
            return outcome;
        }
        if (clearStale) RemoveStaleTemporaries(fs::path(path));
        outcome.Error = openError;
        return outcome;
    }
    struct stat status {};
    // Opening a folder for reading can succeed, so the type is asked of the descriptor, which
    // stays bound to what was opened.
    if (::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode)) {
        ::close(fd);
        outcome.Missing = true;
        return outcome;
    }
    if (clearStale) RemoveStaleTemporaries(fs::path(path));
    std::string text;
    if (ReadAllFrom(fd, text, outcome.Error)) outcome.Text = std::move(text);
    return outcome;
}

// Logged or thrown on the caller's side, never on the worker.
std::optional<std::string> FinishRead(const std::string& path, ReadOutcome outcome) {
    if (outcome.Missing) return std::nullopt;
    if (outcome.Text) return std::move(outcome.Text);
    if (ReachesCaller(outcome.Error)) ThrowSystem(outcome.Error, path);
    Logging::Log::Error("Failed to read file, exception is: " + Describe(outcome.Error, path), FileUtils::LOG);
    return std::nullopt;
}

// The same for a write: false once its error is logged.
bool FinishWrite(const std::string& path, const std::error_code& error) {
    if (!error) return true;
    if (ReachesCaller(error)) ThrowSystem(error, path);
    Logging::Log::Error("Failed to write file, exception is: " + Describe(error, path), FileUtils::LOG);
    return false;
}

// Some records are saved again unchanged on every start; rewriting one costs its flushes to disk for nothing.
bool HoldsAlready(const std::string& path, std::string_view data) {
    std::error_code error;
    // A different length settles the question without reading. A file with a byte-order mark never
    // matches: ReadAll drops those three bytes, so the text is shorter than data.
    if (!fs::is_regular_file(path, error) || fs::file_size(path, error) != data.size() || error) return false;
    std::string text;
    return ReadAll(path, text, error) && text == data;
}

// A folder that cannot be made throws: that failure reaches the caller.
std::error_code WriteNow(const std::string& path, std::string_view data) {
    const auto folder = fs::path(path).parent_path();
    if (!folder.empty() && !fs::exists(folder)) fs::create_directories(folder);
    std::error_code error;
    if (HoldsAlready(path, data)) {
        // WriteReplacing, which normally clears leftovers, is not reached on this path. The error
        // returned is still unset, meaning success.
        RemoveStaleTemporaries(fs::path(path));
        return error;
    }
    WriteReplacing(path, data, error);
    return error;
}

}  // namespace

// Hands the text to the parse and notes in outcome what ReportRead needs later. The flags are set
// before the text is moved out.
std::optional<std::string> WorkerParse::ReadOnWorker(const std::string& path, Outcome& outcome) {
    ReadOutcome read = ReadNow(path, true);
    outcome.Missing = read.Missing;
    outcome.Read = read.Text.has_value();
    outcome.ReadError = read.Error;
    // Whether a text is blank is the parse's own test.
    outcome.Blank = !read.Text;
    return std::move(read.Text);
}

bool WorkerParse::ReportRead(const std::string& path, const Outcome& outcome) {
    ReadOutcome read{outcome.Missing, std::nullopt, outcome.ReadError};
    // The text itself went to the parse; an empty one is enough to make FinishRead report a
    // successful read.
    if (outcome.Read) read.Text.emplace();
    return FinishRead(path, std::move(read)).has_value();
}

bool WorkerParse::ReportParse(const Outcome& outcome) {
    for (const auto& line : outcome.Warnings) Logging::Log::Warning(line, JSON::LOG);
    if (outcome.ParseError) Logging::Log::Error(*outcome.ParseError, JSON::LOG);
    return outcome.Parsed;
}

// A missing or blank file gives false with no log line, an unreadable one only its read error. A
// refused permission throws from ReportRead.
bool WorkerParse::Finish(const std::string& path, const Outcome& outcome) {
    if (!ReportRead(path, outcome) || outcome.Blank) return false;
    if (ReportParse(outcome)) return true;
    Logging::Log::Error("Failed to parse file at " + path + ".", FileUtils::LOG);
    return false;
}

namespace {
// One pointer per thread, so parses on different threads keep their warnings apart. Outside a
// Collecting scope it is null and warnings are dropped.
thread_local std::vector<std::string>* t_collected = nullptr;
void CollectWarning(std::string_view line) {
    if (t_collected) t_collected->emplace_back(line);
}
}  // namespace

// Scopes may nest, since each puts back the list it found. They must therefore end in reverse
// order, on the thread that began them, and lines must outlive its scope.
WorkerParse::Collecting::Collecting(std::vector<std::string>& lines) : _previous(t_collected) { t_collected = &lines; }

WorkerParse::Collecting::~Collecting() { t_collected = _previous; }

const Json::ReadContext& WorkerParse::Collecting::Context() {
    // One context serves all threads, because its callback finds the list through t_collected.
    static const Json::ReadContext context{&CollectWarning};
    return context;
}

bool FileUtils::IsBlank(std::string_view text) {
    // '\t' to '\r' are the codes 9 to 13. An empty text is blank too, since all_of holds for an
    // empty range.
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}

bool FileUtils::IsTemporaryFile(std::string_view fileName) {
    // The leading dot and ".partial" make 9 characters, so at least one more must stand between
    // them.
    return fileName.size() > 9 && fileName.front() == '.' && fileName.ends_with(".partial");
}

void FileUtils::LogError(const std::string& message) { Logging::Log::Error(message, LOG); }

bool FileUtils::TryDeleteDirectory(const std::string& path) {
    std::error_code error;
    // Nothing to delete gives false without a log line; only a failed removal is logged or thrown.
    if (IsBlank(path) || !fs::is_directory(path, error)) return false;
    fs::remove_all(path, error);
    if (!error) return true;
    if (ReachesCaller(error)) ThrowSystem(error, path);
    LogError("Failed to delete directory, exception is: " + Describe(error, path));
    return false;
}

bool FileUtils::TryDeleteFile(const std::string& path) {
    std::error_code error;
    // A folder is turned away because fs::remove would delete an empty one.
    if (IsBlank(path) || !fs::exists(path, error) || fs::is_directory(path, error)) return false;
    fs::remove(path, error);
    if (!error) return true;
    if (ReachesCaller(error)) ThrowSystem(error, path);
    LogError("Failed to delete file, exception is: " + Describe(error, path));
    return false;
}

std::optional<std::string> FileUtils::TryRead(const std::string& path) {
    if (IsBlank(path)) return std::nullopt;
    // Leaves temporaries alone: this runs on the calling thread, where a write of the same path
    // may be under way on the worker.
    return FinishRead(path, ReadNow(path, false));
}

Platform::Task<std::optional<std::string>> FileUtils::TryReadAsync(std::string path, Platform::CancellationToken token) {
    if (IsBlank(path)) co_return std::nullopt;
    token.ThrowIfCancellationRequested();
    // The path is copied, as FinishRead needs it again after the await.
    std::function<ReadOutcome()> read = [path] { return ReadNow(path, true); };
    auto outcome = co_await Platform::FileWorker::ReadAsync<ReadOutcome>(std::move(read), token);
    co_return FinishRead(path, std::move(outcome));
}

// Takes a plain path or a file URL. Unlike TryReadAsync, it throws for a missing file and clears
// no temporaries.
Platform::Task<std::optional<std::string>> FileUtils::TryReadWithLocalWebRequestAsync(std::string path,
                                                                                    Platform::CancellationToken token) {
    if (IsBlank(path)) co_return std::nullopt;
    token.ThrowIfCancellationRequested();
    std::string file = path;
    if (path.find("://") != std::string::npos) {
        const auto url = boost::urls::parse_uri(path);
        if (!url || url->scheme() != "file") throw std::runtime_error("Web request failed: unsupported address " + path);
        file = std::string(url->path());
    }
    std::function<ReadOutcome()> readFile = [file] {
        ReadOutcome read;
        std::string text;
        if (ReadAll(file, text, read.Error)) read.Text = std::move(text);
        return read;
    };
    auto outcome = co_await Platform::FileWorker::ReadAsync<ReadOutcome>(std::move(readFile), token);
    if (!outcome.Text) throw std::runtime_error("Web request failed: " + Describe(outcome.Error, file));
    co_return std::move(outcome.Text);
}

Platform::Task<> FileUtils::TryWriteAsync(std::string path, std::optional<std::string> value,
                                          Platform::CancellationToken token) {
    // The result is dropped, so a failure shows only in the log or as an exception.
    co_await TryWriteCheckedAsync(std::move(path), std::move(value), token);
}

Platform::Task<> FileUtils::WriteSerializedAsync(std::string path, std::function<SerializedText()> serialize,
                                                Platform::CancellationToken token) {
    struct Outcome {
        std::string SerializeError;
        bool Serialized = false;
        std::error_code WriteError;
    };
    // serialize runs on the worker just before the write, so what it captures must stay valid
    // until then.
    std::function<Outcome()> work = [path, serialize = std::move(serialize)] {
        SerializedText text = serialize();
        // A blank text counts as a failed serialization: WriteNow is skipped and the existing file
        // keeps its content.
        Outcome outcome{std::move(text.Error), !IsBlank(text.Json), {}};
        if (outcome.Serialized) outcome.WriteError = WriteNow(path, text.Json);
        return outcome;
    };
    const auto outcome = co_await Platform::FileWorker::RunAsync<Outcome>(std::move(work), token);
    if (!outcome.SerializeError.empty()) Logging::Log::Error(outcome.SerializeError, JSON::LOG);
    if (!outcome.Serialized) {
        LogError("Failed to serialize file to " + path + ".");
        co_return;
    }
    FinishWrite(path, outcome.WriteError);
}

Platform::Task<bool> FileUtils::TryWriteCheckedAsync(std::string path, std::optional<std::string> value,
                                                     Platform::CancellationToken token) {
    // No value writes nothing, whereas an empty string is a value and gives an empty file.
    if (IsBlank(path) || !value) co_return false;
    token.ThrowIfCancellationRequested();
    std::function<std::error_code()> write = [path, data = std::move(*value)] { return WriteNow(path, data); };
    const auto error = co_await Platform::FileWorker::RunAsync<std::error_code>(std::move(write), token);
    co_return FinishWrite(path, error);
}

}  // namespace VMR::Core::Utils
