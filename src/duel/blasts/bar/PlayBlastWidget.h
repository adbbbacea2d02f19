#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/Color.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"
#include "ui/pointer/ClickEvent.h"

namespace VMR::Platform {
class Button;
class Image;
class Material;
class Sprite;
class Text;
}  // namespace VMR::Platform
namespace VMR::Core::UI {
class Draggable;
}
namespace VMR::Core::Scenes::Main::Play::Branches::UI::Common {
class PlayBumper;
}

namespace VMR::Core::Scenes::Main::Play::Branches::UI::Blasts::View {

// One blast button of the bar: icon, cost, level, lock and uses left. Its button and its drag share
// one hit area, so a slot that takes no hits takes neither clicks nor drags.
class PlayBlastWidget : public Platform::Behaviour {
public:
    struct Parts {
        Platform::Handle<Platform::Image> Icon;
        Platform::Handle<Platform::Image> CostBackground;
        Platform::Handle<Platform::Text> CostText;
        Platform::Handle<Platform::Text> LevelText;
        Platform::Handle<Platform::Image> LockIcon;
        Platform::Handle<Platform::Image> CountBackground;
        Platform::Handle<Platform::Text> CountText;
        Platform::Handle<Platform::Button> Button;
        Platform::Handle<Core::UI::Draggable> Drag;
        Platform::Handle<Common::PlayBumper> Bumper;
    };

    PlayBlastWidget() = default;
    PlayBlastWidget(const PlayBlastWidget&) = default;

    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    Platform::Observable<Platform::Unit> ClickEvent() const;
    // Left-button drags only.
    Platform::Observable<Core::UI::DragEvent> DragEvent() const;

    void SetBlast(std::shared_ptr<Platform::Sprite> sprite);
    void SetCost(int cost);
    void SetLevel(int level);
    void SetCostColor(Platform::Color color);
    // On the icon and the cost background; none restores the default look.
    void SetMaterial(std::shared_ptr<Platform::Material> material);
    void SetLocked(bool isLocked);
    void SetInteractable(bool isInteractable);
    // The badge shows only for 0 or more: unlimited uses show none.
    void SetCount(int count);
    void Bump();

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::Blasts::View
