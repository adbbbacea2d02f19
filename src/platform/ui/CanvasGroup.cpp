/*
 * Combines the settings of the canvas groups on an object and above it. The three static queries
 * share one upward walk and work out their answer anew on each call, while the setters mark the
 * display or raycasts as changed and, where interaction may differ, tell the behaviours below.
 */
#include "platform/ui/CanvasGroup.h"

#include <algorithm>
#include <vector>

#include "platform/core/RaycastChanges.h"
#include "platform/engine/ComponentCast.h"
#include "platform/engine/DisplayDamage.h"
#include "platform/engine/GameObject.h"

namespace VMR::Platform {

namespace {
// Visits enabled groups from the object upwards until the visitor returns false or a group ignores
// its parents. Such a group ends the walk only after the other groups on its own object have been
// visited.
template <class F>
void ForEachGroupUpwards(const GameObject& object, F&& visit) {
    for (const Transform* at = &object.GetTransform(); at; at = at->Parent()) {
        bool stop = false;
        // Read in place: every graphic drawn asks this each frame, so no list is built for it.
        for (const auto& component : at->GetGameObject().Components()) {
            const auto* group = ComponentCast<const CanvasGroup>(component.get());
            if (!group || !group->IsActiveAndEnabled()) continue;
            if (!visit(*group)) return;
            if (group->IgnoreParentGroups()) stop = true;
        }
        if (stop) return;
    }
}
}  // namespace

void CanvasGroup::SetAlpha(float alpha) {
    // Clamped before the comparison, so setting 1.5 on a group already at 1 marks nothing.
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    if (alpha != _alpha) DisplayDamage::Changed(*this);
    _alpha = alpha;
}

void CanvasGroup::SetInteractable(bool interactable) {
    if (_interactable == interactable) return;
    _interactable = interactable;
    DisplayDamage::Changed(*this);
    // Comes after the new value is stored, so a listener that asks AllowsInteraction gets the
    // current answer.
    NotifySubtree();
}

void CanvasGroup::SetBlocksRaycasts(bool blocks) {
    if (blocks != _blocksRaycasts) RaycastChanges::Mark();
    _blocksRaycasts = blocks;
}

void CanvasGroup::SetIgnoreParentGroups(bool ignore) {
    if (_ignoreParentGroups == ignore) return;
    _ignoreParentGroups = ignore;
    DisplayDamage::Changed(*this);
    RaycastChanges::Mark();
    NotifySubtree();
}

float CanvasGroup::CombinedAlpha(const GameObject& object) {
    float alpha = 1.0f;
    ForEachGroupUpwards(object, [&](const CanvasGroup& group) {
        // Groups at 0.5 and 0.4 give 0.2.
        alpha *= group.Alpha();
        return true;
    });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    bool allowed = true;
    ForEachGroupUpwards(object, [&](const CanvasGroup& group) {
        allowed = group.Interactable();
        return allowed;
    });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
    bool allowed = true;
    ForEachGroupUpwards(object, [&](const CanvasGroup& group) {
        allowed = group.BlocksRaycasts();
        return allowed;
    });
    return allowed;
}

void CanvasGroup::NotifySubtree() {
    if (!GetGameObject().ActiveInHierarchy()) return;
    // Held as handles because a callback may destroy or disable a later listener; each is looked
    // up and checked again just before its call.
    std::vector<Handle<UIBehaviour>> listeners;
    for (UIBehaviour* behaviour : GetGameObject().GetComponentsInChildren<UIBehaviour>()) listeners.emplace_back(behaviour);
    for (auto& listener : listeners) {
        if (UIBehaviour* alive = listener.Get(); alive && alive->IsActiveAndEnabled()) alive->OnCanvasGroupChanged();
    }
}

}  // namespace VMR::Platform
