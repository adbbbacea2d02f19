/*
 * Turns the program's arguments into StandinSettings. Parse declares each option with its range,
 * help text and a callback that stores the value, then runs the shared command-line parser over
 * the arguments. Two options hold several values in one text split by colons; ParseThrottle and
 * ParseAnswerHold read those, and each serves both as the option's check and as the source of the
 * stored value, so the two can't disagree.
 */
#include "standin/StandinCommandLine.h"

#include <charconv>

#include "standin/CardShreds.h"
#include "standin/ChestOpenings.h"

namespace VMR::Standin {

// Reads "4096:0.5:cards" as pieces of 4096 bytes, 0.5 seconds apart, for paths with "cards" in
// them. Without the third part PathPart stays empty, which stands for all media files. Anything
// malformed gives nullopt, never a half-filled throttle.
std::optional<StandinSettings::Throttle> StandinCommandLine::ParseThrottle(std::string_view text) {
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const std::string_view bytes = text.substr(0, colon);
    std::string_view seconds = text.substr(colon + 1);
    StandinSettings::Throttle throttle;
    // Only the next colon splits, so the path part may hold colons itself: "4096:0.5:a:b" gives
    // "a:b".
    if (const size_t second = seconds.find(':'); second != std::string_view::npos) {
        throttle.PathPart = std::string(seconds.substr(second + 1));
        seconds = seconds.substr(0, second);
        // A trailing colon, as in "4096:0.5:", is refused instead of being taken for no filter.
        if (throttle.PathPart.empty()) return std::nullopt;
    }
    auto [bytesEnd, bytesEc] = std::from_chars(bytes.data(), bytes.data() + bytes.size(), throttle.ChunkBytes);
    // from_chars stops at the first character it can't use and still reports success, so the end
    // is compared too; otherwise "4096k" would pass as 4096. Zero is refused because pieces of no
    // bytes would never finish a file.
    if (bytesEc != std::errc() || bytesEnd != bytes.data() + bytes.size() || throttle.ChunkBytes == 0) return std::nullopt;
    auto [secondsEnd, secondsEc] = std::from_chars(seconds.data(), seconds.data() + seconds.size(), throttle.PauseSeconds);
    // Written as !(x > 0) so that NaN, which from_chars accepts as "nan", is refused along with
    // zero and negative pauses. Infinity fails the upper bound.
    if (secondsEc != std::errc() || secondsEnd != seconds.data() + seconds.size() || !(throttle.PauseSeconds > 0) ||
        throttle.PauseSeconds > 60)
        return std::nullopt;
    return throttle;
}

// On success settings is replaced as a whole, so values the caller had set before are lost, even
// for options that were not given. Otherwise it is left untouched.
Platform::CommandLine::Result StandinCommandLine::Parse(const std::vector<std::string>& arguments,
                                                        StandinSettings& settings) {
    // Collects the values apart from the caller's settings. The callbacks hold a reference to it,
    // so it must outlive commandLine's Parse call.
    StandinSettings read;
    Platform::CommandLine commandLine{std::string(PROGRAM)};
    // The ranges given here keep the narrowing casts in the callbacks harmless: a port of at most
    // 65535 fits uint16_t.
    commandLine
        .Count("port", "N", "listens on this loopback port (default: a free one)", 0, 65535,
               [&read](long port) { read.Port = static_cast<uint16_t>(port); })
        .Folder("fixtures", "DIR", "the fixture folder (default: the source tree's standin/fixtures)",
                [&read](const std::string& folder) { read.Fixtures = folder; })
        .Text("urls-json", "FILE", "writes the client's address override there (its folders are made)",
              [&read](const std::string& file) { read.UrlsJson = file; })
        .Text("secrets-json", "FILE", "writes the made-up game socket keys there (its folders are made)",
              [&read](const std::string& file) { read.SecretsJson = file; })
        .Flag("manual-approval", "device codes wait for approval instead of passing at once",
              [&read] { read.ManualApproval = true; })
        .Text("duel", "NAME", "the duel script of fixtures/game/duels that joins play (default: ranked)",
              [&read](const std::string& name) { read.Duel = name; })
        .Number("match-after", "SECONDS", "a queue search finds its opponent that long after the join (default: never)",
                0, 86400, [&read](double seconds) { read.MatchAfter = seconds; })
        .Count("chest-not-ready", "N", "an opened chest's content answers not ready N times first (default: 0)", 0,
               ChestOpenings::MAX_SCRIPTED_ANSWERS, [&read](long count) { read.ChestNotReady = static_cast<int>(count); })
        .Count("burn-pending", "N", "a shred of chosen copies asks the chain to burn them, PENDING N times, then COMPLETED",
               0, CardShreds::MAX_SCRIPTED_ANSWERS, [&read](long count) { read.BurnPending = static_cast<int>(count); })
        .Flag("burn-never-sent", "the same, but the burn answers FAILED_TO_SEND for ever",
              [&read] { read.BurnNeverSent = true; })
        .Number("lobby-peers", "SECONDS",
                "that long after a lobby is created, and between the steps, a scripted joiner and two spectators come",
                0, 3600, [&read](double seconds) { read.LobbyPeers = seconds; })
        .Number("server-clock-shift", "SECONDS",
                "the server's clock runs that far ahead of this machine's (negative: behind) (default: 0)", -604800,
                604800, [&read](double seconds) { read.ServerClockShift = seconds; })
        .Text(
            "media-throttle", "BYTES:SECONDS[:PATH-PART]",
            "test hook: media files (or those whose path has the part) go out in pieces of BYTES, SECONDS apart",
            [&read](const std::string& text) { read.MediaThrottle = ParseThrottle(text); },
            [](const std::string& text) -> std::string {
                // An empty text means the value is accepted; any other text is the error message.
                if (ParseThrottle(text)) return {};
                return "bad media throttle '" + text + "' (BYTES:SECONDS[:PATH-PART], a pause of at most 60 s)";
            })
        .Number("idle-close", "SECONDS", "test hook: closes keep-alive connections left idle that long", 0.001, 3600,
                [&read](double seconds) { read.IdleCloseSeconds = seconds; })
        .Text(
            "hold-answers", "MIN_MS:MAX_MS[:SEED]",
            "test hook: every HTTP answer and socket message is held a random time between the bounds, drawn from the seed",
            [&read](const std::string& text) { read.AnswerHold = ParseAnswerHold(text); },
            [](const std::string& text) -> std::string {
                if (ParseAnswerHold(text)) return {};
                return "bad answer hold '" + text + "' (MIN_MS:MAX_MS[:SEED], at most 60000 ms)";
            })
        .Flag("hold-from-sign-in", "the answer hold starts with the first signed-in request, after the start-up downloads",
              [&read] { read.HoldFromSignIn = true; });
    auto result = commandLine.Parse(arguments);
    // Help or a bad argument ends here without a run, and whatever was collected so far is
    // dropped.
    if (result.ShouldRun()) settings = std::move(read);
    return result;
}

// Reads "50:200:7" as a hold between 0.05 and 0.2 seconds with seed 7. Without the third part the
// seed keeps the default of StandinSettings::Hold.
std::optional<StandinSettings::Hold> StandinCommandLine::ParseAnswerHold(std::string_view text) {
    // Accepts a part only if all of it is a number, so an empty part or "50ms" fails. It is
    // generic because the seed and the bounds need not have the same type.
    auto number = [](std::string_view part, auto& value) {
        auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
        return ec == std::errc() && end == part.data() + part.size();
    };
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    std::string_view rest = text.substr(colon + 1);
    StandinSettings::Hold hold;
    if (const size_t second = rest.find(':'); second != std::string_view::npos) {
        // The seed takes everything after the second colon, so a fourth part makes it fail: in
        // "1:2:3:4" the seed would be "3:4".
        if (!number(rest.substr(second + 1), hold.Seed)) return std::nullopt;
        rest = rest.substr(0, second);
    }
    unsigned minMs = 0;
    unsigned maxMs = 0;
    // Equal bounds are allowed and give a fixed hold, as in "100:100", and the lower one may be 0.
    // "200:50" is refused as reversed and "0:0" because it would hold nothing. The bounds are
    // unsigned, so a minus sign does not parse.
    if (!number(text.substr(0, colon), minMs) || !number(rest, maxMs) || minMs > maxMs || maxMs == 0 || maxMs > 60000)
        return std::nullopt;
    // Dividing by 1000.0 keeps the fraction: 250 ms become 0.25 seconds, where a whole-number
    // division would give 0.
    hold.MinSeconds = minMs / 1000.0;
    hold.MaxSeconds = maxMs / 1000.0;
    return hold;
}

}  // namespace VMR::Standin
