#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/loop/PlayerLoop.h"

namespace VMR::Platform {

class DiContainer;
class SceneManager;

// The object world on one frame loop: owns every game object, runs the components' lifecycle from the
// loop's stages (fixed update, update, late update at the component order) and carries out deferred
// destroys and finished scene loads at the end of each frame.
class Engine {
public:
    explicit Engine(PlayerLoop& loop);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine of this process (the most recently created one still alive).
    static Engine& Current();
    static Engine* TryCurrent();

    PlayerLoop& Loop() const { return _loop; }
    SceneManager& Scenes() const { return *_scenes; }
    // Tears down every loaded scene now, sub-scenes first: the end of a run, while the services that the
    // scenes' containers resolve through still stand.
    void UnloadScenes();
    // Where new root objects go: the last scene made active, or the engine's own untitled scene.
    Scene& ActiveScene() const { return *_activeScene; }
    void SetActiveScene(Scene& scene) { _activeScene = &scene; }
    Scene& DefaultScene() const { return *_defaultScene; }

    GameObject& CreateGameObject(std::string name, Transform* parent = nullptr, Scene* scene = nullptr);
    // The same with its own transform given (a rect transform for a UI element), made once instead of
    // a plain one replaced at once.
    GameObject& CreateGameObject(std::string name, Transform* parent, std::unique_ptr<Transform> transform,
                                 Detail::ComponentCloner cloner);
    // Deferred to the end of the frame; until then the object is still reachable.
    void Destroy(Object& object);
    void DestroyImmediate(Object& object);
    // A deep copy of the template's subtree under `parent`, keeping the template's local transform.
    // Handles that pointed inside the template point at the copy. With a container, every component of
    // the copy is injected from it before its Awake and OnEnable run.
    GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr, DiContainer* container = nullptr,
                            ReferenceMap* copies = nullptr);
    void Inject(GameObject& root, DiContainer& container);

    // Makes the object a root of `scene` (detaching it from its parent first, keeping its world place).
    void MoveGameObjectToScene(GameObject& object, Scene& scene);
    // Keeps the object across scene unloads: it moves to the engine's own scene.
    void DontDestroyOnLoad(GameObject& object) { MoveGameObjectToScene(object, *_defaultScene); }

    size_t ObjectCount() const { return _objects.size(); }

    // While a hold is open, objects created get no lifecycle calls; closing it wakes them (in creation
    // order) where they are active. Used to inject clones and scene objects before they wake.
    class Hold {
    public:
        explicit Hold(Engine& engine);
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        void Release();

    private:
        Engine& _engine;
        size_t _start;
        bool _released = false;
    };

private:
    friend class Behaviour;
    friend class Component;
    friend class GameObject;
    friend class SceneManager;
    friend class Transform;

    // Puts a new object under its parent, or as a root of the scene (the active one when none is given).
    GameObject& Place(std::unique_ptr<GameObject> object, Transform* parent, Scene* scene);
    // Brings each component of the subtree to the state its object's activity asks for.
    void RefreshActivation(GameObject& root);
    void ApplyLifecycle(Component& component);
    void RunStarts();
    // Components that woke and are not destroyed; destroyed ones leave a hole until the end of the frame.
    struct Listed {
        std::vector<Component*> Items;
        bool Holes = false;
        void Remove(std::uint32_t& slot);
        template <class F>
        void Compact(F&& place);
    };
    static constexpr int StageCount = 3;
    void List(Component& component);
    void Unlist(Component& component);
    template <class F>
    void ForEachEnabled(Listed& list, F&& call);
    void FixedUpdateStage();
    void UpdateStage();
    void LateUpdateStage();
    void EndOfFrameStage();
    void ProcessDestroys();
    // With `keep`, the objects' memory is handed over instead of freed (a scene unload frees it last).
    void DestroyObjectNow(GameObject& object, std::vector<std::unique_ptr<GameObject>>* keep = nullptr);
    void DestroyComponentNow(Component& component);
    // Takes the object out of the engine's list (null when the engine does not hold it).
    std::unique_ptr<GameObject> Disown(GameObject& object);
    void Compact();
    Scene& CreateScene(std::string name, std::string path);
    void DeleteScene(Scene& scene);

    PlayerLoop& _loop;
    // Every live object, each knowing its place: a destruction moves the last one into the hole.
    std::vector<std::unique_ptr<GameObject>> _objects;
    // In wake order: the components still to start, and per stage (fixed update, update, late update) those
    // whose type overrides it. A component stays listed while disabled; the passes skip it.
    Listed _starting;
    Listed _stages[StageCount];
    std::vector<Handle<Object>> _pendingDestroys;
    std::vector<Handle<GameObject>> _held;
    std::uint64_t _releases = 0;
    // RefreshActivation's lists, kept for the next call; a call made from a callback finds them taken and
    // makes its own.
    std::vector<GameObject*> _activationObjects;
    std::vector<Handle<Component>> _activationComponents;
    int _holdDepth = 0;
    int _iterating = 0;
    std::vector<std::unique_ptr<Scene>> _sceneStore;
    Scene* _defaultScene = nullptr;
    Scene* _activeScene = nullptr;
    std::unique_ptr<SceneManager> _scenes;
    std::vector<PlayerLoop::HookId> _hooks;
    Engine* _previous = nullptr;
};

// The engine's object helpers, reachable from every component as the engine names them.
void Destroy(Object& object);
void DestroyImmediate(Object& object);
GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);
GameObject& Instantiate(const GameObject& original, Transform& parent);
// Copies the component's object and answers the copy's matching component.
template <class T>
    requires std::is_base_of_v<Component, T>
T& Instantiate(const T& original, Transform* parent = nullptr, DiContainer* container = nullptr) {
    ReferenceMap copies;
    GameObject& copy =
        original.GetGameObject().GetEngine().Instantiate(original.GetGameObject(), parent, container, &copies);
    if (auto* found = dynamic_cast<T*>(copies.Find(&original))) return *found;
    // The template's component could not be copied; the copy's first of that type stands in.
    if (T* first = copy.GetComponent<T>()) return *first;
    throw std::logic_error("Instantiate: the component could not be copied");
}

}  // namespace VMR::Platform
