// The client program's main job as a developer runs it: who answers the screens, and what its first
// frames show. The stand-in and the sanitized client run as child processes on loopback.
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "ClientPrograms.h"
#include "platform/image/ImageCodec.h"
#include "scripted/ScriptedPlayer.h"
#include "support/ShippedFont.h"
#include "support/TempDirectory.h"
#include "support/TestPaths.h"
#include "support/XServer.h"
#include "utils/env/EnvUtils.h"

namespace VMR::Tests {
namespace {

using namespace ClientPrograms;
using Core::Services::Scripted::ScriptedPlayer;
using Core::Utils::Env::EnvUtils;

// Only a cap: a sanitized start reaches the splash in a few seconds, but on a machine short of memory
// beside other test runs it has taken minutes.
constexpr auto START_LIMIT = 300s;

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

// The title colour of the splash's name and its backdrop, as the splash scene paints them.
constexpr uint8_t TITLE[3] = {237, 219, 168};
constexpr uint8_t BACKDROP[3] = {15, 18, 28};

bool Near(const uint8_t* pixel, const uint8_t (&colour)[3], int tolerance) {
    for (int i = 0; i < 3; ++i)
        if (std::abs(static_cast<int>(pixel[i]) - static_cast<int>(colour[i])) > tolerance) return false;
    return true;
}

std::string GameName() {
    boost::system::error_code error;
    const auto info = boost::json::parse(ReadAll(fs::path(SourceDir()) / "data" / "GameInfo.json"), error);
    if (error || !info.is_object() || !info.as_object().contains("GameName")) return {};
    return std::string(info.as_object().at("GameName").as_string());
}

// Where the name's ink lies in a frame: the pixels of the title colour in the band of the centred
// label, which the logo's strokes above and below it stay out of.
struct Ink {
    int Pixels = 0;
    int Left = 0;
    int Right = -1;
    bool Flat = true;
    bool BackdropCorners = false;
};

Ink FindName(const Platform::RgbaImage& frame, float scale) {
    Ink ink;
    const int width = frame.Width();
    const int height = frame.Height();
    const uint8_t* first = frame.Pixels().data();
    ink.Left = width;
    const int bandTop = height / 2 - static_cast<int>(55 * scale);
    const int bandBottom = height / 2 + static_cast<int>(55 * scale);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const uint8_t* pixel = frame.Pixels().data() + (static_cast<size_t>(y) * width + x) * Platform::RgbaImage::Channels;
            if (ink.Flat && !std::equal(pixel, pixel + 3, first)) ink.Flat = false;
            if (y < bandTop || y > bandBottom || !Near(pixel, TITLE, 40)) continue;
            ++ink.Pixels;
            ink.Left = std::min(ink.Left, x);
            ink.Right = std::max(ink.Right, x);
        }
    }
    ink.BackdropCorners = true;
    for (const auto& [x, y] : {std::pair{2, 2}, std::pair{width - 3, 2}, std::pair{2, height - 3}, std::pair{width - 3, height - 3}}) {
        const uint8_t* pixel = frame.Pixels().data() + (static_cast<size_t>(y) * width + x) * Platform::RgbaImage::Channels;
        ink.BackdropCorners = ink.BackdropCorners && Near(pixel, BACKDROP, 6);
    }
    return ink;
}

// Whether a frame shows the name as the splash draws it: not one flat colour, the backdrop in the corners,
// and ink of the title colour about as wide as the name at the label's size, centred. `seen` gets a line
// on what was found, for a failure message.
bool ShowsTheName(const Platform::RgbaImage& frame, float nameWidth, std::string& seen) {
    // The splash's canvas scales its 1920 x 1080 layout to fit the frame.
    const float scale = std::min(frame.Width() / 1920.0f, frame.Height() / 1080.0f);
    const Ink ink = FindName(frame, scale);
    const int inkWidth = ink.Right - ink.Left + 1;
    seen += std::to_string(ink.Pixels) + " title pixels, " + std::to_string(std::max(inkWidth, 0)) + " wide" +
            (ink.Flat ? ", one flat colour" : "") + (ink.BackdropCorners ? "" : ", corners off the backdrop");
    if (ink.Flat || !ink.BackdropCorners || ink.Pixels < 200) return false;
    const float expected = nameWidth * scale;
    const float centre = (ink.Left + ink.Right) / 2.0f;
    return inkWidth >= expected * 0.8f && inkWidth <= expected * 1.05f &&
           std::abs(centre - frame.Width() / 2.0f) <= 12.0f * scale + 4.0f;
}

// The pictures the client took once a line of its output showed: the path of each "screenshot at" line
// after it, in order. A line still being written is left for the next look.
std::vector<fs::path> ShotsAfter(const std::string& output, const std::string& line) {
    std::vector<fs::path> shots;
    const size_t from = output.find(line);
    if (from == std::string::npos) return shots;
    const std::string mark = "screenshot at ";
    for (size_t at = output.find(mark, from); at != std::string::npos; at = output.find(mark, at + mark.size())) {
        const size_t end = output.find('\n', at);
        const size_t path = output.find("s: ", at);
        if (end == std::string::npos || path == std::string::npos || path > end) break;
        shots.emplace_back(output.substr(path + 3, end - path - 3));
    }
    return shots;
}

// A headless run draws off-screen and writes its frames as pictures: while the splash plays, the frame
// holds the game's displayed name, centred, in its title colour on the backdrop. Frames are asked for
// every quarter second for as long as the test waits, so however late the splash comes some are taken
// during the name's moment (the splash runs on frame time: a slow frame is a short step of it). Only
// the frames taken once the splash scene loaded are looked at; the run ends at the first that shows it.
TEST_F(ClientRunTest, HeadlessScreenshotsShowTheSplashWithTheGamesName) {
    const std::string name = GameName();
    ASSERT_EQ(name, "Vellmoor") << "the displayed name the data folder sets";
    const float nameWidth = ShippedFont::Get().Width(name, 96.0f);
    ASSERT_GT(nameWidth, 0.0f);
    ClientRun run;
    constexpr double SPACING = 0.25;
    const int shots = static_cast<int>(std::chrono::duration<double>(START_LIMIT).count() / SPACING);
    std::vector<std::string> arguments = {"--headless", "--screenshot", (run.Folder() / "shot.png").string()};
    for (int i = 1; i <= shots; ++i) arguments.insert(arguments.end(), {"--screenshot-at", std::to_string(SPACING * i)});
    ASSERT_TRUE(run.Start(arguments, {})) << "the stand-in or the client did not start";

    const std::string splashLoaded = "Scene loaded: InitScene";
    bool withName = false;
    std::string seen;
    size_t next = 0;
    const auto end = Clock::now() + START_LIMIT;
    while (!withName && Clock::now() < end) {
        const bool running = run.Client.Running();
        const auto taken = ShotsAfter(run.Client.Output(), splashLoaded);
        // A picture is written whole under its name at the end of the frame that logged it.
        std::error_code ec;
        if (next >= taken.size() || !fs::exists(taken[next], ec)) {
            if (!running) break;
            std::this_thread::sleep_for(POLL);
            continue;
        }
        const auto bytes = ReadAll(taken[next]);
        std::string error;
        const auto frame = Platform::ImageCodec::DecodePng(
            std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), &error);
        ASSERT_TRUE(frame.has_value()) << taken[next] << ": " << error;
        seen += "\n" + taken[next].filename().string() + ": ";
        withName = ShowsTheName(*frame, nameWidth, seen);
        ++next;
    }
    EXPECT_TRUE(withName) << "no frame after the splash loaded shows its name \"" << name << "\" (about " << nameWidth
                          << " units wide at the label's size):" << seen << "\n" << Tail(run.Client.Output());
    run.ExpectCleanEnd();
}

}  // namespace
}  // namespace VMR::Tests
