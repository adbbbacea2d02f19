/*
 * Holds a scene's root transforms in order and answers look-ups by walking them. Transform adds
 * and removes roots as objects change parent; Find matches a root by name and hands it the rest of
 * the path.
 */
#include "platform/engine/Scene.h"

#include <algorithm>

#include "platform/di/DiContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace VMR::Platform {

Scene::Scene(std::string name, std::string path) : _name(std::move(name)), _path(std::move(path)) {}

Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    roots.reserve(_roots.size());
    for (Transform* root : _roots) roots.push_back(&root->GetGameObject());
    return roots;
}

GameObject* Scene::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (Transform* root : _roots) {
        if (root->GetGameObject().Name() != first) continue;
        if (slash == std::string_view::npos) return &root->GetGameObject();
        // Roots may share a name: with two roots A, "A/B" goes on to the second when the first has
        // no B.
        if (Transform* found = root->Find(path.substr(slash + 1))) return &found->GetGameObject();
    }
    return nullptr;
}

void Scene::AddRoot(Transform& root) {
    if (std::find(_roots.begin(), _roots.end(), &root) == _roots.end()) _roots.push_back(&root);
}

void Scene::RemoveRoot(Transform& root) { std::erase(_roots, &root); }

}  // namespace VMR::Platform
