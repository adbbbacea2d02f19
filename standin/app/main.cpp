// vmr-standin: the local stand-in for the game's servers, on 127.0.0.1 only.
#include <boost/asio/signal_set.hpp>
#include <boost/json.hpp>

#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "platform/loop/PlayerLoop.h"
#include "standin/Standin.h"

namespace {

void Usage() {
    std::cerr << "usage: vmr-standin [--port N] [--fixtures DIR] [--urls-json FILE] [--secrets-json FILE] [--manual-approval] [--duel NAME]\n"
                 "                   [--match-after SECONDS] [--chest-not-ready N] [--lobby-peers SECONDS]\n"
                 "                   [--server-clock-shift SECONDS] [--burn-pending N] [--burn-never-sent]\n"
                 "                   [--media-throttle BYTES:SECONDS[:PATH-PART]]\n"
                 "  --port N           listen on this loopback port (default: a free one)\n"
                 "  --fixtures DIR     fixture folder (default: the source tree's standin/fixtures)\n"
                 "  --urls-json FILE   write the client's address override there\n"
                 "  --secrets-json FILE write the made-up game socket keys there\n"
                 "  --manual-approval  device codes wait for approval instead of passing at once\n"
                 "  --duel NAME        the duel script of fixtures/game/duels that joins play (default: ranked)\n"
                 "  --match-after S    a queue search finds its opponent S seconds after the join (default: never)\n"
                 "  --chest-not-ready N an opened chest's content answers not ready N times first (default: 0)\n"
                 "  --burn-pending N   a shred of chosen copies asks the chain to burn them; the burn answers PENDING\n"
                 "                     N times, then COMPLETED (default: no burn)\n"
                 "  --burn-never-sent  the same, but the burn answers FAILED_TO_SEND for ever\n"
                 "  --lobby-peers S    S seconds after a lobby is created, and S between the steps, a scripted joiner\n"
                 "                     joins and readies and two spectators come (default: nobody comes)\n"
                 "  --server-clock-shift S the server's clock runs S seconds ahead of this machine's (negative: behind),\n"
                 "                     in its ping answers and every date it builds from them (default: 0)\n"
                 "  --media-throttle BYTES:SECONDS[:PATH-PART]\n"
                 "                     test hook: media files (only those whose path contains PATH-PART) go out\n"
                 "                     in pieces of BYTES with a pause of SECONDS between them\n";
}

std::optional<uint16_t> ParsePort(std::string_view text) {
    unsigned value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value > 65535) return std::nullopt;
    return static_cast<uint16_t>(value);
}

struct Throttle {
    size_t ChunkBytes = 0;
    double PauseSeconds = 0;
    std::string PathPart;
};

// "<chunk-bytes>:<pause-seconds>[:<path-part>]", both numbers positive.
std::optional<Throttle> ParseThrottle(std::string_view text) {
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const std::string_view bytes = text.substr(0, colon);
    std::string_view seconds = text.substr(colon + 1);
    Throttle throttle;
    if (const size_t second = seconds.find(':'); second != std::string_view::npos) {
        throttle.PathPart = std::string(seconds.substr(second + 1));
        seconds = seconds.substr(0, second);
        if (throttle.PathPart.empty()) return std::nullopt;
    }
    auto [bytesEnd, bytesEc] = std::from_chars(bytes.data(), bytes.data() + bytes.size(), throttle.ChunkBytes);
    if (bytesEc != std::errc() || bytesEnd != bytes.data() + bytes.size() || throttle.ChunkBytes == 0) return std::nullopt;
    auto [secondsEnd, secondsEc] = std::from_chars(seconds.data(), seconds.data() + seconds.size(), throttle.PauseSeconds);
    if (secondsEc != std::errc() || secondsEnd != seconds.data() + seconds.size() || !(throttle.PauseSeconds > 0) ||
        throttle.PauseSeconds > 60)
        return std::nullopt;
    return throttle;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace VMR;
    Standin::Standin::Options options;
    std::optional<std::string> urlsJson;
    std::optional<std::string> secretsJson;
    bool manualApproval = false;
    std::optional<std::string> duel;
    std::optional<double> matchAfter;
    std::optional<double> lobbyPeers;
    double serverClockShift = 0.0;
    std::optional<Throttle> mediaThrottle;
    int chestNotReady = 0;
    std::optional<int> burnPending;
    bool burnNeverSent = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--port" && hasValue) {
            auto port = ParsePort(argv[++i]);
            if (!port) {
                std::cerr << "vmr-standin: bad port " << argv[i] << "\n";
                return 2;
            }
            options.Port = *port;
        } else if (arg == "--fixtures" && hasValue) {
            options.Fixtures = argv[++i];
        } else if (arg == "--urls-json" && hasValue) {
            urlsJson = argv[++i];
        } else if (arg == "--secrets-json" && hasValue) {
            secretsJson = argv[++i];
        } else if (arg == "--duel" && hasValue) {
            duel = argv[++i];
        } else if (arg == "--match-after" && hasValue) {
            char* end = nullptr;
            const double seconds = std::strtod(argv[++i], &end);
            if (!end || *end != '\0' || !(seconds >= 0) || seconds > 86400) {
                std::cerr << "vmr-standin: --match-after takes a number of seconds from 0 to 86400\n";
                return 2;
            }
            matchAfter = seconds;
        } else if (arg == "--lobby-peers" && hasValue) {
            char* end = nullptr;
            const double seconds = std::strtod(argv[++i], &end);
            if (!end || *end != '\0' || !(seconds >= 0) || seconds > 3600) {
                std::cerr << "vmr-standin: --lobby-peers takes a number of seconds from 0 to 3600\n";
                return 2;
            }
            lobbyPeers = seconds;
        } else if (arg == "--server-clock-shift" && hasValue) {
            char* end = nullptr;
            const double seconds = std::strtod(argv[++i], &end);
            if (!end || *end != '\0' || !(seconds >= -604800 && seconds <= 604800)) {
                std::cerr << "vmr-standin: --server-clock-shift takes a number of seconds from -604800 to 604800\n";
                return 2;
            }
            serverClockShift = seconds;
        } else if (arg == "--chest-not-ready" && hasValue) {
            const std::string_view text = argv[++i];
            auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), chestNotReady);
            if (ec != std::errc() || end != text.data() + text.size() || chestNotReady < 0 ||
                chestNotReady > Standin::ChestOpenings::MAX_SCRIPTED_ANSWERS) {
                std::cerr << "vmr-standin: --chest-not-ready takes a count from 0 to " << Standin::ChestOpenings::MAX_SCRIPTED_ANSWERS << "\n";
                return 2;
            }
        } else if (arg == "--burn-pending" && hasValue) {
            const std::string_view text = argv[++i];
            int count = 0;
            auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), count);
            if (ec != std::errc() || end != text.data() + text.size() || count < 0 || count > Standin::CardShreds::MAX_SCRIPTED_ANSWERS) {
                std::cerr << "vmr-standin: --burn-pending takes a count from 0 to " << Standin::CardShreds::MAX_SCRIPTED_ANSWERS << "\n";
                return 2;
            }
            burnPending = count;
        } else if (arg == "--burn-never-sent") {
            burnNeverSent = true;
        } else if (arg == "--media-throttle" && hasValue) {
            mediaThrottle = ParseThrottle(argv[++i]);
            if (!mediaThrottle) {
                std::cerr << "vmr-standin: bad media throttle " << argv[i] << " (BYTES:SECONDS)\n";
                return 2;
            }
        } else if (arg == "--manual-approval") {
            manualApproval = true;
        } else if (arg == "--help" || arg == "-h") {
            Usage();
            return 0;
        } else {
            std::cerr << "vmr-standin: unknown argument " << arg << "\n";
            Usage();
            return 2;
        }
    }

    Platform::PlayerLoop loop;
    Standin::Standin standin(loop.Io(), options);
    if (manualApproval) standin.Auth().SetApproval(Standin::DeviceAuth::Approval::Manual);
    // Without the switch a search waits until the player quits it, as when nobody else is searching.
    standin.Duels().HoldQueueMatches(true);
    standin.Duels().SetMatchAfter(matchAfter);
    standin.Lobbies().SetPeersAfter(lobbyPeers);
    // Countdowns of the client follow the server's clock, not the machine's.
    standin.ApiSocket().SetServerDateShift(serverClockShift);
    // Nobody posts to the checkout page in a plain run: an order passes by itself after three polls (a few seconds).
    standin.Checkout().SetApproval(Standin::ShopCheckout::Approval::Automatic);
    standin.Checkout().SetPendingPolls(3);
    // The server writes an opening's content a moment after the bulk open: with the switch the first asks
    // find nothing, each of them an error line of the client's transport.
    standin.Chests().SetNotReadyAnswers(chestNotReady);
    if (burnNeverSent)
        standin.Shreds().ScriptBurns(0, Standin::CardShreds::BurnEnd::NeverSent);
    else if (burnPending)
        standin.Shreds().ScriptBurns(*burnPending);
    if (mediaThrottle) standin.Media().SetThrottle(mediaThrottle->ChunkBytes, mediaThrottle->PauseSeconds, mediaThrottle->PathPart);
    std::string error;
    if (!standin.Start(error)) {
        std::cerr << "vmr-standin: " << error << "\n";
        return 1;
    }
    // Another fixture folder may hold no duel scripts: only a named one must exist.
    if (!standin.Duels().Play(duel.value_or("ranked")) && duel) {
        std::cerr << "vmr-standin: no duel script " << *duel << "\n";
        return 1;
    }
    // One line per answered request, by operation name only: variables may carry tokens.
    standin.Api().OnServed([](const std::string& operation) { std::cout << "vmr-standin api " << operation << std::endl; });
    standin.Game().OnServed([](const std::string& operation) { std::cout << "vmr-standin game " << operation << std::endl; });
    standin.OnPatchNotesServed([] { std::cout << "vmr-standin GET " << VMR::Standin::Standin::PatchNotesPath << std::endl; });
    std::cout << "vmr-standin listening on " << standin.BaseUrl() << "\n"
              << "  ApiGraphQL    " << standin.ApiGraphQLUrl() << "\n"
              << "  GameGraphQL   " << standin.GameGraphQLUrl() << "\n"
              << "  ApiWebSocket  " << standin.ApiSocketUrl() << "\n"
              << "  GameWebSocket " << standin.GameSocketUrl() << "\n"
              << "  Reachables    " << standin.ReachablesUrl() << "\n"
              << "  Content       " << standin.ContentUrl() << " (" << options.Content.string() << ")\n"
              << "  BugReport     " << standin.BugReportUrl() << "\n"
              << "  SignIn        " << standin.SignInUrl() << "\n"
              << "  Probe         " << standin.ProbeUrl() << "\n"
              << "  PatchNotes    " << standin.PatchNotesUrl() << "\n"
              << "  Chain         " << standin.ChainUrl() << std::endl;
    if (urlsJson) {
        if (!standin.WriteUrlsJson(*urlsJson, error)) {
            std::cerr << "vmr-standin: " << error << "\n";
            return 1;
        }
        std::cout << "vmr-standin wrote " << *urlsJson << std::endl;
    }

    if (secretsJson) {
        if (!standin.WriteSecretsJson(*secretsJson, error)) {
            std::cerr << "vmr-standin: " << error << "\n";
            return 1;
        }
        std::cout << "vmr-standin wrote " << *secretsJson << std::endl;
    }

    boost::asio::signal_set signals(loop.Io(), SIGINT, SIGTERM);
    signals.async_wait([&loop](const boost::system::error_code& ec, int) {
        if (!ec) loop.RequestQuit();
    });
    loop.Run(60.0);
    standin.Stop();
    // What the chain was asked, in order: a run shows which accounts the client read.
    for (const auto& request : standin.Chain().Requests()) {
        const auto* object = request.if_object();
        const auto* method = object ? object->if_contains("method") : nullptr;
        const auto* params = object ? object->if_contains("params") : nullptr;
        if (!method || !method->is_string()) continue;
        std::cout << "vmr-standin chain " << method->as_string().c_str();
        if (params && params->is_array() && !params->as_array().empty() && params->as_array()[0].is_string())
            std::cout << " " << params->as_array()[0].as_string().c_str();
        std::cout << "\n";
    }
    std::cout << "vmr-standin stopped" << std::endl;
    return 0;
}
