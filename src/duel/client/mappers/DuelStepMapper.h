#pragma once

#include <memory>
#include <string_view>

#include "cards/NetCardService.h"
#include "contracts/game/records/FMulliganStep.h"
#include "contracts/game/records/FStartStep.h"
#include "contracts/game/records/FStepMessage.h"
#include "duel/client/MessageSource.h"
#include "duel/client/models/protocol/DuelStep.h"
#include "platform/di/Di.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Services::Duel::Mappers {

// Step records into duel steps, with their cards converted; none (with an error line) for a type it
// does not map. Cancellation reaches the card converter only.
class DuelStepMapper {
public:
    static constexpr std::string_view LOG = "DuelStepMapper";
    static constexpr int START_HAND_BATCH_SIZE = 10;

    using Inject = Platform::Deps<Cards::NetCardService>;
    explicit DuelStepMapper(Cards::NetCardService& netCardService) : _netCardService(netCardService) {}

    Platform::Task<std::shared_ptr<const Models::Protocol::DuelStep>> MapAsync(
        const DTO::TcgGame::FStepMessage* message, MessageSource source, Platform::CancellationToken token);

private:
    Platform::Task<std::shared_ptr<const Models::Protocol::DuelStep>> MapAsync(
        DTO::TcgGame::FMulliganStep record, MessageSource source, Platform::CancellationToken token);
    Platform::Task<std::shared_ptr<const Models::Protocol::DuelStep>> MapAsync(
        DTO::TcgGame::FStartStep record, MessageSource source, Platform::CancellationToken token);

    Cards::NetCardService& _netCardService;
};

}  // namespace VMR::Core::Services::Duel::Mappers
