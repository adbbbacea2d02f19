/*
 * Declares the view that owns the list of slot tiles. It needs its parts and the instantiation
 * service before it can create a tile; until then CreateIncubator gives null, which callers have
 * to check.
 */
#pragma once

#include <vector>

#include "platform/di/Di.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace VMR::Platform {
class RectTransform;
}
namespace VMR::Core::Services::Instantiation {
class InstantiationService;
}

namespace VMR::Core::Scenes::Main::Dashboard::UI {

class IncubatorWidget;

// The home screen's row of free-reward slots, one tile per slot.
class IncubatorUIController : public Platform::Behaviour {
public:
    struct Parts {
        Platform::Handle<IncubatorWidget> IncubatorTemplate;
        Platform::Handle<Platform::RectTransform> IncubatorContainer;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }

    using InjectMethod = Platform::Deps<Services::Instantiation::InstantiationService>;
    // Keeps only the address, so the service must outlive this view.
    void Construct(Services::Instantiation::InstantiationService& instantiation) { _instantiation = &instantiation; }

    IncubatorWidget* CreateIncubator();
    void ClearIncubators();
    // Returns a fresh vector of raw pointers to the tiles alive at this moment; use it at once
    // rather than storing it.
    std::vector<IncubatorWidget*> Widgets() const;

protected:
    void Start() override;

private:
    Parts _parts;
    Services::Instantiation::InstantiationService* _instantiation = nullptr;
    std::vector<Platform::Handle<IncubatorWidget>> _widgets;
};

}  // namespace VMR::Core::Scenes::Main::Dashboard::UI
