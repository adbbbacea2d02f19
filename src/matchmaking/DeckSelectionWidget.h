#pragma once

#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/render/Texture.h"

namespace VMR::Platform {
class Image;
class Text;
}  // namespace VMR::Platform
namespace VMR::Core::Services::Cards {
class ArtworkDisplayerUI;
}

namespace VMR::Core::Services::Matchmaking {

// The deck tile of the deck picker: name, power, first blast, box and panel pictures over the art
// surface of the deck's showcase card. The picker itself fills it through the deck painter.
class DeckSelectionWidget : public Platform::Behaviour {
public:
    struct Parts {
        Platform::Handle<Cards::ArtworkDisplayerUI> Artwork;
        Platform::Handle<Platform::Text> Name, Power;
        Platform::Handle<Platform::Image> Blast, Box, Info;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    Cards::ArtworkDisplayerUI* Artwork() const { return _parts.Artwork.Get(); }
    void SetName(const std::string& name);
    void SetPower(int power);
    // The icon shows only when there is one.
    void SetBlast(std::shared_ptr<Platform::Sprite> icon);
    void SetBox(std::shared_ptr<Platform::Sprite> sprite);
    void SetInfo(std::shared_ptr<Platform::Sprite> sprite);

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
};

}  // namespace VMR::Core::Services::Matchmaking
