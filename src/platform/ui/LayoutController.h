#pragma once

#include <vector>

#include "platform/ui/UIBehaviour.h"

namespace VMR::Platform {

// Something that sets rectangles during layout: groups place their children, fitters size their own
// rectangle (self controllers run before groups on the same object).
class LayoutController : public UIBehaviour {
public:
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    virtual bool IsSelfController() const { return false; }

    // Asks for a rebuild in the next layout pass.
    void SetDirty();
    // True when the inputs changed since the last call (or the controller was marked dirty).
    bool TakeChanged();

protected:
    LayoutController() = default;
    LayoutController(const LayoutController& other) : UIBehaviour(other) {}

    // The values whose change calls for a new layout (sizes of the rectangle and of the children).
    virtual void AppendSignature(std::vector<float>& signature) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<float> _signature;
    std::vector<float> _scratch;
    bool _dirty = true;
};

}  // namespace VMR::Platform
