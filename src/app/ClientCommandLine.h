#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/app/CommandLine.h"

namespace VMR::Core::Startup {

// What the client's command line asks of the run, beside the application's data folders.
struct ClientOptions {
    // 0: the run goes on until it is asked to quit.
    double QuitAfter = 0.0;
    // An absolute path; empty for no screenshot.
    std::string Screenshot;
    // In order; one at the start when a screenshot is asked for without a time.
    std::vector<double> ScreenshotTimes;
    bool Headless = false;
    // The off-screen picture's size in a headless run; 0 keeps the screen's own.
    int HeadlessWidth = 0;
    int HeadlessHeight = 0;
    bool Editor = false;
    // A route asks for the scripted player too.
    bool Scripted = false;
    bool ScriptedWithoutWindow = false;
    std::string ScriptedVideo;
    std::vector<std::string> Routes;
    // Random input from the dashboard on (the scripted player signs in): its seed and frame count, as given.
    std::string MonkeySeed;
    std::string MonkeyFrames;
    // 0: no screen is left; else the frame limit of the leaving of the routes' screens.
    int LeaveFrames = 0;
    // The routes' screens read against the layout rules at each of their steps.
    bool CheckLayout = false;
    // How many times faster than real time the frame clock runs (an unattended run's animations and pauses).
    double ClockRate = 1.0;
    // A folder that gets a picture of the screen at each named step of the routes (none: no pictures).
    std::string StepScreenshots;
};

// The client program's options: every one known and checked before anything of the run starts.
class ClientCommandLine {
public:
    static constexpr std::string_view PROGRAM = "vmr-client";

    // The arguments after the program's name, read into `options` and the application's data folders;
    // both stay as they were unless the result says to run.
    static Platform::CommandLine::Result Parse(const std::vector<std::string>& arguments, ClientOptions& options);
};

}  // namespace VMR::Core::Startup
