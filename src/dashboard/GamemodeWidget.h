#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace VMR::Platform {
class Image;
class RectTransform;
class Sprite;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Main::Dashboard::UI {

// One card of the game-mode carousel: its artwork.
class GamemodeWidget : public Platform::Behaviour {
public:
    void SetIconImage(Platform::Image* icon);
    // No sprite leaves the card without a picture.
    void SetIcon(std::shared_ptr<Platform::Sprite> sprite);
    Platform::RectTransform* Rect() const;

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override { map.Remap(_icon); }

private:
    Platform::Handle<Platform::Image> _icon;
};

}  // namespace VMR::Core::Scenes::Main::Dashboard::UI
