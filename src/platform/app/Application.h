#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace VMR::Platform {

enum class PlatformKind { Desktop, Phone, Tablet };

enum class LogType { Error, Assert, Warning, Log, Exception };
enum class StackTraceLogType { None, ScriptOnly, Full };

// Facts about the running application and its events. Data folders come from the command line
// ("--data-dir", "--read-only-dir") or from tests; the rest is settable for tests.
class Application {
public:
    // Reads only the data-folder options (DataFolderOptions.h). False, with an error line and nothing
    // changed, for any other argument or a bad value.
    static bool ParseCommandLine(const std::vector<std::string>& arguments);

    static const std::string& PersistentDataPath();
    static void SetPersistentDataPath(std::string path);
    static const std::string& ReadOnlyDataPath();
    static void SetReadOnlyDataPath(std::string path);

    // A development run (the engine's editor); some bindings exist only there.
    static bool IsEditor();
    static void SetEditor(bool editor);
    static PlatformKind Platform();
    static void SetPlatform(PlatformKind kind);
    static bool IsMobilePlatform() { return Platform() != PlatformKind::Desktop; }

    static const std::string& Version();
    static void SetVersion(std::string version);
    static const std::string& ProductName();
    static const std::string& CompanyName();
    static void SetProductName(std::string name);
    static void SetCompanyName(std::string name);

    // Frames per second the real loop holds; -1 is the platform's default (60 here).
    static int TargetFrameRate();
    static void SetTargetFrameRate(int rate);

    // Which log lines carry a stack trace. Headless there is no engine console, so this is recorded only.
    static StackTraceLogType GetStackTraceLogType(LogType type);
    static void SetStackTraceLogType(LogType type, StackTraceLogType stackTrace);

    static const std::string& Clipboard();
    static void SetClipboard(std::string text);

    static bool IsFocused();
    static bool IsPaused();
    // Raise the matching event when the value changes.
    static void SetFocused(bool focused);
    static void SetPaused(bool paused);
    static Observable<bool> FocusChangedRx();
    static Observable<bool> PauseChangedRx();
    // Publishes the quitting event, then asks the current loop to stop.
    static void Quit();
    static bool IsQuitting();
    static Observable<Unit> QuittingRx();

    // Back to the defaults (tests call it between cases).
    static void Reset();
};

}  // namespace VMR::Platform
