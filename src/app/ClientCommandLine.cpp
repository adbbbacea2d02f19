/*
 * Turns the client's arguments into ClientOptions. Each option is declared with its help text, a
 * setter that writes into a local record and, where needed, limits or a check. Some options imply
 * others, and a final step fills in and sorts the screenshot times. The caller's options are
 * replaced as a whole, and only when the result says the run goes on. Screenshot paths are made
 * absolute during parsing, so a later change of working directory does not move them.
 */
#include "app/ClientCommandLine.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

#include "platform/app/DataFolderOptions.h"
#include "scripted/LayoutCheck.h"
#include "scripted/ScriptedPlayer.h"
#include "scripted/MonkeyPlayer.h"
#include "scripted/ScriptedRoutes.h"
#include "scripted/ScreenLeaver.h"
#include "utils/env/EditorSwitch.h"

namespace VMR::Core::Startup {

namespace {

using Services::Scripted::LayoutCheck;
using Services::Scripted::ScriptedPlayer;
using Services::Scripted::MonkeyPlayer;
using Services::Scripted::ScriptedRoutes;
using Services::Scripted::ScreenLeaver;

// Without the leading dashes, as the command line table names its options.
std::string Name(std::string_view flag) { return std::string(flag.substr(2)); }

// A week: a longer run is a mistyped number.
constexpr double LONGEST_RUN_SECONDS = 7 * 24 * 3600.0;
// A faster clock lengthens each frame's step: past this, a slow frame's step reaches the loop's longest one.
constexpr double MAX_CLOCK_RATE = 4.0;
// Both bounds are included, so 16x16384 passes and 15x1080 does not.
constexpr int MIN_SIDE = 16;
constexpr int MAX_SIDE = 16384;

// "WIDTHxHEIGHT", both whole and within the sides a picture can take.
bool ReadSize(std::string_view text, int& width, int& height) {
    // Splits at the first lower-case x: 1920x1080 gives 1920 and 1080, while 1920X1080 has no
    // split and fails.
    const size_t at = text.find('x');
    if (at == std::string_view::npos) return false;
    auto whole = [](std::string_view part, int& value) {
        // from_chars takes no leading blanks or plus sign and reports overflow through ec.
        const auto result = std::from_chars(part.data(), part.data() + part.size(), value);
        // Reading has to stop exactly at the end of the part, so 1080p fails, as does the 1080x2
        // left over from 1920x1080x2. A negative number parses but falls below MIN_SIDE.
        return !part.empty() && result.ec == std::errc() && result.ptr == part.data() + part.size() &&
               value >= MIN_SIDE && value <= MAX_SIDE;
    };
    // The height is read only if the width passes, and a failed read can leave numbers behind:
    // 800x5 sets width to 800 and height to 5 and returns false. Use the outputs only after true.
    return whole(text.substr(0, at), width) && whole(text.substr(at + 1), height);
}

}  // namespace

Platform::CommandLine::Result ClientCommandLine::Parse(const std::vector<std::string>& arguments, ClientOptions& options) {
    // The setters below hold references to this record, so it has to live until Parse has run.
    ClientOptions read;
    Platform::CommandLine commandLine{std::string(PROGRAM)};
    Platform::AddDataFolderOptions(commandLine);
    commandLine
        .Number("quit-after", "SECONDS", "quits that long after the start", 0.001, LONGEST_RUN_SECONDS,
                [&read](double seconds) { read.QuitAfter = seconds; })
        .FileToWrite("screenshot", "FILE.png", "writes the frame drawn at each --screenshot-at (default: the first) as a PNG",
                     [&read](const std::string& file) { read.Screenshot = std::filesystem::absolute(file).string(); })
        .Number("screenshot-at", "SECONDS", "when a screenshot is taken; with several, the files are numbered", 0.0,
                LONGEST_RUN_SECONDS, [&read](double seconds) { read.ScreenshotTimes.push_back(seconds); }, true)
        .Number("clock-rate", "RATE", "runs the frame clock (animations, --quit-after) that many times faster than real time", 1.0,
                MAX_CLOCK_RATE, [&read](double rate) { read.ClockRate = rate; })
        .Flag("headless", "draws off-screen and plays no sound, even where a display is present",
              [&read] { read.Headless = true; })
        .Text("headless-size", "WIDTHxHEIGHT", "the off-screen picture's size in a headless run (else the screen's, 1920x1080)",
              [&read](const std::string& size) { ReadSize(size, read.HeadlessWidth, read.HeadlessHeight); },
              [](const std::string& size) -> std::string {
                  // Scratch values: the setter ignores ReadSize's result, so it is this check that
                  // turns a bad size into a message.
                  int width = 0;
                  int height = 0;
                  if (ReadSize(size, width, height)) return {};
                  return "--headless-size takes WIDTHxHEIGHT, each a whole number from " + std::to_string(MIN_SIDE) +
                         " to " + std::to_string(MAX_SIDE) + ", not '" + size + "'";
              })
        .Flag(Name(Utils::Env::EditorSwitch::SWITCH), "a developer run (refused by a live build)",
              [&read] { read.Editor = true; })
        .Flag(Name(ScriptedPlayer::SWITCH), "the scripted player answers the screens",
              [&read] { read.Scripted = true; })
        .Flag(Name(ScriptedPlayer::WITHOUT_WINDOW_SWITCH), "the scripted player answers them when no window opens",
              [&read] { read.ScriptedWithoutWindow = true; })
        .Text(Name(ScriptedPlayer::VIDEO_SWITCH), "KEY", "the scripted player prepares that video on the dashboard",
              [&read](const std::string& key) { read.ScriptedVideo = key; })
        .Text(
            Name(ScriptedPlayer::ROUTE_SWITCH), "NAME",
            "the scripted player walks that route once the dashboard shows (" + ScriptedRoutes::Names() + ", " +
                std::string(ScriptedRoutes::ALL) + ")",
            [&read](const std::string& route) {
                read.Routes.push_back(route);
                // A route implies the scripted player, so its own switch need not be given too.
                read.Scripted = true;
            },
            [](const std::string& route) -> std::string {
                // An unknown name selects nothing, and that empty selection is what marks it as
                // wrong.
                if (!ScriptedRoutes::Select(route).empty()) return {};
                return "no route " + route + "; the routes are " + ScriptedRoutes::Names() + " and " +
                       std::string(ScriptedRoutes::ALL);
            },
            true)
        .Text(Name(MonkeyPlayer::SWITCH), "SEED", "random input from the dashboard on, replayed by its seed",
              [&read](const std::string& seed) {
                  // The seed is kept as text and is not checked here.
                  read.MonkeySeed = seed;
                  read.Scripted = true;
              })
        .Count(Name(ScreenLeaver::SWITCH), "FRAMES",
               "the routes' screens are left at frames 1, 2, 4, 8 ... up to that many from their first request", 1,
               ScreenLeaver::MAX_FRAMES, [&read](long frames) { read.LeaveFrames = static_cast<int>(frames); })
        .Text("screenshot-steps", "DIR", "writes a picture of the screen at each named step of the routes into that folder",
              [&read](const std::string& folder) { read.StepScreenshots = std::filesystem::absolute(folder).string(); })
        .Flag(Name(LayoutCheck::SWITCH), "the routes' screens are checked against the layout rules at each of their steps",
              [&read] { read.CheckLayout = true; })
        .Text(Name(MonkeyPlayer::FRAMES_SWITCH), "FRAMES", "how many frames the random input plays before the run quits",
              [&read](const std::string& frames) { read.MonkeyFrames = frames; });
    auto result = commandLine.Parse(arguments);
    // Ends here for any result that is not a run, with the caller's options untouched.
    if (!result.ShouldRun()) return result;
    // 0.0 stands for the first frame, the default the help text promises, and is added only when a
    // file was named.
    if (!read.Screenshot.empty() && read.ScreenshotTimes.empty()) read.ScreenshotTimes.push_back(0.0);
    // The times may be given in any order: 5, 1, 3 becomes 1, 3, 5.
    std::sort(read.ScreenshotTimes.begin(), read.ScreenshotTimes.end());
    options = std::move(read);
    return result;
}

}  // namespace VMR::Core::Startup
