#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "account/IGameResumption.h"
#include "duel/client/IDuelMatchmaking.h"
#include "net/http/NetworkError.h"
#include "platform/di/Di.h"
#include "platform/task/Tasks.h"
#include "utils/logging/Log.h"

// Held whole, so that any container binding of the service builds.
#include "duel/client/DuelNetService.h"
#include "shell/localization/LocalizationService.h"

namespace VMR::Core::Services::Matchmaking {

// The matchmaking queue the player waits in: entering with a deck, leaving, and the text of a refusal.
class QueueService : public Reconnection::IQueuePresence, public Duel::IDuelQueue {
public:
    static constexpr std::string_view LOG = "NewQueueService";
    static constexpr std::string_view BAN_UNLOCK_KEY = "matchmakingBanUnlockAt";

    using Inject = Platform::Deps<Duel::DuelNetService, Localization::LocalizationService>;
    QueueService(Duel::DuelNetService& net, Localization::LocalizationService& localization);
    ~QueueService() override = default;

    bool IsInQueue() const override { return _isInQueue; }
    // Whether the latest entry that passed the local checks was for the ranked queue.
    bool IsRanked() const override { return _isRanked; }
    // Leaves IsRanked as it is.
    void Clear() override { _isInQueue = false; }

    // No text when the player is now in the queue, else the text to show; a refusal is never blank.
    Platform::Task<std::optional<std::string>> JoinAsync(std::string deckUuid, bool isRanked,
                                                         Platform::CancellationToken token) override;
    // True when the queue was left.
    Platform::Task<bool> LeaveAsync(Platform::CancellationToken token) override;
    // The first error's text, logged; empty for no error.
    std::string GetLocalizedError(const std::vector<Systems::Network::Http::NetworkError>* errors);

protected:
    // For doubles that override what they use.
    QueueService() = default;

private:
    Duel::DuelNetService* _net = nullptr;
    Localization::LocalizationService* _localization = nullptr;
    Utils::Logging::Log _log{LOG};
    bool _isInQueue = false;
    bool _isRanked = false;
};

}  // namespace VMR::Core::Services::Matchmaking
