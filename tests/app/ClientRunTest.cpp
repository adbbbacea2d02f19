// The client program's main job as a developer runs it: who answers the screens. The stand-in and the
// sanitized client run as child processes on loopback.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "ClientPrograms.h"
#include "shell/scripted/ScriptedPlayer.h"
#include "support/TempDirectory.h"
#include "support/TestPaths.h"
#include "support/XServer.h"
#include "utils/env/EnvUtils.h"

namespace VMR::Tests {
namespace {

using namespace ClientPrograms;
using Core::Services::Scripted::ScriptedPlayer;
using Core::Utils::Env::EnvUtils;

// Generous for a loaded machine; a sanitized start reaches the splash in a few seconds.
constexpr auto START_LIMIT = 90s;
constexpr auto EXIT_LIMIT = 40s;

const std::string SCRIPTED_LINE = "ScriptedPlayer | The scripted player answers the screens";
const std::string LEFT_TO_PLAYER_LINE = "A window is open: the screens are left to the player";

// The client on a fresh data folder against a stand-in of its own.
class ClientRun {
public:
    ClientRun() {
        _data = _temp.Path() / "data";
        _environmentFolder = _data / std::string(EnvUtils::GetEnvName());
        fs::create_directories(_environmentFolder);
    }

    bool Start(const std::vector<std::string>& clientArguments, const std::vector<EnvironmentChange>& environment) {
        if (!_standin.Start(_environmentFolder, _temp.Path() / "standin.out")) return false;
        std::vector<std::string> arguments = {ProgramPath("VMR_CLIENT_PROGRAM"), "--data-dir", _data.string(),
                                              "--read-only-dir", SourceDir() + "/data"};
        arguments.insert(arguments.end(), clientArguments.begin(), clientArguments.end());
        return Client.Start(arguments, _temp.Path() / "client.out", environment);
    }
    // Until a line of the client's output shows, or it ends, or the time is up.
    bool WaitForLine(const std::string& line) {
        const auto end = Clock::now() + START_LIMIT;
        while (Clock::now() < end) {
            if (Client.Output().find(line) != std::string::npos) return true;
            if (!Client.Running()) return Client.Output().find(line) != std::string::npos;
            std::this_thread::sleep_for(POLL);
        }
        return false;
    }
    // A clean end: status 0 and no sanitizer report, for the client (after SIGTERM when still running)
    // and the stand-in.
    void ExpectCleanEnd() {
        if (Client.Running()) Client.Signal(SIGTERM);
        const auto status = Client.WaitForExit(EXIT_LIMIT);
        const std::string output = Client.Output();
        EXPECT_EQ(status, std::optional<int>(0)) << Tail(output);
        EXPECT_EQ(SanitizerReport(output), "") << "a sanitizer report in the client's output";
        EXPECT_EQ(_standin.Stop(), std::optional<int>(0)) << Tail(_standin.Output());
    }
    const fs::path& Folder() const { return _temp.Path(); }

    ChildProgram Client;

private:
    TempDirectory _temp;
    fs::path _data;
    fs::path _environmentFolder;
    StandinProgram _standin;
};

class ClientRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (EnvUtils::IsLive()) GTEST_SKIP() << "live builds refuse the scripted player";
        if (ProgramPath("VMR_CLIENT_PROGRAM").empty() || ProgramPath("VMR_STANDIN_PROGRAM").empty())
            GTEST_FAIL() << "VMR_CLIENT_PROGRAM and VMR_STANDIN_PROGRAM name the programs (set by ctest)";
    }
};

// A developer at a desktop plays the client; an unattended run (no usable display, or headless) has the
// scripted player answer, and asking for the player gets it even with a window.
TEST_F(ClientRunTest, ScriptedPlayerAnswersOnlyWhereNoWindowOpens) {
    enum class Variable { None, NoServer, OurServer };
    struct Case {
        std::string Name;
        std::vector<std::string> Arguments;
        Variable Display;
        bool Window;
        bool Scripted;
    };
    const std::string unattended(ScriptedPlayer::WITHOUT_WINDOW_SWITCH);
    const std::vector<Case> cases = {
        {"no display", {unattended}, Variable::None, false, true},
        {"a display naming no server", {unattended}, Variable::NoServer, false, true},
        {"headless on a display", {"--headless", unattended}, Variable::OurServer, false, true},
        {"a window", {unattended}, Variable::OurServer, true, false},
        {"the player asked for, with a window", {std::string(ScriptedPlayer::SWITCH)}, Variable::OurServer, true, true},
    };
    const XServer& server = XServer::Shared();
    std::string skipped;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        if (c.Display == Variable::OurServer && !server.Skip().empty()) {
            skipped = server.Skip();
            continue;
        }
        std::vector<EnvironmentChange> environment = {{"WAYLAND_DISPLAY", std::nullopt}};
        switch (c.Display) {
            case Variable::None: environment.emplace_back("DISPLAY", std::nullopt); break;
            // A display number far above those X servers pick for themselves.
            case Variable::NoServer: environment.emplace_back("DISPLAY", ":" + std::to_string(9000 + getpid() % 1000)); break;
            case Variable::OurServer: environment.emplace_back("DISPLAY", server.Display()); break;
        }
        ClientRun run;
        ASSERT_TRUE(run.Start(c.Arguments, environment)) << "the stand-in or the client did not start";
        // The player, or its absence, is settled before the splash is loaded.
        ASSERT_TRUE(run.WaitForLine("Scene loaded: InitScene")) << Tail(run.Client.Output());
        const std::string output = run.Client.Output();
        EXPECT_EQ(output.find(SCRIPTED_LINE) != std::string::npos, c.Scripted) << Tail(output);
        EXPECT_EQ(output.find(LEFT_TO_PLAYER_LINE) != std::string::npos, !c.Scripted) << Tail(output);
        EXPECT_EQ(output.find("Display: a window of") != std::string::npos, c.Window) << Tail(output);
        run.ExpectCleanEnd();
    }
    if (!skipped.empty()) GTEST_SKIP() << "the cases on a display need an X server: " << skipped;
}

}  // namespace
}  // namespace VMR::Tests
