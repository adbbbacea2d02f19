#pragma once

#include <memory>
#include <string_view>

#include "contracts/game/records/FSupplementMessage.h"
#include "duel/client/MessageSource.h"
#include "duel/client/models/protocol/DuelSupplement.h"

namespace VMR::Core::Services::Duel::Mappers {

// Supplement records into supplements; none (with an error line) for a type it does not map.
class DuelSupplementMapper {
public:
    static constexpr std::string_view LOG = "DuelSupplementMapper";

    std::shared_ptr<const Models::Protocol::DuelSupplement> Map(const DTO::TcgGame::FSupplementMessage& message,
                                                                MessageSource source) const;
};

}  // namespace VMR::Core::Services::Duel::Mappers
