#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/Scene.h"
#include "platform/rx/Subject.h"
#include "platform/task/TaskCompletionSource.h"

namespace VMR::Platform {

class DiContainer;
class Engine;
class GameObject;

// The installer of a scene: its bindings on the scene's own container, one line per binding.
using SceneInstaller = std::function<void(DiContainer&)>;

// What a scene builder works with: the scene being built (new root objects land in it), its installer
// and, for a sub-scene, the loaded scene whose container its own container resolves through.
class SceneBuildContext {
public:
    SceneBuildContext(Engine& engine, Scene& scene) : _engine(engine), _scene(scene) {}
    Scene& GetScene() const { return _scene; }
    GameObject& CreateRoot(std::string name);
    void SetInstaller(SceneInstaller installer) { _installer = std::move(installer); }
    void SetParentScene(std::string name) { _parentScene = std::move(name); }

private:
    friend class SceneManager;
    Engine& _engine;
    Scene& _scene;
    SceneInstaller _installer;
    std::string _parentScene;
};

// The code that stands for an editor-authored scene: it creates the root objects and names the installer.
using SceneBuilder = std::function<void(SceneBuildContext&)>;

// Scenes by name: registered builders, additive asynchronous loads and unloads that complete at the end of
// a later frame, and look-up of loaded scenes.
class SceneManager {
public:
    explicit SceneManager(Engine& engine);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // The parent of every scene container that names no parent scene.
    void SetApplicationContainer(DiContainer* container) { _applicationContainer = container; }
    DiContainer* ApplicationContainer() const { return _applicationContainer; }

    // The path's last segment without its ".scene" ending: "Scenes/Auth/AuthScene.scene" is "AuthScene".
    static std::string NameFromPath(std::string_view path);
    // False (and a log line) for a path that does not end in ".scene" or a name already registered.
    bool Register(std::string path, SceneBuilder builder);
    bool IsRegistered(std::string_view nameOrPath) const;

    // Builds the scene additively; the task ends at the end of a later frame with the loaded scene, or
    // with null (and a log line) when the scene is unknown or its set-up fails. A sub-scene asked for
    // while its parent scene was on its way out is not built either: that is an info line, not an error.
    Task<Scene*> LoadSceneAsync(std::string_view nameOrPath);
    // Destroys the scene's objects and disposes its container (sub-scenes resolving through it go first).
    // The task ends at the end of a later frame; false when no such scene is loaded.
    Task<bool> UnloadSceneAsync(std::string_view name);

    // The first loaded scene of that name, or null.
    Scene* GetSceneByName(std::string_view name) const;
    std::vector<Scene*> LoadedScenes() const;
    // The same list without a copy, for walks that load or unload nothing (drawing).
    const std::vector<Scene*>& Loaded() const { return _loaded; }
    int LoadedCount() const { return static_cast<int>(_loaded.size()); }

    Observable<Scene*> SceneLoadedRx() const { return _sceneLoaded->AsObservable(); }
    Observable<std::string> SceneUnloadedRx() const { return _sceneUnloaded->AsObservable(); }

private:
    friend class Engine;
    struct Registration {
        std::string Path;
        SceneBuilder Builder;
    };
    struct PendingLoad {
        std::string Name;
        int64_t RequestFrame;
        TaskCompletionSource<Scene*> Completion;
        uint64_t Sequence = 0;
    };
    struct PendingUnload {
        Handle<Scene> Target;
        int64_t RequestFrame;
        TaskCompletionSource<bool> Completion;
    };
    // A scene unloaded by request, kept while a load asked for before its unload was carried out may
    // still name it.
    struct RecentUnload {
        std::string Name;
        int64_t RequestFrame;
        uint64_t DoneSequence;
    };

    // From the engine's end of frame, after the deferred destroys.
    void CompletePending();
    Scene* Build(const PendingLoad& load);
    // Whether the scene of that name was leaving when the load was asked for: its unload asked for in
    // that frame or before, and carried out after.
    bool WasLeaving(std::string_view name, const PendingLoad& load) const;
    void UnloadNow(Scene& scene);
    // Tears down every loaded scene, sub-scenes first (engine shutdown).
    void UnloadAll();

    Engine& _engine;
    DiContainer* _applicationContainer = nullptr;
    std::unordered_map<std::string, Registration> _registry;
    std::vector<Scene*> _loaded;
    std::unordered_map<const Scene*, const Scene*> _parentOf;
    std::vector<PendingLoad> _pendingLoads;
    std::vector<PendingUnload> _pendingUnloads;
    std::vector<RecentUnload> _recentUnloads;
    // The request frame of the unload being carried out, while CompletePending carries one out.
    std::optional<int64_t> _unloadRequestFrame;
    // Orders load requests and carried-out unloads.
    uint64_t _sequence = 0;
    std::unique_ptr<Subject<Scene*>> _sceneLoaded = std::make_unique<Subject<Scene*>>();
    std::unique_ptr<Subject<std::string>> _sceneUnloaded = std::make_unique<Subject<std::string>>();
};

}  // namespace VMR::Platform
