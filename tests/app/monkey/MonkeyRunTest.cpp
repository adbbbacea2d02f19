// Random input over the client's screens, as a child process against a stand-in that holds its answers:
// screens are left and replaced while their requests are pending.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/ClientPrograms.h"
#include "scripted/MonkeyPlayer.h"
#include "support/TempDirectory.h"
#include "support/TestPaths.h"
#include "utils/env/EnvUtils.h"

namespace VMR::Tests {
namespace {

using namespace ClientPrograms;
using Core::Services::Scripted::MonkeyPlayer;
using Core::Utils::Env::EnvUtils;

// A sanitized client on a loaded machine: start-up, sign-in and the frames, with room to spare (beside the
// rest of the suite its 2,000 frames took up to 7 minutes).
constexpr auto RUN_LIMIT = std::chrono::minutes(20);

// Error lines a run may give: a socket's open, reception or send cancelled because its screen was left
// (the lobby and the versus search close the game socket), a request cancelled the same way (the player's
// fetch among them), a second opening of a screen already on its way, a second finger on a dragged
// element, and the stand-in's one chest that is deliberately missing from the catalogue.
const std::vector<std::string> ALLOWED_ERRORS = {
    "Opening has been canceled (",
    "Reception has been cancelled (",
    "Send has been canceled (",
    "| Network | Cancellation on ",
    "| UserService | Failed to fetch user!",
    // A random tap on a collection back button with nothing behind it: refused and logged, nothing changes.
    "| NewCollectionNavigationService | Cannot back because there is no previous scene!",
    " is already existing as transition scene!",
    "| Draggable | Pointer ID already set to ",
    "| Draggable | PointerID mismatch: ",
    // The second finger's release once the first has let go: its press was refused, so the element is free.
    "| Draggable | PointerID is null!",
    "No catalogue entry for the chest '2019999999999'",
    "No chest model: the opening is not requested",
    // Details opened on a product that the list it came from no longer holds (random taps replaced it):
    // logged, and the page shows no cards.
    "| ProductDetailsManager | [ProductDetailsManager:FetchCardsAsync] Current product not found ! IAN : ",
    // A shop refresh asked for while one is pending cancels it, and the cancelled one logs its failure.
    "| NewShopContentService | Failed to fetch shop content!",
    // A one-time login code asked for by a link whose screen was left: its cancellation is logged.
    "| AuthNetServiceV2 | The operation was canceled.",
    // A checkout order cancelled because the shop was left while it was pending.
    "| NewShopDesktopPurchaseService | Failed to create stripe order!",
    // The stand-in refusing what random taps made stale: a lobby closed meanwhile, a mail deleted by the
    // inbox's clean-up while it was being opened. Each is logged and its screen stays as it was.
    " : LOBBY_NOT_FOUND",
    "| NetworkSystem | Mutation error on InAppMailFindOne (status: Failure) : no mail ",
    "| NewInboxSingleMailManager | no mail ",
};

std::vector<std::string> ErrorLines(const std::string& output) {
    std::vector<std::string> errors;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with("[e] ")) continue;
        bool allowed = false;
        for (const auto& part : ALLOWED_ERRORS) allowed = allowed || line.find(part) != std::string::npos;
        if (!allowed) errors.push_back(line);
    }
    return errors;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    return text;
}

struct MonkeyRun {
    uint32_t Seed = 0;
    int64_t Frames = 0;
    std::string Hold;  // the stand-in's MIN_MS:MAX_MS
};

// The client plays its frames and quits by itself with status 0; no sanitizer report, a progress line at
// every step of frames (the loop never stalled), and no error line but the allowed ones.
void ExpectCleanMonkeyRun(const MonkeyRun& run) {
    TempDirectory temp;
    const fs::path data = temp.Path() / "data";
    const fs::path environmentFolder = data / std::string(EnvUtils::GetEnvName());
    fs::create_directories(environmentFolder);
    StandinProgram standin;
    ASSERT_TRUE(standin.Start(environmentFolder, temp.Path() / "standin.out", {},
                              {"--hold-answers", run.Hold + ":" + std::to_string(run.Seed)}))
        << "the stand-in did not start";
    ChildProgram client;
    ASSERT_TRUE(client.Start({ProgramPath("VMR_CLIENT_PROGRAM"), "--data-dir", data.string(), "--read-only-dir",
                              SourceDir() + "/data", "--headless", std::string(MonkeyPlayer::SWITCH), std::to_string(run.Seed),
                              std::string(MonkeyPlayer::FRAMES_SWITCH), std::to_string(run.Frames), "--clock-rate", CLOCK_RATE,
                              "--headless-size", UNREAD_PICTURE_SIZE},
                             temp.Path() / "client.out", {{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}}))
        << "the client did not start";
    const auto status = client.WaitForExit(RUN_LIMIT);
    const std::string output = client.Output();
    EXPECT_EQ(status, std::optional<int>(0)) << Tail(output);
    EXPECT_EQ(SanitizerReport(output), "") << "a sanitizer report in the client's output";
    const std::string tag = std::string(MonkeyPlayer::LOG) + " | ";
    for (int64_t frame = MonkeyPlayer::PROGRESS_FRAMES; frame <= run.Frames; frame += MonkeyPlayer::PROGRESS_FRAMES) {
        const std::string line = tag + "frame " + std::to_string(frame) + " of " + std::to_string(run.Frames);
        ASSERT_NE(output.find(line), std::string::npos) << "no line \"" << line << "\"\n" << Tail(output);
    }
    EXPECT_NE(output.find(tag + "random input played its " + std::to_string(run.Frames) + " frames"), std::string::npos)
        << Tail(output);
    EXPECT_EQ(Joined(ErrorLines(output)), "") << "error lines in the client's output";
    EXPECT_EQ(standin.Stop(), std::optional<int>(0)) << Tail(standin.Output());
}

class MonkeyRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (EnvUtils::IsLive()) GTEST_SKIP() << "live builds refuse the scripted player";
        if (ProgramPath("VMR_CLIENT_PROGRAM").empty() || ProgramPath("VMR_STANDIN_PROGRAM").empty())
            GTEST_FAIL() << "VMR_CLIENT_PROGRAM and VMR_STANDIN_PROGRAM name the programs (set by ctest)";
    }
};

TEST_F(MonkeyRunTest, FixedSeed_PlaysItsFramesWithAnswersHeldAndQuitsCleanly) {
    ExpectCleanMonkeyRun({20261230, 2000, "100:600"});
}

}  // namespace
}  // namespace VMR::Tests
