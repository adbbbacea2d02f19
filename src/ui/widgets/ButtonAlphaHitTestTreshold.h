#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Image.h"

namespace VMR::Core::Scenes::Common::UI {

// The image of its object reacts to the pointer only where its picture is opaque enough; the G key
// applies the threshold again.
class ButtonAlphaHitTestTreshold : public Platform::Behaviour {
public:
    ButtonAlphaHitTestTreshold() = default;
    ButtonAlphaHitTestTreshold(const ButtonAlphaHitTestTreshold& other) = default;

    float AlphaMinTreshold = 1.0f;

protected:
    void Start() override { Apply(); }
    void Update() override;

private:
    void Apply();
};

}  // namespace VMR::Core::Scenes::Common::UI
