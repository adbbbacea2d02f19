#pragma once

#include "platform/engine/Handle.h"
#include "shell/injection/BaseLocalInstaller.h"

namespace VMR::Core::Scenes::Main::NewCollection::CraftReward {

class CraftRewardUIController;

// The craft reward screen: its view as placed, then its manager.
class NewCollectionCraftRewardInstaller : public Injection::BaseLocalInstaller {
public:
    explicit NewCollectionCraftRewardInstaller(Platform::Handle<CraftRewardUIController> view) : _view(std::move(view)) {}
    void InstallLocalBindings(Platform::DiContainer& container) override;

private:
    Platform::Handle<CraftRewardUIController> _view;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::CraftReward
