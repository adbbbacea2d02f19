#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace VMR::Platform {
class Text;
}

namespace VMR::Core::Scenes::Main::NewShop::Popups::Serie {

// How many copies of one rarity a pity list still holds.
class NewShopPityRarityWidget : public Platform::Behaviour {
public:
    struct Parts {
        Platform::Handle<Platform::Text> Count;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }
    void SetCount(int count);

private:
    Parts _parts;
};

}  // namespace VMR::Core::Scenes::Main::NewShop::Popups::Serie
