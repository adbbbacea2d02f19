// The programs' command lines as a new user meets them: the usage, and refusals that start nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "ClientPrograms.h"
#include "support/TempDirectory.h"

namespace VMR::Tests {
namespace {

using namespace ClientPrograms;

// One launch and what it must give back: the test turns each row into a child process with its own
// empty working folder, then compares exit status, output and what is left in that folder.
struct Case {
    std::string Name;
    // The name handed to ProgramPath, not a path itself.
    const char* Program;
    std::vector<std::string> Arguments;
    // 0 for the help rows, 2 for each refusal.
    int Status;
    // The first line of the output starts with this.
    std::string FirstLine;
};

TEST(CommandLineTest, HelpAndRefusals_EndAtOnceWithTheUsage_AndTouchNoFolder) {
    // Missing programs fail the test rather than skip it, before any case runs.
    if (ProgramPath("VMR_CLIENT_PROGRAM").empty() || ProgramPath("VMR_STANDIN_PROGRAM").empty())
        GTEST_FAIL() << "VMR_CLIENT_PROGRAM and VMR_STANDIN_PROGRAM name the programs (set by ctest)";
    const std::vector<Case> cases = {
        {"client help", "VMR_CLIENT_PROGRAM", {"--help"}, 0, "usage: vmr-client [options]"},
        {"client unknown option", "VMR_CLIENT_PROGRAM", {"--no-such-option"}, 2,
         "vmr-client: unrecognised option '--no-such-option'"},
        {"client bad number", "VMR_CLIENT_PROGRAM", {"--quit-after", "soon"}, 2,
         "vmr-client: --quit-after takes a number"},
        // A faster frame clock than its longest frame step allows would make animations jump.
        {"client clock rate too high", "VMR_CLIENT_PROGRAM", {"--clock-rate", "10"}, 2, "vmr-client: --clock-rate takes a number from "},
        {"client missing read-only folder", "VMR_CLIENT_PROGRAM", {"--read-only-dir", "nowhere"}, 2,
         "vmr-client: --read-only-dir: no folder 'nowhere'"},
        {"stand-in help", "VMR_STANDIN_PROGRAM", {"--help"}, 0, "usage: vmr-standin [options]"},
        {"stand-in bad idle time", "VMR_STANDIN_PROGRAM", {"--idle-close", "soon"}, 2,
         "vmr-standin: --idle-close takes a number"},
        {"stand-in unknown option", "VMR_STANDIN_PROGRAM", {"--idle"}, 2, "vmr-standin: unrecognised option '--idle'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Made anew for each case, so files left by one cannot fail the next.
        TempDirectory temp;
        const fs::path working = temp.Path() / "working";
        fs::create_directories(working);
        std::vector<std::string> arguments = {ProgramPath(c.Program)};
        arguments.insert(arguments.end(), c.Arguments.begin(), c.Arguments.end());
        ChildProgram program;
        // The output file lies beside the working folder, not in it; inside, it would break the
        // emptiness check below.
        ASSERT_TRUE(program.Start(arguments, temp.Path() / "output", {}, working));
        EXPECT_EQ(program.WaitForExit(EXIT_LIMIT), std::optional<int>(c.Status));
        const std::string output = program.Output();
        EXPECT_TRUE(output.starts_with(c.FirstLine)) << output;
        // The leading newline means the option must start a later line, so a refusal has to print
        // its message first and the usage after it.
        EXPECT_NE(output.find("\n  --help, -h "), std::string::npos) << "the usage follows:\n" << output;
        EXPECT_EQ(SanitizerReport(output), "");
        // The message is evaluated only on failure, when the folder has an entry; on an empty
        // folder the iterator could not be dereferenced.
        EXPECT_TRUE(fs::is_empty(working)) << "no data folder, no log: " << fs::directory_iterator(working)->path();
    }
}

}  // namespace
}  // namespace VMR::Tests
