#pragma once

#include "platform/engine/Handle.h"
#include "shell/injection/BaseLocalInstaller.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::BlastInfo {

namespace UI {
class NewCollectionBlastInfoUIController;
}

// The blast information screen: its view as placed, then its manager and its selected level.
class NewCollectionBlastInfoInstaller : public Injection::BaseLocalInstaller {
public:
    explicit NewCollectionBlastInfoInstaller(Platform::Handle<UI::NewCollectionBlastInfoUIController> view) : _view(view) {}
    void InstallLocalBindings(Platform::DiContainer& container) override;

private:
    Platform::Handle<UI::NewCollectionBlastInfoUIController> _view;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::BlastInfo
