#pragma once

#include <string>
#include <string_view>

#include "overlays/layout/LayoutFooterModel.h"
#include "platform/di/Di.h"
#include "platform/rx/Disposable.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Layout {
class LayoutService;
}
namespace VMR::Core::Services::Navigation {
class NavigationService;
}

namespace VMR::Core::Scenes::Context::Layout {

// The footer is the main navigation: a published tab replaces the main scene with the tab's scene, or
// opens the shop. Nothing moves while a scene change runs, so a screen publishing its own tab as it loads
// only selects it.
class MainFooterNavManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "MainFooterNavManager";

    using Inject = Platform::Deps<Services::Layout::LayoutService, Services::Navigation::NavigationService, Platform::DiContainer>;
    MainFooterNavManager(Services::Layout::LayoutService& layout, Services::Navigation::NavigationService& nav,
                         Platform::DiContainer& container)
        : _layout(layout), _nav(nav), _container(container) {}

    void Initialize() override;
    void Dispose() override { _disposables.Dispose(); }

    // The empty name for a tab that goes nowhere (Adventure) and for any value outside the tabs.
    static std::string_view SceneOf(Services::Layout::LayoutFooterTab tab);

private:
    void OnFooterChanged(const Services::Layout::LayoutFooterModel* footer);

    Services::Layout::LayoutService& _layout;
    Services::Navigation::NavigationService& _nav;
    Platform::DiContainer& _container;
    Utils::Logging::Log _log{LOG};
    Platform::CompositeDisposable _disposables;
};

}  // namespace VMR::Core::Scenes::Context::Layout
