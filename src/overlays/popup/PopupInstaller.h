#pragma once

#include "platform/engine/Handle.h"
#include "shell/injection/BaseLocalInstaller.h"

namespace VMR::Core::Scenes::Context::Popup {

namespace View {
class PopUpUIController;
}
namespace NetworkStatus {
class NetworkStatusUIController;
}

// The popup context scene: its view as it stands and the manager with its roles; the connection banner
// follows the connection status where the client has one.
class PopupInstaller : public Injection::BaseLocalInstaller {
public:
    PopupInstaller(View::PopUpUIController& ui, NetworkStatus::NetworkStatusUIController& banner);
    void InstallLocalBindings(Platform::DiContainer& container) override;

private:
    Platform::Handle<View::PopUpUIController> _ui;
    Platform::Handle<NetworkStatus::NetworkStatusUIController> _banner;
};

}  // namespace VMR::Core::Scenes::Context::Popup
