/*
 * Declares the object that stands between the layout service, the tab bar view and the claim
 * flags. Initialize makes the subscriptions that call the private handlers, and Dispose ends them.
 * The callbacks capture this object, so it must not go away while they are still subscribed.
 */
#pragma once

#include "overlays/layout/LayoutFooterTab.h"
#include "platform/di/Di.h"
#include "platform/rx/Disposable.h"

namespace VMR::Core::Services::Layout {
// Forward declarations are enough, since the header only names these types and holds references to
// them.
class IFreeClaims;
class LayoutService;
}

namespace VMR::Core::Scenes::Context::Layout {

class LayoutTabFooterController;

// Shows the tab bar for a footer model with a tab, publishes clicked tabs and keeps the shop and arena dots
// on the claims.
class LayoutTabFooterManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    using Inject = Platform::Deps<Services::Layout::LayoutService, LayoutTabFooterController,
                                  Services::Layout::IFreeClaims, Platform::DiContainer>;
    LayoutTabFooterManager(Services::Layout::LayoutService& layout, LayoutTabFooterController& view,
                           Services::Layout::IFreeClaims& claimable, Platform::DiContainer& container)
        : _layout(layout), _view(view), _claimable(claimable), _container(container) {}

    void Initialize() override;
    void Dispose() override { _disposables.Dispose(); }

private:
    void OnTabClicked(Services::Layout::LayoutFooterTab tab);
    void OnShopClaimUpdate();
    void OnIncubatorUpdate(bool state);

    // The four collaborators are referenced, not owned, so each must outlive this manager.
    Services::Layout::LayoutService& _layout;
    LayoutTabFooterController& _view;
    Services::Layout::IFreeClaims& _claimable;
    Platform::DiContainer& _container;
    // Collects the subscriptions made in Initialize so that one Dispose call ends them together.
    Platform::CompositeDisposable _disposables;
};

}  // namespace VMR::Core::Scenes::Context::Layout
