/*
 * Runs the scene changes as coroutines over one main-scene stack and two registries, for context
 * and overlay scenes. A push or pop raises _isBusy, updates the stack and the scene names, and
 * lets LoadMainSceneAsync swap the scenes; EndChange then reruns a clear that came in meanwhile.
 * Overlays and context scenes are registered before their load starts, and each registration has
 * its own Id, so code that resumes after a wait can tell whether its entry is still the one it
 * made. Initialize has to find the engine first, because Scenes() throws without it.
 */
#include "shell/navigation/NavigationService.h"

#include <algorithm>
#include <stdexcept>

#include "assets/AddressablesService.h"
#include "contracts/helpers/StringUtils.h"
#include "platform/engine/Engine.h"
#include "shell/navigation/NavigationSetup.h"
#include "shell/prompt/IPopupPresenter.h"
#include "systems/device/ExitSystem.h"
#include "systems/env/EnvVariables.h"
#include "systems/video/system/VideosSystem.h"

namespace VMR::Core::Services::Navigation {

using Platform::Task;

namespace {
constexpr std::string_view LOCKED_MESSAGE = "Unavailable during external test.";
constexpr std::string_view LOCKED_TITLE = "Warning";

// The star marks an entry with a bundle: "[ A* ]" has one, "[ A ]" has none.
std::string Item(const std::string& name, const std::any& bundle) {
    return bundle.has_value() ? "[ " + name + "* ]" : "[ " + name + " ]";
}
}  // namespace

NavigationService::NavigationService(NavigationSetup& navSetup, Systems::Video::VideosSystem& video,
                                     Systems::Env::EnvVariables& env, Systems::Device::ExitSystem& exit,
                                     Platform::DiContainer& container)
    : _navSetup(navSetup),
      _video(video),
      _env(env),
      _exit(exit),
      _container(container),
      _externalScenesLocked{"NewMissionScene", "NewInboxScene", "LeaderboardSceneNewDA",
                            "NewShopScene",    "InventoryScene", "NewProfileScene"} {}

NavigationService::~NavigationService() { Dispose(); }

// Throws without an engine, so methods that must also work without one, such as UnloadOverlays and
// GetActiveScenesNames, test _engine themselves.
Platform::SceneManager& NavigationService::Scenes() const {
    if (!_engine) throw std::logic_error("NavigationService: no engine runs");
    return _engine->Scenes();
}

void NavigationService::Initialize() {
    _engine = Platform::Engine::TryCurrent();
    // Without an engine the stack stays empty and _isReady stays false.
    if (!_engine) {
        _log.Error("No engine runs: no scene can be loaded.");
        return;
    }
    Platform::SceneManager& scenes = _engine->Scenes();
    const std::vector<Platform::Scene*> loaded = scenes.LoadedScenes();
    // A single loaded scene is the current one even if it is a setup scene. Among several, the
    // first that is not a setup scene is taken; if there is none, the name stays as it was.
    if (loaded.size() == 1) {
        _currentSceneName = loaded.front()->Name();
    } else {
        for (Platform::Scene* scene : loaded) {
            if (!_navSetup.Contains(scene->Name())) {
                _currentSceneName = scene->Name();
                break;
            }
        }
    }
    if (!Utils::StringUtils::IsBlank(_currentSceneName)) {
        if (Platform::Scene* current = scenes.GetSceneByName(_currentSceneName)) _engine->SetActiveScene(*current);
    }
    _mainScenes.clear();
    _contextScenes.clear();
    _transitionScenes.clear();

    std::vector<Task<>> loads;
    for (const SceneReference& reference : _navSetup.SetupScenes) {
        // The editor may open every scene together: one already loaded is neither loaded again nor registered.
        const bool alreadyLoaded = std::any_of(loaded.begin(), loaded.end(), [&](const Platform::Scene* scene) {
            return scene->Path() == reference.scenePath;
        });
        if (alreadyLoaded) continue;
        // The add is called for every missing scene before the first task is awaited, so one slow
        // scene does not delay the request for the next.
        loads.push_back(AddContextSceneAsync(reference.SceneName()));
    }
    LoadSetupScenesAsync(std::move(loads)).Forget();

    _mainBundle.reset();
    // The starting scene becomes the bottom entry. PopAsync refuses to go below one entry, so this
    // scene can be returned to but not popped.
    _mainScenes.push_back({_currentSceneName, {}});
}

// Awaits the loads in order and logs a failed one without stopping at it. A cancellation is passed
// on instead, and _isReady then stays false.
Task<> NavigationService::LoadSetupScenesAsync(std::vector<Task<>> loads) {
    for (auto& load : loads) {
        try {
            co_await load;
        } catch (const Platform::OperationCanceledException&) {
            throw;
        } catch (const std::exception& error) {
            // The splash waits for readiness: a broken context scene must not hold the client forever.
            _log.Error(std::string("A context scene failed to load: ") + error.what());
        }
    }
    _isReady = true;
}

// The flag turns away later pushes and pops, while the cancelled token ends the fade waits already
// running. The test before Cancel lets the destructor call this again after an explicit disposal.
void NavigationService::Dispose() {
    _isDisposed = true;
    if (!_lifetime.IsCancellationRequested()) _lifetime.Cancel();
}

// The list counts only while the external test variable is true. Push, Replace and
// AddTransitionSceneAsync ask here; PushAsync and ReplaceAsync do not, so a direct call to them
// skips the lock.
bool NavigationService::IsLocked(std::string_view sceneName) const {
    if (!_env.ParseBool(Systems::Env::EnvVariables::KEY_IS_EXTERNAL_TEST)) return false;
    return std::find(_externalScenesLocked.begin(), _externalScenesLocked.end(), sceneName) !=
           _externalScenesLocked.end();
}

void NavigationService::ShowLockPopup() const {
    // The presenter may not be bound yet, in which case the message goes to the log.
    if (auto* popup = _container.TryResolve<Prompt::IPopupPresenter>()) {
        popup->DisplayQuitable(std::string(LOCKED_MESSAGE), std::string(LOCKED_TITLE), nullptr, {});
    } else {
        _log.Warning(LOCKED_MESSAGE);
    }
}

Task<> NavigationService::PushAsync(std::string sceneName, Bundle bundle, bool force, bool fadeIn) {
    if (_isBusy || _isDisposed) co_return;
    if (Utils::StringUtils::IsBlank(sceneName)) {
        _log.Error("The given scene name is null or empty !");
        co_return;
    }
    if (!force && sceneName == _currentSceneName) {
        _log.Warning("The given scene " + sceneName + " is already the loaded scene !");
        co_return;
    }
    // Set before the first wait, so a second request made during the fade is already turned away.
    _isBusy = true;
    std::exception_ptr failure;
    try {
        co_await RunPushAsync(std::move(sceneName), std::move(bundle), fadeIn);
    } catch (const Platform::OwnerGoneException&) {
        throw;
    } catch (...) {
        failure = std::current_exception();
    }
    // The flag has to drop before EndChange: a rerun clear that still found it set would queue
    // itself again instead of pushing. The failure is rethrown last, so a failed change neither
    // blocks navigation nor loses a waiting clear.
    _isBusy = false;
    EndChange();
    if (failure) std::rethrow_exception(failure);
}

// With the stack at [A], a push of B gives [A, B], previous A and current B, then unloads A and
// loads B. Without the fade, the start and end events and both waits are left out, but the scene
// change event still comes.
Task<> NavigationService::RunPushAsync(std::string sceneName, Bundle bundle, bool fadeIn) {
    const auto lifetime = _lifetime.Token();
    if (fadeIn) {
        _sceneLoadStartEvent.OnNext({});
        co_await Platform::Delay(OVERLAY_TRANSITION_DURATION, lifetime);
    }
    _fromPop = false;
    _previousSceneName = _currentSceneName;
    _currentSceneName = sceneName;
    // Copied before the move on the next line. _mainBundle serves the readers of the running
    // scene, while the copy in the stack entry brings the data back when a later pop returns to
    // it.
    _mainBundle = bundle;
    _mainScenes.push_back({sceneName, std::move(bundle)});
    co_await LoadMainSceneAsync(_currentSceneName, _previousSceneName);
    if (fadeIn) {
        _sceneLoadEndEvent.OnNext({});
        co_await Platform::Delay(OVERLAY_TRANSITION_DURATION, lifetime);
    }
}

// The lock is tested here, before any state changes; the task is then left to run on its own.
void NavigationService::Push(std::string sceneName, Bundle bundle, bool force, bool fadeIn) {
    if (IsLocked(sceneName)) {
        ShowLockPopup();
        return;
    }
    PushAsync(std::move(sceneName), std::move(bundle), force, fadeIn).Forget();
}

Task<> NavigationService::PopAsync() {
    if (_isBusy || _isDisposed) co_return;
    // The last entry stays, so there is a scene to show after any accepted pop.
    if (_mainScenes.size() <= 1) {
        _log.Error("Can't pop because the stack contains only one element and must not be empty !");
        co_return;
    }
    _isBusy = true;
    std::exception_ptr failure;
    try {
        co_await RunPopAsync();
    } catch (const Platform::OwnerGoneException&) {
        throw;
    } catch (...) {
        failure = std::current_exception();
    }
    _isBusy = false;
    EndChange();
    if (failure) std::rethrow_exception(failure);
}

// With the stack at [A, B], B is dropped, previous becomes B, current becomes A, and A is loaded
// anew. If a clear emptied the stack during the wait, nothing is loaded here: the end event still
// goes out, and EndChange then runs that clear.
Task<> NavigationService::RunPopAsync() {
    const auto lifetime = _lifetime.Token();
    _sceneLoadStartEvent.OnNext({});
    co_await Platform::Delay(OVERLAY_TRANSITION_DURATION, lifetime);
    _fromPop = true;
    // A clear during the wait may have emptied the stack.
    if (!_mainScenes.empty()) _mainScenes.pop_back();
    if (!_mainScenes.empty()) {
        // A copy, because the stack may change while the load below is awaited.
        StackEntry top = _mainScenes.back();
        // An entry with neither name nor bundle is what a start without a known current scene
        // leaves behind; there is nothing to load for it.
        if (!top.Name.empty() || top.SceneBundle.has_value()) {
            _previousSceneName = _currentSceneName;
            _currentSceneName = top.Name;
            // The bundle stored with the entry comes back with its scene.
            _mainBundle = top.SceneBundle;
            co_await LoadMainSceneAsync(top.Name, _previousSceneName);
        }
    }
    _sceneLoadEndEvent.OnNext({});
    co_await Platform::Delay(OVERLAY_TRANSITION_DURATION, lifetime);
}

void NavigationService::Pop() { PopAsync().Forget(); }

Task<> NavigationService::ReplaceAsync(std::string sceneName, Bundle bundle, bool force, bool fadeIn) {
    if (Utils::StringUtils::IsBlank(sceneName)) {
        _log.Error("The given scene name is null or empty !");
        co_return;
    }
    // Tested before the pop below: PushAsync would drop the request during a running change, and
    // the stack would have lost its top for nothing.
    if (_isBusy || _isDisposed) co_return;
    // Refused before anything is popped, so the stack stays in step with the screen.
    if (!force && sceneName == _currentSceneName) {
        _log.Warning("The given scene " + sceneName + " is already the loaded scene !");
        co_return;
    }
    // Only the entry goes: [A, B] replaced by C becomes [A], then [A, C]. The scene itself stays
    // on screen until the push unloads it through _currentSceneName, which is not touched here.
    if (!_mainScenes.empty()) _mainScenes.pop_back();
    co_await PushAsync(std::move(sceneName), std::move(bundle), force, fadeIn);
}

void NavigationService::Replace(std::string sceneName, Bundle bundle, bool force, bool fadeIn) {
    if (IsLocked(sceneName)) {
        ShowLockPopup();
        return;
    }
    ReplaceAsync(std::move(sceneName), std::move(bundle), force, fadeIn).Forget();
}

void NavigationService::UnloadOverlays() {
    Platform::SceneManager* scenes = _engine ? &_engine->Scenes() : nullptr;
    Registry overlays = std::move(_transitionScenes);
    _transitionScenes.clear();
    if (!scenes) return;
    // Overlays still loading are unloaded when their load ends, since they are no longer registered.
    for (const Registered& overlay : overlays) {
        if (overlay.Scene.IsValid()) {
            // A remote overlay has to go back through the content system that loaded it; the
            // others are unloaded by name through the scene manager.
            if (auto* content = _container.TryResolve<Platform::ContentSystem>()) content->UnloadSceneAsync(overlay.Scene);
            continue;
        }
        if (scenes->GetSceneByName(overlay.Name)) scenes->UnloadSceneAsync(overlay.Name).Forget();
    }
}

// The overlays and the stack go at once, even during a running change. The push is forced, so
// clearing to the scene already shown unloads it and loads it again.
Task<> NavigationService::ClearAsync(std::string remainingSceneName, Bundle bundle) {
    UnloadOverlays();
    _mainScenes.clear();
    if (!_isBusy) {
        co_await PushAsync(std::move(remainingSceneName), std::move(bundle), true, true);
        co_return;
    }
    // The running change would leave its own scene on the stack: the clear runs again once it ends.
    // Of several such clears, the last one wins; the earlier ones end with it.
    if (!_pendingClear) _pendingClear = std::make_shared<PendingClear>();
    // Later clears overwrite the target in the shared record, so their callers all wait on the
    // same Done.
    _pendingClear->SceneName = std::move(remainingSceneName);
    _pendingClear->SceneBundle = std::move(bundle);
    Task<bool> done = _pendingClear->Done.GetTask();
    // The result is not read: a waiting caller resumes whether the rerun succeeded or failed.
    co_await done;
}

void NavigationService::Clear(std::string remainingSceneName, Bundle bundle) {
    ClearAsync(std::move(remainingSceneName), std::move(bundle)).Forget();
}

void NavigationService::EndChange() {
    if (!_pendingClear || _isDisposed) return;
    // Taken out of the member before the rerun, so a clear that arrives during it gets a record of
    // its own.
    std::shared_ptr<PendingClear> clear = std::move(_pendingClear);
    _pendingClear.reset();
    // Runs synchronously up to its first wait, so the busy flag is set again before this frame goes on.
    RerunClearAsync(std::move(clear)).Forget();
}

Task<> NavigationService::RerunClearAsync(std::shared_ptr<PendingClear> clear) {
    try {
        co_await ClearAsync(clear->SceneName, clear->SceneBundle);
    } catch (...) {
        // The waiting callers are released before the failure goes on; otherwise their tasks would
        // not end.
        clear->Done.TrySetResult(false);
        throw;
    }
    clear->Done.TrySetResult(true);
}

// Adds an entry to return to, with no load, no event and no change of the current name. From [A],
// adding B this way and then pushing C gives [A, B, C], and a pop from C loads B for the first
// time.
void NavigationService::PushWithoutNavigation(std::string sceneName, Bundle bundle) {
    _mainScenes.push_back({std::move(sceneName), std::move(bundle)});
}

// The order keeps one main scene in memory at a time: the old one is unloaded and unused assets
// are freed before the next is loaded. A failed unload throws before the new load starts.
Task<> NavigationService::LoadMainSceneAsync(std::string nextSceneName, std::string previousSceneName) {
    if (auto* addressables = _container.TryResolve<Addressables::AddressablesService>()) addressables->ReleasePendings();
    // A previous entry that was never loaded (pushed without navigation, or none at start) has nothing to unload.
    if (!previousSceneName.empty() && Scenes().GetSceneByName(previousSceneName)) {
        const bool unloaded = co_await Scenes().UnloadSceneAsync(previousSceneName);
        if (!unloaded) throw std::runtime_error("The scene " + previousSceneName + " could not be unloaded");
    }
    // Bundles released with the old scene are freed before the next one loads.
    if (auto* content = _container.TryResolve<Platform::ContentSystem>()) {
        co_await content->UnloadUnusedAssetsAsync();
    }
    Platform::Scene* scene = co_await Scenes().LoadSceneAsync(nextSceneName);
    if (!scene) throw std::runtime_error("The scene " + nextSceneName + " could not be loaded");
    // Made active before the video system and the subscribers of the change event are told, so
    // they already find the new scene in place.
    _engine->SetActiveScene(*scene);
    // The readers tied to the scene that was left go now.
    _video.NotifyMainSceneChange();
    _sceneChangeEvent.OnNext({});
}

std::vector<std::string> NavigationService::GetActiveScenesNames() const {
    std::vector<std::string> names;
    if (!_engine) return names;
    for (const Platform::Scene* scene : _engine->Scenes().LoadedScenes()) names.push_back(scene->Name());
    return names;
}

// The main stack is printed from its top down, so the current scene normally comes first.
std::string NavigationService::ToString() const {
    auto flag = [](bool value) { return value ? std::string("True") : std::string("False"); };
    std::string text = "CurrentScene: " + _currentSceneName + "\nPreviousScene: " + _previousSceneName +
                       "\nFromPop: " + flag(_fromPop) + "\nIsBusy: " + flag(_isBusy) + "\n\nMainScenes:\n\n";
    for (auto entry = _mainScenes.rbegin(); entry != _mainScenes.rend(); ++entry) text += Item(entry->Name, entry->SceneBundle);
    text += "\n\nContextScenes:\n\n";
    for (const auto& scene : _contextScenes) text += Item(scene.Name, scene.SceneBundle);
    text += "\n\nTransitionScenes:\n\n";
    for (const auto& scene : _transitionScenes) text += Item(scene.Name, scene.SceneBundle);
    return text;
}

// Reads the stack entry, not _mainBundle: once GetMainBundle has consumed the bundle this gives
// false, although the value can still be read. It is also false while an entry pushed without
// navigation lies on top.
bool NavigationService::CurrentSceneHasBundle() const {
    return !_mainScenes.empty() && _mainScenes.back().Name == _currentSceneName && _mainScenes.back().SceneBundle.has_value();
}

bool NavigationService::TransitionSceneHasBundle(std::string_view sceneName) const {
    const Registered* entry = Find(_transitionScenes, sceneName);
    return entry && entry->SceneBundle.has_value();
}

const NavigationService::Registered* NavigationService::Find(const Registry& registry, std::string_view name) {
    for (const auto& entry : registry)
        if (entry.Name == name) return &entry;
    return nullptr;
}

// The pointer goes into the vector and is valid only until an entry is added or erased, so callers
// search again after each wait.
NavigationService::Registered* NavigationService::Find(Registry& registry, std::string_view name) {
    for (auto& entry : registry)
        if (entry.Name == name) return &entry;
    return nullptr;
}

void NavigationService::Erase(Registry& registry, std::string_view name) {
    std::erase_if(registry, [name](const Registered& entry) { return entry.Name == name; });
}

Task<> NavigationService::AddTransitionSceneAsync(std::string sceneName, Bundle bundle) {
    if (IsLocked(sceneName)) {
        ShowLockPopup();
        co_return;
    }
    if (Find(_transitionScenes, sceneName)) {
        _log.Error(sceneName + " is already existing as transition scene!");
        co_return;
    }
    // Ids start at 1, which leaves 0 free to mean "no registration found" in the removal by scene.
    const uint64_t id = ++_nextRegistration;
    // Registered before the load, so a second add of the same name is refused while the first is
    // still loading.
    _transitionScenes.push_back({sceneName, std::move(bundle), id});
    co_await LoadRegisteredAsync(_transitionScenes, std::move(sceneName), id);
}

// Serves both registries. The entry is looked up again after the wait and its Id compared: if X
// was added as 5, removed, and added again as 6, the load of 5 finds 6 and knows its own
// registration is gone.
Task<> NavigationService::LoadRegisteredAsync(Registry& registry, std::string sceneName, uint64_t id) {
    Platform::Scene* scene = co_await Scenes().LoadSceneAsync(sceneName);
    Platform::SceneManager& scenes = Scenes();
    Registered* entry = Find(registry, sceneName);
    const bool stillRegistered = entry && entry->Id == id;
    if (!scene) {
        // Unregistered so that a later add can try again.
        if (stillRegistered) Erase(registry, sceneName);
        throw std::runtime_error("The scene " + sceneName + " could not be loaded");
    }
    // Removed (or cleared) while loading: it goes at once.
    if (!stillRegistered) {
        scenes.UnloadSceneAsync(sceneName).Forget();
        co_return;
    }
    entry->Loaded = scene;
}

Task<> NavigationService::RemoveTransitionSceneAsync(std::string sceneName) {
    const bool exiting = co_await _exit.CheckAsync();
    if (exiting) co_return;
    // Tested after the exit check, since the overlay may have been removed during that wait.
    if (_isDisposed || !Find(_transitionScenes, sceneName)) co_return;
    // Erased before the unload is awaited, so the name is free at once and a load still running
    // finds itself unregistered.
    Erase(_transitionScenes, sceneName);
    Platform::SceneManager& scenes = Scenes();
    if (scenes.GetSceneByName(sceneName)) co_await scenes.UnloadSceneAsync(sceneName);
}

Task<> NavigationService::RemoveTransitionSceneAsync(const Platform::Scene& scene) {
    // Builds the test for the entry whose loaded scene is the given one; used before and after the
    // wait with different pointers.
    const auto own = [](const Platform::Scene* target) {
        return [target](const Registered& entry) { return entry.Loaded.Get() == target; };
    };
    auto found = std::find_if(_transitionScenes.begin(), _transitionScenes.end(), own(&scene));
    // Already on its way out: only its registration is left to go.
    if (found != _transitionScenes.end() && !scene.IsLoaded()) {
        _transitionScenes.erase(found);
        co_return;
    }
    uint64_t id = found == _transitionScenes.end() ? 0 : found->Id;
    // The reference may dangle after the wait below, so from there on the scene is reached only
    // through this handle. The Id is kept for the same reason: the iterator does not survive a
    // change of the registry.
    const Platform::Handle<const Platform::Scene> self(&scene);
    const bool exiting = co_await _exit.CheckAsync();
    if (exiting || _isDisposed) co_return;
    if (id == 0) {
        // Asked while its own load was still ending (from its start): its registration knows it by now.
        // One already removed, or a copy registered under the name since, is never it.
        const Platform::Scene* target = self.Get();
        found = target ? std::find_if(_transitionScenes.begin(), _transitionScenes.end(), own(target)) : _transitionScenes.end();
        if (found == _transitionScenes.end()) co_return;
        id = found->Id;
    }
    const auto registration = [id](const Registered& entry) { return entry.Id == id; };
    found = std::find_if(_transitionScenes.begin(), _transitionScenes.end(), registration);
    if (found == _transitionScenes.end()) co_return;
    // Name and handle are copied out because the erase destroys the entry.
    const std::string name = found->Name;
    const Platform::Handle<Platform::Scene> loaded = found->Loaded;
    _transitionScenes.erase(found);
    Platform::SceneManager& scenes = Scenes();
    // Unloading goes by name, so the scene found under the name must be the very one of this
    // registration; another of the same name is left alone.
    if (loaded && scenes.GetSceneByName(name) == loaded.Get()) co_await scenes.UnloadSceneAsync(name);
}

Task<Platform::ContentHandle> NavigationService::AddTransitionAdressableSceneAsync(std::string sceneName, std::string sceneKey,
                                                                               Bundle bundle) {
    if (Find(_transitionScenes, sceneName)) co_return Platform::ContentHandle{};
    const uint64_t id = ++_nextRegistration;
    // Registered before the load, as with local overlays, but a name already taken gives an empty
    // handle without a log line.
    _transitionScenes.push_back({sceneName, std::move(bundle), id, {}});
    auto* content = _container.TryResolve<Platform::ContentSystem>();
    Platform::ContentHandle scene = content ? content->LoadSceneAsync(sceneKey) : Platform::ContentHandle{};
    if (scene.IsValid()) co_await scene.Completion();
    Registered* entry = Find(_transitionScenes, sceneName);
    const bool stillRegistered = entry && entry->Id == id;
    if (scene.Status() != Platform::ContentStatus::Succeeded) {
        // Unregistered so that a later add can try again.
        if (stillRegistered) Erase(_transitionScenes, sceneName);
        // A failed load still holds its handle, which is given back here.
        if (content) content->Release(scene);
        co_return Platform::ContentHandle{};
    }
    // Removed (or cleared) while loading: it goes at once.
    if (!stillRegistered) {
        content->UnloadSceneAsync(scene);
        co_return Platform::ContentHandle{};
    }
    // The stored handle is what lets UnloadOverlays send this overlay to the content system later.
    entry->Scene = scene;
    co_return scene;
}

Task<> NavigationService::RemoveTransitionAdressableSceneAsync(std::string sceneName, Platform::ContentHandle scene) {
    if (!Find(_transitionScenes, sceneName)) co_return;
    // The registration goes even when the handle is empty. For an overlay still loading, the add
    // that started it sees this and unloads the scene when it arrives.
    Erase(_transitionScenes, sceneName);
    auto* content = _container.TryResolve<Platform::ContentSystem>();
    if (!content || !scene.IsValid()) co_return;
    Platform::ContentHandle unload = content->UnloadSceneAsync(std::move(scene));
    co_await unload.Completion();
}

// Same steps as for a local overlay but without the lock test; Initialize uses it for the setup
// scenes.
Task<> NavigationService::AddContextSceneAsync(std::string sceneName, Bundle bundle) {
    if (Find(_contextScenes, sceneName)) {
        _log.Error(sceneName + " is already existing as context scene!");
        co_return;
    }
    const uint64_t id = ++_nextRegistration;
    _contextScenes.push_back({sceneName, std::move(bundle), id});
    co_await LoadRegisteredAsync(_contextScenes, std::move(sceneName), id);
}

// Unlike the removal of an overlay, this does not ask the exit system first. An unknown name is
// ignored.
Task<> NavigationService::RemoveContextSceneAsync(std::string sceneName) {
    if (!Find(_contextScenes, sceneName)) co_return;
    Erase(_contextScenes, sceneName);
    Platform::SceneManager& scenes = Scenes();
    if (scenes.GetSceneByName(sceneName)) co_await scenes.UnloadSceneAsync(sceneName);
}

// An empty bundle is ignored, so this cannot clear the current one. Setting _mainBundle ends the
// wait in GetMainBundleAsync, and the copy in the top entry keeps the value for a later return.
void NavigationService::SetMainBundle(Bundle bundle) {
    if (!bundle.has_value() || _mainScenes.empty()) return;
    _mainBundle = bundle;
    _mainScenes.back().SceneBundle = std::move(bundle);
}

// An unknown name is ignored, while an empty bundle clears the stored one. A value set here ends
// the wait of GetContextBundleAsync for that scene.
void NavigationService::SetContextBundle(std::string_view sceneName, Bundle bundle) {
    if (Registered* entry = Find(_contextScenes, sceneName)) entry->SceneBundle = std::move(bundle);
}

// The overlay may still be loading: its entry exists from the start of the add, so the bundle can
// be set before the scene is there.
void NavigationService::SetTransitionBundle(std::string_view sceneName, Bundle bundle) {
    if (Registered* entry = Find(_transitionScenes, sceneName)) entry->SceneBundle = std::move(bundle);
}

}  // namespace VMR::Core::Services::Navigation
