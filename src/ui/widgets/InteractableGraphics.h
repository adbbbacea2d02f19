#pragma once

#include <vector>

#include "platform/engine/Handle.h"

namespace VMR::Platform {
class Button;
class Component;
class Graphic;
class ReferenceMap;
}  // namespace VMR::Platform

namespace VMR::Core::UI {

// The graphics a choice widget dims while it is not interactable. Without an editor-set list the widget's
// graphics below it, inactive ones included, are collected once; the button's own graphic is left alone.
class InteractableGraphics {
public:
    static constexpr float DIMMED_ALPHA = 0.5f;

    void Set(std::vector<Platform::Handle<Platform::Graphic>> graphics) {
        _graphics = std::move(graphics);
        _known = true;
    }
    void Apply(const Platform::Component& owner, const Platform::Button* button, bool interactable);
    void Remap(const Platform::ReferenceMap& map);

private:
    std::vector<Platform::Handle<Platform::Graphic>> _graphics;
    bool _known = false;
};

}  // namespace VMR::Core::UI
