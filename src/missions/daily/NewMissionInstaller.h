#pragma once

#include "platform/engine/Handle.h"
#include "shell/injection/BaseLocalInstaller.h"

namespace VMR::Core::Scenes::Main::Mission {

namespace UI {
class NewMissionUIController;
}

// The daily missions scene: its view as placed, with the editor-set pictures of its record, then its manager.
class NewMissionInstaller : public Injection::BaseLocalInstaller {
public:
    explicit NewMissionInstaller(Platform::Handle<UI::NewMissionUIController> ui) : _ui(std::move(ui)) {}
    void InstallLocalBindings(Platform::DiContainer& container) override;

private:
    void FillPictures(Platform::DiContainer& container);

    Platform::Handle<UI::NewMissionUIController> _ui;
};

}  // namespace VMR::Core::Scenes::Main::Mission
