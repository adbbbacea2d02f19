/*
 * Declares a thin service over a borrowed NetworkSystem, with a preview call and a shred call for
 * each of two ways to choose cards: explicit ids or a ShredFilterModel. Callers await the returned
 * task and check the response for success before they read its data.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "collection/operations/shred/ShredFilterModel.h"
#include "contracts/api/records/CardDisenchantCardsDuplicateInput.h"
#include "contracts/api/records/FCardDisenchantCardsDuplicatePreviewResponse.h"
#include "contracts/api/records/FCardDisenchantCardsDuplicateResponse.h"
#include "contracts/api/records/FCardDisenchantCardsPreviewResponse.h"
#include "contracts/api/records/FCardDisenchantCardsResponse.h"
#include "net/http/NetworkResponse.h"
#include "platform/di/Di.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Systems::Network {
// Only a reference is held here, so the declaration is enough and the full header stays in the
// source file.
class NetworkSystem;
}

namespace VMR::Core::Scenes::Main::NewCollection::Branches::Shred::Logic {

// The API server's four shred operations (the server calls them disenchanting); answers passed on unread.
class NewCollectionShredNetService {
public:
    // The optional sits inside the response, which keeps two questions apart: whether the request
    // succeeded, and whether it brought a value.
    template <class T>
    using Response = Systems::Network::Http::NetworkResponse<std::optional<T>>;
    using Uuids = std::vector<std::string>;

    using Inject = Platform::Deps<Systems::Network::NetworkSystem>;
    explicit NewCollectionShredNetService(Systems::Network::NetworkSystem& net) : _net(net) {}
    virtual ~NewCollectionShredNetService() = default;

    // The ids are taken by value and moved into the request, so a caller that still needs its list
    // passes a copy.
    virtual Platform::Task<Response<DTO::TcgApi::FCardDisenchantCardsPreviewResponse>> GetDisenchantCardsPreview(
        Uuids uuids, Platform::CancellationToken token);
    virtual Platform::Task<Response<DTO::TcgApi::FCardDisenchantCardsResponse>> ShredSelectionAsync(Uuids uuids,
                                                                                                   Platform::CancellationToken token);
    virtual Platform::Task<Response<DTO::TcgApi::FCardDisenchantCardsDuplicatePreviewResponse>> GetShredDuplicatesPreview(
        const ShredFilterModel& model, Platform::CancellationToken token);
    virtual Platform::Task<Response<DTO::TcgApi::FCardDisenchantCardsDuplicateResponse>> ShredAllDuplicatesAsync(
        const ShredFilterModel& model, Platform::CancellationToken token);

    // Static cards only, never flex; the keep count always sent; the design and the set only when given.
    static DTO::TcgApi::CardDisenchantCardsDuplicateInput DuplicateInput(const ShredFilterModel& model);

private:
    // Borrowed, not owned: the network system must outlive this service.
    Systems::Network::NetworkSystem& _net;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::Shred::Logic
