/*
 * Keeps the handle to the placed missions view from construction until the container asks for the
 * local bindings, so the view has to be known before the installer is made.
 */
#pragma once

#include "platform/engine/Handle.h"
#include "shell/injection/BaseLocalInstaller.h"

namespace VMR::Core::Scenes::Main::NewCollection::Missions {

class NewCollectionMissionsUIController;

// The set missions: their view as placed, then their manager.
class NewCollectionMissionInstaller : public Injection::BaseLocalInstaller {
public:
    explicit NewCollectionMissionInstaller(Platform::Handle<NewCollectionMissionsUIController> view) : _view(std::move(view)) {}
    void InstallLocalBindings(Platform::DiContainer& container) override;

private:
    Platform::Handle<NewCollectionMissionsUIController> _view;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Missions
