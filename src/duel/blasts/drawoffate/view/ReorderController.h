#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/ReactiveProperty.h"
#include "ui/pointer/ClickEvent.h"

namespace VMR::Platform {
class Camera;
class Transform;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::DrawOfFate::View {

class ReorderWidget;

// A stand-alone reorder row of coloured 3D items, dragged by rays against the "DrawOfFateLimit" plane
// and clicked to the first place. It takes no cards and gives nothing back.
class ReorderController : public Platform::Behaviour {
public:
    // How far a drag ray looks for the limit plane.
    static constexpr float RAY_LENGTH = 50.0f;

    struct Parts {
        std::vector<Platform::Color> Colors;
        Platform::Handle<Platform::Camera> Cam;
        Platform::Handle<ReorderWidget> Template;
        Platform::Handle<Platform::Transform> Container;
        float ItemWidth = 1.0f;
        float LerpStrength = 10.0f;
        float DistanceThreshold = 0.5f;
        int Count = 3;
    };

    ReorderController() = default;
    ReorderController(const ReorderController&) = delete;
    ~ReorderController() override;

    void SetParts(Parts parts);
    const Parts& GetParts() const { return _parts; }
    // The number of items; the row is built again on every change.
    Platform::ReactiveProperty<int>& Count() { return *_count; }

    float GetX(int index, int count) const;
    void OnClick(ReorderWidget& widget, const ::VMR::Core::UI::ClickEvent& evt);
    void OnDrag(ReorderWidget& widget, const ::VMR::Core::UI::DragEvent& evt);

    const std::vector<Platform::Handle<ReorderWidget>>& Widgets() const { return _widgets; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    void Build(int count);
    void ClearWidgets();
    int IndexOf(const ReorderWidget& widget) const;

    Parts _parts;
    std::unique_ptr<Platform::ReactiveProperty<int>> _count = std::make_unique<Platform::ReactiveProperty<int>>(3);
    std::vector<Platform::Handle<ReorderWidget>> _widgets;
    Platform::Disposable _sub;
    std::optional<Platform::Vector3> _lastHit;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::DrawOfFate::View
