#pragma once

#include <algorithm>
#include <cstddef>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <system_error>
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

private:
    // What the worker found; nothing of it is logged before Finish.
    struct Outcome {
        bool Missing = false;
        bool Read = false;
        std::error_code ReadError;
        bool Blank = true;
        bool Parsed = false;
        std::vector<std::string> Warnings;
        std::optional<std::string> ParseError;
    };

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

    // The tree's first block, the scratch arena's size for this text; the loop's own shared arena is not
    // touched from the worker.
    static size_t TreeBytes(size_t textSize) {
        return std::clamp(textSize * 4, Json::ScratchArena::MinimumSize, Json::ScratchArena::MaximumSize);
    }
};

template <class T>
Platform::Task<T> WorkerParse::ReadAndParseAsync(std::string path, Platform::CancellationToken token) {
    if (FileUtils::IsBlank(path)) co_return T{};
    token.ThrowIfCancellationRequested();
    struct Parsed {
        Outcome Found;
        T Value{};
    };
    std::function<Parsed()> work = [path] {
        Parsed parsed;
        const std::optional<std::string> text = ReadOnWorker(path, parsed.Found);
        if (!text || parsed.Found.Blank) return parsed;
        Collecting collecting(parsed.Found.Warnings);
        try {
            boost::json::monotonic_resource resource(TreeBytes(text->size()));
            const auto value = Json::Parse(*text, &resource);
            if (!value.is_null()) {
                Json::FromJson(value, parsed.Value, Collecting::Context());
                parsed.Found.Parsed = true;
            }
        } catch (const std::exception& error) {
            parsed.Found.ParseError = error.what();
            parsed.Value = T{};
        }
        return parsed;
    };
    auto parsed = co_await Platform::FileWorker::ReadAsync<Parsed>(std::move(work), token);
    if (!Finish(path, parsed.Found) || token.IsCancellationRequested()) co_return T{};
    co_return std::move(parsed.Value);
}

}  // namespace VMR::Core::Utils
