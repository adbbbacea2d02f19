#pragma once

#include <map>
#include <memory>

#include "contracts/common/CommonEnums.h"

namespace VMR::Platform {
class Sprite;
}

namespace VMR::Core::Scenes::Main::NewCollection::Branches::AutoDeck {

// The wizard's element pictures until drawn ones exist: each element its own colour and shape, so the
// wheel and the shares tell the elements apart at a glance.
class NewCollectionAutoDeckElementArt {
public:
    using CardElement = DTO::TcgCommon::CardElement;
    using SpritePtr = std::shared_ptr<Platform::Sprite>;
    using Table = std::map<CardElement, SpritePtr>;
    static constexpr int SIZE = 64;

    static SpritePtr Icon(CardElement element);
    // One picture per element of the wheel.
    static Table All();
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::AutoDeck
