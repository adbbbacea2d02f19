#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/Color.h"
#include "platform/rx/Observable.h"
#include "ui/pointer/ClickEvent.h"

namespace VMR::Platform {
class MeshRenderer;
}
namespace VMR::Core::UI {
class Clickable;
class Draggable;
}  // namespace VMR::Core::UI

namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::DrawOfFate::View {

// One coloured 3D item of the stand-alone reorder row.
class ReorderWidget : public Platform::Behaviour {
public:
    static constexpr const char* COLOR = "_BaseColor";

    struct Parts {
        Platform::Handle<::VMR::Core::UI::Clickable> Click;
        Platform::Handle<::VMR::Core::UI::Draggable> Drag;
        Platform::Handle<Platform::MeshRenderer> Mesh;
    };

    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    // True while it is dragged: the row's glide leaves it to the pointer.
    bool IsExcluded = false;

    Platform::Observable<::VMR::Core::UI::ClickEvent> ClickEvent() const;
    Platform::Observable<::VMR::Core::UI::DragEvent> DragEvent() const;
    void SetColor(Platform::Color color);
    Platform::Color GetColor() const;

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::DrawOfFate::View
