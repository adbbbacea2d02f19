#pragma once

// A headless client walking scripted routes against a stand-in already started, as the route runs do.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/ClientPrograms.h"
#include "scripted/ScriptedPlayer.h"
#include "support/TestPaths.h"
#include "utils/env/EnvUtils.h"

namespace VMR::Tests::ClientPrograms {

struct RouteRun {
    std::string Output;
    // The last route ended, whichever way it ended.
    bool Ended = false;
    // Once asked to quit; none when it did not end in time.
    std::optional<int> Status;
};

// A route run needs both programs, and live builds refuse the scripted player.
template <class Param>
class RouteRunTest : public ::testing::TestWithParam<Param> {
protected:
    void SetUp() override {
        if (Core::Utils::Env::EnvUtils::IsLive()) GTEST_SKIP() << "live builds refuse the scripted player";
        if (ProgramPath("VMR_CLIENT_PROGRAM").empty() || ProgramPath("VMR_STANDIN_PROGRAM").empty())
            GTEST_FAIL() << "VMR_CLIENT_PROGRAM and VMR_STANDIN_PROGRAM name the programs (set by ctest)";
    }
};

// Under a run's data folder, the folder of the build's environment (the stand-in's), made.
inline fs::path EnvironmentFolderOf(const fs::path& data) {
    const fs::path folder = data / std::string(Core::Utils::Env::EnvUtils::GetEnvName());
    fs::create_directories(folder);
    return folder;
}

// The data folder the walks start from, made once by ctest's preparing entry, so that the sanitized
// start-up's downloads, language, terms and first sign-in are paid once; none: each walk starts afresh.
inline std::optional<fs::path> PreparedData() {
    const std::string folder = ProgramPath("VMR_LEAVE_DATA");
    if (folder.empty()) return std::nullopt;
    return fs::path(folder);
}

// A copy of the prepared folder as the walk's data folder, without the preparing stand-in's address and
// keys: the walk's stand-in writes its own, which the client's start waits for. False when the preparing
// entry made none.
inline bool CopyPreparedData(const fs::path& prepared, const fs::path& data) {
    if (!fs::is_directory(prepared)) return false;
    fs::copy(prepared, data, fs::copy_options::recursive);
    const fs::path environment = EnvironmentFolderOf(data);
    for (const char* written : {"urls.json", "websocket-secrets.json"}) fs::remove(environment / written);
    return true;
}

inline bool RouteDone(const std::string& output, const std::string& route) {
    return output.find(std::string(Core::Services::Scripted::ScriptedPlayer::LOG) + " | route " + route + ": done") != std::string::npos;
}

// Starts the client on the routes, with more of its options, waits for the last route's end (or the
// client's, or the limit), then asks it to quit with SIGTERM. False when it did not start.
inline bool RunRoutes(const fs::path& data, const std::vector<std::string>& routes, const std::vector<std::string>& more,
                      const fs::path& output, Clock::duration limit, RouteRun& run) {
    using Core::Services::Scripted::ScriptedPlayer;
    constexpr auto OUTPUT_POLL = std::chrono::milliseconds(500);
    std::vector<std::string> arguments = {ProgramPath("VMR_CLIENT_PROGRAM"), "--data-dir", data.string(), "--read-only-dir",
                                          SourceDir() + "/data", "--headless", std::string(ScriptedPlayer::SWITCH)};
    arguments.insert(arguments.end(), more.begin(), more.end());
    for (const auto& route : routes) arguments.insert(arguments.end(), {std::string(ScriptedPlayer::ROUTE_SWITCH), route});
    ChildProgram client;
    if (!client.Start(arguments, output, {{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}})) return false;
    const std::string last = std::string(ScriptedPlayer::LOG) + " | route " + routes.back();
    const auto end = Clock::now() + limit;
    while (!run.Ended && client.Running() && Clock::now() < end) {
        std::this_thread::sleep_for(OUTPUT_POLL);
        run.Output = client.Output();
        run.Ended = run.Output.find(last + ": done") != std::string::npos || run.Output.find(last + " failed") != std::string::npos ||
                    run.Output.find(last + ": cancelled") != std::string::npos;
    }
    client.Signal(SIGTERM);
    run.Status = client.WaitForExit(EXIT_LIMIT);
    run.Output = client.Output();
    return true;
}

}  // namespace VMR::Tests::ClientPrograms
