#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "account/UserService.h"
#include "cards/NetCardService.h"
#include "contracts/common/CommonEnums.h"
#include "contracts/game/records/FActionMessage.h"
#include "contracts/game/records/FCardForDuel.h"
#include "contracts/game/records/FSpecialAttackAction.h"
#include "duel/client/DuelStatusService.h"
#include "duel/client/MessageSource.h"
#include "duel/client/models/protocol/DuelAction.h"
#include "platform/di/Di.h"
#include "platform/task/Tasks.h"
#include "shell/persistance/PersistanceService.h"

namespace VMR::Core::Services::Duel::Mappers {

// Action records into duel actions, each for the local side or the other, with their cards converted.
// None, with an error line, for a type it does not map and for a record that lacks the member its type
// needs; it keeps no state between calls.
class DuelActionMapper {
public:
    static constexpr std::string_view LOG = "DuelActionMapper";
    static constexpr int CARD_LIST_BATCH_SIZE = 10;

    using Inject = Platform::Deps<Cards::NetCardService, DuelStatusService, Persistance::PersistanceService,
                                  User::UserService>;
    DuelActionMapper(Cards::NetCardService& netCardService, DuelStatusService& status,
                     Persistance::PersistanceService& persistance, User::UserService& users)
        : _netCardService(netCardService), _status(status), _persistance(persistance), _users(users) {}

    // Completes at once but for the types that carry cards (board and hand inserts, overflows, hacks and
    // draws of fate), which wait for the card converter.
    Platform::Task<std::shared_ptr<Models::Protocol::DuelAction>> MapAsync(
        DTO::TcgGame::FActionMessage message, MessageSource source, Platform::CancellationToken token);

    // Whether a profile id is the local side's: the signed-in user's, or while spectating the spectated
    // player's. Read anew on each call, so a role change between two messages takes effect at once.
    bool IsPlayer(const std::optional<std::string>& profileId) const;

private:
    using DuelActionPtr = std::shared_ptr<Models::Protocol::DuelAction>;
    using PlayCardPtr = std::shared_ptr<Scenes::Main::Play::Root::Gameplay::Models::PlayCardModel>;
    using PlayCards = std::optional<std::vector<PlayCardPtr>>;

    // The types that complete without the card converter.
    DuelActionPtr Map(const DTO::TcgGame::FActionMessage& message, bool isPlayer, MessageSource source) const;
    Platform::Task<DuelActionPtr> MapAsync(const DTO::TcgGame::FSpecialAttackAction& record, bool isPlayer,
                                           MessageSource source, Platform::CancellationToken token);
    // None, with an error line naming the card, when the converter gives no model.
    Platform::Task<PlayCardPtr> MapToPlayCardAsync(const DTO::TcgGame::FCardForDuel& record,
                                                   DTO::TcgCommon::ActionTypes type, bool isControlled,
                                                   bool isDrawn, MessageSource source,
                                                   Platform::CancellationToken token);
    Platform::Task<PlayCards> MapToPlayCardsAsync(
        const std::optional<std::vector<DTO::TcgGame::FCardForDuel>>& cards, MessageSource source,
        Platform::CancellationToken token);

    Cards::NetCardService& _netCardService;
    DuelStatusService& _status;
    Persistance::PersistanceService& _persistance;
    User::UserService& _users;
};

}  // namespace VMR::Core::Services::Duel::Mappers
