// The client program quit by SIGTERM while its media cache fetches or prepares, as a player's system would
// end it: the stand-in and the sanitized client run as child processes on loopback.
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "ClientPrograms.h"
#include "standin/Standin.h"
#include "support/TempDirectory.h"
#include "support/TestPaths.h"
#include "utils/env/EnvUtils.h"

namespace VMR::Tests {
namespace {

using namespace ClientPrograms;
using Core::Utils::Env::EnvUtils;

// Generous for a loaded machine: the sanitized client draws on one software-renderer thread here, and
// under a full test run it reaches the dashboard after two minutes or more.
constexpr auto MOMENT_LIMIT = 300s;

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
        EXPECT_EQ(SanitizerReport(output), "") << "a sanitizer report in the client's output";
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
