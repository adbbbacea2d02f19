/*
 * Owns game objects and scenes and drives component callbacks from four player loop stages.
 * Creation goes through Place, and activation through RefreshActivation into ApplyLifecycle, which
 * wakes a component and enters it in the start and stage lists that the per-frame passes walk. A
 * Hold postpones waking until a group of objects is built, as Instantiate needs. Destroy queues an
 * object for the end of the frame, while DestroyImmediate acts within the call. Callbacks can
 * create and destroy objects in the middle of a walk, so the walks use handles, or lists whose
 * removed entries stay as null until Compact.
 */
#include "platform/engine/Engine.h"

#include <stdexcept>

#include "platform/engine/DisplayDamage.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/RaycastChanges.h"
#include "platform/engine/StaticFlags.h"
#include "platform/di/DiContainer.h"

namespace VMR::Platform {

namespace {
Engine* current = nullptr;

// Lists parents before their children. Instantiate relies on this to find a parent's copy already
// made, and DestroyObjectNow walks the list backwards to free children first.
void CollectSubtree(GameObject& root, std::vector<GameObject*>& into) {
    into.push_back(&root);
    Transform& transform = root.GetTransform();
    for (int i = 0; i < transform.ChildCount(); ++i) CollectSubtree(transform.GetChild(i).GetGameObject(), into);
}
}  // namespace

// The new engine becomes the current one and remembers the one before it. The default scene is
// made first and is active from the start, so an object created without a parent or scene has
// somewhere to go.
Engine::Engine(PlayerLoop& loop) : _loop(loop), _previous(current) {
    current = this;
    _sceneStore.push_back(std::make_unique<Scene>("", ""));
    _defaultScene = _sceneStore.back().get();
    _defaultScene->_loaded = true;
    _activeScene = _defaultScene;
    _scenes = std::make_unique<SceneManager>(*this);
    _hooks.push_back(loop.AddHook(LoopStage::FixedUpdate, PlayerLoop::ComponentOrder, [this] { FixedUpdateStage(); }));
    _hooks.push_back(loop.AddHook(LoopStage::Update, PlayerLoop::ComponentOrder, [this] { UpdateStage(); }));
    _hooks.push_back(loop.AddHook(LoopStage::LateUpdate, PlayerLoop::ComponentOrder, [this] { LateUpdateStage(); }));
    _hooks.push_back(loop.AddHook(LoopStage::EndOfFrame, PlayerLoop::ComponentOrder, [this] { EndOfFrameStage(); }));
}

Engine::~Engine() {
    // The hooks capture this engine, so they leave the loop before anything they use is torn down.
    for (auto hook : _hooks) _loop.RemoveHook(hook);
    _scenes->UnloadAll();
    // Shutting down destroys what is left, with its callbacks, scene by scene.
    for (auto& scene : _sceneStore) {
        while (!scene->_roots.empty()) DestroyObjectNow(scene->_roots.back()->GetGameObject());
    }
    _pendingDestroys.clear();
    _objects.clear();
    _sceneStore.clear();
    // Restored last, so callbacks run by the teardown above can still reach this engine through
    // Current. An engine that is not the current one leaves the pointer alone.
    if (current == this) current = _previous;
}

void Engine::UnloadScenes() { _scenes->UnloadAll(); }

Engine& Engine::Current() {
    if (!current) throw std::logic_error("Engine: no engine exists on this thread");
    return *current;
}

Engine* Engine::TryCurrent() { return current; }

GameObject& Engine::CreateGameObject(std::string name, Transform* parent, Scene* scene) {
    return Place(std::unique_ptr<GameObject>(new GameObject(*this, std::move(name))), parent, scene);
}

GameObject& Engine::CreateGameObject(std::string name, Transform* parent, std::unique_ptr<Transform> transform,
                                     Detail::ComponentCloner cloner) {
    return Place(std::unique_ptr<GameObject>(new GameObject(*this, std::move(name), std::move(transform), cloner)), parent,
                 nullptr);
}

// Takes ownership and links the object into the tree. A parent decides the scene, and the scene
// argument counts just for a root, with the active scene as the fallback.
GameObject& Engine::Place(std::unique_ptr<GameObject> object, Transform* parent, Scene* scene) {
    GameObject& created = *object;
    // The slot is the object's index in _objects and must stay equal to it, since Disown finds the
    // owner by it without a search.
    created._ownerSlot = static_cast<std::uint32_t>(_objects.size());
    _objects.push_back(std::move(object));
    if (parent) {
        created._scene = parent->GetGameObject()._scene;
        created._transform->_parent = parent;
        parent->_children.push_back(created._transform);
    } else {
        created._scene = scene ? scene : _activeScene;
        created._scene->AddRoot(*created._transform);
    }
    // The mark stops ApplyLifecycle for the object and everything below it, and the entry in _held
    // lets the hold find it again on release.
    if (_holdDepth > 0) {
        created._held = true;
        _held.emplace_back(&created);
    }
    DisplayDamage::Changed(*created._transform);
    RaycastChanges::Mark();
    return created;
}

// Remembers how long the held list was, so with nested holds each one releases the tail added
// since it began and leaves the outer hold's entries in place.
Engine::Hold::Hold(Engine& engine) : _engine(engine), _start(engine._held.size()) { ++_engine._holdDepth; }

Engine::Hold::~Hold() { Release(); }

void Engine::Hold::Release() {
    // Instantiate releases explicitly and the destructor releases again; the second call must do
    // nothing.
    if (_released) return;
    _released = true;
    std::vector<Handle<GameObject>> objects(_engine._held.begin() + static_cast<std::ptrdiff_t>(_start),
                                            _engine._held.end());
    // The list is cut back and the depth lowered before any callback runs, so objects created by a
    // waking component are not taken for part of this hold.
    _engine._held.resize(_start);
    --_engine._holdDepth;
    // All marks are cleared before the first walk. Were they cleared one at a time, the walk from
    // a parent would meet children still marked and pass over them.
    for (auto& handle : objects) {
        if (GameObject* object = handle.Get()) object->_held = false;
    }
    // A walk wakes everything below its start, so an object that an earlier walk of this release passed
    // through is skipped, and so is one still under an outer hold (its walk will reach it); anything
    // moved there since was woken by the move. The order of the first wakes is kept.
    const std::uint64_t release = ++_engine._releases;
    // For example, with A created first and B then placed under it, A is stamped with this
    // release's number and its walk wakes both; B's climb then meets the stamp on A and B is
    // skipped.
    for (auto& handle : objects) {
        GameObject* object = handle.Get();
        if (!object) continue;
        bool covered = false;
        for (const Transform* at = object->GetTransform().Parent(); at && !covered; at = at->Parent()) {
            const GameObject& above = at->GetGameObject();
            covered = above._held || above._wokenInRelease == release;
        }
        if (covered) continue;
        object->_wokenInRelease = release;
        _engine.RefreshActivation(*object);
    }
}

void Engine::RefreshActivation(GameObject& root) {
    DisplayDamage::Changed(root.GetTransform());
    RaycastChanges::Mark();
    // Collect first: callbacks may add, move or destroy objects in the subtree.
    std::vector<GameObject*> objects = std::move(_activationObjects);
    // The member buffers are moved out for the length of the walk, so a nested activation started
    // by a callback fills vectors of its own. Moving them back at the end keeps their capacity for
    // the next call.
    std::vector<Handle<Component>> components = std::move(_activationComponents);
    objects.clear();
    components.clear();
    CollectSubtree(root, objects);
    for (GameObject* object : objects) {
        for (const auto& component : object->_components) components.emplace_back(component.get());
    }
    for (auto& handle : components) {
        if (Component* component = handle.Get()) ApplyLifecycle(*component);
    }
    // Emptied, so that no handle keeps a destroyed component's liveness record.
    components.clear();
    objects.clear();
    _activationObjects = std::move(objects);
    _activationComponents = std::move(components);
}

// Brings one component in line with the current switches and may be called at any time: _awoken
// lets Awake run once, and _enableCalled keeps OnEnable and OnDisable in pairs. The object's own
// transform and anything being destroyed get no callbacks from here.
void Engine::ApplyLifecycle(Component& component) {
    GameObject& object = *component._gameObject;
    DisplayDamage::Changed(object.GetTransform());
    RaycastChanges::Mark();
    if (&component == object._transform || component._destroying || object._destroying) return;
    // One climb for both: under a hold nothing runs yet, else the switches up the chain decide.
    bool active = true;
    for (const Transform* at = &object.GetTransform(); at; at = at->Parent()) {
        const GameObject& above = at->GetGameObject();
        if (above._held) return;
        active = active && above._activeSelf;
    }
    if (active && !component._awoken) {
        Handle<Component> alive(&component);
        // Set before the call, so a nested ApplyLifecycle, such as from SetEnabled inside Awake,
        // does not wake the component again. Listing it first also puts it ahead of components
        // that its Awake wakes in turn, which fixes the order of their Starts.
        component._awoken = true;
        List(component);
        component.Awake();
        // Awake may have destroyed this component, so the handle is tested before the first access
        // to a field.
        if (!alive || component._destroying) return;
        // Awake may have switched something off on the way up.
        active = object.ActiveInHierarchy();
    }
    // The enabled switch is read after Awake, so a behaviour that turns itself off there gets no
    // OnEnable from this call.
    const bool shouldRun = active && component.IsEnabledSelf();
    if (shouldRun && !component._enableCalled && component._awoken) {
        // The flag changes before the callback: if OnEnable switches the behaviour off, the nested
        // call sees the flag and runs OnDisable at once.
        component._enableCalled = true;
        component.OnEnable();
    } else if (!shouldRun && component._enableCalled) {
        component._enableCalled = false;
        component.OnDisable();
    }
}

// Each slot records the index in its list, so Unlist can clear the entry directly. Bit 0 of
// _stages stands for FixedUpdate, bit 1 for Update and bit 2 for LateUpdate: a value of 2 joins
// the Update list alone, while 0xff joins every stage.
void Engine::List(Component& component) {
    component._startSlot = static_cast<std::uint32_t>(_starting.Items.size());
    _starting.Items.push_back(&component);
    for (int stage = 0; stage < StageCount; ++stage) {
        if (!(component._stages & (1u << stage))) continue;
        component._stageSlots[stage] = static_cast<std::uint32_t>(_stages[stage].Items.size());
        _stages[stage].Items.push_back(&component);
    }
}

void Engine::Unlist(Component& component) {
    _starting.Remove(component._startSlot);
    for (int stage = 0; stage < StageCount; ++stage) _stages[stage].Remove(component._stageSlots[stage]);
}

// Leaves a null in place of the entry, so a pass in progress and the slots of other components
// keep their indices. The slot is taken by reference and reset, which makes a second removal
// harmless.
void Engine::Listed::Remove(std::uint32_t& slot) {
    if (slot == Component::NoSlot) return;
    Items[slot] = nullptr;
    Holes = true;
    slot = Component::NoSlot;
}

template <class F>
void Engine::ForEachEnabled(Listed& list, F&& call) {
    // While this is above zero, Compact leaves the lists alone, as moving entries would make a
    // running pass skip or repeat components. It is a counter because passes can nest.
    ++_iterating;
    // Components that wake during the pass wait for the next one.
    const size_t count = list.Items.size();
    for (size_t i = 0; i < count; ++i) {
        // Read through the index each time, since a callback may wake a component and make the
        // vector reallocate, or remove a later entry and leave null there.
        Component* component = list.Items[i];
        if (component && component->_enableCalled) call(*component);
    }
    --_iterating;
}

void Engine::RunStarts() {
    // Components that woke and have not started, in wake order; one leaves the list as it starts.
    ForEachEnabled(_starting, [this](Component& component) {
        // Taken off the list before Start runs, so a nested pass cannot start it twice. A
        // component that is awake but disabled is not reached here and keeps its place until it is
        // enabled.
        _starting.Remove(component._startSlot);
        component._started = true;
        component.Start();
    });
}

// Starts run here and in UpdateStage, so whichever stage comes first starts the new components.
// The _started test passes over a component that woke during the start pass and is already in the
// stage list.
void Engine::FixedUpdateStage() {
    RunStarts();
    ForEachEnabled(_stages[0], [](Component& component) {
        if (component._started) component.FixedUpdate();
    });
}

void Engine::UpdateStage() {
    RunStarts();
    ForEachEnabled(_stages[1], [](Component& component) {
        if (component._started) component.Update();
    });
}

// No starts run here: a component that woke during Update gets its first LateUpdate after a later
// fixed or normal update stage has started it.
void Engine::LateUpdateStage() {
    ForEachEnabled(_stages[2], [](Component& component) {
        if (component._started) component.LateUpdate();
    });
}

// Compacting comes last, so the holes left by this frame's destroys are closed before the next
// frame walks the lists.
void Engine::EndOfFrameStage() {
    ProcessDestroys();
    _scenes->CompletePending();
    Compact();
}

void Engine::ProcessDestroys() {
    // OnDestroy may destroy more; those go in the same end of frame.
    for (int round = 0; round < 64 && !_pendingDestroys.empty(); ++round) {
        std::vector<Handle<Object>> batch;
        // The swap leaves the member empty to collect what the callbacks destroy, which the next
        // round takes. After 64 rounds the remainder stays queued for the next end of frame, so a
        // chain of destroys cannot hold the loop forever.
        batch.swap(_pendingDestroys);
        for (auto& handle : batch) {
            if (Object* object = handle.Get()) DestroyImmediate(*object);
        }
    }
}

void Engine::Compact() {
    // Most frames remove no component: the lists stay as they are.
    if (_iterating > 0) return;
    _starting.Compact([](Component& component, std::uint32_t slot) { component._startSlot = slot; });
    for (int stage = 0; stage < StageCount; ++stage) {
        _stages[stage].Compact([stage](Component& component, std::uint32_t slot) { component._stageSlots[stage] = slot; });
    }
}

// Closes the holes in one pass, keeps the order and tells each component its new index. For
// example, A, null, B, null, C becomes A, B, C with slots 0, 1 and 2, and the list shrinks from 5
// to 3.
template <class F>
void Engine::Listed::Compact(F&& place) {
    if (!Holes) return;
    Holes = false;
    size_t write = 0;
    for (size_t read = 0; read < Items.size(); ++read) {
        Component* component = Items[read];
        if (!component) continue;
        place(*component, static_cast<std::uint32_t>(write));
        Items[write++] = component;
    }
    Items.resize(write);
}

// The object lives on, callbacks included, until ProcessDestroys. The pending flag keeps a
// repeated request from queueing it twice.
void Engine::Destroy(Object& object) {
    if (object.IsDestroyed() || object._destroyPending) return;
    object._destroyPending = true;
    _pendingDestroys.emplace_back(&object);
}

void Engine::DestroyImmediate(Object& object) {
    if (object.IsDestroyed()) return;
    if (auto* gameObject = dynamic_cast<GameObject*>(&object)) {
        DestroyObjectNow(*gameObject);
    } else if (auto* component = dynamic_cast<Component*>(&object)) {
        DestroyComponentNow(*component);
    } else {
        PlatformLog::Error("Engine: only game objects and components can be destroyed");
    }
}

void Engine::DestroyComponentNow(Component& component) {
    // A callback below may ask for the same destroy again; the mark set further down ends that
    // nested call here.
    if (component._destroying) return;
    GameObject& object = *component._gameObject;
    DisplayDamage::Changed(object.GetTransform());
    RaycastChanges::Mark();
    if (&component == object._transform) {
        PlatformLog::Error("Engine: the transform of " + object.Name() + " cannot be destroyed on its own");
        // Cleared because the transform stays alive: a flag left set would make Destroy ignore it
        // silently from then on.
        component._destroyPending = false;
        return;
    }
    component._destroying = true;
    Handle<Component> alive(&component);
    if (component._enableCalled) {
        component._enableCalled = false;
        component.OnDisable();
    }
    if (alive && component._awoken) component.OnDestroy();
    // A callback may have led to the component being freed, so nothing of it is touched without
    // the handle's word.
    if (!alive) return;
    // The engine's lists hold raw pointers, so the component must leave them before it is freed.
    Unlist(component);
    component.MarkDestroyed();
    auto& list = object._components;
    for (auto position = list.begin(); position != list.end(); ++position) {
        if (position->get() == &component) {
            // Removed from the list before it is freed, so a destructor never sees itself listed.
            std::unique_ptr<Component> owned = std::move(*position);
            list.erase(position);
            object.ComponentsChanged();
            break;
        }
    }
}

// Destroys a whole subtree in phases: mark, run the callbacks, unlist, detach, free. With keep
// given, the objects leave the engine in the same way but their ownership passes to that vector
// instead of ending here.
void Engine::DestroyObjectNow(GameObject& root, std::vector<std::unique_ptr<GameObject>>* keep) {
    if (root._destroying) return;
    DisplayDamage::Vacated(root.GetTransform());
    RaycastChanges::Mark();
    std::vector<GameObject*> objects;
    CollectSubtree(root, objects);
    std::vector<Handle<Component>> components;
    for (GameObject* object : objects) {
        // The entire subtree is marked before the first callback, so a callback that destroys part
        // of it returns at once and ApplyLifecycle starts nothing new on it.
        object->_destroying = true;
        for (const auto& component : object->_components) {
            component->_destroying = true;
            components.emplace_back(component.get());
        }
    }
    // Every OnDisable in the subtree comes before the first OnDestroy, so a component can still
    // reach its neighbours while it is being disabled.
    for (auto& handle : components) {
        Component* component = handle.Get();
        if (component && component->_enableCalled) {
            component->_enableCalled = false;
            component->OnDisable();
        }
    }
    for (auto& handle : components) {
        Component* component = handle.Get();
        if (component && component->_awoken) component->OnDestroy();
    }

    // Whatever the callbacks attached meanwhile goes with the subtree.
    objects.clear();
    CollectSubtree(root, objects);
    for (GameObject* object : objects) {
        for (const auto& component : object->_components) {
            Unlist(*component);
            component->MarkDestroyed();
        }
        object->MarkDestroyed();
    }

    Transform& transform = root.GetTransform();
    Transform* parent = transform._parent;
    // Just the root is unlinked, from its parent or its scene; the links inside the subtree go
    // with the objects.
    if (parent) {
        std::erase(parent->_children, &transform);
        transform._parent = nullptr;
    } else if (root._scene) {
        root._scene->RemoveRoot(transform);
    }
    // Children first, so no object outlives the parent pointer it holds.
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
        std::unique_ptr<GameObject> owned = Disown(**it);
        if (owned && keep) keep->push_back(std::move(owned));
    }
    // Told after the subtree is gone, so the parent's components see the new child list. A parent
    // that is itself being destroyed is not told. Handles are used because one listener may
    // destroy another.
    if (parent && !parent->GetGameObject()._destroying) {
        std::vector<Handle<Component>> targets;
        for (const auto& component : parent->GetGameObject()._components) targets.emplace_back(component.get());
        for (auto& target : targets) {
            if (Component* component = target.Get()) component->OnTransformChildrenChanged();
        }
    }
}

// Removes in constant time by moving the last object into the gap, so _objects keeps no order. For
// example, taking slot 1 of 4 moves the object from slot 3 to slot 1, updates its _ownerSlot and
// leaves 3. An object not found at its recorded slot gives null.
std::unique_ptr<GameObject> Engine::Disown(GameObject& object) {
    const std::uint32_t slot = object._ownerSlot;
    if (slot >= _objects.size() || _objects[slot].get() != &object) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(_objects[slot]);
    if (slot + 1 < _objects.size()) {
        _objects[slot] = std::move(_objects.back());
        _objects[slot]->_ownerSlot = slot;
    }
    _objects.pop_back();
    object._ownerSlot = GameObject::NoOwnerSlot;
    return owned;
}

GameObject& Engine::Instantiate(const GameObject& original, Transform* parent, DiContainer* container,
                                ReferenceMap* copies) {
    ReferenceMap local;
    ReferenceMap& map = copies ? *copies : local;
    // Keeps the copies from waking until fields are copied, handles remapped and dependencies
    // injected, so Awake sees a finished tree.
    Hold hold(*this);
    std::vector<GameObject*> sources;
    // The sources are listed before the first copy is made, so copies placed under a parent inside
    // the original are not copied in turn.
    CollectSubtree(const_cast<GameObject&>(original), sources);
    std::vector<Component*> cloned;
    GameObject* rootCopy = nullptr;
    for (GameObject* source : sources) {
        const bool isRoot = source == &original;
        Transform* sourceParent = source->GetTransform().Parent();
        Transform* copyParent = nullptr;
        if (!isRoot) copyParent = &static_cast<GameObject*>(map.Find(&sourceParent->GetGameObject()))->GetTransform();
        Scene* scene = parent ? parent->GetGameObject()._scene : _activeScene;
        GameObject& copy = CreateGameObject(isRoot ? source->Name() + "(Clone)" : source->Name(),
                                            isRoot ? parent : copyParent, scene);
        if (isRoot) rootCopy = &copy;
        // Written directly rather than through a setter, since the held copy needs no activation
        // walk yet.
        copy._activeSelf = source->_activeSelf;
        copy._layer = source->_layer;
        StaticFlags::Copy(*source, copy);
        copy._tag = source->_tag;
        map.Add(*source, copy);
        for (const auto& component : source->_components) {
            std::unique_ptr<Component> clone = component->Clone();
            if (!clone) {
                PlatformLog::Error("Engine: a component of " + source->Name() + " cannot be copied and is left out");
                continue;
            }
            // A new object already has a transform, so the cloned one replaces it instead of being
            // attached as a second. The map entry is added afterwards, to point at the transform
            // that stays.
            if (component.get() == source->_transform) {
                auto* transform = dynamic_cast<Transform*>(clone.release());
                std::unique_ptr<Transform> owned(transform);
                copy.ReplaceTransform(std::move(owned), component->_cloner, false);
                map.Add(*component, *copy._transform);
                continue;
            }
            Component& attached = copy.Attach(std::move(clone), component->_cloner, component->_injector, component->_stages);
            map.Add(*component, attached);
            cloned.push_back(&attached);
        }
    }
    // Remapping waits until the whole tree is copied, because a component may refer to one that
    // comes later in the walk.
    for (Component* component : cloned) component->RemapReferences(map);
    if (container) Inject(*rootCopy, *container);
    hold.Release();
    return *rootCopy;
}

void Engine::Inject(GameObject& root, DiContainer& container) {
    std::vector<GameObject*> objects;
    CollectSubtree(root, objects);
    // Only the components whose type takes injections are held through the calls: most take none.
    std::vector<Handle<Component>> components;
    for (GameObject* object : objects) {
        for (const auto& component : object->_components) {
            if (component->_injector) components.emplace_back(component.get());
        }
    }
    for (auto& handle : components) {
        if (Component* component = handle.Get()) component->InjectFrom(container);
    }
}

void Engine::MoveGameObjectToScene(GameObject& object, Scene& scene) {
    Transform& transform = object.GetTransform();
    // A child is detached first, even when it is already in the target scene, because scenes list
    // roots.
    if (transform.Parent()) transform.SetParent(nullptr, true);
    if (object._scene == &scene) return;
    if (object._scene) object._scene->RemoveRoot(transform);
    scene.AddRoot(transform);
    std::vector<GameObject*> objects;
    CollectSubtree(object, objects);
    // Each object stores its scene itself, so the descendants have to be updated along with the
    // root.
    for (GameObject* moved : objects) moved->_scene = &scene;
}

// The scene is held by pointer, so the returned reference stays valid as the store grows. Creating
// a scene does not make it active.
Scene& Engine::CreateScene(std::string name, std::string path) {
    _sceneStore.push_back(std::make_unique<Scene>(std::move(name), std::move(path)));
    return *_sceneStore.back();
}

void Engine::DeleteScene(Scene& scene) {
    // The default scene is what the active scene falls back to, so it cannot be deleted while the
    // engine lives.
    if (&scene == _defaultScene) return;
    if (_activeScene == &scene) _activeScene = _defaultScene;
    while (!scene._roots.empty()) DestroyObjectNow(scene._roots.back()->GetGameObject());
    scene.MarkDestroyed();
    // Frees the scene, so the caller's reference is dead after this call.
    std::erase_if(_sceneStore, [&scene](const auto& owned) { return owned.get() == &scene; });
}

// Both destroy functions act on the current engine and throw when there is none, whereas
// Instantiate uses the engine of the original.
void Destroy(Object& object) { Engine::Current().Destroy(object); }
void DestroyImmediate(Object& object) { Engine::Current().DestroyImmediate(object); }
GameObject& Instantiate(const GameObject& original, Transform* parent) {
    return original.GetEngine().Instantiate(original, parent);
}
GameObject& Instantiate(const GameObject& original, Transform& parent) {
    return original.GetEngine().Instantiate(original, &parent);
}

}  // namespace VMR::Platform
