// vmr-standin: the local stand-in for the game's servers, on 127.0.0.1 only.
#include <boost/asio/signal_set.hpp>

#include <charconv>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "platform/loop/PlayerLoop.h"
#include "standin/Standin.h"

namespace {

void Usage() {
    std::cerr << "usage: vmr-standin [--port N] [--fixtures DIR] [--urls-json FILE] [--secrets-json FILE] [--manual-approval] [--duel NAME]\n"
                 "  --port N           listen on this loopback port (default: a free one)\n"
                 "  --fixtures DIR     fixture folder (default: the source tree's standin/fixtures)\n"
                 "  --urls-json FILE   write the client's address override there\n"
                 "  --secrets-json FILE write the made-up game socket keys there\n"
                 "  --manual-approval  device codes wait for approval instead of passing at once\n"
                 "  --duel NAME        the duel script of fixtures/game/duels that joins play (default: ranked)\n";
}

std::optional<uint16_t> ParsePort(std::string_view text) {
    unsigned value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value > 65535) return std::nullopt;
    return static_cast<uint16_t>(value);
}

}  // namespace

int main(int argc, char** argv) {
    using namespace VMR;
    Standin::Standin::Options options;
    std::optional<std::string> urlsJson;
    std::optional<std::string> secretsJson;
    bool manualApproval = false;
    std::optional<std::string> duel;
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
    std::cout << "vmr-standin stopped" << std::endl;
    return 0;
}
