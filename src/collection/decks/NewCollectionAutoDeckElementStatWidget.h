#pragma once

#include <string>

#include "contracts/common/CommonEnums.h"
#include "platform/engine/Engine.h"

namespace VMR::Platform {
class Image;
class Text;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Main::NewCollection::Branches::AutoDeck {

// One element's share of the automatic deck: its image, white and full when the element is chosen, and
// its share text. It starts unchosen, faded, at "0%".
class NewCollectionAutoDeckElementStatWidget : public Platform::Behaviour {
public:
    using CardElement = DTO::TcgCommon::CardElement;
    static constexpr float UNSELECTED_ALPHA = 0.3f;
    static constexpr const char* NO_SHARE = "0%";

    struct Parts {
        Platform::Handle<Platform::Image> Image;
        Platform::Handle<Platform::Text> Text;
    };

    void SetParts(CardElement element, Parts parts);
    void SetSelected(bool selected);
    void SetShare(const std::string& text);

    CardElement Element = CardElement::FIRE;
    bool IsSelected = false;

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::AutoDeck
