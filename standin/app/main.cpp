// vmr-standin: the local stand-in for the game's servers, on 127.0.0.1 only.
#include <boost/asio/signal_set.hpp>
#include <boost/json.hpp>

#include <algorithm>
#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "platform/loop/PlayerLoop.h"
#include "standin/Standin.h"
#include "standin/StandinCommandLine.h"

int main(int argc, char** argv) {
    using namespace VMR;
    Standin::StandinSettings settings;
    const auto commandLine =
        Standin::StandinCommandLine::Parse(std::vector<std::string>(argv + std::min(argc, 1), argv + argc), settings);
    if (!commandLine.ShouldRun()) {
        (commandLine.ExitCode() == 0 ? std::cout : std::cerr) << commandLine.Text << std::flush;
        return commandLine.ExitCode();
    }
    Standin::Standin::Options options;
    options.Port = settings.Port;
    if (settings.Fixtures) options.Fixtures = *settings.Fixtures;
    const auto& urlsJson = settings.UrlsJson;
    const auto& secretsJson = settings.SecretsJson;
    const auto& duel = settings.Duel;

    Platform::PlayerLoop loop;
    Standin::Standin standin(loop.Io(), options);
    if (settings.ManualApproval) standin.Auth().SetApproval(Standin::DeviceAuth::Approval::Manual);
    // Without the switch a search waits until the player quits it, as when nobody else is searching.
    standin.Duels().HoldQueueMatches(true);
    standin.Duels().SetMatchAfter(settings.MatchAfter);
    standin.Lobbies().SetPeersAfter(settings.LobbyPeers);
    // Countdowns of the client follow the server's clock, not the machine's.
    standin.ApiSocket().SetServerDateShift(settings.ServerClockShift);
    // Nobody posts to the checkout page in a plain run: an order passes by itself after three polls (a few seconds).
    standin.Checkout().SetApproval(Standin::ShopCheckout::Approval::Automatic);
    standin.Checkout().SetPendingPolls(3);
    // The server writes an opening's content a moment after the bulk open: with the switch the first asks
    // find nothing, each of them an error line of the client's transport.
    standin.Chests().SetNotReadyAnswers(settings.ChestNotReady);
    if (settings.BurnNeverSent)
        standin.Shreds().ScriptBurns(0, Standin::CardShreds::BurnEnd::NeverSent);
    else if (settings.BurnPending)
        standin.Shreds().ScriptBurns(*settings.BurnPending);
    if (const auto& throttle = settings.MediaThrottle)
        standin.Media().SetThrottle(throttle->ChunkBytes, throttle->PauseSeconds, throttle->PathPart);
    // Servers close keep-alive connections they consider idle: a client must cope with finding one closed.
    if (settings.IdleCloseSeconds) standin.Server().SetIdleClose(*settings.IdleCloseSeconds);
    if (const auto& hold = settings.AnswerHold) {
        standin.Server().HoldEveryAnswer(hold->MinSeconds, hold->MaxSeconds, hold->Seed);
        standin.Server().HoldFromSignIn(settings.HoldFromSignIn);
        // The lobby's and the duel's answers come as socket messages: they are held alike.
        standin.ApiSocket().HoldEveryMessage(hold->MinSeconds, hold->MaxSeconds, hold->Seed + 1);
        standin.GameSocket().HoldEveryMessage(hold->MinSeconds, hold->MaxSeconds, hold->Seed + 2);
    }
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
