// A tester's "urls.json" applied onto the environment's addresses, and the endpoint formats filled in:
// text that is not the override changes nothing, and an override read back from its own text is stable.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "systems/env/NetworkConfig.h"
#include "utils/JSON.h"

using VMR::Core::Systems::Network::EnvironmentUrls;
using VMR::Core::Systems::Network::NetworkConfig;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    VMR::Fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto text = VMR::Fuzz::AsText(data, size);
    const EnvironmentUrls configured("https://bugs.example/{0}", "https://api.example/graphql", "https://game.example/graphql",
                                     "wss://api.example/ws", "wss://game.example/ws", "https://media.example/");
    EnvironmentUrls urls = configured;
    NetworkConfig::ApplyOverrides(urls, text);
    EnvironmentUrls parsed;
    if (!VMR::Core::Utils::JSON::TryDeserialize(text, parsed)) FUZZ_CHECK(urls == configured, "an unreadable override changed the addresses");

    std::string written;
    FUZZ_CHECK(VMR::Core::Utils::JSON::TrySerialize(urls, written));
    EnvironmentUrls again = configured;
    NetworkConfig::ApplyOverrides(again, written);
    FUZZ_CHECK(again == urls, written);

    for (const auto* url : {&urls.BugReport, &urls.ApiGraphQL, &urls.GameGraphQL, &urls.ApiWebSocket, &urls.GameWebSocket,
                            &urls.Reachables}) {
        (void)NetworkConfig::IsSecureOrLoopback(*url);
        const auto filled = NetworkConfig::Fill(*url, "dev1");
        FUZZ_CHECK(filled.find("{0}") == std::string::npos, filled);
    }
    return 0;
}
