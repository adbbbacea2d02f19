/*
 * Keeps the handles of one icon and one percentage text, which SetParts must supply before the
 * setters can reach an element.
 */
#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace VMR::Platform {
class Image;
class Sprite;
class Text;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Main::Inventory::UI {

// One rarity of the drop-rate popup.
class RateWidget : public Platform::Behaviour {
public:
    struct Parts {
        Platform::Handle<Platform::Image> Icon;
        Platform::Handle<Platform::Text> Percentage;
    };
    // Replaces both handles together; neither the old nor the new elements are written to here.
    void SetParts(Parts parts) { _parts = std::move(parts); }

    void SetIcon(std::shared_ptr<Platform::Sprite> sprite);
    void SetPercentage(float value);
    const Parts& GetParts() const { return _parts; }

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
};

}  // namespace VMR::Core::Scenes::Main::Inventory::UI
