#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "standin/StandinCommandLine.h"
#include "support/TempDirectory.h"

namespace VMR::Tests {
namespace {

using Standin::StandinCommandLine;
using Standin::StandinSettings;

TEST(StandinCommandLineTest, EveryOption_TakesAGoodValue_AndRefusesABadOne) {
    TempDirectory folder;
    const std::string fixtures = folder.Path().string();
    // Good must not be empty, because its first element also labels the row in failure messages.
    // Read looks only at the field its own option sets.
    struct Case {
        std::vector<std::string> Good;
        std::function<bool(const StandinSettings&)> Read;
        std::vector<std::string> Bad;
    };
    // The bad halves differ in kind: out of range, missing or empty value, trailing unit, value
    // given to a bare flag, flag repeated. The fractional fields can be compared with == because
    // 0.5, 2, 3 and -30 are exact in binary.
    const std::vector<Case> cases = {
        {{"--port", "8080"}, [](const StandinSettings& s) { return s.Port == 8080; }, {"--port", "99999"}},
        {{"--fixtures", fixtures}, [&](const StandinSettings& s) { return s.Fixtures == fixtures; },
         {"--fixtures", fixtures + "/missing"}},
        {{"--urls-json", "dev1/urls.json"}, [](const StandinSettings& s) { return s.UrlsJson == "dev1/urls.json"; },
         {"--urls-json"}},
        {{"--secrets-json", "keys.json"}, [](const StandinSettings& s) { return s.SecretsJson == "keys.json"; },
         {"--secrets-json", ""}},
        {{"--manual-approval"}, [](const StandinSettings& s) { return s.ManualApproval; }, {"--manual-approval=1"}},
        {{"--duel", "ranked-by-input"}, [](const StandinSettings& s) { return s.Duel == "ranked-by-input"; }, {"--duel"}},
        {{"--match-after", "3"}, [](const StandinSettings& s) { return s.MatchAfter == 3.0; }, {"--match-after", "3s"}},
        {{"--chest-not-ready", "2"}, [](const StandinSettings& s) { return s.ChestNotReady == 2; },
         {"--chest-not-ready", "1001"}},
        {{"--burn-pending", "0"}, [](const StandinSettings& s) { return s.BurnPending == 0; }, {"--burn-pending", "1.5"}},
        {{"--burn-never-sent"}, [](const StandinSettings& s) { return s.BurnNeverSent; },
         {"--burn-never-sent", "--burn-never-sent"}},
        {{"--lobby-peers", "2"}, [](const StandinSettings& s) { return s.LobbyPeers == 2.0; }, {"--lobby-peers", "-1"}},
        {{"--hold-from-sign-in"}, [](const StandinSettings& s) { return s.HoldFromSignIn; }, {"--hold-from-sign-in=1"}},
        {{"--server-clock-shift", "-30"}, [](const StandinSettings& s) { return s.ServerClockShift == -30.0; },
         {"--server-clock-shift", "a week"}},
        {{"--media-throttle", "64:0.5:intro"},
         [](const StandinSettings& s) {
             // The throttle is tested for presence before its members are read. The good text
             // splits at the colons into 64, 0.5 and intro; the bad one stops after the second
             // colon, leaving the last part empty.
             return s.MediaThrottle && s.MediaThrottle->ChunkBytes == 64 && s.MediaThrottle->PauseSeconds == 0.5 &&
                    s.MediaThrottle->PathPart == "intro";
         },
         {"--media-throttle", "64:0.5:"}},
        {{"--idle-close", "2"}, [](const StandinSettings& s) { return s.IdleCloseSeconds == 2.0; }, {"--idle-close", "0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Good.front());
        StandinSettings settings;
        const auto good = StandinCommandLine::Parse(c.Good, settings);
        EXPECT_TRUE(good.ShouldRun()) << good.Text;
        EXPECT_TRUE(c.Read(settings));

        StandinSettings untouched;
        const auto bad = StandinCommandLine::Parse(c.Bad, untouched);
        EXPECT_EQ(bad.ExitCode(), 2);
        EXPECT_TRUE(bad.Text.starts_with("vmr-standin: ")) << bad.Text;
        EXPECT_NE(bad.Text.find("\nusage: vmr-standin [options]\n"), std::string::npos) << bad.Text;
        // Spot check that a refusal leaves these four fields unset or zero, whichever row is
        // running.
        EXPECT_FALSE(untouched.ManualApproval || untouched.Duel || untouched.IdleCloseSeconds || untouched.Port);
    }
    StandinSettings settings;
    const auto help = StandinCommandLine::Parse({"--help"}, settings);
    EXPECT_EQ(help.ExitCode(), 0);
    // The leading newline and two spaces tie the match to the start of a line in the option list,
    // so a mention inside a sentence would not satisfy it.
    EXPECT_NE(help.Text.find("\n  --idle-close SECONDS "), std::string::npos) << help.Text;
}

}  // namespace
}  // namespace VMR::Tests
