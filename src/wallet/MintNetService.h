#pragma once

#include <optional>
#include <string>

#include "contracts/api/records/FCardMintPreview.h"
#include "contracts/api/records/FCardMintResponse.h"
#include "net/http/NetworkResponse.h"
#include "platform/di/Di.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Systems::Network {
class NetworkSystem;
}

namespace VMR::Core::Services::Blockchain {

// The API server's card mint and mint price, one operation each, the response handed back unread.
class MintNetService {
public:
    template <class T>
    using Response = Systems::Network::Http::NetworkResponse<std::optional<T>>;

    using Inject = Platform::Deps<Systems::Network::NetworkSystem>;
    explicit MintNetService(Systems::Network::NetworkSystem& net) : _net(net) {}

    // `timestamp` is that of the token rate behind the price the player saw.
    Platform::Task<Response<DTO::TcgApi::FCardMintResponse>> MintCardAsync(std::string uuid, std::string timestamp,
                                                                         Platform::CancellationToken token);
    Platform::Task<Response<DTO::TcgApi::FCardMintPreview>> PreviewMintCardAsync(std::string uuid, Platform::CancellationToken token);

private:
    Systems::Network::NetworkSystem& _net;
};

}  // namespace VMR::Core::Services::Blockchain
