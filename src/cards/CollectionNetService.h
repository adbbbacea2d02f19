#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cards/filters/NewCollectionFiltersModel.h"
#include "contracts/api/records/FCardBattleAllNominalPowerVariationsStackFindManyPreview.h"
#include "contracts/api/records/FCardBattleFindManyByIanPreview.h"
#include "contracts/api/records/FCardBattleStackPreview.h"
#include "contracts/api/records/FCardGetSkinStatusResponse.h"
#include "contracts/api/records/FCardMergeFillPreview.h"
#include "contracts/api/records/FCraftAwakenToAltComboResult.h"
#include "contracts/api/records/FCraftBulkPowerUpAndAwakenPreviewResponse.h"
#include "contracts/api/records/FCraftBulkPowerUpAndAwakenResponse.h"
#include "contracts/api/records/FDeckSpecialAttack.h"
#include "contracts/api/records/FGqlCard.h"
#include "contracts/api/records/FSuccess.h"
#include "contracts/api/records/UserExtraCardFilterPresetInput.h"
#include "contracts/common/CommonEnums.h"
#include "net/http/NetworkResponse.h"
#include "platform/di/Di.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Systems::Network {
class NetworkSystem;
}

namespace VMR::Core::Services::Cards {

// The API server's card operations: one call per operation, its input built from the arguments and its
// response handed back unread (callers test it and convert the records). Paged queries fetch one page of
// PAGE_SIZE records from skip. An absent filter model counts as no filter.
class CollectionNetService {
public:
    static constexpr int32_t PAGE_SIZE = 1000;
    using FiltersModel = Scenes::Main::NewCollection::Filters::NewCollectionFiltersModel;
    template <class T>
    using Response = Systems::Network::Http::NetworkResponse<std::optional<T>>;
    template <class T>
    using ListResponse = Response<std::vector<T>>;
    using Uuids = std::optional<std::vector<std::string>>;

    using Inject = Platform::Deps<Systems::Network::NetworkSystem>;
    explicit CollectionNetService(Systems::Network::NetworkSystem& net) : _net(net) {}

    // Sort options only when the filter has some.
    Platform::Task<ListResponse<DTO::TcgApi::FGqlCard>> GetAllCardsAsync(const FiltersModel* filter, Platform::CancellationToken token,
                                                                         int32_t skip, bool ignorePending);
    // artFirst never reaches the server: Art is always false. Sort options whenever a filter is given.
    Platform::Task<ListResponse<DTO::TcgApi::FCardBattleStackPreview>> GetCardBattleStackAsync(const FiltersModel* filter, bool artFirst,
                                                                                               Platform::CancellationToken token, int32_t skip);
    Platform::Task<ListResponse<DTO::TcgApi::FCardBattleAllNominalPowerVariationsStackFindManyPreview>> GetCardBattleAllNominalPower(
        const FiltersModel* filter, Platform::CancellationToken token, int32_t skip);
    Platform::Task<ListResponse<DTO::TcgApi::FGqlCard>> CardFindManyAsync(const FiltersModel* filter, Platform::CancellationToken token,
                                                                          int32_t skip);
    // Filters only when a filter is given; no sort options.
    Platform::Task<ListResponse<DTO::TcgApi::FCardBattleFindManyByIanPreview>> GetCardFindManyByIanAsync(
        std::string cardIan, Platform::CancellationToken token, const FiltersModel* filter, int32_t skip, bool ignorePending);
    Platform::Task<Response<DTO::TcgApi::FGqlCard>> GetCardFindByUuidAsync(std::string uuid, Platform::CancellationToken token);
    Platform::Task<ListResponse<DTO::TcgApi::FGqlCard>> GetCardFindManyByUuidsAsync(Uuids uuids, Platform::CancellationToken token);
    // Absent models are skipped; a negative selection is sent as 0.
    Platform::Task<Response<DTO::TcgApi::FSuccess>> UpdateUserPresetsAsync(const std::vector<std::shared_ptr<const FiltersModel>>& filters,
                                                                           int32_t selectedPreset, Platform::CancellationToken token);
    Platform::Task<Response<DTO::TcgApi::FCardGetSkinStatusResponse>> GetSkinStatusAsync(std::string ian, Platform::CancellationToken token);
    // Without manual cards the server picks the cards to sacrifice.
    Platform::Task<Response<DTO::TcgApi::FCardMergeFillPreview>> CardMergePreviewAsync(std::string ian, bool isFoil, bool isEternal,
                                                                                       Uuids manualUuids, Platform::CancellationToken token);
    Platform::Task<Response<DTO::TcgApi::FCraftBulkPowerUpAndAwakenPreviewResponse>> PreviewBulkPowerUpAndAwakenAsync(
        std::string ian, Uuids uuids, bool isFoil, bool isEternal, Platform::CancellationToken token);
    Platform::Task<Response<DTO::TcgApi::FCraftBulkPowerUpAndAwakenResponse>> BulkPowerUpAndAwakenAsync(std::string ian, Uuids uuids,
                                                                                                        bool isFoil, bool isEternal,
                                                                                                        Platform::CancellationToken token);
    Platform::Task<Response<DTO::TcgApi::FCraftAwakenToAltComboResult>> MergeAsync(std::string ian, Uuids uuids,
                                                                                   Platform::CancellationToken token);
    Platform::Task<Response<DTO::TcgApi::FSuccess>> LockCardsAsync(Uuids uuids, Platform::CancellationToken token);
    Platform::Task<Response<DTO::TcgApi::FSuccess>> UnlockCardsAsync(Uuids uuids, Platform::CancellationToken token);
    Platform::Task<ListResponse<DTO::TcgApi::FDeckSpecialAttack>> GetDeckSpecialAttacksAsync(Platform::CancellationToken token);

    // One saved preset as the server stores it.
    static DTO::TcgApi::UserExtraCardFilterPresetInput ToPresetInput(const FiltersModel& model);
    // Eternal cards are minted ones; the others are not mintable.
    static DTO::TcgCommon::BlockchainState StateOf(bool isEternal);

private:
    Systems::Network::NetworkSystem& _net;
};

}  // namespace VMR::Core::Services::Cards
