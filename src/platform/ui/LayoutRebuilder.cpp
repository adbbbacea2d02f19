#include "platform/ui/LayoutRebuilder.h"

#include <vector>

#include "platform/engine/ComponentCast.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasUpdateRegistry.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/LayoutController.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace VMR::Platform {

namespace {

template <class T>
std::vector<Handle<Component>> Running(const RectTransform& rect) {
    std::vector<Handle<Component>> found;
    for (T* item : rect.GetGameObject().GetComponents<T>()) {
        auto* component = dynamic_cast<Component*>(item);
        if (component && component->IsActiveAndEnabled()) found.emplace_back(component);
    }
    return found;
}

std::vector<Handle<RectTransform>> Children(const RectTransform& rect) {
    std::vector<Handle<RectTransform>> children;
    for (int i = 0; i < rect.ChildCount(); ++i) {
        if (auto* child = dynamic_cast<RectTransform*>(&rect.GetChild(i))) children.emplace_back(child);
    }
    return children;
}

// Asked of every ancestor each time a graphic marks its layout: no list is built for it.
bool HasGroup(const RectTransform& rect) {
    for (const auto& component : rect.GetGameObject().Components()) {
        if (const auto* group = ComponentCast<const LayoutGroup>(component.get()); group && group->IsActiveAndEnabled()) return true;
    }
    return false;
}

// Children before parents: a group's sizes come from its children's.
void Calculate(RectTransform& rect, bool horizontal) {
    const auto elements = Running<ILayoutElement>(rect);
    if (elements.empty() && !HasGroup(rect)) return;
    for (auto& child : Children(rect)) {
        if (RectTransform* alive = child.Get()) Calculate(*alive, horizontal);
    }
    for (const auto& handle : elements) {
        auto* element = dynamic_cast<ILayoutElement*>(handle.Get());
        if (!element) continue;
        if (horizontal) {
            element->CalculateLayoutInputHorizontal();
        } else {
            element->CalculateLayoutInputVertical();
        }
    }
}

// Parents before children: a group places its children inside the size it was given.
void Control(RectTransform& rect, bool horizontal) {
    const auto controllers = Running<LayoutController>(rect);
    if (controllers.empty()) return;
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& handle : controllers) {
            auto* controller = dynamic_cast<LayoutController*>(handle.Get());
            if (!controller || controller->IsSelfController() != (pass == 0)) continue;
            if (horizontal) {
                controller->SetLayoutHorizontal();
            } else {
                controller->SetLayoutVertical();
            }
        }
    }
    for (auto& child : Children(rect)) {
        if (RectTransform* alive = child.Get()) Control(*alive, horizontal);
    }
}

}  // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) { CanvasUpdateRegistry::MarkLayoutForRebuild(rect); }

RectTransform& LayoutRebuilder::GetLayoutRoot(RectTransform& rect) {
    RectTransform* root = &rect;
    while (auto* parent = dynamic_cast<RectTransform*>(root->Parent())) {
        if (!HasGroup(*parent)) break;
        root = parent;
    }
    return *root;
}

void LayoutRebuilder::Rebuild(RectTransform& rect) {
    Handle<RectTransform> guard(&rect);
    Calculate(rect, true);
    if (!guard) return;
    Control(rect, true);
    if (!guard) return;
    Calculate(rect, false);
    if (!guard) return;
    Control(rect, false);
}

}  // namespace VMR::Platform

