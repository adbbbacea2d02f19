#pragma once

#include <optional>
#include <string>

#include "contracts/api/records/FInAppMailFindManyPreview.h"
#include "contracts/api/records/FSuccess.h"
#include "contracts/api/records/FUserDashboardInformation.h"
#include "net/http/NetworkResponse.h"
#include "platform/di/Di.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Systems::Network {
class NetworkSystem;
}

namespace VMR::Core::Scenes::Main::Dashboard {

// The home screen's API requests. Answers are passed on as the transport built them: no retry, no
// time limit, no text of its own.
class DashboardNetService {
public:
    template <class T>
    using Response = Systems::Network::Http::NetworkResponse<std::optional<T>>;
    // Inbox previews asked for at once: every mail a player could hold.
    static constexpr int MAILS_TAKE = 999;

    using Inject = Platform::Deps<Systems::Network::NetworkSystem>;
    explicit DashboardNetService(Systems::Network::NetworkSystem& net) : _net(net) {}
    virtual ~DashboardNetService() = default;

    // The deck names the deck whose details come back in the information; the home screen passes none.
    virtual Platform::Task<Response<DTO::TcgApi::FUserDashboardInformation>> GetDashboardAsync(std::optional<std::string> deckUuid,
                                                                                              Platform::CancellationToken token);
    virtual Platform::Task<Response<DTO::TcgApi::FSuccess>> AcknowledgeChampionAsync(Platform::CancellationToken token);
    // True only for a present answer whose success is set.
    Platform::Task<Systems::Network::Http::NetworkResponse<bool>> ResetPvEAsync(Platform::CancellationToken token);
    Platform::Task<Response<DTO::TcgApi::FInAppMailFindManyPreview>> HaveInboxMails(Platform::CancellationToken token);

private:
    Systems::Network::NetworkSystem& _net;
};

}  // namespace VMR::Core::Scenes::Main::Dashboard
