#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/di/Roles.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Subject.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Navigation {
class NavigationService;
}

namespace VMR::Core::Scenes::Main::NewCollection {

namespace UI {
class NewCollectionGeneralRollingMenuUIController;
}
class NewCollectionNavigationService;

// Wires the general pop-out menu of the set list and the product list: its blast button opens the blast
// menu, its shred button asks the shred flows to open from the screen it was tapped on.
class NewCollectionRollingMenuService : public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "NewCollectionRollingMenuService";
    static constexpr std::string_view MISSING_MENU = "Missing Rolling Menu UI Controller ref";

    using Inject = Platform::Deps<NewCollectionNavigationService, Services::Navigation::NavigationService>;
    NewCollectionRollingMenuService(NewCollectionNavigationService& collectionNavigation, Services::Navigation::NavigationService& navigation)
        : _collectionNavigation(collectionNavigation), _navigation(navigation) {}
    ~NewCollectionRollingMenuService() override { Dispose(); }

    // The subscriptions end when the menu's view is destroyed.
    void BindRollingMenuUIController(UI::NewCollectionGeneralRollingMenuUIController* ui);
    void OnOpenSA();
    void OnOpenShred();

    // The screen the shred selection is opened from; absent when neither list is loaded.
    Platform::Observable<std::optional<std::string>> OpenShredEvent() const { return _openShredEvent.AsObservable(); }

    void Dispose() override;
    // The menus whose subscriptions are held: one per menu alive.
    size_t BoundMenuCount() const { return _menus.size(); }

private:
    void ReleaseMenu(const UI::NewCollectionGeneralRollingMenuUIController* ui);

    NewCollectionNavigationService& _collectionNavigation;
    Services::Navigation::NavigationService& _navigation;
    Platform::Subject<std::optional<std::string>> _openShredEvent;
    std::map<const UI::NewCollectionGeneralRollingMenuUIController*, std::shared_ptr<Platform::CompositeDisposable>> _menus;
    Utils::Logging::Log _log{LOG};
};

}  // namespace VMR::Core::Scenes::Main::NewCollection
