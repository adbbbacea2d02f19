#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "craft/ICraftCollection.h"
#include "platform/di/Roles.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"
#include "platform/task/Tasks.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Layout {
class LayoutService;
}
namespace VMR::Core::Services::Navigation {
class NavigationService;
}
namespace VMR::Core::Systems::Env {
class EnvVariables;
}
namespace VMR::Core::Scenes::Context::Popup {
class PopupService;
}

namespace VMR::Core::Scenes::Main::NewCollection {

class NewCollectionDeckBundleService;

// The collection's own history of branch screens, loaded one at a time over the root scene as overlay
// scenes, so the application's main stack holds the collection once however deep the player goes. The
// top of the branch stack is the only loaded branch; additive scenes are opened over it by name.
class NewCollectionNavigationService : public Platform::IInitializable,
                                       public Platform::IDisposable,
                                       public Craft::ICraftCollectionScenes {
public:
    static constexpr std::string_view LOG = "NewCollectionNavigationService";
    static constexpr std::string_view LOCKED_MESSAGE = "Unavailable during external test.";
    static constexpr std::string_view LOCKED_TITLE = "Warning";
    static constexpr std::string_view BLANK_NAME = "Given scene name is null or empty!";
    static constexpr std::string_view BLANK_NAME_REPLACE = "The given scene name is null or empty !";
    static constexpr std::string_view NO_PREVIOUS = "Cannot back because there is no previous scene!";

    using Inject = Platform::Deps<Services::Layout::LayoutService, Services::Navigation::NavigationService, Systems::Env::EnvVariables,
                                  Context::Popup::PopupService, NewCollectionDeckBundleService>;
    NewCollectionNavigationService(Services::Layout::LayoutService& layout, Services::Navigation::NavigationService& navigation,
                                   Systems::Env::EnvVariables& env, Context::Popup::PopupService& popup,
                                   NewCollectionDeckBundleService& deckBundle);
    NewCollectionNavigationService(const NewCollectionNavigationService&) = delete;
    NewCollectionNavigationService& operator=(const NewCollectionNavigationService&) = delete;

    void Initialize() override;
    void Dispose() override;

    Platform::Task<> PushAsync(std::string sceneName);
    // A name already deeper in the history returns the history to that entry instead of adding another.
    Platform::Task<> ReplaceAsync(std::string sceneName);
    Platform::Task<> AddAsync(std::string sceneName);
    Platform::Task<> RemoveAsync(std::string sceneName);
    void Back();
    // Returns to the deepest stacked branch of that name; what lies between is dropped without loading.
    void ForceBack(const std::string& sceneName);
    // Closes every collection scene and asks the application navigation for the pop.
    void Leave();

    // Top first.
    std::vector<std::string> MainScenes() const;
    std::set<std::string> GetActiveTransitionScenes() const override { return _transitionScenes; }

    Platform::Observable<Platform::Unit> OnBackEvent() const { return _backEvent.AsObservable(); }
    Platform::Observable<std::string> AddEvent() const { return _addEvent.AsObservable(); }
    Platform::Observable<std::string> RemoveEvent() const { return _removeEvent.AsObservable(); }

    // In this order.
    static const std::vector<std::string>& ExternalScenesLocked();

private:
    // The step every stack operation loads through, which also sets the header for the entered scene.
    Platform::Task<> LoadSceneAsync(std::string sceneName);
    Platform::Task<> UnloadSceneAsync(std::string sceneName);
    // A push or a replace once its name has passed the checks.
    Platform::Task<> EnterAsync(std::string sceneName, bool replace);
    // The application navigation has started its change away from the collection.
    bool IsRootLeft() const;
    bool IsEntering(std::string_view sceneName) const;
    void Entered(std::string_view sceneName);
    bool IsRefused(std::string_view sceneName) const;
    void ApplyHeader(std::string_view sceneName);

    Services::Layout::LayoutService& _layout;
    Services::Navigation::NavigationService& _navigation;
    Systems::Env::EnvVariables& _env;
    Context::Popup::PopupService& _popup;
    NewCollectionDeckBundleService& _deckBundle;
    Utils::Logging::Log _log{LOG};

    // Bottom first; the back of the vector is the top of the stack.
    std::vector<std::string> _mainScenes;
    std::set<std::string> _transitionScenes;
    // Branches a push or a replace is bringing on screen.
    std::vector<std::string> _entering;
    Platform::Subject<Platform::Unit> _backEvent;
    Platform::Subject<std::string> _addEvent;
    Platform::Subject<std::string> _removeEvent;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection
