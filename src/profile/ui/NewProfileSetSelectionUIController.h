#pragma once

#include <memory>

#include "platform/di/Di.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/render/Texture.h"
#include "platform/ui/RectTransform.h"

namespace VMR::Core::Services::Instantiation {
class InstantiationService;
}
namespace VMR::Core::Scenes::Common::UI {
class CarouselController;
}

namespace VMR::Core::Scenes::Transition::Profile::UI {

class NewProfileSetSelectionWidget;

// The carousel of the sets' boxes over the collection statistics; the focused box is the set shown.
class NewProfileSetSelectionUIController : public Platform::Behaviour {
public:
    struct Parts {
        Platform::Handle<NewProfileSetSelectionWidget> TemplateWidget;
        // The carousel's row: the boxes are created in it, in the order of the sets.
        Platform::Handle<Platform::RectTransform> SetWidgetContainer;
        Platform::Handle<Common::UI::CarouselController> CarouselController;
    };

    using InjectMethod = Platform::Deps<Services::Instantiation::InstantiationService>;
    void Construct(Services::Instantiation::InstantiationService& instantiation) { _instantiation = &instantiation; }

    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }
    Common::UI::CarouselController* CarouselController() const { return _parts.CarouselController.Get(); }

    // A shown copy of the template with the set's box, added to the carousel at that index.
    NewProfileSetSelectionWidget* CreateBox(std::shared_ptr<Platform::Sprite> sprite, int index);

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
    Services::Instantiation::InstantiationService* _instantiation = nullptr;
};

}  // namespace VMR::Core::Scenes::Transition::Profile::UI
