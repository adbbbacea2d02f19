#pragma once

#include <vector>

#include "platform/core/RaycastChanges.h"
#include "platform/engine/Handle.h"
#include "platform/ui/EventData.h"
#include "platform/ui/UIBehaviour.h"

namespace VMR::Platform {

class Camera;

// Finds the objects under a pointer for the event system. Every enabled raycaster takes part.
class BaseRaycaster : public UIBehaviour {
public:
    virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) = 0;
    virtual Camera* EventCamera() const = 0;
    // Whether what it hits at a point changes only with the raycast marks, the screen's size and the
    // cameras' settings, so a still pointer need not be tested again while those stay. Not by default: a
    // physics raycaster's colliders keep their shapes in plain fields.
    virtual bool HitsFollowMarks() const { return false; }

    // The enabled raycasters, in the order they were enabled.
    static std::vector<BaseRaycaster*> All();
    // Whether every enabled raycaster's hits follow the marks.
    static bool AllFollowMarks();

protected:
    BaseRaycaster() = default;
    BaseRaycaster(const BaseRaycaster& other) : UIBehaviour(other) {}
    void OnEnable() override;
    void OnDisable() override;
};

// Hits the graphics of its canvas (those whose nearest canvas is this object's canvas) that take ray
// casts, topmost first.
class GraphicRaycaster : public BaseRaycaster {
public:
    GraphicRaycaster() = default;
    GraphicRaycaster(const GraphicRaycaster&) = default;

    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;
    Camera* EventCamera() const override;
    bool HitsFollowMarks() const override { return true; }
    bool IgnoreReversedGraphics() const { return _ignoreReversedGraphics; }
    void SetIgnoreReversedGraphics(bool value) {
        if (value != _ignoreReversedGraphics) RaycastChanges::Mark();
        _ignoreReversedGraphics = value;
    }

private:
    bool _ignoreReversedGraphics = true;
};

}  // namespace VMR::Platform
