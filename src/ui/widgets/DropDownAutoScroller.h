#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EventHandlers.h"

namespace VMR::Core::Scenes::Common::UI {

// Placed on a dropdown: scrolls the list it opens so that the selected option is in view.
class DropDownAutoScroller : public Platform::Behaviour, public Platform::IPointerClickHandler {
public:
    static constexpr float MIN_SCROLLBAR_VALUE = 0.001f;

    DropDownAutoScroller() = default;
    DropDownAutoScroller(const DropDownAutoScroller& other)
        : Platform::Behaviour(other), Platform::IPointerClickHandler(other), Target(other.Target) {}

    Platform::Handle<Platform::Dropdown> Target;

    void OnPointerClick(Platform::PointerEventData& eventData) override;

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override { map.Remap(Target); }
};

}  // namespace VMR::Core::Scenes::Common::UI
