#pragma once

#include <memory>

namespace VMR::Core::Services::Cards {
class CardModel;
}

namespace VMR::Core::Services::Craft {

// An awakening: the owned card it consumed and the alternate-art card it made.
struct AwakeCardInfo {
    std::shared_ptr<Cards::CardModel> destroyedCard;
    std::shared_ptr<Cards::CardModel> createdCard;

    bool IsValid() const { return destroyedCard && createdCard; }
};

}  // namespace VMR::Core::Services::Craft
