#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/net/HttpClient.h"
#include "support/NetTest.h"
#include "support/TempDirectory.h"

extern char** environ;

namespace VMR::Tests {
namespace {

using namespace VMR::Platform;

std::filesystem::path ProgramPath() {
    // The program is built beside the tests: build/<preset>/standin/vmr-standin.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "standin" / "vmr-standin";
}

struct Program {
    pid_t Pid = -1;
    int Output = -1;
    std::string Seen;

    // Spawns arguments[0] as a path, without a PATH search, so the list must not be empty. Only
    // standard output goes to the pipe; standard error stays the one the test inherited.
    bool Start(const std::vector<std::string>& arguments) {
        int pipeFds[2];
        if (pipe(pipeFds) != 0) return false;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
        std::vector<char*> argv;
        for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        const int rc = posix_spawn(&Pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // With the parent's copy of the write end closed, read reports end of file once the child
        // is gone. Left open, it would make WaitFor sit out its whole time limit.
        close(pipeFds[1]);
        Output = pipeFds[0];
        return rc == 0;
    }
    // Reads the program's output until `needle` has appeared (or the time is up).
    bool WaitFor(const std::string& needle, int milliseconds = 20000) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
        while (Seen.find(needle) == std::string::npos) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            if (left.count() <= 0) return false;
            pollfd fd{Output, POLLIN, 0};
            if (poll(&fd, 1, static_cast<int>(left.count())) <= 0) return false;
            char buffer[512];
            const ssize_t got = read(Output, buffer, sizeof buffer);
            if (got <= 0) return Seen.find(needle) != std::string::npos;
            Seen.append(buffer, static_cast<size_t>(got));
        }
        return true;
    }
    // The exit status, or -1 when it did not end in time.
    int Wait(int milliseconds = 20000) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
        while (std::chrono::steady_clock::now() < end) {
            int status = 0;
            if (waitpid(Pid, &status, WNOHANG) == Pid) {
                // A reaped pid may be given to another process, so it is forgotten here and the
                // destructor neither kills nor waits for it.
                Pid = -1;
                // A child ended by a signal gives 128 plus the signal's number, so SIGTERM, 15,
                // gives 143.
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return -1;
    }
    ~Program() {
        if (Pid > 0) {
            kill(Pid, SIGKILL);
            waitpid(Pid, nullptr, 0);
        }
        if (Output >= 0) close(Output);
    }
};

// Local addresses of listening TCP sockets on `port`, as the kernel lists them ("0100007F" is 127.0.0.1).
std::vector<std::string> ListeningAddresses(const char* table, uint16_t port) {
    std::ifstream in(table);
    std::string line;
    // The table's first line holds the column titles.
    std::getline(in, line);
    std::vector<std::string> addresses;
    char portHex[8];
    // The table writes ports as four upper-case hexadecimal digits: 8080 is looked up as 1F90.
    std::snprintf(portHex, sizeof portHex, "%04X", port);
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string slot, local, remote, state;
        fields >> slot >> local >> remote >> state;
        const auto colon = local.rfind(':');
        // 0A is the kernel's code for a listening socket. Connections accepted on the same port
        // have another state and are left out.
        if (state == "0A" && colon != std::string::npos && local.substr(colon + 1) == portHex) {
            addresses.push_back(local.substr(0, colon));
        }
    }
    return addresses;
}

class StandinProgramTest : public NetTest {};

TEST_F(StandinProgramTest, ListensOnLoopbackOnlyAndStopsCleanlyOnSignals) {
    ASSERT_TRUE(std::filesystem::exists(ProgramPath())) << ProgramPath();
    for (int signal : {SIGINT, SIGTERM}) {
        TempDirectory temp;
        const auto urls = temp.Path() / "dev1" / "urls.json";
        Program program;
        ASSERT_TRUE(program.Start({ProgramPath().string(), "--urls-json", urls.string()}));
        const std::string prefix = "listening on http://127.0.0.1:";
        // The address line has to be printed before "wrote", because the search below looks only
        // at what has been read by then.
        ASSERT_TRUE(program.WaitFor("wrote")) << program.Seen;
        const auto at = program.Seen.find(prefix);
        ASSERT_NE(at, std::string::npos) << program.Seen;
        const auto port = static_cast<uint16_t>(std::stoi(program.Seen.substr(at + prefix.size())));

        EXPECT_EQ(ListeningAddresses("/proc/net/tcp", port), std::vector<std::string>{"0100007F"});
        EXPECT_TRUE(ListeningAddresses("/proc/net/tcp6", port).empty());
        EXPECT_TRUE(std::filesystem::exists(urls));

        HttpClient client;
        auto request = HttpRequest::Post("http://127.0.0.1:" + std::to_string(port) + "/api/graphql",
                                         R"({"query":"q","operationName":"UserOnOpenGame","variables":{}})",
                                         "application/json");
        auto task = client.SendAsync(request);
        ASSERT_TRUE(Finish(task));
        EXPECT_TRUE(task.Result().IsSuccessStatus()) << task.Result().ErrorMessage;

        ASSERT_EQ(kill(program.Pid, signal), 0);
        // Dying of the signal would give 130 or 143, so 0 shows that the program caught it and
        // ended by itself.
        EXPECT_EQ(program.Wait(), 0) << "signal " << signal;
        // What the program printed last stays in the pipe after its exit, so it can still be read
        // after Wait.
        EXPECT_TRUE(program.WaitFor("vmr-standin stopped", 2000)) << program.Seen;
    }
}

TEST_F(StandinProgramTest, RefusesBadValues) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"--port", "99999"},
        {"--media-throttle", "64"},
        {"--media-throttle", "0:0.5"},
        {"--media-throttle", "64:0"},
        {"--media-throttle", "64:soon"},
        {"--media-throttle", "64:0.5:"},
        {"--match-after", "-1"},
        {"--match-after", "soon"},
        {"--match-after", "3s"},
        {"--chest-not-ready", "-1"},
        {"--chest-not-ready", "two"},
        {"--chest-not-ready", "1001"},
    };
    for (const auto& [option, value] : cases) {
        Program program;
        ASSERT_TRUE(program.Start({ProgramPath().string(), option, value}));
        // Nothing reads the pipe here, so the output has to fit in its buffer; otherwise the
        // program would block and Wait would return -1.
        EXPECT_EQ(program.Wait(), 2) << option << " " << value;
    }
}

}  // namespace
}  // namespace VMR::Tests
