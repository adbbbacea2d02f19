#pragma once

#include <chrono>
#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/PlatformLog.h"
#include "platform/core/TypeName.h"
#include "utils/logging/LogText.h"

namespace VMR::Core::Utils::Logging {

// Where the logger writes; set once at start-up by the composition root (and by tests).
struct LogSettings {
    // The persistent data folder; the run's file goes to <folder>/<environment>/logs.
    std::string PersistentDataPath;
    // Development runs inside the editor: console only, time-only dates, dumps allowed.
    bool IsEditorRun = false;
    // The clock of dates and file names; empty: the system clock.
    std::function<std::chrono::system_clock::time_point()> Now;
};

template <class T>
concept TextLike = std::is_convertible_v<const T&, std::string_view>;

// A source object for a prefix: anything but characters (a text prefix takes the other overloads).
template <class T>
concept SourceObject = !std::is_same_v<std::remove_cv_t<T>, char>;

// The client's one logger. Every line goes to the platform console and, outside editor runs, to the
// run's log file (one per run, at most LOG_FILE_COUNT kept). Instances carry a prefix; the static forms
// take one per call.
class Log {
public:
    static constexpr std::string_view PREFIX_FORMAT = "{0} | {1} | {2}";
    static constexpr std::string_view DEFAULT_FORMAT = "{0} | {1}";
    static constexpr std::string_view DIRECTORY = "logs";
    static constexpr int LOG_FILE_COUNT = 20;
    static constexpr std::string_view DEFAULT_JSONIFY_PREFIX = "DEBUG";
    static constexpr std::string_view DEFAULT_DUMP_PREFIX = "dump";

    bool IsEnabled = true;

    explicit Log(std::string_view prefix, bool isEnabled = true) : IsEnabled(isEnabled), _prefix(prefix) {}
    // The prefix of an object: its class's LOG constant, else its type name; an absent source gives none.
    template <SourceObject T>
    explicit Log(const T* source, bool isEnabled = true) : IsEnabled(isEnabled), _prefix(PrefixFromObject(source)) {}

    const std::string& Prefix() const { return _prefix; }

    void Info(std::string_view message) const {
        if (IsEnabled) PrintInfo(Format(message, _prefix));
    }
    void Warning(std::string_view message) const {
        if (IsEnabled) PrintWarning(Format(message, _prefix));
    }
    void Error(std::string_view message) const {
        if (IsEnabled) PrintError(Format(message, _prefix));
    }
    template <class T>
        requires(!TextLike<T>)
    void Info(const T& obj) const {
        if (IsEnabled) PrintInfo(Format(LogText(obj), _prefix));
    }
    template <class T>
        requires(!TextLike<T>)
    void Warning(const T& obj) const {
        if (IsEnabled) PrintWarning(Format(LogText(obj), _prefix));
    }
    template <class T>
        requires(!TextLike<T>)
    void Error(const T& obj) const {
        if (IsEnabled) PrintError(Format(LogText(obj), _prefix));
    }
    void Report(std::string_view message, bool isSuccess) const { isSuccess ? Info(message) : Error(message); }
    template <class T>
        requires(!TextLike<T>)
    void Report(const T& obj, bool isSuccess) const {
        isSuccess ? Info(obj) : Error(obj);
    }

    template <class T>
    void Jsonify(const T& obj) const {
        if (IsEnabled) Jsonify(obj, std::string_view(_prefix), false);
    }
    // asError must be a bool itself, so that Jsonify(obj, "prefix") always reaches the static form.
    template <class T, std::same_as<bool> B>
    void Jsonify(const T& obj, B asError) const {
        if (IsEnabled) Jsonify(obj, std::string_view(_prefix), asError);
    }
    template <class T>
    void Dump(const T& obj) const {
        (void)Dump(obj, std::string_view(_prefix));
    }

    // Static forms: a prefix word (empty: none) or a source object.
    static void Info(std::string_view message, std::string_view prefix) { PrintInfo(Format(message, prefix)); }
    static void Warning(std::string_view message, std::string_view prefix) { PrintWarning(Format(message, prefix)); }
    static void Error(std::string_view message, std::string_view prefix) { PrintError(Format(message, prefix)); }
    static void Report(std::string_view message, bool isSuccess, std::string_view prefix) {
        isSuccess ? Info(message, prefix) : Error(message, prefix);
    }
    template <SourceObject S>
    static void Info(std::string_view message, const S* source) {
        Info(message, std::string_view(PrefixFromObject(source)));
    }
    template <SourceObject S>
    static void Warning(std::string_view message, const S* source) {
        Warning(message, std::string_view(PrefixFromObject(source)));
    }
    template <SourceObject S>
    static void Error(std::string_view message, const S* source) {
        Error(message, std::string_view(PrefixFromObject(source)));
    }
    template <SourceObject S>
    static void Report(std::string_view message, bool isSuccess, const S* source) {
        Report(message, isSuccess, std::string_view(PrefixFromObject(source)));
    }
    // The object's text form as the message (an absent object: empty).
    template <class T>
        requires(!TextLike<T>)
    static void Info(const T& obj, std::string_view prefix) {
        Info(std::string_view(LogText(obj)), prefix);
    }
    template <class T>
        requires(!TextLike<T>)
    static void Warning(const T& obj, std::string_view prefix) {
        Warning(std::string_view(LogText(obj)), prefix);
    }
    template <class T>
        requires(!TextLike<T>)
    static void Error(const T& obj, std::string_view prefix) {
        Error(std::string_view(LogText(obj)), prefix);
    }
    template <class T>
        requires(!TextLike<T>)
    static void Report(const T& obj, bool isSuccess, std::string_view prefix) {
        Report(std::string_view(LogText(obj)), isSuccess, prefix);
    }
    template <class T, SourceObject S>
        requires(!TextLike<T>)
    static void Info(const T& obj, const S* source) {
        Info(std::string_view(LogText(obj)), source);
    }
    template <class T, SourceObject S>
        requires(!TextLike<T>)
    static void Warning(const T& obj, const S* source) {
        Warning(std::string_view(LogText(obj)), source);
    }
    template <class T, SourceObject S>
        requires(!TextLike<T>)
    static void Error(const T& obj, const S* source) {
        Error(std::string_view(LogText(obj)), source);
    }
    template <class T, SourceObject S>
        requires(!TextLike<T>)
    static void Report(const T& obj, bool isSuccess, const S* source) {
        Report(std::string_view(LogText(obj)), isSuccess, source);
    }

    // The object as indented JSON (null members left out), at information or error severity. A failed
    // serialisation logs nothing more (the JSON helper has reported it). Defined in LogJson.h, which keeps
    // the JSON converter out of every file that logs.
    template <class T>
    static void Jsonify(const T& obj, std::string_view prefix, bool asError = false);
    // Editor runs only: writes the object as indented JSON to <persistent>/<prefix>-dd-MM-yyyy_hh-mm-ss.json
    // without waiting for the write, and returns that path; otherwise absent.
    template <class T>
    static std::optional<std::string> Dump(const T& obj, std::string_view filenamePrefix);

    template <class T>
    static std::string PrefixFromObject(const T* source) {
        if (!source) return {};
        if constexpr (requires { T::LOG; })
            return std::string(std::string_view(T::LOG));
        else
            return std::string(Platform::TypeName<T>());
    }

    // The current run's log file, absent until the first line of the run reaches the file.
    static const std::optional<std::string>& Filepath();

    // Replaces the settings and starts a new run (the next line prepares a new file).
    static void Configure(LogSettings settings);
    static const LogSettings& Settings();

    static std::string Format(std::string_view message, std::string_view prefix);
    static std::string DateString();

private:
    static void PrintInfo(const std::string& line);
    static void PrintWarning(const std::string& line);
    static void PrintError(const std::string& line);
    static void Emit(Platform::LogLevel level, std::string_view tag, const std::string& line);
    static void Write(const std::string& line);
    static void Init();
    static std::optional<std::string> StartDump(const std::string& json, std::string_view filenamePrefix);

    std::string _prefix;
};

}  // namespace VMR::Core::Utils::Logging
