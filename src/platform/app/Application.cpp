/*
 * Keeps the process-wide application state behind static accessors: folders, identity, clipboard,
 * focus, pause, quitting, frame rate and stack trace settings. The values live in one resettable
 * struct, while separate subjects announce focus, pause and quitting. Frame rate and quit requests
 * are also passed to the player loop when one is running.
 */
#include "platform/app/Application.h"

#include <memory>

#include "platform/app/CommandLine.h"
#include "platform/app/DataFolderOptions.h"
#include "platform/app/WindowBackend.h"
#include "platform/core/PlatformLog.h"
#include "platform/loop/PlayerLoop.h"
#include "platform/rx/Subject.h"

namespace VMR::Platform {

namespace {
// The initial values here are also what Reset returns to.
struct ApplicationState {
    std::string PersistentDataPath = "data";
    std::string ReadOnlyDataPath = "readonly";
    bool Editor = false;
    PlatformKind Kind = PlatformKind::Desktop;
    std::string Version = "0.0.0";
    std::string ProductName = "VMR";
    std::string CompanyName = "VMR";
    std::string Clipboard;
    bool Focused = true;
    bool Paused = false;
    bool Quitting = false;
    int TargetFrameRate = -1;
    // Indexed by the numeric value of LogType, which must therefore stay within 0 to 4.
    StackTraceLogType StackTraces[5] = {StackTraceLogType::ScriptOnly, StackTraceLogType::ScriptOnly,
                                        StackTraceLogType::ScriptOnly, StackTraceLogType::ScriptOnly,
                                        StackTraceLogType::ScriptOnly};
};

// Created on first use, so it is ready even for callers that run during static initialization.
// Several getters return references into it, and their contents change with the next setter or
// Reset.
ApplicationState& State() {
    static ApplicationState state;
    return state;
}

// The subjects outlive every state reset so subscriptions made before a reset keep working.
Subject<bool>& FocusEvent() {
    static Subject<bool> subject;
    return subject;
}
Subject<bool>& PauseEvent() {
    static Subject<bool> subject;
    return subject;
}
Subject<Unit>& QuittingEvent() {
    static Subject<Unit> subject;
    return subject;
}
}  // namespace

// The callbacks write the folders straight into the shared state, so ParseCommandLine has nothing
// to copy afterwards.
void AddDataFolderOptions(CommandLine& commandLine) {
    commandLine
        .FolderToMake("data-dir", "DIR", "the player's data folder, made when missing (default: ./data)",
                      [](const std::string& folder) { State().PersistentDataPath = folder; })
        .Folder("read-only-dir", "DIR", "the shipped read-only data (default: ./readonly)",
                [](const std::string& folder) { State().ReadOnlyDataPath = folder; });
}

bool Application::ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine commandLine("Application");
    AddDataFolderOptions(commandLine);
    const auto result = commandLine.Parse(arguments);
    if (result.Kind == CommandLine::Result::Outcome::Error) {
        // Logs just the first line of the error text. Without a line break, find returns npos and
        // substr keeps the whole text.
        PlatformLog::Error(result.Text.substr(0, result.Text.find('\n')));
        return false;
    }
    // Can be false without an error, when the parse result says not to run.
    return result.ShouldRun();
}

const std::string& Application::PersistentDataPath() { return State().PersistentDataPath; }
void Application::SetPersistentDataPath(std::string path) { State().PersistentDataPath = std::move(path); }
const std::string& Application::ReadOnlyDataPath() { return State().ReadOnlyDataPath; }
void Application::SetReadOnlyDataPath(std::string path) { State().ReadOnlyDataPath = std::move(path); }
bool Application::IsEditor() { return State().Editor; }
void Application::SetEditor(bool editor) { State().Editor = editor; }
PlatformKind Application::Platform() { return State().Kind; }
void Application::SetPlatform(PlatformKind kind) { State().Kind = kind; }
const std::string& Application::Version() { return State().Version; }
void Application::SetVersion(std::string version) { State().Version = std::move(version); }
const std::string& Application::ProductName() { return State().ProductName; }
const std::string& Application::CompanyName() { return State().CompanyName; }
void Application::SetProductName(std::string name) { State().ProductName = std::move(name); }
void Application::SetCompanyName(std::string name) { State().CompanyName = std::move(name); }
// With a window the system clipboard holds the text; the process keeps the last one it saw.
const std::string& Application::Clipboard() {
    if (WindowBackend* window = WindowBackend::Current()) {
        // When the window gives no text, the last stored one is returned instead.
        if (auto text = window->ReadClipboard()) State().Clipboard = std::move(*text);
    }
    return State().Clipboard;
}

void Application::SetClipboard(std::string text) {
    // The window gets the text before it is moved into the state, since a moved-from string has no
    // dependable content.
    if (WindowBackend* window = WindowBackend::Current()) window->WriteClipboard(text);
    State().Clipboard = std::move(text);
}
bool Application::IsFocused() { return State().Focused; }
bool Application::IsPaused() { return State().Paused; }

void Application::SetFocused(bool focused) {
    // Setting the same value again raises no event.
    if (State().Focused == focused) return;
    // Stored before the event, so a listener that asks IsFocused sees the new value.
    State().Focused = focused;
    FocusEvent().OnNext(focused);
}

void Application::SetPaused(bool paused) {
    if (State().Paused == paused) return;
    State().Paused = paused;
    PauseEvent().OnNext(paused);
}

Observable<bool> Application::FocusChangedRx() { return FocusEvent().AsObservable(); }
Observable<bool> Application::PauseChangedRx() { return PauseEvent().AsObservable(); }
Observable<Unit> Application::QuittingRx() { return QuittingEvent().AsObservable(); }
bool Application::IsQuitting() { return State().Quitting; }

void Application::Quit() {
    if (State().Quitting) return;
    // Set before the event, so a listener that calls Quit again returns at once and the event is
    // raised once.
    State().Quitting = true;
    QuittingEvent().OnNext(Unit{});
    // The listeners have run by the time the loop is asked to stop. Without a loop, the flag and
    // the event are the whole effect.
    if (PlayerLoop* loop = PlayerLoop::TryCurrent()) loop->RequestQuit();
}

// Clears the quitting flag too, so a later Quit raises its event again. The reset itself raises no
// focus or pause event.
void Application::Reset() { State() = ApplicationState{}; }

int Application::TargetFrameRate() { return State().TargetFrameRate; }

void Application::SetTargetFrameRate(int rate) {
    State().TargetFrameRate = rate;
    // A rate of 30 goes to the loop as 30, while 0 or -1 becomes 60; the getter still returns the
    // value as given. Without a loop the rate is just stored.
    if (PlayerLoop* loop = PlayerLoop::TryCurrent()) loop->SetTargetFrameRate(rate > 0 ? rate : 60.0);
}

StackTraceLogType Application::GetStackTraceLogType(LogType type) {
    return State().StackTraces[static_cast<int>(type)];
}

void Application::SetStackTraceLogType(LogType type, StackTraceLogType stackTrace) {
    State().StackTraces[static_cast<int>(type)] = stackTrace;
}

}  // namespace VMR::Platform
