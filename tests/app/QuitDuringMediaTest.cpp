// The client program quit by SIGTERM while its media cache fetches or prepares, as a player's system would
// end it: the stand-in and the sanitized client run as child processes on loopback.
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "standin/Standin.h"
#include "support/TempDirectory.h"
#include "support/TestPaths.h"
#include "utils/env/EnvUtils.h"

extern char** environ;

namespace VMR::Tests {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Core::Utils::Env::EnvUtils;

// Generous for a loaded machine; a normal run reaches the dashboard in about half a minute.
constexpr auto MOMENT_LIMIT = 120s;
constexpr auto EXIT_LIMIT = 40s;
constexpr auto POLL = 50ms;

// Set by the build (ctest's environment), never compiled in.
std::string ProgramPath(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The last lines of a program's output, for a failure message.
std::string Tail(const std::string& text, size_t lines = 40) {
    size_t at = text.size();
    for (size_t seen = 0; at > 0 && seen <= lines; --at)
        if (text[at - 1] == '\n') ++seen;
    return text.substr(at);
}

// From the line where a report starts, for a failure message.
std::string FromLineOf(const std::string& text, size_t at, size_t limit = 12000) {
    const size_t start = text.rfind('\n', at);
    return text.substr(start == std::string::npos ? 0 : start + 1, limit);
}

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

    bool Start(const std::vector<std::string>& arguments, const fs::path& output) {
        _output = output;
        std::vector<char*> argv;
        for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        // The sanitizers report on standard error and end the program with a failing status.
        std::vector<std::string> environment;
        for (char** entry = environ; *entry; ++entry) {
            const std::string_view text(*entry);
            if (text.starts_with("ASAN_OPTIONS=") || text.starts_with("UBSAN_OPTIONS=")) continue;
            environment.emplace_back(text);
        }
        environment.emplace_back("ASAN_OPTIONS=detect_leaks=1:abort_on_error=0");
        environment.emplace_back("UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1");
        std::vector<char*> envp;
        for (auto& entry : environment) envp.push_back(entry.data());
        envp.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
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
    bool Start(const fs::path& environmentFolder, const fs::path& output, const std::string& throttle) {
        std::vector<std::string> arguments = {ProgramPath("VMR_STANDIN_PROGRAM"),
                                              "--urls-json", (environmentFolder / "urls.json").string(),
                                              "--secrets-json", (environmentFolder / "websocket-secrets.json").string()};
        if (!throttle.empty()) {
            arguments.push_back("--media-throttle");
            arguments.push_back(throttle);
        }
        if (!_program.Start(arguments, output)) return false;
        // It writes the client's address override once it listens.
        const auto end = Clock::now() + 30s;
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
        return _program.WaitForExit(20s);
    }
    std::string Output() const { return _program.Output(); }

private:
    ChildProgram _program;
};

// Files of the media cache folder, relative to it.
std::vector<std::string> FilesBelow(const fs::path& root) {
    std::vector<std::string> files;
    std::error_code ec;
    if (!fs::exists(root, ec)) return files;
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file(ec)) files.push_back(fs::relative(it->path(), root, ec).generic_string());
    }
    return files;
}

bool IsTemporary(const std::string& relative) { return relative.ends_with(".transfer") || relative.ends_with(".download"); }

// What is under a final name is whole: a media file equals the one the stand-in serves, a document of
// the cache itself (manifest, selection) reads as JSON. Temporaries may stay behind.
std::vector<std::string> IncompleteFiles(const fs::path& cacheRoot) {
    std::vector<std::string> faults;
    const fs::path served = Standin::FixturesDir() / "media";
    for (const auto& relative : FilesBelow(cacheRoot)) {
        if (IsTemporary(relative)) continue;
        const std::string content = ReadAll(cacheRoot / relative);
        const std::string name = fs::path(relative).filename().string();
        if (name == "reachables-manifest.json" || name == "reachables-selection.json") {
            boost::system::error_code ec;
            boost::json::parse(content, ec);
            if (ec) faults.push_back(relative + " (not a whole document)");
            continue;
        }
        std::error_code ec;
        if (!fs::is_regular_file(served / relative, ec)) {
            faults.push_back(relative + " (not a file the stand-in serves)");
        } else if (content != ReadAll(served / relative)) {
            faults.push_back(relative + " (" + std::to_string(content.size()) + " bytes, served " +
                             std::to_string(fs::file_size(served / relative, ec)) + ")");
        }
    }
    return faults;
}

struct QuitCase {
    std::string Name;
    // The stand-in's media throttle ("<bytes>:<seconds>:<path part>"), or none.
    std::string Throttle;
    std::vector<std::string> ClientArguments;
    // The moment to quit at: a line of the client's output, or a download's temporary whose path
    // contains this part (its transfer is under way).
    std::string OutputLine;
    std::string DownloadPathPart;
    // A line that would show that what the quit should cut had ended before it.
    std::string EndedLine;
};

class QuitDuringMediaTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (EnvUtils::IsLive()) GTEST_SKIP() << "live builds refuse the scripted player";
        if (ProgramPath("VMR_CLIENT_PROGRAM").empty() || ProgramPath("VMR_STANDIN_PROGRAM").empty())
            GTEST_FAIL() << "VMR_CLIENT_PROGRAM and VMR_STANDIN_PROGRAM name the programs (set by ctest)";
    }

    void Run(const QuitCase& c) {
        SCOPED_TRACE(c.Name);
        TempDirectory temp;
        const fs::path data = temp.Path() / "data";
        const fs::path environmentFolder = data / std::string(EnvUtils::GetEnvName());
        const fs::path cacheRoot = environmentFolder / "reachables";
        fs::create_directories(environmentFolder);

        StandinProgram standin;
        ASSERT_TRUE(standin.Start(environmentFolder, temp.Path() / "standin.out", c.Throttle))
            << "the stand-in did not start:\n" << standin.Output();

        std::vector<std::string> arguments = {ProgramPath("VMR_CLIENT_PROGRAM"), "--data-dir", data.string(),
                                              "--read-only-dir", SourceDir() + "/data", "--headless",
                                              "--scripted-player"};
        arguments.insert(arguments.end(), c.ClientArguments.begin(), c.ClientArguments.end());
        ChildProgram client;
        ASSERT_TRUE(client.Start(arguments, temp.Path() / "client.out"));

        auto reached = [&] {
            if (!c.OutputLine.empty()) return client.Output().find(c.OutputLine) != std::string::npos;
            for (const auto& relative : FilesBelow(cacheRoot))
                if (relative.ends_with(".download") && relative.find(c.DownloadPathPart) != std::string::npos) return true;
            return false;
        };
        const auto end = Clock::now() + MOMENT_LIMIT;
        bool atMoment = false;
        while (!(atMoment = reached()) && client.Running() && Clock::now() < end) std::this_thread::sleep_for(POLL);
        ASSERT_TRUE(atMoment) << "the client did not reach the moment to quit at\n" << Tail(client.Output());

        ASSERT_TRUE(client.Signal(SIGTERM));
        const auto status = client.WaitForExit(EXIT_LIMIT);
        const std::string output = client.Output();
        ASSERT_TRUE(status.has_value()) << "the client did not end after SIGTERM (killed)\n" << Tail(output);
        EXPECT_EQ(*status, 0) << Tail(output);
        for (const char* report : {"ERROR: AddressSanitizer", "LeakSanitizer", "runtime error:"}) {
            const size_t at = output.find(report);
            EXPECT_TRUE(at == std::string::npos) << "a sanitizer report in the client's output:\n" << FromLineOf(output, at);
        }
        EXPECT_EQ(output.find(c.EndedLine), std::string::npos) << "the quit came too late: " << c.EndedLine;
        EXPECT_EQ(IncompleteFiles(cacheRoot), std::vector<std::string>{});

        EXPECT_EQ(standin.Stop(), std::optional<int>(0)) << Tail(standin.Output());
    }
};

// A card's video that the start-up download leaves out, fetched on demand on the dashboard and held open
// by the stand-in.
TEST_F(QuitDuringMediaTest, DuringAnOnDemandVideoDownload) {
    Run({"on-demand download", "64:0.5:/Cards/", {"--scripted-video", "1020110001001-1-full"}, "", "/Cards/",
         "Successfully downloaded 1020110001001-1-full"});
}

// The start-up's media preparation: while its video sample downloads, and while a player checks that
// the sample reads.
TEST_F(QuitDuringMediaTest, DuringTheMediaPreparation) {
    const std::vector<QuitCase> cases = {
        {"sample download", "64:0.5:samples/", {}, "", "samples/", "Successfully downloaded sample-"},
        {"sample check", "", {}, "VideoCompatibilityService | Just started preparation", "", "VideoReachablesSelector | Sample "},
    };
    for (const auto& c : cases) Run(c);
}

}  // namespace
}  // namespace VMR::Tests
