/*
 * Turns registered builder functions into live scenes and takes them down again. Load and unload
 * calls queue a request and hand back its task; CompletePending carries out the due unloads first,
 * then builds the due loads. Build fills, injects, wakes and starts a scene, and UnloadNow takes
 * it apart, sub-scenes first. One sequence numbers load requests and carried-out unloads, so a
 * missing parent scene can be told from one that was just leaving.
 */
#include "platform/engine/SceneManager.h"

#include <algorithm>

#include "platform/core/PlatformLog.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"

namespace VMR::Platform {

namespace {
constexpr std::string_view SceneExtension = ".scene";

bool EndsWithExtension(std::string_view path) {
    // Strictly longer, so a bare ".scene" does not count as a path.
    return path.size() > SceneExtension.size() && path.substr(path.size() - SceneExtension.size()) == SceneExtension;
}
}  // namespace

GameObject& SceneBuildContext::CreateRoot(std::string name) {
    return _engine.CreateGameObject(std::move(name), nullptr, &_scene);
}

SceneManager::SceneManager(Engine& engine) : _engine(engine) {}

SceneManager::~SceneManager() = default;

std::string SceneManager::NameFromPath(std::string_view path) {
    const size_t slash = path.find_last_of('/');
    std::string_view segment = slash == std::string_view::npos ? path : path.substr(slash + 1);
    // Cuts six characters without checking what they are, so callers test the ending first.
    // "Scenes/.scene" gives an empty name, which Register refuses.
    if (segment.size() < SceneExtension.size()) return {};
    return std::string(segment.substr(0, segment.size() - SceneExtension.size()));
}

bool SceneManager::Register(std::string path, SceneBuilder builder) {
    if (!EndsWithExtension(path)) {
        PlatformLog::Error("SceneManager: a scene path must end in \".scene\": " + path);
        return false;
    }
    std::string name = NameFromPath(path);
    // The name alone is the key: "A/Main.scene" and "B/Main.scene" collide, and the second is
    // refused.
    if (name.empty() || _registry.contains(name)) {
        PlatformLog::Error("SceneManager: scene name \"" + name + "\" is empty or registered twice");
        return false;
    }
    _registry.emplace(std::move(name), Registration{std::move(path), std::move(builder)});
    return true;
}

bool SceneManager::IsRegistered(std::string_view nameOrPath) const {
    const std::string name = EndsWithExtension(nameOrPath) ? NameFromPath(nameOrPath) : std::string(nameOrPath);
    return _registry.contains(name);
}

Task<Scene*> SceneManager::LoadSceneAsync(std::string_view nameOrPath) {
    const std::string name = EndsWithExtension(nameOrPath) ? NameFromPath(nameOrPath) : std::string(nameOrPath);
    if (!_registry.contains(name)) {
        PlatformLog::Error("SceneManager: no scene is registered as \"" + name + "\"");
        return Task<Scene*>::FromResult(nullptr);
    }
    PendingLoad load{name, _engine.Loop().GetTime().FrameCount, {}, ++_sequence};
    // The task is taken before the request moves into the queue, since load is moved from after
    // that.
    Task<Scene*> task = load.Completion.GetTask();
    _pendingLoads.push_back(std::move(load));
    return task;
}

Task<bool> SceneManager::UnloadSceneAsync(std::string_view name) {
    Scene* scene = GetSceneByName(name);
    if (!scene) {
        PlatformLog::Warning("SceneManager: cannot unload \"" + std::string(name) + "\", it is not loaded");
        return Task<bool>::FromResult(false);
    }
    // A handle, because the scene may be gone before its turn, for example as a sub-scene of
    // another one unloaded earlier in the same pass. The task then ends with false.
    PendingUnload unload{Handle<Scene>(scene), _engine.Loop().GetTime().FrameCount, {}};
    Task<bool> task = unload.Completion.GetTask();
    _pendingUnloads.push_back(std::move(unload));
    return task;
}

Scene* SceneManager::GetSceneByName(std::string_view name) const {
    for (Scene* scene : _loaded) {
        if (scene->Name() == name) return scene;
    }
    return nullptr;
}

std::vector<Scene*> SceneManager::LoadedScenes() const { return _loaded; }

void SceneManager::CompletePending() {
    // A request made in frame 10 is due from frame 11 on. Due requests are moved out of the member
    // queues before any runs, so code that queues more while they run does not disturb these
    // loops.
    const int64_t frame = _engine.Loop().GetTime().FrameCount;
    // Completion callbacks may ask for more; those wait for a later frame.
    std::vector<PendingUnload> unloads;
    std::vector<PendingUnload> laterUnloads;
    for (auto& unload : _pendingUnloads) {
        (unload.RequestFrame < frame ? unloads : laterUnloads).push_back(std::move(unload));
    }
    _pendingUnloads = std::move(laterUnloads);
    std::vector<PendingLoad> loads;
    std::vector<PendingLoad> laterLoads;
    for (auto& load : _pendingLoads) {
        (load.RequestFrame < frame ? loads : laterLoads).push_back(std::move(load));
    }
    _pendingLoads = std::move(laterLoads);

    for (auto& unload : unloads) {
        Scene* scene = unload.Target.Get();
        // Tells UnloadNow that this unload was requested, so it records the scene and its
        // sub-scenes in _recentUnloads. Unloads outside this span, after a failed start or at
        // shutdown, leave no record.
        _unloadRequestFrame = unload.RequestFrame;
        if (scene) UnloadNow(*scene);
        _unloadRequestFrame.reset();
        unload.Completion.TrySetResult(scene != nullptr);
    }
    for (auto& load : loads) {
        Scene* scene = Build(load);
        load.Completion.TrySetResult(scene);
    }
    // Loads asked for from now on come after every unload carried out so far.
    uint64_t oldestLoad = _sequence + 1;
    // With a waiting load numbered 5, an unload finished as 4 is dropped and one finished as 6 is
    // kept. With no load waiting, every record goes.
    for (const auto& load : _pendingLoads) oldestLoad = std::min(oldestLoad, load.Sequence);
    std::erase_if(_recentUnloads, [oldestLoad](const RecentUnload& unload) { return unload.DoneSequence < oldestLoad; });
}

bool SceneManager::WasLeaving(std::string_view name, const PendingLoad& load) const {
    // Example: the parent's unload and a load numbered 5 are both asked for in frame 10, and the
    // unload finishes as 6 in frame 11. The load counts as asked for while the parent was leaving;
    // a load numbered 7 would not.
    return std::any_of(_recentUnloads.begin(), _recentUnloads.end(), [&](const RecentUnload& unload) {
        return unload.Name == name && unload.RequestFrame <= load.RequestFrame && load.Sequence < unload.DoneSequence;
    });
}

Scene* SceneManager::Build(const PendingLoad& load) {
    const std::string& name = load.Name;
    const Registration& registration = _registry.at(name);
    Scene& scene = _engine.CreateScene(name, registration.Path);
    SceneBuildContext context(_engine, scene);
    Scene* previousActive = &_engine.ActiveScene();
    {
        // While the hold lasts, new objects do not wake. That leaves room to inject them first, or
        // to delete them unwoken when a step fails.
        Engine::Hold hold(_engine);
        // Objects the builder creates anywhere without a parent belong to the scene being built.
        _engine.SetActiveScene(scene);
        bool built = true;
        try {
            registration.Builder(context);
        } catch (const std::exception& error) {
            PlatformLog::Error("SceneManager: building \"" + name + "\" failed: " + error.what());
            built = false;
        }
        // Also reached after a builder threw std::exception, so a failed build does not leave its
        // scene active.
        _engine.SetActiveScene(*previousActive);

        DiContainer* parent = _applicationContainer;
        const Scene* parentScene = nullptr;
        if (built && !context._parentScene.empty()) {
            // Finds only scenes in _loaded, so a parent that is still waiting to be built counts
            // as missing.
            parentScene = GetSceneByName(context._parentScene);
            if (!parentScene && WasLeaving(context._parentScene, load)) {
                // Asked for by a screen in the frames its parent was leaving: the player has moved on.
                PlatformLog::Info("SceneManager: \"" + name + "\" is not built, \"" + context._parentScene +
                                  "\" was being unloaded when it was asked for");
                built = false;
            } else if (!parentScene) {
                PlatformLog::Error("SceneManager: \"" + name + "\" needs \"" + context._parentScene +
                                   "\" to be loaded first");
                built = false;
            } else {
                parent = parentScene->Container();
            }
        }
        if (built) {
            scene._container = std::make_unique<DiContainer>(parent);
            try {
                if (context._installer) context._installer(*scene._container);
                // Walks a copy of the root list, so a root added during injection does not upset
                // the loop. The installer has run by now, so its bindings are in place for the
                // injection.
                for (GameObject* root : scene.GetRootGameObjects()) _engine.Inject(*root, *scene._container);
            } catch (const std::exception& error) {
                PlatformLog::Error("SceneManager: installing \"" + name + "\" failed: " + error.what());
                built = false;
            }
        }
        if (!built) {
            // Still held: the objects go without ever waking.
            _engine.DeleteScene(scene);
            return nullptr;
        }
        // Entered in the look-ups before the hold ends, so code in Awake already finds the scene
        // by name and sees it as loaded.
        _loaded.push_back(&scene);
        if (parentScene) _parentOf[&scene] = parentScene;
        scene._loaded = true;
        // Injected before they wake; their Awake and OnEnable run here.
    }
    // Code run by Start or by SceneLoaded subscribers could take the scene down, so it is asked
    // for through a handle afterwards.
    Handle<Scene> alive(&scene);
    try {
        // The scene's logic objects start once its views are awake.
        scene._container->Start();
    } catch (const std::exception& error) {
        PlatformLog::Error("SceneManager: starting \"" + name + "\" failed: " + error.what());
        // The objects are awake by now, so this needs the full teardown and not just DeleteScene.
        // SceneUnloaded is raised too, though SceneLoaded was not.
        if (alive) UnloadNow(scene);
        return nullptr;
    }
    if (!alive) return nullptr;
    scene._container->AttachToLoop(_engine.Loop());
    _sceneLoaded->OnNext(&scene);
    return alive.Get();
}

void SceneManager::UnloadNow(Scene& scene) {
    // Sub-scenes resolve through this scene's container, so they go first.
    std::vector<Handle<Scene>> dependents;
    // Gathered before the first unload, because each nested UnloadNow erases its own entry from
    // this map.
    for (auto& [child, parent] : _parentOf) {
        if (parent == &scene) dependents.emplace_back(const_cast<Scene*>(child));
    }
    for (auto& dependent : dependents) {
        if (Scene* child = dependent.Get()) UnloadNow(*child);
    }
    // A copy: the name is still needed for the event, after the scene is deleted.
    const std::string name = scene.Name();
    if (_unloadRequestFrame) _recentUnloads.push_back({name, *_unloadRequestFrame, ++_sequence});
    // Out of the look-ups before any object is destroyed, so OnDisable and OnDestroy code no
    // longer finds this scene by name.
    std::erase(_loaded, &scene);
    _parentOf.erase(&scene);
    scene._loaded = false;
    // Objects run their OnDisable / OnDestroy while the services they use still exist; the services are
    // disposed while the view objects they were given are still in memory (though already read absent).
    std::vector<std::unique_ptr<GameObject>> keep;
    while (!scene._roots.empty()) _engine.DestroyObjectNow(scene._roots.back()->GetGameObject(), &keep);
    if (scene._container) scene._container->Dispose();
    keep.clear();
    _engine.DeleteScene(scene);
    _sceneUnloaded->OnNext(name);
}

// Requests still waiting are dropped first. Then the newest scene goes first, and the list is read
// again each round because one unload may remove several entries.
void SceneManager::UnloadAll() {
    _pendingLoads.clear();
    _pendingUnloads.clear();
    while (!_loaded.empty()) UnloadNow(*_loaded.back());
}

}  // namespace VMR::Platform
