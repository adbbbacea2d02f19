/*
 * Exposes the click, drag and colour of one row item by forwarding to the handles held in _parts.
 * Each handle is looked up at the time of the call, and an empty one gives a silent stream, no
 * colour change or white instead of a failure.
 */
#include "duel/blasts/drawoffate/view/ReorderWidget.h"

#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "ui/Clickable.h"
#include "ui/pointer/Draggable.h"

namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::DrawOfFate::View {

void ReorderWidget::RemapReferences(const Platform::ReferenceMap& map) { map.RemapAll(_parts.Click, _parts.Drag, _parts.Mesh); }

Platform::Observable<::VMR::Core::UI::ClickEvent> ReorderWidget::ClickEvent() const {
    if (auto* click = _parts.Click.Get()) return click->ClickEvent();
    // A subscriber still gets a valid stream: it emits nothing and hands back an empty Disposable.
    return Platform::Observable<::VMR::Core::UI::ClickEvent>([](Platform::Observer<::VMR::Core::UI::ClickEvent>) { return Platform::Disposable(); });
}

Platform::Observable<::VMR::Core::UI::DragEvent> ReorderWidget::DragEvent() const {
    if (auto* drag = _parts.Drag.Get()) return drag->DragEvent();
    return Platform::Observable<::VMR::Core::UI::DragEvent>([](Platform::Observer<::VMR::Core::UI::DragEvent>) { return Platform::Disposable(); });
}

void ReorderWidget::SetColor(Platform::Color color) {
    auto* mesh = _parts.Mesh.Get();
    if (!mesh) return;
    // Its own copy: the items of one row share the template's material.
    if (auto material = mesh->GetMaterial()) material->SetColor(COLOR, color);
}

Platform::Color ReorderWidget::GetColor() const {
    const auto* mesh = _parts.Mesh.Get();
    const auto material = mesh ? mesh->SharedMaterial() : nullptr;
    // White stands for a missing mesh as well as a missing material, so a caller can't tell either
    // from an item that is really white.
    return material ? material->GetColor(COLOR) : Platform::Color::White();
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::DrawOfFate::View
