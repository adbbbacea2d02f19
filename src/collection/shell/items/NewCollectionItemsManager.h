/*
 * Declares the link between the items view and navigation; it subscribes in Initialize, lets go in
 * Dispose or on destruction, and owns nothing but that subscription.
 */
#pragma once

#include "platform/di/Roles.h"
#include "platform/rx/Disposable.h"

namespace VMR::Core::Scenes::Main::NewCollection {
class NewCollectionNavigationService;
}

namespace VMR::Core::Scenes::Main::NewCollection::Branches::Items {

class NewCollectionItemsController;

// The items branch: its back button returns to the branch below.
class NewCollectionItemsManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    using Inject = Platform::Deps<NewCollectionItemsController, NewCollectionNavigationService>;
    NewCollectionItemsManager(NewCollectionItemsController& view, NewCollectionNavigationService& navigation)
        : _view(view), _navigation(navigation) {}
    // The click callback captures this, so the subscription has to end here even if Dispose was
    // not called.
    ~NewCollectionItemsManager() override { _subscription.Dispose(); }

    void Initialize() override;
    void Dispose() override { _subscription.Dispose(); }

private:
    // Borrowed, like the navigation service: both must stay alive while clicks can arrive.
    NewCollectionItemsController& _view;
    NewCollectionNavigationService& _navigation;
    Platform::Disposable _subscription;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::Items
