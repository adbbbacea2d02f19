#pragma once

#include "platform/engine/Component.h"

namespace VMR::Platform {

class RectTransform;

// Base of the UI components: a behaviour that hears when its rectangle changes size and when the
// canvas groups above it change.
class UIBehaviour : public Behaviour {
public:
    // The object's rect transform, or null on an object that has a plain transform.
    RectTransform* GetRectTransform() const;
    RectTransform& RectRef() const;

protected:
    UIBehaviour() = default;
    UIBehaviour(const UIBehaviour&) = default;

    friend class RectTransform;
    friend class CanvasGroup;
    virtual void OnRectTransformDimensionsChange() {}
    virtual void OnCanvasGroupChanged() {}
};

}  // namespace VMR::Platform
