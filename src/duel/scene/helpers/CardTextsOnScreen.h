#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/Handle.h"

namespace VMR::Platform {
class GameObject;
class Text;
class Transform;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Main::Play::Root::Helpers {

// A 3D card's name and power as the camera shows them: far from it (the board's far rows) the power grows,
// up to twice its size, to stay readable at a glance, and the name, which cannot grow as much on its plate,
// hides until the card comes nearer. Their sizes are read from the camera each frame.
class CardTextsOnScreen : public Platform::MonoBehaviour {
public:
    // A little over the least size a player reads, so rounding never drops a label under it.
    static constexpr float LEAST_PIXELS = 12.5f;
    static constexpr float MOST_GROWTH = 2.0f;

    struct Parts {
        Platform::Handle<Platform::Text> Name;
        Platform::Handle<Platform::GameObject> NamePlate;
        Platform::Handle<Platform::Text> Power;
        Platform::Handle<Platform::Transform> PowerBadge;
        // The scales they are built with.
        float NameScale = 1.0f;
        float PowerScale = 1.0f;
    };

    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

protected:
    void LateUpdate() override;
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
};

}  // namespace VMR::Core::Scenes::Main::Play::Root::Helpers
