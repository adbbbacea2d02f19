#pragma once

#include "platform/engine/Engine.h"

namespace VMR::Platform {
class Image;
}
namespace VMR::Core::Scenes::Main::NewCollection {
struct CardSprites;
}

namespace VMR::Core::Services::Cards {

// The rune badge of a card in three sizes: one, two or three runes; any other count shows none.
class RunesDisplayerUI : public Platform::Behaviour {
public:
    struct Parts {
        Platform::Handle<Platform::GameObject> SmallContainer, MediumContainer, BigContainer;
        Platform::Handle<Platform::Image> SmallBackground, SmallIcon;
        Platform::Handle<Platform::Image> MediumBackground, MediumIcon1, MediumIcon2;
        Platform::Handle<Platform::Image> BigBackground, BigIcon1, BigIcon2, BigIcon3;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    void Display(const Scenes::Main::NewCollection::CardSprites* sprites);

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
};

}  // namespace VMR::Core::Services::Cards
