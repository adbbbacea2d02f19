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

// A component kept through the callbacks of a pass, with the interface it was found by.
template <class T>
struct Held {
    Handle<Component> Owner;
    T* Item;
    T* Get() const { return Owner ? Item : nullptr; }
};

// The lists a rebuild collects, shared by every level of its walk: a level appends its own items, works
// through them by index (deeper levels append behind them) and truncates back when it is done, so a
// rebuild allocates once per list instead of once per node.
struct Walk {
    std::vector<Held<ILayoutElement>> Elements;
    std::vector<Held<LayoutController>> Controllers;
    std::vector<Handle<RectTransform>> Children;
};

template <class T>
void CollectRunning(const RectTransform& rect, std::vector<Held<T>>& into) {
    for (const auto& component : rect.GetGameObject().Components()) {
        T* item = ComponentCast<T>(component.get());
        if (item && component->IsActiveAndEnabled()) into.push_back({Handle<Component>(component.get()), item});
    }
}

void CollectChildren(const RectTransform& rect, std::vector<Handle<RectTransform>>& into) {
    for (int i = 0; i < rect.ChildCount(); ++i) {
        if (auto* child = RectTransform::Of(&rect.GetChild(i))) into.emplace_back(child);
    }
}

// Asked of every ancestor each time a graphic marks its layout: no list is built for it.
bool HasGroup(const RectTransform& rect) {
    for (const auto& component : rect.GetGameObject().Components()) {
        if (const auto* group = ComponentCast<const LayoutGroup>(component.get()); group && group->IsActiveAndEnabled()) return true;
    }
    return false;
}

// Children before parents: a group's sizes come from its children's. A running group is a running
// element too, so a node without elements has nothing below it to size either.
void Calculate(Walk& walk, RectTransform& rect, bool horizontal) {
    const size_t elements = walk.Elements.size();
    CollectRunning(rect, walk.Elements);
    if (walk.Elements.size() == elements) return;
    const size_t children = walk.Children.size();
    CollectChildren(rect, walk.Children);
    for (size_t i = children; i < walk.Children.size(); ++i) {
        if (RectTransform* alive = walk.Children[i].Get()) Calculate(walk, *alive, horizontal);
    }
    walk.Children.resize(children);
    for (size_t i = elements; i < walk.Elements.size(); ++i) {
        ILayoutElement* element = walk.Elements[i].Get();
        if (!element) continue;
        if (horizontal) {
            element->CalculateLayoutInputHorizontal();
        } else {
            element->CalculateLayoutInputVertical();
        }
    }
    walk.Elements.resize(elements);
}

// Parents before children: a group places its children inside the size it was given.
void Control(Walk& walk, RectTransform& rect, bool horizontal) {
    const size_t controllers = walk.Controllers.size();
    CollectRunning(rect, walk.Controllers);
    if (walk.Controllers.size() == controllers) return;
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t i = controllers; i < walk.Controllers.size(); ++i) {
            LayoutController* controller = walk.Controllers[i].Get();
            if (!controller || controller->IsSelfController() != (pass == 0)) continue;
            if (horizontal) {
                controller->SetLayoutHorizontal();
            } else {
                controller->SetLayoutVertical();
            }
        }
    }
    walk.Controllers.resize(controllers);
    const size_t children = walk.Children.size();
    CollectChildren(rect, walk.Children);
    for (size_t i = children; i < walk.Children.size(); ++i) {
        if (RectTransform* alive = walk.Children[i].Get()) Control(walk, *alive, horizontal);
    }
    walk.Children.resize(children);
}

}  // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) { CanvasUpdateRegistry::MarkLayoutForRebuild(rect); }

RectTransform& LayoutRebuilder::GetLayoutRoot(RectTransform& rect) {
    RectTransform* root = &rect;
    while (auto* parent = RectTransform::Of(root->Parent())) {
        if (!HasGroup(*parent)) break;
        root = parent;
    }
    return *root;
}

void LayoutRebuilder::Rebuild(RectTransform& rect) {
    Handle<RectTransform> guard(&rect);
    Walk walk;
    Calculate(walk, rect, true);
    if (!guard) return;
    Control(walk, rect, true);
    if (!guard) return;
    Calculate(walk, rect, false);
    if (!guard) return;
    Control(walk, rect, false);
}

}  // namespace VMR::Platform
