#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace VMR::Platform {
class CanvasGroup;
class Image;
class Sprite;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Main::Play::Branches::UI::Footer::Advantages {

// The selected card's elements: the one it beats, the one that beats it and its two affinities.
class PlayFooterAdvantagesWidget : public Platform::Behaviour {
public:
    struct Parts {
        Platform::Handle<Platform::CanvasGroup> Group;
        Platform::Handle<Platform::Image> PositiveElement;
        Platform::Handle<Platform::Image> NegativeElement;
        Platform::Handle<Platform::Image> AffinityFirst;
        Platform::Handle<Platform::Image> AffinitySecond;
    };

    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    // An absent sprite leaves its image empty.
    void Set(std::shared_ptr<Platform::Sprite> positive, std::shared_ptr<Platform::Sprite> negative,
             std::shared_ptr<Platform::Sprite> affinityFirst, std::shared_ptr<Platform::Sprite> affinitySecond);
    void SetVisibility(float visibility);

private:
    Parts _parts;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::Footer::Advantages
