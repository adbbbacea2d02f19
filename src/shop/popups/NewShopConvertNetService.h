/*
 * Declares the awaitable requests behind the two currency conversions, each taking a cancellation
 * token and answering with a NetworkResponse. NewShopConvertService awaits them: the previews
 * become its models, and the conversions return the rewards it displays. The class holds nothing
 * but a reference to the network system.
 */
#pragma once

#include <optional>
#include <vector>

#include "contracts/api/records/FGrantedReward.h"
#include "contracts/api/records/FShopConvertCraftingStonesPreviewResponse.h"
#include "contracts/api/records/FShopConvertFreeGemsPreviewResponse.h"
#include "net/http/NetworkResponse.h"
#include "platform/di/Di.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Systems::Network {
class NetworkSystem;
}

namespace VMR::Core::Scenes::Main::NewShop::Services::Network {

// The two conversions' previews and mutations; counts are in units of the source currency.
class NewShopConvertNetService {
public:
    // The payload is an optional inside the response, so callers test IsSuccess before they
    // dereference Data.
    template <class T>
    using Response = Systems::Network::Http::NetworkResponse<std::optional<T>>;
    using Rewards = std::vector<DTO::TcgApi::FGrantedReward>;

    using Inject = Platform::Deps<Systems::Network::NetworkSystem>;
    explicit NewShopConvertNetService(Systems::Network::NetworkSystem& net) : _net(net) {}
    virtual ~NewShopConvertNetService() = default;

    Platform::Task<Response<DTO::TcgApi::FShopConvertFreeGemsPreviewResponse>> PreviewVudoruToArksAsync(Platform::CancellationToken token);
    Platform::Task<Response<DTO::TcgApi::FShopConvertCraftingStonesPreviewResponse>> PreviewEternalStonesToStaticStonesAsync(
        Platform::CancellationToken token);
    // The count is the amount of source currency to spend, already multiplied out: three steps of
    // 10 arrive here as 30, not 3.
    Platform::Task<Response<Rewards>> ConvertVudoruToArksAsync(int count, Platform::CancellationToken token);
    Platform::Task<Response<Rewards>> ConvertEternalStonesToStaticStonesAsync(int count, Platform::CancellationToken token);

private:
    Systems::Network::NetworkSystem& _net;
};

}  // namespace VMR::Core::Scenes::Main::NewShop::Services::Network
