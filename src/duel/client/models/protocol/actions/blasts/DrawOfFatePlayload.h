#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "contracts/common/CommonEnums.h"
#include "duel/scene/models/PlayCardModel.h"

namespace VMR::Core::Services::Duel::Models::Protocol::Actions::Blasts {

// A draw of fate: its outcome, its element and the cards it deals with, in server order.
class DrawOfFatePlayload {
public:
    using CardList = std::optional<
        std::vector<std::shared_ptr<Scenes::Main::Play::Root::Gameplay::Models::PlayCardModel>>>;

    DrawOfFatePlayload(std::optional<bool> success, std::optional<DTO::TcgCommon::CardElement> element,
                       CardList cards)
        : Success(success), Element(element), Cards(std::move(cards)) {}

    const std::optional<bool> Success;
    const std::optional<DTO::TcgCommon::CardElement> Element;
    const CardList Cards;
};

}  // namespace VMR::Core::Services::Duel::Models::Protocol::Actions::Blasts
