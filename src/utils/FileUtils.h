#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/io/FileWorker.h"
#include "platform/task/Tasks.h"
#include "utils/JSON.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Utils {

// The client's only way to touch local files. Ordinary failures give a plain result and one error line
// with the prefix "FileUtils"; a missing file or a blank argument is silent. Access refusals, a failure
// to create a folder and cancellation are not caught: they reach the caller (a faulted task).
class FileUtils {
public:
    static constexpr std::string_view LOG = "FileUtils";

    static bool TryDeleteDirectory(const std::string& path);
    static bool TryDeleteFile(const std::string& path);

    // Reads and writes run on the platform's file worker and complete in a later frame's update phase;
    // writes of one path land in the order they were asked for.
    static Platform::Task<std::optional<std::string>> TryReadAsync(std::string path, Platform::CancellationToken token);
    // The same read at once, on the caller's thread: for the records read at start-up.
    static std::optional<std::string> TryRead(const std::string& path);
    // For files packaged inside the application where plain reads cannot reach them. Here it reads
    // "file:" URLs and plain paths; any other address fails the task.
    static Platform::Task<std::optional<std::string>> TryReadWithLocalWebRequestAsync(std::string path,
                                                                                    Platform::CancellationToken token);
    // Replaces the whole file: the text goes to a temporary file in the same folder, which is then renamed
    // over the target, so an interrupted write never leaves a half-written file. An absent value writes
    // nothing.
    static Platform::Task<> TryWriteAsync(std::string path, std::optional<std::string> value,
                                          Platform::CancellationToken token);
    // The same, answering whether the file was written; a failure that is only logged answers false.
    static Platform::Task<bool> TryWriteCheckedAsync(std::string path, std::optional<std::string> value,
                                                     Platform::CancellationToken token);

    template <class T>
    static Platform::Task<> SerializeAndWriteAsync(std::string path, T value, Platform::CancellationToken token);
    template <class T>
    static Platform::Task<T> ReadAndParseAsync(std::string path, Platform::CancellationToken token);
    template <class T>
    static Platform::Task<T> ReadAndParseAsync(std::string path, bool useWebRequest, Platform::CancellationToken token);

    // Names of the temporary files of whole-file writes; folder scans (log pruning, cache cleaning) skip them.
    static bool IsTemporaryFile(std::string_view fileName);

    static bool IsBlank(std::string_view text);

private:
    struct SerializedText {
        std::string Json;
        std::string Error;
    };
    // The text is made and written in one job: once given, the write lands even if no later frame resumes
    // its caller, and whoever waits for the worker (a shutdown) waits for it.
    static Platform::Task<> WriteSerializedAsync(std::string path, std::function<SerializedText()> serialize,
                                                 Platform::CancellationToken token);
    static void LogError(const std::string& message);
};

template <class T>
Platform::Task<> FileUtils::SerializeAndWriteAsync(std::string path, T value, Platform::CancellationToken token) {
    if (IsBlank(path) || Json::Detail::IsEmptyValue(value)) co_return;
    // A large record takes longer than a frame to write out: it is serialised on the file worker, from the
    // task's own copy, and any error is logged back here on the loop.
    auto owned = std::make_shared<T>(std::move(value));
    std::function<SerializedText()> serialize = [owned] {
        SerializedText result;
        try {
            Json::SerializeTo(result.Json, *owned, true, Json::NullHandling::Omit);
        } catch (const std::exception& error) {
            result.Error = error.what();
            result.Json.clear();
        }
        return result;
    };
    co_await WriteSerializedAsync(std::move(path), std::move(serialize), std::move(token));
}

template <class T>
Platform::Task<T> FileUtils::ReadAndParseAsync(std::string path, Platform::CancellationToken token) {
    co_return co_await ReadAndParseAsync<T>(std::move(path), false, token);
}

template <class T>
Platform::Task<T> FileUtils::ReadAndParseAsync(std::string path, bool useWebRequest, Platform::CancellationToken token) {
    std::optional<std::string> text;
    if (useWebRequest)
        text = co_await TryReadWithLocalWebRequestAsync(path, token);
    else
        text = co_await TryReadAsync(path, token);
    if (token.IsCancellationRequested() || !text || IsBlank(*text)) co_return T{};
    T result{};
    if (!JSON::TryDeserialize(*text, result)) {
        LogError("Failed to parse file at " + path + ".");
        co_return T{};
    }
    co_return result;
}

}  // namespace VMR::Core::Utils
