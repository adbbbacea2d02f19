#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cards/DeckFilters.h"
#include "cards/models/DeckModel.h"
#include "contracts/api/records/DeckUpdateOneInput.h"
#include "contracts/api/records/FCommandResult.h"
#include "contracts/api/records/FDeckExportString.h"
#include "contracts/api/records/FDeckPower.h"
#include "contracts/api/records/FDeckSpecialAttack.h"
#include "contracts/api/records/FGqlCard.h"
#include "contracts/api/records/FGqlCosmetic.h"
#include "contracts/api/records/FGqlDeckBasic.h"
#include "contracts/api/records/FGqlDeckExtended.h"
#include "contracts/common/CommonEnums.h"
#include "net/http/NetworkResponse.h"
#include "platform/di/Di.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Systems::Network {
class NetworkSystem;
}

namespace VMR::Core::Services::Cards {

// The API server's deck operations: one call per operation, its input built from the arguments and its
// response handed back unread.
class DeckNetService {
public:
    using DeckModel = Scenes::Main::NewCollection::DeckModel;
    template <class T>
    using Response = Systems::Network::Http::NetworkResponse<std::optional<T>>;
    template <class T>
    using ListResponse = Response<std::vector<T>>;
    using Uuids = std::optional<std::vector<std::string>>;

    using Inject = Platform::Deps<Systems::Network::NetworkSystem>;
    explicit DeckNetService(Systems::Network::NetworkSystem& net) : _net(net) {}

    Platform::Task<ListResponse<DTO::TcgApi::FGqlCosmetic>> GetCardBackManyAsync(Platform::CancellationToken token);
    // Each flag of the filters is sent as it is set there; without filters neither is.
    Platform::Task<ListResponse<DTO::TcgApi::FGqlDeckBasic>> GetDeckFindManyAsync(std::optional<DeckFilters> filters,
                                                                                  Platform::CancellationToken token);
    Platform::Task<Response<DTO::TcgApi::FGqlDeckExtended>> GetDeckFindOneAsync(std::string deckUuid, Platform::CancellationToken token);
    Platform::Task<Response<DTO::TcgApi::FCommandResult>> DeckCreateOneAsync(std::string name, Platform::CancellationToken token);
    // A blast's level is its slot plus one (a gap keeps its slot); the showcased card is sent only while
    // it is among the deck's cards. Without a deck nothing is sent and the response is a failure.
    Platform::Task<Response<DTO::TcgApi::FCommandResult>> DeckUpdateOneAsync(std::shared_ptr<const DeckModel> deckModel,
                                                                             Platform::CancellationToken token);
    // Each blast keeps its own level; absent blasts are skipped.
    Platform::Task<ListResponse<DTO::TcgApi::FGqlCard>> GetAutoDeckAsync(
        const std::optional<std::vector<std::optional<Scenes::Main::NewCollection::SAModel>>>& blasts,
        std::optional<std::vector<DTO::TcgCommon::CardElement>> cardColors, Uuids prefilledUuids, Platform::CancellationToken token);
    Platform::Task<Response<DTO::TcgApi::FDeckExportString>> GetExportStringAsync(std::string deckUuid, Platform::CancellationToken token);
    Platform::Task<Response<DTO::TcgApi::FCommandResult>> CreateDeckFromImportString(std::string importString,
                                                                                     Platform::CancellationToken token);
    // Reads the deck the string describes; saving it is the caller's own update.
    Platform::Task<Response<DTO::TcgApi::FGqlDeckExtended>> GetDeckFromImportString(std::string importString,
                                                                                    Platform::CancellationToken token);
    Platform::Task<Response<DTO::TcgApi::FCommandResult>> DeckDeleteOneAsync(std::string uuid, Platform::CancellationToken token);
    // Each identifier once, in order; the blast type is not part of the request.
    Platform::Task<Response<DTO::TcgApi::FDeckPower>> ComputeDeckPowerAsync(Uuids cardUuids, DTO::TcgCommon::SpecialAttack saType,
                                                                            Platform::CancellationToken token);
    Platform::Task<ListResponse<DTO::TcgApi::FDeckSpecialAttack>> GetSpecialAttackList(Platform::CancellationToken token);

    static DTO::TcgApi::DeckUpdateOneInput ToUpdateInput(const DeckModel& deck);

private:
    Systems::Network::NetworkSystem& _net;
};

}  // namespace VMR::Core::Services::Cards
