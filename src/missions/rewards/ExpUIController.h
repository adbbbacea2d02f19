#pragma once

#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace VMR::Platform {
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Transition::NewReward::UI {

// The experience view of the overlay: the player's avatar, the level, the level bar, the points gained and
// the level-up text.
class ExpUIController : public Platform::Behaviour {
public:
    struct Parts {
        Platform::Handle<Platform::RectTransform> MainContainer;
        Platform::Handle<Platform::Image> Avatar;
        // A filled image: its fill amount is the bar.
        Platform::Handle<Platform::Image> ExpBar;
        Platform::Handle<Platform::Text> LevelUp;
        Platform::Handle<Platform::Text> Exp;
        Platform::Handle<Platform::Text> Level;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }

    void Show(bool show);
    void SetAvatar(std::shared_ptr<Platform::Sprite> sprite);
    void SetExpFill(float fill);
    float ExpFill() const;
    void EnableLevelUp(bool enable);
    void SetExpGained(const std::string& text);
    void SetLevel(int level);

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
};

}  // namespace VMR::Core::Scenes::Transition::NewReward::UI
