#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveProperty.h"
#include "ui/pointer/ClickEvent.h"

namespace VMR::Platform {
class RectTransform;
}
namespace VMR::Core::UI {
class Clickable;
class Draggable;
class Hoverable;
}  // namespace VMR::Core::UI
namespace VMR::Core::Services::Cards {
class NewCardUIDisplayer;
}

namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::DrawOfFate::View {

// One card of the reorder overlay: clicked to the first place, or dragged between the others.
class PlayDrawOfFateReorderWidget : public Platform::Behaviour {
public:
    struct Parts {
        Platform::Handle<Platform::RectTransform> Rectangle;
        Platform::Handle<Core::Services::Cards::NewCardUIDisplayer> Displayer;
        Platform::Handle<::VMR::Core::UI::Clickable> Clickable;
        Platform::Handle<::VMR::Core::UI::Draggable> Draggable;
        Platform::Handle<::VMR::Core::UI::Hoverable> Hoverable;
    };

    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    // True while it is dragged: the row's glide leaves it to the pointer.
    bool IsExcluded = false;

    Platform::RectTransform* Rectangle() const { return _parts.Rectangle.Get(); }
    Core::Services::Cards::NewCardUIDisplayer* Displayer() const { return _parts.Displayer.Get(); }
    Platform::Observable<::VMR::Core::UI::ClickEvent> ClickEvent() const;
    Platform::Observable<::VMR::Core::UI::DragEvent> DragEvent() const;
    bool IsHovered() const;

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::DrawOfFate::View
