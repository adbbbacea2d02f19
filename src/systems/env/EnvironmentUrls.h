#pragma once

#include <string>

#include "utils/json/Json.h"

namespace VMR::Core::Systems::Network {

// The resolved addresses of the running environment; also the shape of the "urls.json" override.
struct EnvironmentUrls {
    std::string BugReport;
    std::string ApiGraphQL;
    std::string GameGraphQL;
    std::string ApiWebSocket;
    std::string GameWebSocket;
    std::string Reachables;
    // The remote content's catalogue.
    std::string Content;
    // The device-code sign-in host; its paths are the client's own.
    std::string SignIn;
    // The anonymous connectivity probe: a public site outside the game's servers.
    std::string Probe;
    // The chain's JSON-RPC endpoint: only ever set by the override, which points a development run at the
    // stand-in; without it the chain reader uses its own configuration.
    std::string ChainRpc;
    // The public patch-note file, fetched without any account's credentials.
    std::string PatchNotes;

    EnvironmentUrls() = default;
    EnvironmentUrls(std::string bugReport, std::string apiGraphQL, std::string gameGraphQL, std::string apiWebSocket,
                    std::string gameWebSocket, std::string reachables)
        : BugReport(std::move(bugReport)),
          ApiGraphQL(std::move(apiGraphQL)),
          GameGraphQL(std::move(gameGraphQL)),
          ApiWebSocket(std::move(apiWebSocket)),
          GameWebSocket(std::move(gameWebSocket)),
          Reachables(std::move(reachables)) {}

    bool operator==(const EnvironmentUrls&) const = default;

    static const Utils::Json::RecordTable<EnvironmentUrls>& JsonTable() {
        static const Utils::Json::RecordTable<EnvironmentUrls> table{Utils::Json::Rules::Helper, {
            Utils::Json::Field<&EnvironmentUrls::BugReport>("BugReport"),
            Utils::Json::Field<&EnvironmentUrls::ApiGraphQL>("ApiGraphQL"),
            Utils::Json::Field<&EnvironmentUrls::GameGraphQL>("GameGraphQL"),
            Utils::Json::Field<&EnvironmentUrls::ApiWebSocket>("ApiWebSocket"),
            Utils::Json::Field<&EnvironmentUrls::GameWebSocket>("GameWebSocket"),
            Utils::Json::Field<&EnvironmentUrls::Reachables>("Reachables"),
            Utils::Json::Field<&EnvironmentUrls::Content>("Content"),
            Utils::Json::Field<&EnvironmentUrls::SignIn>("SignIn"),
            Utils::Json::Field<&EnvironmentUrls::Probe>("Probe"),
            Utils::Json::Field<&EnvironmentUrls::ChainRpc>("ChainRpc"),
            Utils::Json::Field<&EnvironmentUrls::PatchNotes>("PatchNotes"),
        }};
        return table;
    }
};

}  // namespace VMR::Core::Systems::Network
