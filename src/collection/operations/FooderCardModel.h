#pragma once

#include <memory>

#include "contracts/common/CommonEnums.h"

namespace VMR::Core::Services::Cards {
class CardModel;
}

namespace VMR::Core::Scenes::Main::NewCollection::Merge::Logic {

// One fodder slot of a merge preview: the owned copy proposed for it, or the design the player lacks.
struct FooderCardModel {
    std::shared_ptr<Services::Cards::CardModel> CardModel;
    DTO::TcgCommon::GqlCraftingState State = DTO::TcgCommon::GqlCraftingState::NOT_OWNED;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Merge::Logic
