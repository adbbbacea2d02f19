/*
 * Declares the small widget that NewShopPityContainerWidget copies from a template for each pity
 * card, then fills with a count and a painted card.
 */
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace VMR::Platform {
class Text;
}
namespace VMR::Core::Services::Cards {
class ICardDisplayer;
class NewCardUIDisplayer;
}  // namespace VMR::Core::Services::Cards

namespace VMR::Core::Scenes::Main::NewShop::Popups::Serie {

// One pity card and the copies of it still obtainable.
class NewShopPityCardWidget : public Platform::Behaviour {
public:
    struct Parts {
        Platform::Handle<Core::Services::Cards::NewCardUIDisplayer> Card;
        Platform::Handle<Platform::Text> CountText;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }

    // Null when the displayer handle resolves to nothing; the container tests for this before
    // painting.
    Core::Services::Cards::ICardDisplayer* Card() const;
    void SetCount(int count);

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
};

}  // namespace VMR::Core::Scenes::Main::NewShop::Popups::Serie
