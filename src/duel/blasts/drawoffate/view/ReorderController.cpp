/*
 * Keeps a row of coloured items in world space that can be reordered by clicks and drags. SetParts
 * passes the item count to _count, and the subscription made in Start rebuilds the row for the
 * counts it delivers. The order of _widgets decides the slots: the handlers rearrange the vector
 * and Update glides the items to match. A drag is followed by casting a ray from the camera and
 * moving the item by the difference between successive hits, with _lastHit carrying the previous
 * one.
 */
#include "duel/blasts/drawoffate/view/ReorderController.h"

#include <algorithm>
#include <cmath>

#include "duel/blasts/drawoffate/view/ReorderWidget.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/loop/Time.h"
#include "platform/math/Random.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "utils/Layers.h"

namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::DrawOfFate::View {

ReorderController::~ReorderController() { _sub.Dispose(); }

void ReorderController::SetParts(Parts parts) {
    // Stored before the count is set, since a subscriber to the count runs Build, which reads
    // these parts.
    _parts = std::move(parts);
    _count->SetValue(_parts.Count);
}

void ReorderController::RemapReferences(const Platform::ReferenceMap& map) { map.RemapAll(_parts.Cam, _parts.Template, _parts.Container); }

void ReorderController::Start() {
    if (auto* source = _parts.Template.Get()) source->GetGameObject().SetActive(false);
    // Drops an earlier subscription, so a second Start does not build the row twice for one
    // change.
    _sub.Dispose();
    _sub = _count->Subscribe([this](const int& count) { Build(count); });
}

void ReorderController::OnDestroy() { _sub.Dispose(); }

float ReorderController::GetX(int index, int count) const {
    const float w = _parts.ItemWidth;
    // Centred on 0: with a width of 2, three items stand at -2, 0 and 2, and four at -3, -1, 1 and
    // 3.
    return w * 0.5f - w * static_cast<float>(count) * 0.5f + w * static_cast<float>(index);
}

void ReorderController::ClearWidgets() {
    for (const auto& handle : _widgets)
        if (auto* widget = handle.Get()) Platform::Destroy(widget->GetGameObject());
    _widgets.clear();
    // The remembered point belongs to a drag of an item that is now gone; kept, it would make the
    // next drag start with a jump.
    _lastHit.reset();
}

void ReorderController::Build(int count) {
    // The old row goes first, even when the template or container turns out to be missing. A count
    // of zero therefore just empties the row.
    ClearWidgets();
    auto* source = _parts.Template.Get();
    auto* container = _parts.Container.Get();
    if (!source || !container) return;
    for (int i = 0; i < count; ++i) {
        auto& widget = Platform::Instantiate(*source, container);
        widget.GetTransform().SetLocalPosition({GetX(i, count), 0.0f, 0.0f});
        const auto& colors = _parts.Colors;
        // An empty list gives white and keeps the random index from being taken from it. The draws
        // are independent, so neighbours may get the same colour.
        widget.SetColor(colors.empty() ? Platform::Color::White()
                                       : colors[static_cast<size_t>(Platform::Random::Range(0, static_cast<int>(colors.size())))]);
        Platform::Handle<ReorderWidget> handle(widget);
        // Kept in no set: the widget's own streams end when it is destroyed.
        widget.DragEvent().Subscribe([this, handle](const ::VMR::Core::UI::DragEvent& evt) {
            if (auto* target = handle.Get()) OnDrag(*target, evt);
        });
        widget.ClickEvent().Subscribe([this, handle](const ::VMR::Core::UI::ClickEvent& evt) {
            if (auto* target = handle.Get()) OnClick(*target, evt);
        });
        // Start switched the template off, so the copy is switched on here, after it is placed,
        // coloured and subscribed.
        widget.GetGameObject().SetActive(true);
        _widgets.push_back(handle);
    }
}

int ReorderController::IndexOf(const ReorderWidget& widget) const {
    for (size_t i = 0; i < _widgets.size(); ++i)
        if (_widgets[i].Get() == &widget) return static_cast<int>(i);
    return -1;
}

void ReorderController::Update() {
    // 0.05 s at strength 8 gives 0.4, so an item 2 from its slot moves 0.8 this frame. Capped at
    // 1, a long frame ends on the slot and not beyond it.
    const float t = std::clamp(static_cast<float>(Platform::Time::DeltaTime()) * _parts.LerpStrength, 0.0f, 1.0f);
    const int count = static_cast<int>(_widgets.size());
    for (int i = 0; i < count; ++i) {
        auto* widget = _widgets[static_cast<size_t>(i)].Get();
        if (!widget || widget->IsExcluded) continue;
        auto& transform = widget->GetTransform();
        const Platform::Vector3 from = transform.LocalPosition();
        // The target also has Y and Z at 0, so an item dragged up or down settles back into the
        // row.
        const Platform::Vector3 to{GetX(i, count), 0.0f, 0.0f};
        transform.SetLocalPosition(from + (to - from) * t);
    }
}

void ReorderController::OnClick(ReorderWidget& widget, const ::VMR::Core::UI::ClickEvent&) {
    const int index = IndexOf(widget);
    // Nothing to do for the first item or for one that is not in the row.
    if (index <= 0) return;
    // Brings the clicked item to the front and keeps the others in order: clicking D in A B C D
    // gives D A B C.
    std::rotate(_widgets.begin(), _widgets.begin() + index, _widgets.begin() + index + 1);
}

void ReorderController::OnDrag(ReorderWidget& widget, const ::VMR::Core::UI::DragEvent& evt) {
    switch (evt.Phase) {
        case ::VMR::Core::UI::DragPhase::PointerDown:
            return;
        case ::VMR::Core::UI::DragPhase::Start:
            // Update now leaves the item alone. It does not move until the second hit of the drag.
            widget.IsExcluded = true;
            return;
        case ::VMR::Core::UI::DragPhase::Dragging: {
            const auto* cam = _parts.Cam.Get();
            const auto* container = _parts.Container.Get();
            if (!cam || !container) return;
            // The ray tests this one layer, so objects on other layers do not stop it.
            const int mask = Platform::LayerMask::GetMask({Core::Utils::Layers::DRAW_OF_FATE_LIMIT});
            Platform::RaycastHit hit;
            // A miss keeps _lastHit, so the next hit makes up the whole way since the last good
            // one.
            if (!Platform::Physics::Raycast(cam->ScreenPointToRay({evt.Position.x, evt.Position.y, 0.0f}), hit, RAY_LENGTH, mask)) return;
            // In the row's own space, so a moved or turned row still follows the pointer.
            const Platform::Vector3 point = container->InverseTransformPoint(hit.point);
            // The first hit is just recorded, so the item keeps its offset from the pointer
            // instead of jumping under it. Hits at X 1.0 and then 1.3 move it by 0.3.
            if (_lastHit) {
                Platform::Vector3 step = point - *_lastHit;
                // Keeps the item at its own depth, whatever the slope of the surface that was hit.
                step.z = 0.0f;
                widget.GetTransform().SetLocalPosition(widget.GetTransform().LocalPosition() + step);
            }
            _lastHit = point;
            const int index = IndexOf(widget);
            const int count = static_cast<int>(_widgets.size());
            for (int j = 0; index >= 0 && j < count; ++j) {
                if (j == index) continue;
                // Measured from the pointer's point, not the item's centre. With slots at -2, 0
                // and 2 and a threshold of 0.5, a point at 1.6 is 0.4 from the last slot and
                // trades places with the item there.
                if (std::abs(GetX(j, count) - point.x) < _parts.DistanceThreshold) {
                    std::swap(_widgets[static_cast<size_t>(j)], _widgets[static_cast<size_t>(index)]);
                    // One swap per event; index no longer names the dragged item's place after it.
                    break;
                }
            }
            return;
        }
        case ::VMR::Core::UI::DragPhase::End:
            widget.IsExcluded = false;
            // Cleared so that the next drag begins with a fresh first hit.
            _lastHit.reset();
            return;
    }
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::DrawOfFate::View
