#include "utils/extensions/TransformExtensions.h"

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

namespace VMR::Core::Utils::Extensions {

std::string TransformExtensions::GetHierarchyPath(const Platform::Transform& transform, bool includeSceneName) {
    std::vector<const Platform::Transform*> chain;
    for (const auto* node = &transform; node; node = node->Parent()) chain.push_back(node);
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!path.empty()) path += "/";
        path += (*it)->GetGameObject().Name();
    }
    if (includeSceneName) path += " (" + transform.GetGameObject().GetScene().Name() + ")";
    return path;
}

}  // namespace VMR::Core::Utils::Extensions
