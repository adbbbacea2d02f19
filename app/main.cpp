/*
 * Runs the client once: the command line is parsed, process-wide state is set up, then the loop,
 * engine, display, audio and container are built in an inner block and the loop runs until a quit
 * is requested. Scenes and bindings are in place before StartAsync loads the splash and starts the
 * container. A hook in each frame's Update takes the timed screenshots and turns a signal or the
 * time limit into a quit. The exit code is 2 for a refused option and 1 when the installer, the
 * scenes or the splash fail to load.
 */
#include <algorithm>
#include <cctype>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/app/Application.h"
#include "platform/app/Screen.h"
#include "platform/di/Di.h"
#include "platform/capture/ScreenCapture.h"
#include "platform/core/FreedMemory.h"
#include "platform/core/PlayerLog.h"
#include "platform/core/TimeZone.h"
#include "platform/engine/Engine.h"
#include "platform/audio/AudioOutput.h"
#include "platform/gfx/Display.h"
#include "platform/gfx/WindowDevice.h"
#include "platform/loop/Clock.h"
#include "platform/loop/PlayerLoop.h"
#include "platform/net/HttpConnections.h"
#include "platform/task/Tasks.h"
#include "app/ApplicationShutdown.h"
#include "app/ClientScenes.h"
#include "app/GlobalInstaller.h"
#include "shell/navigation/NavigationService.h"
#include "shell/navigation/SceneUtils.h"
#include "scripted/LayoutCheck.h"
#include "scripted/MonkeyPlayer.h"
#include "scripted/RouteSteps.h"
#include "scripted/ScriptedPlayer.h"
#include "scripted/ScreenLeaver.h"
#include "app/ClientCommandLine.h"
#include "utils/env/EditorSwitch.h"
#include "utils/env/EnvUtils.h"
#include "utils/logging/Log.h"
#include "utils/logging/LogRepeats.h"

namespace {

constexpr std::string_view LOG = "VmrClient";
// A signal handler may do very little, so it only sets this flag; the Update hook in main reads
// it.
volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }

using VMR::Core::Utils::Logging::Log;
using namespace VMR;

// The splash is the first scene, loaded before the container starts: navigation takes the one loaded
// scene as its first main scene.
Platform::Task<> StartAsync(Platform::Engine& engine, Platform::DiContainer& container, Platform::PlayerLoop& loop,
                            bool& failed) {
    // All four parameters are references used after this suspension, so they must outlive the
    // coroutine; in main they are locals of the block that runs the loop.
    Platform::Scene* splash = co_await engine.Scenes().LoadSceneAsync(Core::Services::Navigation::SceneUtils::INIT_SCENE);
    if (!splash) {
        Log::Error("The splash scene could not be loaded", LOG);
        // main turns this into exit code 1 once the loop has ended; the container is never started
        // on this path.
        failed = true;
        loop.RequestQuit();
        co_return;
    }
    engine.SetActiveScene(*splash);
    container.Start();
    container.AttachToLoop(loop);
}

}  // namespace

int main(int argc, char** argv) {
    // Filled by Parse. The std::min there keeps the argument range empty when argc is 0, where
    // argv + 1 would lie past its end.
    Core::Startup::ClientOptions options;
    // Before anything of the run: a bad command line or the usage touches no folder.
    const auto commandLine =
        Core::Startup::ClientCommandLine::Parse(std::vector<std::string>(argv + std::min(argc, 1), argv + argc), options);
    if (!commandLine.ShouldRun()) {
        (commandLine.ExitCode() == 0 ? std::cout : std::cerr) << commandLine.Text << std::flush;
        return commandLine.ExitCode();
    }
    // Zero or less means no time limit.
    const double quitAfter = options.QuitAfter;
    const std::string& screenshot = options.Screenshot;
    const std::vector<double>& screenshotTimes = options.ScreenshotTimes;
    // A copy, since it may still turn true below when no window opens.
    bool scripted = options.Scripted;
    Platform::FreedMemory::KeepWorkingHeap();
    Platform::FreedMemory::LetGoOfRelocations();
    Platform::TimeZone::ReadOnce();
    Platform::Application::SetVersion(VMR_CLIENT_VERSION);
    // Before the log and the container read the editor mark.
    if (options.Editor && !Core::Utils::Env::EditorSwitch::Apply(Core::Utils::Env::EnvUtils::IsLive())) return 2;
    // The engine's own console file, which bug reports carry.
    Platform::PlayerLog::Open(Platform::Application::PersistentDataPath());
    // A signal that comes during set-up is not lost: the flag stays set and the hook's first call
    // requests the quit.
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    Core::Utils::Logging::LogSettings logSettings;
    logSettings.PersistentDataPath = Platform::Application::PersistentDataPath();
    logSettings.IsEditorRun = Platform::Application::IsEditor();
    Log::Configure(logSettings);
    Log::Info("started, environment " VMR_ENVIRONMENT_NAME, LOG);
    if (scripted && !Core::Services::Scripted::ScriptedPlayer::Allowed()) return 2;
    // Empty means no monkey run. A seed that does not parse ends the program instead of starting
    // without it.
    std::optional<Core::Services::Scripted::MonkeyPlayer::Settings> monkey;
    if (!options.MonkeySeed.empty() &&
        !(monkey = Core::Services::Scripted::MonkeyPlayer::Settings::Parse(options.MonkeySeed, options.MonkeyFrames)))
        return 2;

    // The installer and the scenes are declared outside the block below, so they outlive the
    // engine and container that are set up from them.
    auto installer = Core::Injection::GlobalInstaller::Load(Platform::Application::ReadOnlyDataPath(),
                                                           Platform::Application::PersistentDataPath());
    if (!installer) return 1;
    const auto scenes = Core::Injection::ClientScenes::Load(Platform::Application::ReadOnlyDataPath());
    if (!scenes) return 1;

    // The block destroys the loop and all built on it before the player log closes.
    int exitCode = 0;
    {
        Platform::PlayerLoop loop(Platform::SteadyClockAt(options.ClockRate));
        Platform::HttpConnections::Configure(loop.Io(), Platform::Application::ReadOnlyDataPath());
        Platform::Engine engine(loop);
        if (options.Headless && options.HeadlessWidth > 0)
            Platform::Screen::SetSize(options.HeadlessWidth, options.HeadlessHeight);
        const auto display = Platform::Display::Open(engine, !options.Headless);
        // Whether a person is there to play is known only once the window did or did not open.
        if (options.ScriptedWithoutWindow && !scripted) {
            // With a window, scripted stays false; without one it turns true if allowed, otherwise
            // the run ends with 2.
            if (display->GetMode() == Platform::Display::Mode::Window) {
                Log::Info("A window is open: the screens are left to the player", LOG);
            } else if (!Core::Services::Scripted::ScriptedPlayer::Allowed()) {
                return 2;
            } else {
                scripted = true;
            }
        }
        // Headless runs have no listener: sound goes to the silent sink, keeping playback time the same;
        // no one reads what it took, so it keeps none.
        const auto audio = Platform::AudioOutput::Open(loop, !options.Headless, 0.0);
        // Declared after the loop, engine, display and audio, so it is destroyed before them.
        Platform::DiContainer container;
        container.SetEditorRun(Platform::Application::IsEditor());
        engine.Scenes().SetApplicationContainer(&container);
        scenes->Register(engine.Scenes(), *installer);
        std::unique_ptr<Core::Services::Scripted::ScriptedPlayer> player;
        if (scripted) {
            player = std::make_unique<Core::Services::Scripted::ScriptedPlayer>(engine);
            if (!options.ScriptedVideo.empty()) player->PrepareVideoOnDashboard(options.ScriptedVideo);
            for (const auto& route : options.Routes) player->WalkRouteOnDashboard(route);
        }
        std::unique_ptr<Core::Services::Scripted::ScreenLeaver> leaver;
        if (scripted && options.LeaveFrames > 0)
            leaver = std::make_unique<Core::Services::Scripted::ScreenLeaver>(engine, options.LeaveFrames);
        std::unique_ptr<Core::Services::Scripted::LayoutCheck> layoutCheck;
        if (scripted && options.CheckLayout) layoutCheck = std::make_unique<Core::Services::Scripted::LayoutCheck>(engine, options.ClockRate);
        if (scripted && !options.StepScreenshots.empty()) {
            std::filesystem::create_directories(options.StepScreenshots);
            // The watcher is copied at each step: the count is shared.
            auto capture = [folder = std::filesystem::path(options.StepScreenshots), count = std::make_shared<int>(0)](std::string_view route,
                                                                                                                 std::string_view step) {
                // The third step, "open tab" on route "shop/main", becomes
                // "3-shop_main-open_tab.png".
                std::string name = std::to_string(++*count) + "-" + std::string(route) + "-" + std::string(step);
                // The cast matters: isalnum is undefined for a negative char, which bytes of
                // non-ASCII text can be.
                for (char& c : name)
                    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-') c = '_';
                // The count stands first, so names cut at 96 characters still differ.
                Platform::ScreenCapture::CaptureScreenshot((folder / (name.substr(0, 96) + ".png")).string(), 1, [](bool) {});
            };
            // The layout check keeps the steps and reads each once its screen has settled: the picture is
            // of what it read.
            if (layoutCheck)
                layoutCheck->OnRead(std::move(capture));
            else
                Core::Services::Scripted::RouteSteps::SetStepWatcher(std::move(capture));
        }
        std::unique_ptr<Core::Services::Scripted::MonkeyPlayer> monkeyPlayer;
        if (monkey) monkeyPlayer = std::make_unique<Core::Services::Scripted::MonkeyPlayer>(engine, *monkey);

        // Subscribed before the splash is loaded and disposed after the shutdown, so the scene
        // changes of both are logged.
        auto loaded = engine.Scenes().SceneLoadedRx().Subscribe(
            [](Platform::Scene* scene) { Log::Info("Scene loaded: " + scene->Name(), LOG); });
        auto unloaded = engine.Scenes().SceneUnloadedRx().Subscribe(
            [](const std::string& name) { Log::Info("Scene unloaded: " + name, LOG); });

        // Must precede StartAsync, which starts the container as soon as the splash is there.
        installer->InstallBindings(container);
        bool failed = false;
        auto start = StartAsync(engine, container, loop, failed);

        size_t nextShot = 0;
        // Captures locals by reference, so it is removed right after the loop ends.
        const auto quitHook = loop.AddHook(Platform::LoopStage::Update, 0, [&] {
            const double now = Platform::Time::RealtimeSinceStartup();
            // Each due screenshot is the frame drawn at the end of this one; several get numbered files.
            std::vector<std::filesystem::path> due;
            // Times are taken in list order. With 1, 2 and 5 and a slow frame at 2.1, the first
            // two fall due together and nextShot becomes 2.
            while (!screenshot.empty() && nextShot < screenshotTimes.size() && now >= screenshotTimes[nextShot]) {
                std::filesystem::path target(screenshot);
                if (screenshotTimes.size() > 1) {
                    // "shot.png" becomes "shot-2.png" for the second of several; a single shot
                    // keeps its name.
                    target.replace_filename(target.stem().string() + "-" + std::to_string(nextShot + 1) +
                                            target.extension().string());
                }
                due.push_back(target);
                Log::Info("screenshot at " + std::to_string(now) + "s: " + target.string(), LOG);
                ++nextShot;
            }
            // Shots that fall due in one slow frame are one picture: it is encoded once and linked under the
            // other names, so a late frame does not grow longer still by encoding the same image again.
            if (!due.empty()) {
                // The list is copied into the callback, which may run after this frame's vector is
                // gone.
                Platform::ScreenCapture::CaptureScreenshot(due.front().string(), 1, [due](bool written) {
                    if (!written) return;
                    for (size_t i = 1; i < due.size(); ++i) {
                        std::error_code error;
                        // A hard link cannot replace an existing file, so an old picture goes
                        // first. If there is none, that is no error, and the link call sets the
                        // error code anew.
                        std::filesystem::remove(due[i], error);
                        std::filesystem::create_hard_link(due.front(), due[i], error);
                        if (error) Log::Error("screenshot not written: " + due[i].string() + ": " + error.message(), LOG);
                    }
                });
            }
            // Checked after the screenshots, so one due in the quitting frame is still requested.
            if (g_stop || (quitAfter > 0 && now >= quitAfter)) loop.RequestQuit();
        });
        loop.Run();
        loop.RemoveHook(quitHook);
        std::string drawn = " (" + std::to_string(display->DrawnFrameCount()) + " drawn";
        // Without a window the line reports drawn frames only.
        if (const auto* window = display->Window())
            drawn += ", " + std::to_string(window->PresentCount()) + " presented, " +
                     std::to_string(window->PresentedPixelCount()) + " pixels copied to the window";
        Log::Info("quit after " + std::to_string(Platform::Time::FrameCount()) + " frames" + drawn + ")", LOG);
        // Runs while the engine, display and installer still exist.
        Core::Injection::ShutDownApplication(engine, container);
        Core::Utils::Logging::LogRepeats::SayRepeats();
        loaded.Dispose();
        unloaded.Dispose();
        if (failed) exitCode = 1;
    }
    Platform::PlayerLog::Close();
    return exitCode;
}
