#pragma once

// The client program and the stand-in run as child processes on loopback, as a player's system would
// run them; their paths come from ctest's environment, never compiled in.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

extern char** environ;

namespace VMR::Tests::ClientPrograms {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// How long a client that was asked to quit may take to end, on a loaded machine: only a cap.
constexpr auto EXIT_LIMIT = 120s;

constexpr auto POLL = 50ms;

// The frame clock's rate of the unattended runs, which count frames and steps, not seconds: the screens'
// animations and the routes' pauses need not take real time. No faster: a tap's retry window counts the
// clock's seconds, while the stand-in's held answers take real ones.
constexpr const char* CLOCK_RATE = "2";

// The off-screen picture of the runs that read none (leaving screens, random input): a size the game offers
// its players, with under half the pixels to fill in software, while every frame is still drawn.
constexpr const char* UNREAD_PICTURE_SIZE = "1280x720";

inline std::string ProgramPath(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

inline std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The last lines of a program's output, for a failure message.
inline std::string Tail(const std::string& text, size_t lines = 40) {
    size_t at = text.size();
    for (size_t seen = 0; at > 0 && seen <= lines; --at)
        if (text[at - 1] == '\n') ++seen;
    return text.substr(at);
}

// From the line where a report starts, for a failure message.
inline std::string FromLineOf(const std::string& text, size_t at, size_t limit = 12000) {
    const size_t start = text.rfind('\n', at);
    return text.substr(start == std::string::npos ? 0 : start + 1, limit);
}

// The first sanitizer report in a program's output, from its line on; empty when there is none.
inline std::string SanitizerReport(const std::string& output) {
    for (const char* report : {"ERROR: AddressSanitizer", "LeakSanitizer", "runtime error:"}) {
        const size_t at = output.find(report);
        if (at != std::string::npos) return FromLineOf(output, at);
    }
    return {};
}

// Error lines a run over screens left while their requests are pending may give: a socket's open,
// reception or send cancelled because its screen was left (the lobby and the versus search close the game
// socket).
inline const std::vector<std::string>& CancelledRequestErrors() {
    static const std::vector<std::string> parts = {
        "Opening has been canceled (",
        "Reception has been cancelled (",
        "Send has been canceled (",
    };
    return parts;
}

// The output's error lines but those of a cancelled request, and those holding one of the `more` parts.
inline std::vector<std::string> UnexpectedErrorLines(const std::string& output, const std::vector<std::string>& more = {}) {
    std::vector<std::string> errors;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with("[e] ")) continue;
        bool allowed = false;
        for (const auto& part : CancelledRequestErrors()) allowed = allowed || line.find(part) != std::string::npos;
        for (const auto& part : more) allowed = allowed || line.find(part) != std::string::npos;
        if (!allowed) errors.push_back(line);
    }
    return errors;
}

inline std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    return text;
}

// A variable of the child's environment set to a value, or removed (none).
using EnvironmentChange = std::pair<std::string, std::optional<std::string>>;

// A child program whose output (standard output and error) goes to a file. Still running at the end,
// it is killed: only this child, by its own id.
class ChildProgram {
public:
    ChildProgram() = default;
    ChildProgram(const ChildProgram&) = delete;
    ChildProgram& operator=(const ChildProgram&) = delete;
    ~ChildProgram() {
        if (_pid > 0) {
            kill(_pid, SIGKILL);
            waitpid(_pid, nullptr, 0);
        }
    }

    // In `workingFolder` when one is given, else in the test's own.
    bool Start(const std::vector<std::string>& arguments, const fs::path& output,
               const std::vector<EnvironmentChange>& changes = {}, const fs::path& workingFolder = {}) {
        _output = output;
        std::vector<char*> argv;
        for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        // The sanitizers report on standard error and end the program with a failing status.
        auto changed = [&](std::string_view entry) {
            if (entry.starts_with("ASAN_OPTIONS=") || entry.starts_with("UBSAN_OPTIONS=")) return true;
            for (const auto& [name, value] : changes)
                if (entry.starts_with(name + "=")) return true;
            return false;
        };
        std::vector<std::string> environment;
        for (char** entry = environ; *entry; ++entry) {
            if (!changed(*entry)) environment.emplace_back(*entry);
        }
        environment.emplace_back("ASAN_OPTIONS=detect_leaks=1:abort_on_error=0");
        environment.emplace_back("UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1");
        for (const auto& [name, value] : changes)
            if (value) environment.push_back(name + "=" + *value);
        std::vector<char*> envp;
        for (auto& entry : environment) envp.push_back(entry.data());
        envp.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        if (!workingFolder.empty()) posix_spawn_file_actions_addchdir_np(&actions, workingFolder.c_str());
        const int started = posix_spawn(&_pid, argv[0], &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        if (started != 0) _pid = -1;
        return started == 0;
    }

    pid_t Pid() const { return _pid; }
    std::string Output() const { return ReadAll(_output); }
    bool Running() {
        if (_pid <= 0) return false;
        int status = 0;
        if (waitpid(_pid, &status, WNOHANG) != _pid) return true;
        _pid = -1;
        _status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return false;
    }
    // The exit status (128 + the signal for a killed program), or none when it did not end in time; it
    // is killed then.
    std::optional<int> WaitForExit(Clock::duration limit) {
        const auto end = Clock::now() + limit;
        while (Running()) {
            if (Clock::now() >= end) {
                kill(_pid, SIGKILL);
                waitpid(_pid, nullptr, 0);
                _pid = -1;
                return std::nullopt;
            }
            std::this_thread::sleep_for(POLL);
        }
        return _status;
    }
    bool Signal(int signal) const { return _pid > 0 && kill(_pid, signal) == 0; }

private:
    pid_t _pid = -1;
    int _status = -1;
    fs::path _output;
};

// The stand-in, ended by its own id (SIGTERM, then SIGKILL) when the case is over.
class StandinProgram {
public:
    ~StandinProgram() { Stop(); }
    bool Start(const fs::path& environmentFolder, const fs::path& output, const std::string& throttle = {},
               const std::vector<std::string>& more = {}) {
        std::vector<std::string> arguments = {ProgramPath("VMR_STANDIN_PROGRAM"),
                                              "--urls-json", (environmentFolder / "urls.json").string(),
                                              "--secrets-json", (environmentFolder / "websocket-secrets.json").string()};
        if (!throttle.empty()) {
            arguments.push_back("--media-throttle");
            arguments.push_back(throttle);
        }
        arguments.insert(arguments.end(), more.begin(), more.end());
        if (!_program.Start(arguments, output)) return false;
        // It writes the client's address override once it listens.
        const auto end = Clock::now() + 120s;
        std::error_code ec;
        while (!(fs::exists(environmentFolder / "urls.json", ec) && fs::file_size(environmentFolder / "urls.json", ec) > 0)) {
            if (!_program.Running() || Clock::now() >= end) return false;
            std::this_thread::sleep_for(POLL);
        }
        return true;
    }
    std::optional<int> Stop() {
        if (!_program.Running()) return std::nullopt;
        _program.Signal(SIGTERM);
        return _program.WaitForExit(EXIT_LIMIT);
    }
    std::string Output() const { return _program.Output(); }

private:
    ChildProgram _program;
};

}  // namespace VMR::Tests::ClientPrograms
