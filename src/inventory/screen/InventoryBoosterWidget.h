#pragma once

#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace VMR::Platform {
class Image;
class Material;
class RectTransform;
class Sprite;
class Text;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Main::Inventory::UI {

// One chest's panel of the carousel: icon, count and name.
class InventoryBoosterWidget : public Platform::Behaviour {
public:
    struct Parts {
        Platform::Handle<Platform::Image> Icon;
        Platform::Handle<Platform::Text> Count;
        Platform::Handle<Platform::Text> Name;
        // Over the icon's place, for a chest the catalogue lacks.
        Platform::Handle<Platform::Text> UnknownMark;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }

    void SetIcon(std::shared_ptr<Platform::Sprite> sprite, std::shared_ptr<Platform::Material> material);
    void SetCount(int count);
    void SetName(const std::string& name);
    void ShowUnknown(bool unknown);
    Platform::RectTransform* Rect();
    const Parts& GetParts() const { return _parts; }

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
};

}  // namespace VMR::Core::Scenes::Main::Inventory::UI
