#pragma once

#include "platform/ui/ICanvasRaycastFilter.h"
#include "platform/ui/UIBehaviour.h"

namespace VMR::Platform {

class GameObject;

// Alpha, interactivity and ray-cast blocking for a whole subtree; groups combine along ancestors up to
// one that ignores its parents' groups.
class CanvasGroup : public UIBehaviour, public ICanvasRaycastFilter {
public:
    CanvasGroup() = default;
    CanvasGroup(const CanvasGroup&) = default;

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks);
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore);

    // Products and conjunctions of the active groups from the object upwards.
    static float CombinedAlpha(const GameObject& object);
    static bool AllowsInteraction(const GameObject& object);
    static bool AllowsRaycasts(const GameObject& object);

    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override {
        (void)screenPoint;
        (void)eventCamera;
        return _blocksRaycasts;
    }

protected:
    void OnEnable() override { NotifySubtree(); }
    void OnDisable() override { NotifySubtree(); }

private:
    void NotifySubtree();

    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace VMR::Platform
