#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Handle.h"
#include "platform/engine/Object.h"

namespace VMR::Platform {

class DiContainer;
class GameObject;
class Transform;

// A loaded (or loading) scene: its root objects in order and, for scenes loaded by name, its container.
class Scene final : public Object {
public:
    Scene(std::string name, std::string path);
    ~Scene() override;

    const std::string& Name() const { return _name; }
    const std::string& Path() const { return _path; }
    bool IsLoaded() const { return _loaded; }
    int RootCount() const { return static_cast<int>(_roots.size()); }
    std::vector<GameObject*> GetRootGameObjects() const;
    // The roots themselves, for walks that add or remove none (drawing), without a copy each frame.
    const std::vector<Transform*>& Roots() const { return _roots; }
    // The scene's own container; absent for the engine's default scene.
    DiContainer* Container() const { return _container.get(); }
    // A root object by name, or a descendant by a '/' path starting with a root's name.
    GameObject* Find(std::string_view path) const;

private:
    friend class Engine;
    friend class SceneManager;
    friend class Transform;
    void AddRoot(Transform& root);
    void RemoveRoot(Transform& root);

    std::string _name;
    std::string _path;
    bool _loaded = false;
    std::vector<Transform*> _roots;
    std::unique_ptr<DiContainer> _container;
};

}  // namespace VMR::Platform
