#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"

namespace VMR::Core::Scenes::Common::UI {

// Moves, insets, sizes or hides an element by the height of the screen's unsafe band at the top.
class Notchable : public Platform::Behaviour {
public:
    enum class NotchMode { Top = 0, Position = 1, Height = 2, Activation = 3 };

    Notchable() = default;
    Notchable(const Notchable& other) = default;

    Platform::Handle<Platform::RectTransform> Rect;
    Platform::Handle<Platform::CanvasScaler> CanvasScaler;
    std::vector<NotchMode> Modes;

    // The band's height in canvas units, never enlarged.
    float NotchHeight() const;

protected:
    void Start() override;
    void RemapReferences(const Platform::ReferenceMap& map) override { map.RemapAll(Rect, CanvasScaler); }
};

}  // namespace VMR::Core::Scenes::Common::UI
