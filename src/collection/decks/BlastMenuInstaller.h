#pragma once

#include "platform/engine/Handle.h"
#include "shell/injection/BaseLocalInstaller.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::Blast {

namespace UI {
class BlastMenuUIController;
}

// The blast menu: its list view as placed, then its manager.
class BlastMenuInstaller : public Injection::BaseLocalInstaller {
public:
    explicit BlastMenuInstaller(Platform::Handle<UI::BlastMenuUIController> view) : _view(view) {}
    void InstallLocalBindings(Platform::DiContainer& container) override;

private:
    Platform::Handle<UI::BlastMenuUIController> _view;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::Blast
