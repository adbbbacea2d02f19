#pragma once

#include "platform/engine/Handle.h"
#include "shell/injection/BaseLocalInstaller.h"

namespace VMR::Core::Scenes::Common::UI {
class LoadingSpinnerWidget;
}

namespace VMR::Core::Scenes::Transition::NewInbox::Scene {

class NewInboxPreviewsController;
class NewInboxSingleMailController;

// The inbox scene: its shared state and network service, then its three managers in the order they
// start (navigation, list, single mail), then the views as placed.
class NewInboxInstaller : public Injection::BaseLocalInstaller {
public:
    struct Views {
        Platform::Handle<NewInboxPreviewsController> PreviewsController;
        Platform::Handle<NewInboxSingleMailController> SingleMailController;
        Platform::Handle<Common::UI::LoadingSpinnerWidget> LoadingSpinner;
    };
    explicit NewInboxInstaller(Views views) : _views(std::move(views)) {}
    void InstallLocalBindings(Platform::DiContainer& container) override;

private:
    Views _views;
};

}  // namespace VMR::Core::Scenes::Transition::NewInbox::Scene
