/*
 * Keeps the selected tab as a reactive value that starts on ProfileTab::Profile; observers read it
 * through a read-only view, and SelectTab is the one method that changes it.
 */
#pragma once

#include "platform/di/Di.h"
#include "platform/rx/ReactiveProperty.h"
#include "profile/NewProfileService.h"

namespace VMR::Core::Scenes::Transition::Profile::Service {

// The overlay's selected page.
class NewProfileNavService {
public:
    using Inject = Platform::Deps<>;
    NewProfileNavService() = default;

    Platform::ReadOnlyReactiveProperty<ProfileTab> CurrentTabRx() const { return _currentTabRx.AsReadOnly(); }
    void SelectTab(ProfileTab tab) { _currentTabRx.SetValue(tab); }

private:
    Platform::ReactiveProperty<ProfileTab> _currentTabRx{ProfileTab::Profile};
};

}  // namespace VMR::Core::Scenes::Transition::Profile::Service
