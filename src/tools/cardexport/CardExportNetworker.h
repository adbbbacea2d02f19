#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/api/records/FGqlCard.h"
#include "platform/di/Roles.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Systems::Network {
class NetworkSystem;
}

namespace VMR::Core::Tools::CardExport {

// The developer account of the card export. It is read from the environment at run time only: it is
// never part of the sources or of data/, and never logged.
struct CardExportCredentials {
    static constexpr std::string_view USER_VARIABLE = "VMR_CARD_EXPORT_USER";
    static constexpr std::string_view PASSWORD_VARIABLE = "VMR_CARD_EXPORT_PASSWORD";

    std::string User;
    std::string Password;

    // Absent unless both variables are set and not empty.
    static std::optional<CardExportCredentials> FromEnvironment();
    // "Basic " and the Base64 of "user:password".
    std::string AuthorizationValue() const;
};

// Fetches every card of the game with the developer query, as a raw HTTP request under Basic
// authorization.
class CardExportNetworker {
public:
    static constexpr std::string_view LOG = "CardExportNetworker";

    using Inject = Platform::Deps<Systems::Network::NetworkSystem>;
    explicit CardExportNetworker(Systems::Network::NetworkSystem& network) : _network(network) {}

    // The card list; absent on any failure, each logged.
    Platform::Task<std::optional<std::vector<DTO::TcgApi::FGqlCard>>> FetchAllCardsAsync(Platform::CancellationToken token);

private:
    Systems::Network::NetworkSystem& _network;
};

}  // namespace VMR::Core::Tools::CardExport
