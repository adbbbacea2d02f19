#pragma once

#include <algorithm>
#include <cstddef>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/io/FileWorker.h"
#include "platform/task/Tasks.h"
#include "utils/FileUtils.h"
#include "utils/json/Json.h"

namespace VMR::Core::Utils {

// FileUtils::ReadAndParseAsync with the parse on the file worker too, for a document large enough that its
// parse would hold the loop for a good part of a frame. Same result and same lines: a failed read or parse
// is logged on the loop once the worker is done (a refused read throws there), unknown members' warnings
// with it.
class WorkerParse {
public:
    template <class T>
    static Platform::Task<T> ReadAndParseAsync(std::string path, Platform::CancellationToken token);

    template <class T>
    class Pending;
    // The same read and parse started now, on a worker thread whether or not a loop runs yet, for a file
    // known before its reader exists; nothing is logged until it is taken.
    template <class T>
    static Pending<T> Prefetch(std::string path);
    // On the loop: the prefetched value, waited for only while its parse still runs, with the lines and the
    // outcome ReadAndParseAsync would have given.
    template <class T>
    static Platform::Task<T> TakeAsync(Pending<T> pending, Platform::CancellationToken token);

    // What the worker found; nothing of it is logged before it is reported.
    struct Outcome {
        bool Missing = false;
        bool Read = false;
        std::error_code ReadError;
        bool Blank = true;
        bool Parsed = false;
        std::vector<std::string> Warnings;
        std::optional<std::string> ParseError;
    };
    template <class T>
    struct Parsed {
        Outcome Found;
        T Value{};
    };
    // The same read and parse with nothing logged, for a reader whose own lines follow the read's and the
    // parse's: it reports them with ReportRead and ReportParse where it reads the value. A blank path or a
    // missing file is an outcome that was not read; a text that `isBlank` finds blank is not parsed.
    using BlankTest = bool (*)(std::string_view);
    template <class T>
    static Platform::Task<Parsed<T>> ReadAndParseUnreportedAsync(std::string path, Platform::CancellationToken token,
                                                                 BlankTest isBlank = &FileUtils::IsBlank);
    // On the loop: the read's lines as FileUtils::TryReadAsync writes them (a refused read throws); true when
    // the file had a text, blank or not.
    static bool ReportRead(const std::string& path, const Outcome& outcome);
    // On the loop: the parse's lines as JSON::TryDeserialize writes them; true when the value stands.
    static bool ReportParse(const Outcome& outcome);

    // A text already in hand parsed beside the read and parse of a file, in one worker job, for a reader
    // that needs both: it waits for one job instead of parsing the text on the loop too. Nothing is logged:
    // the reader reports the text's lines with ReportParse and the file's with Report, each where it takes
    // that value, so its lines come in the order they would have without the worker.
    template <class T, class U>
    static Platform::Task<std::pair<Parsed<T>, Parsed<U>>> ParseBesideReadAsync(std::string text, std::string path,
                                                                                Platform::CancellationToken token);
    // On the loop: the lines ReadAndParseAsync gives for what the worker found of the file; true when the
    // parsed value stands. Nothing for a blank path, which was not read.
    static bool Report(const std::string& path, const Outcome& outcome) {
        return !FileUtils::IsBlank(path) && Finish(path, outcome);
    }

private:
    // On the worker: the file's text, or none with the reason in the outcome.
    static std::optional<std::string> ReadOnWorker(const std::string& path, Outcome& outcome);
    // On the loop: logs (or throws) what the worker found; true when the parsed value stands.
    static bool Finish(const std::string& path, const Outcome& outcome);

    // The converter's warnings, kept in the outcome while the scope lasts (on the worker's thread).
    class Collecting {
    public:
        explicit Collecting(std::vector<std::string>& lines);
        ~Collecting();
        Collecting(const Collecting&) = delete;
        Collecting& operator=(const Collecting&) = delete;
        static const Json::ReadContext& Context();

    private:
        std::vector<std::string>* _previous;
    };

    // On the worker: the whole read and parse of one file.
    template <class T>
    static Parsed<T> ParseNow(const std::string& path, BlankTest isBlank = &FileUtils::IsBlank);
    // On the worker: the parse of a text read or received, into `parsed`.
    template <class T>
    static void ParseTextNow(const std::string& text, Parsed<T>& parsed, BlankTest isBlank);

    // The tree's first block, the scratch arena's size for this text; the loop's own shared arena is not
    // touched from the worker.
    static size_t TreeBytes(size_t textSize) {
        return std::clamp(textSize * 4, Json::ScratchArena::MinimumSize, Json::ScratchArena::MaximumSize);
    }
};

template <class T>
class WorkerParse::Pending {
public:
    Pending() = default;
    const std::string& Path() const { return _path; }
    bool IsValid() const { return _job.IsValid(); }

private:
    friend class WorkerParse;
    std::string _path;
    Platform::FileJob<Parsed<T>> _job;
};

template <class T>
void WorkerParse::ParseTextNow(const std::string& text, Parsed<T>& parsed, BlankTest isBlank) {
    parsed.Found.Blank = isBlank(text);
    if (parsed.Found.Blank) return;
    Collecting collecting(parsed.Found.Warnings);
    try {
        boost::json::monotonic_resource resource(TreeBytes(text.size()));
        const auto value = Json::Parse(text, &resource);
        if (!value.is_null()) {
            Json::FromJson(value, parsed.Value, Collecting::Context());
            parsed.Found.Parsed = true;
        }
    } catch (const std::exception& error) {
        parsed.Found.ParseError = error.what();
        parsed.Value = T{};
    }
}

template <class T>
WorkerParse::Parsed<T> WorkerParse::ParseNow(const std::string& path, BlankTest isBlank) {
    Parsed<T> parsed;
    const std::optional<std::string> text = ReadOnWorker(path, parsed.Found);
    if (text) ParseTextNow(*text, parsed, isBlank);
    return parsed;
}

template <class T, class U>
Platform::Task<std::pair<WorkerParse::Parsed<T>, WorkerParse::Parsed<U>>> WorkerParse::ParseBesideReadAsync(
    std::string text, std::string path, Platform::CancellationToken token) {
    token.ThrowIfCancellationRequested();
    using Both = std::pair<Parsed<T>, Parsed<U>>;
    std::function<Both()> work = [text = std::move(text), path = std::move(path)] {
        Both both;
        both.first.Found.Read = true;
        ParseTextNow(text, both.first, &FileUtils::IsBlank);
        if (!FileUtils::IsBlank(path)) both.second = ParseNow<U>(path);
        return both;
    };
    co_return co_await Platform::FileWorker::ReadAsync<Both>(std::move(work), token);
}

template <class T>
Platform::Task<T> WorkerParse::ReadAndParseAsync(std::string path, Platform::CancellationToken token) {
    if (FileUtils::IsBlank(path)) co_return T{};
    token.ThrowIfCancellationRequested();
    std::function<Parsed<T>()> work = [path] { return ParseNow<T>(path); };
    auto parsed = co_await Platform::FileWorker::ReadAsync<Parsed<T>>(std::move(work), token);
    if (!Finish(path, parsed.Found) || token.IsCancellationRequested()) co_return T{};
    co_return std::move(parsed.Value);
}

template <class T>
Platform::Task<WorkerParse::Parsed<T>> WorkerParse::ReadAndParseUnreportedAsync(std::string path,
                                                                               Platform::CancellationToken token,
                                                                               BlankTest isBlank) {
    if (FileUtils::IsBlank(path)) co_return Parsed<T>{};
    token.ThrowIfCancellationRequested();
    std::function<Parsed<T>()> work = [path, isBlank] { return ParseNow<T>(path, isBlank); };
    co_return co_await Platform::FileWorker::ReadAsync<Parsed<T>>(std::move(work), token);
}

template <class T>
WorkerParse::Pending<T> WorkerParse::Prefetch(std::string path) {
    Pending<T> pending;
    pending._path = path;
    if (FileUtils::IsBlank(path)) return pending;
    pending._job = Platform::FileWorker::Start<Parsed<T>>([path = std::move(path)] { return ParseNow<T>(path); });
    return pending;
}

template <class T>
Platform::Task<T> WorkerParse::TakeAsync(Pending<T> pending, Platform::CancellationToken token) {
    if (!pending.IsValid()) co_return T{};
    token.ThrowIfCancellationRequested();
    auto taking = pending._job.TakeAsync(token);
    auto parsed = co_await std::move(taking);
    if (!Finish(pending._path, parsed.Found) || token.IsCancellationRequested()) co_return T{};
    co_return std::move(parsed.Value);
}

}  // namespace VMR::Core::Utils
