/*
 * Checks how the client's command line turns into options, errors and the usage text. Parse fills
 * a ClientOptions and returns an outcome with a text and an exit code: 0 for a run or for help, 2
 * for an error. The two folder options do not land in ClientOptions but in Application, which is
 * static, so its state is reset between parses and after each test. Errors begin with one line
 * that names the problem, followed by the usage.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/app/Application.h"
#include "app/ClientCommandLine.h"
#include "support/TempDirectory.h"

namespace VMR::Tests {
namespace {

using Core::Startup::ClientCommandLine;
using Core::Startup::ClientOptions;
using Platform::Application;
using Outcome = Platform::CommandLine::Result::Outcome;

class ClientCommandLineTest : public ::testing::Test {
protected:
    ClientCommandLineTest() {
        std::filesystem::create_directories(ReadOnly());
        // A plain file where a folder is expected. The stream closes with this statement, so the
        // file exists before a test parses its path.
        std::ofstream(_folder.Path() / "a-file") << "not a folder";
    }
    ~ClientCommandLineTest() override { Application::Reset(); }

    // These paths lie in the temporary folder. The constructor creates the first and the last,
    // while nothing creates the missing one.
    std::string ReadOnly() const { return (_folder.Path() / "readonly").string(); }
    std::string Missing() const { return (_folder.Path() / "missing").string(); }
    std::string AFile() const { return (_folder.Path() / "a-file").string(); }

    // Without a newline find gives npos, and substr then returns the whole text.
    static std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

    TempDirectory _folder;
};

// Each option with a value it takes and one it refuses: the refusal names the option, prints the usage
// after its one line, and changes nothing of the run.
TEST_F(ClientCommandLineTest, EveryOption_TakesAGoodValue_AndRefusesABadOneWithOneLine) {
    // Good and Bad are complete argument lists, Read checks the result of the good one, and Says
    // is a part of the first error line expected for the bad one.
    struct Case {
        std::vector<std::string> Good;
        std::function<bool(const ClientOptions&)> Read;
        std::vector<std::string> Bad;
        std::string Says;
    };
    // A data folder may be missing but must not be a file, while the read-only folder has to
    // exist. Sizes and numbers are tried at or near their limits: 16x16384 is taken, 8x8 and 61
    // leave frames are refused. Most options may appear once, but --screenshot-at and --route may
    // repeat; the times come back sorted, so 3 and 1 give 1, 3, and the routes keep their order.
    // Some options affect others: --route also turns on Scripted, while --layout-check does not.
    const std::vector<Case> cases = {
        {{"--data-dir", Missing()}, [&](const ClientOptions&) { return Application::PersistentDataPath() == Missing(); },
         {"--data-dir", AFile()}, "--data-dir: '" + AFile() + "' is not a folder"},
        {{"--read-only-dir", ReadOnly()}, [&](const ClientOptions&) { return Application::ReadOnlyDataPath() == ReadOnly(); },
         {"--read-only-dir", Missing()}, "--read-only-dir: no folder '" + Missing() + "'"},
        {{"--quit-after", "2.5"}, [](const ClientOptions& o) { return o.QuitAfter == 2.5; },
         {"--quit-after", "soon"}, "--quit-after takes a number from 0.001 to 604800, not 'soon'"},
        {{"--quit-after", "240"}, [](const ClientOptions& o) { return o.QuitAfter == 240; },
         {"--quit-after", "0"}, "--quit-after takes a number from 0.001 to 604800, not '0'"},
        {{"--screenshot", (_folder.Path() / "shot.png").string()},
         [&](const ClientOptions& o) {
             // With no --screenshot-at given, a screenshot file alone implies a single shot at
             // time 0.
             return o.Screenshot == (_folder.Path() / "shot.png").string() && o.ScreenshotTimes == std::vector<double>{0.0};
         },
         {"--screenshot", Missing() + "/shot.png"}, "--screenshot: no folder '" + Missing() + "'"},
        {{"--screenshot-at", "3", "--screenshot-at", "1"},
         [](const ClientOptions& o) { return o.ScreenshotTimes == std::vector<double>{1, 3}; },
         {"--screenshot-at", "3s"}, "--screenshot-at takes a number from 0 to 604800, not '3s'"},
        {{"--screenshot-at", "0"}, [](const ClientOptions& o) { return o.ScreenshotTimes == std::vector<double>{0}; },
         {"--screenshot-at", "nan"}, "--screenshot-at takes a number from 0 to 604800, not 'nan'"},
        {{"--headless"}, [](const ClientOptions& o) { return o.Headless; },
         {"--headless=yes"}, "option '--headless' does not take any arguments"},
        {{"--headless-size", "1280x720"}, [](const ClientOptions& o) { return o.HeadlessWidth == 1280 && o.HeadlessHeight == 720; },
         {"--headless-size", "1280x"}, "--headless-size takes WIDTHxHEIGHT, each a whole number from 16 to 16384, not '1280x'"},
        {{"--headless-size", "16x16384"}, [](const ClientOptions& o) { return o.HeadlessWidth == 16 && o.HeadlessHeight == 16384; },
         {"--headless-size", "1280x720.5"}, "not '1280x720.5'"},
        {{"--headless-size=640x360"}, [](const ClientOptions& o) { return o.HeadlessWidth == 640 && o.HeadlessHeight == 360; },
         {"--headless-size", "8x8"}, "not '8x8'"},
        {{"--editor"}, [](const ClientOptions& o) { return o.Editor; },
         {"--editor", "--editor"}, "option '--editor' cannot be specified more than once"},
        {{"--scripted-player"}, [](const ClientOptions& o) { return o.Scripted && !o.ScriptedWithoutWindow; },
         {"--scripted-player", "now"}, "unexpected argument 'now'"},
        {{"--scripted-player-without-window"}, [](const ClientOptions& o) { return o.ScriptedWithoutWindow && !o.Scripted; },
         {"--scripted-player-without"}, "unrecognised option '--scripted-player-without'"},
        {{"--scripted-video", "rank-up"}, [](const ClientOptions& o) { return o.ScriptedVideo == "rank-up"; },
         {"--scripted-video"}, "the required argument for option '--scripted-video' is missing"},
        {{"--route", "shop", "--route=all"},
         [](const ClientOptions& o) { return o.Scripted && o.Routes == std::vector<std::string>{"shop", "all"}; },
         {"--route", "nosuch"}, "no route nosuch; the routes are "},
        {{"--leave-frames", "4"}, [](const ClientOptions& o) { return o.LeaveFrames == 4; },
         {"--leave-frames", "61"}, "--leave-frames takes a whole number from 1 to 60, not '61'"},
        {{"--layout-check"}, [](const ClientOptions& o) { return o.CheckLayout && !o.Scripted; },
         {"--layout-check=yes"}, "option '--layout-check' does not take any arguments"},
        {{"--quit-after=3"}, [](const ClientOptions& o) { return o.QuitAfter == 3; },
         {"--quit-after", "3", "--quit-after", "4"}, "option '--quit-after' cannot be specified more than once"},
    };
    for (const auto& c : cases) {
        // Adds the option's name to any failure in this round, as many cases run through the same
        // checks.
        SCOPED_TRACE(c.Good.front());
        // Puts the two folder paths back, so a value set by the previous case cannot make this one
        // pass.
        Application::Reset();
        ClientOptions options;
        const auto good = ClientCommandLine::Parse(c.Good, options);
        EXPECT_EQ(good.Kind, Outcome::Run) << good.Text;
        EXPECT_EQ(good.ExitCode(), 0);
        EXPECT_TRUE(c.Read(options));

        // Needed again here: the good arguments may have set a folder, and the checks below expect
        // the default paths.
        Application::Reset();
        ClientOptions untouched;
        // A mark that differs from the default 0. It shows that a refused parse leaves the
        // caller's options as they were, and does not just reset them.
        untouched.QuitAfter = 99;
        const auto bad = ClientCommandLine::Parse(c.Bad, untouched);
        EXPECT_EQ(bad.Kind, Outcome::Error);
        EXPECT_EQ(bad.ExitCode(), 2);
        EXPECT_TRUE(FirstLine(bad.Text).starts_with("vmr-client: ")) << bad.Text;
        // Searches only the first line, so the option's name in the usage text further down cannot
        // satisfy the check.
        EXPECT_NE(FirstLine(bad.Text).find(c.Says), std::string::npos) << bad.Text;
        EXPECT_NE(bad.Text.find("\nusage: vmr-client [options]\n"), std::string::npos) << bad.Text;
        EXPECT_EQ(untouched.QuitAfter, 99) << "a refused command line changes nothing";
        EXPECT_EQ(Application::PersistentDataPath(), "data");
        EXPECT_EQ(Application::ReadOnlyDataPath(), "readonly");
    }
}

TEST_F(ClientCommandLineTest, Help_ListsEveryOptionOnItsOwnLine_AndAsksForNoRun) {
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--help"}, {"-h"}, {"--quit-after", "2", "--help"}}) {
        ClientOptions options;
        const auto help = ClientCommandLine::Parse(arguments, options);
        EXPECT_EQ(help.Kind, Outcome::Help) << arguments.front();
        EXPECT_EQ(help.ExitCode(), 0);
        // In the third list --quit-after 2 comes before --help and is valid, yet it must not be
        // stored.
        EXPECT_EQ(options.QuitAfter, 0) << "the help runs nothing, so it sets nothing";
    }
    ClientOptions options;
    const std::string usage = ClientCommandLine::Parse({"--help"}, options).Text;
    EXPECT_TRUE(usage.starts_with("usage: vmr-client [options]\n")) << usage;
    for (const char* option : {"--data-dir DIR", "--read-only-dir DIR", "--quit-after SECONDS", "--screenshot FILE.png",
                               "--screenshot-at SECONDS", "--clock-rate RATE", "--headless", "--headless-size WIDTHxHEIGHT", "--editor", "--scripted-player ",
                               "--scripted-player-without-window", "--scripted-video KEY", "--route NAME", "--monkey SEED",
                               "--monkey-frames FRAMES", "--leave-frames FRAMES", "--screenshot-steps DIR", "--layout-check", "--help, -h"}) {
        // The newline and the two spaces tie the match to the start of an option's line, so a
        // mention inside another description does not count. The space that ends
        // "--scripted-player " keeps it from matching the longer option with the same beginning.
        const size_t at = usage.find("\n  " + std::string(option));
        ASSERT_NE(at, std::string::npos) << option << "\n" << usage;
        // Starts one character further on, because the match itself begins with a newline.
        const size_t end = usage.find('\n', at + 1);
        EXPECT_GT(end - at, 30u) << "the option's line says what it does: " << option;
    }
    size_t lines = 0;
    for (char c : usage) lines += c == '\n';
    // Nineteen options and the heading make 20 newlines. A new option has to raise this number and
    // belongs in the list above.
    EXPECT_EQ(lines, 20u) << "one line per option and the heading:\n" << usage;
}

TEST_F(ClientCommandLineTest, UnknownOptionsAndStrayWords_AreRefused) {
    // A shortened name is refused even where it has one possible completion: --quit does not stand
    // for --quit-after. An empty string counts as no value for --data-dir.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--no-such-option"}, "unrecognised option '--no-such-option'"},
        {{"--quit", "3"}, "unrecognised option '--quit'"},
        {{"--headless", "extra"}, "unexpected argument 'extra'"},
        {{"-x"}, "unrecognised option '-x'"},
        {{"--data-dir", ""}, "--data-dir needs a value"},
    };
    for (const auto& [arguments, says] : cases) {
        ClientOptions options;
        const auto result = ClientCommandLine::Parse(arguments, options);
        // Refusals share exit code 2, whatever the reason, so the message is what tells them
        // apart.
        EXPECT_EQ(result.ExitCode(), 2) << arguments.front();
        EXPECT_NE(FirstLine(result.Text).find(says), std::string::npos) << result.Text;
    }
}

}  // namespace
}  // namespace VMR::Tests
