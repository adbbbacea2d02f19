#pragma once

#include "platform/engine/Handle.h"
#include "shell/injection/BaseLocalInstaller.h"

namespace VMR::Core::Scenes::Transition::Loading {

namespace UI {
class BlockingLoadingUIController;
class LoadingUIController;
}  // namespace UI

// The loading overlay: its two views as they stand and the manager with its roles.
class LoadingInstaller : public Injection::BaseLocalInstaller {
public:
    LoadingInstaller(UI::LoadingUIController& ui, UI::BlockingLoadingUIController& uiBlocking)
        : _ui(&ui), _uiBlocking(&uiBlocking) {}
    void InstallLocalBindings(Platform::DiContainer& container) override;

private:
    Platform::Handle<UI::LoadingUIController> _ui;
    Platform::Handle<UI::BlockingLoadingUIController> _uiBlocking;
};

}  // namespace VMR::Core::Scenes::Transition::Loading
