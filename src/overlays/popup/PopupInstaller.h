#pragma once

#include "platform/engine/Handle.h"
#include "shell/injection/BaseLocalInstaller.h"

namespace VMR::Core::Scenes::Context::Popup {

namespace View {
class PopUpUIController;
}

// The popup context scene: its view as it stands and the manager with its roles.
class PopupInstaller : public Injection::BaseLocalInstaller {
public:
    explicit PopupInstaller(View::PopUpUIController& ui) : _ui(&ui) {}
    void InstallLocalBindings(Platform::DiContainer& container) override;

private:
    Platform::Handle<View::PopUpUIController> _ui;
};

}  // namespace VMR::Core::Scenes::Context::Popup
