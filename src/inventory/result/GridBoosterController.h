#pragma once

#include "platform/engine/Engine.h"

namespace VMR::Platform {
class Image;
class Text;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Transition::OpeningResult {

// The booster panel of the opening result: a booster picture template, its container and a count. The
// summary hides it.
class GridBoosterController : public Platform::Behaviour {
public:
    struct Parts {
        Platform::Handle<Platform::GameObject> MainPanel;
        Platform::Handle<Platform::Image> BoosterTemplate;
        Platform::Handle<Platform::Transform> Container;
        Platform::Handle<Platform::Text> CountText;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }

    void EnableBoosterPanel(bool state);

protected:
    void Start() override;
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
};

}  // namespace VMR::Core::Scenes::Transition::OpeningResult
