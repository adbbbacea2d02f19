/*
 * Runs a panel's builder under the owner's root and injects the new children from the scene's
 * container, if there is one by then.
 */
#include "ui/PanelContent.h"

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Scene.h"
#include "platform/ui/RectTransform.h"

namespace VMR::Core::UI::PanelContentDetail {

using namespace Platform;

void Make(const Component& owner, void (*build)(RectTransform& root, void* context), void* context) {
    GameObject& object = owner.GetGameObject();
    auto* root = RectTransform::Of(&object.GetTransform());
    if (!root) return;
    Engine& engine = object.GetEngine();
    // The builder has to append: only children from this index on count as new. With 2 before and
    // 5 after, children 2, 3 and 4 are injected.
    const int before = root->ChildCount();
    // Lasts until the return, so the injection below still falls within the hold.
    Engine::Hold hold(engine);
    build(*root, context);
    // Within the scene's own build its container comes later and injects the whole tree then.
    DiContainer* container = object.GetScene().Container();
    if (!container) return;
    // Gathered as handles before the first injection, so a child destroyed by an earlier one is
    // skipped.
    std::vector<Handle<GameObject>> added;
    for (int i = before; i < root->ChildCount(); ++i) added.emplace_back(&root->GetChild(i).GetGameObject());
    for (auto& child : added)
        if (GameObject* live = child.Get()) engine.Inject(*live, *container);
}

}  // namespace VMR::Core::UI::PanelContentDetail
