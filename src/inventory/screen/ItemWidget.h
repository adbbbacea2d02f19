#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace VMR::Platform {
class Button;
class GameObject;
class Image;
class Material;
class Sprite;
class Text;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Main::Inventory::UI {

// One loot entry of the list: its icon, count, state icon and the button over it.
class ItemWidget : public Platform::Behaviour {
public:
    struct Parts {
        Platform::Handle<Platform::Image> Icon;
        Platform::Handle<Platform::Text> Count;
        Platform::Handle<Platform::Image> State;
        Platform::Handle<Platform::Button> Button;
        // Over the icon's place, for a chest the catalogue lacks.
        Platform::Handle<Platform::Text> UnknownMark;
        // In the icon's place for a shard, which has no picture of its own: a drawn shard and its name.
        Platform::Handle<Platform::GameObject> ShardMark;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }

    void SetIcon(std::shared_ptr<Platform::Sprite> sprite, std::shared_ptr<Platform::Material> material);
    void SetCount(int count);
    void SetState(std::shared_ptr<Platform::Sprite> sprite);
    void ShowUnknown(bool unknown);
    void ShowShard(bool shard);
    Platform::Observable<Platform::Unit> ClickEvent() const;

    const Parts& GetParts() const { return _parts; }

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
};

}  // namespace VMR::Core::Scenes::Main::Inventory::UI
