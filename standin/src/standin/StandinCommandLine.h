#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/app/CommandLine.h"

namespace VMR::Standin {

// What the stand-in program's command line asks for; unset members keep the stand-in's defaults.
struct StandinSettings {
    struct Throttle {
        size_t ChunkBytes = 0;
        double PauseSeconds = 0;
        std::string PathPart;
    };

    struct Hold {
        double MinSeconds = 0;
        double MaxSeconds = 0;
        uint32_t Seed = 1;
    };

    uint16_t Port = 0;
    std::optional<std::filesystem::path> Fixtures;
    std::optional<std::string> UrlsJson;
    std::optional<std::string> SecretsJson;
    bool ManualApproval = false;
    std::optional<std::string> Duel;
    std::optional<double> MatchAfter;
    std::optional<double> LobbyPeers;
    double ServerClockShift = 0.0;
    int ChestNotReady = 0;
    std::optional<int> BurnPending;
    bool BurnNeverSent = false;
    std::optional<Throttle> MediaThrottle;
    std::optional<double> IdleCloseSeconds;
    std::optional<Hold> AnswerHold;
    bool HoldFromSignIn = false;
};

class StandinCommandLine {
public:
    static constexpr std::string_view PROGRAM = "vmr-standin";

    // The arguments after the program's name; `settings` changes only when the result says to run.
    static Platform::CommandLine::Result Parse(const std::vector<std::string>& arguments, StandinSettings& settings);
    // "BYTES:SECONDS[:PATH-PART]", both numbers positive, the pause at most a minute.
    static std::optional<StandinSettings::Throttle> ParseThrottle(std::string_view text);
    // "MIN_MS:MAX_MS[:SEED]", 0 <= min <= max <= 60000, max above 0.
    static std::optional<StandinSettings::Hold> ParseAnswerHold(std::string_view text);
};

}  // namespace VMR::Standin
