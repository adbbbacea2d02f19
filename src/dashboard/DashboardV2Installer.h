#pragma once

#include "platform/engine/Handle.h"
#include "shell/injection/BaseLocalInstaller.h"

namespace VMR::Core::Scenes::Main::Dashboard {

namespace UI {
class DashboardV2UIController;
}

// The home screen's bindings, in the order the container initialises them: the views first, then the
// network and shared-state services, then the managers, so the shared state is ready before any
// manager subscribes to it.
class DashboardV2Installer : public Injection::BaseLocalInstaller {
public:
    explicit DashboardV2Installer(Platform::Handle<UI::DashboardV2UIController> ui) : _ui(std::move(ui)) {}
    void InstallLocalBindings(Platform::DiContainer& container) override;

private:
    Platform::Handle<UI::DashboardV2UIController> _ui;
};

}  // namespace VMR::Core::Scenes::Main::Dashboard
