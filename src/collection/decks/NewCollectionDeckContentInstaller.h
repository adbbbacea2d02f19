#pragma once

#include "platform/engine/Handle.h"
#include "shell/injection/BaseLocalInstaller.h"

namespace VMR::Core::Scenes::Main::NewCollection {
class NewCollectionDeckContentStatisticsController;
}

namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckContent {

class NewCollectionDeckContentController;

// The deck page: its views as placed, then its manager.
class NewCollectionDeckContentInstaller : public Injection::BaseLocalInstaller {
public:
    NewCollectionDeckContentInstaller(Platform::Handle<NewCollectionDeckContentController> view,
                                      Platform::Handle<NewCollectionDeckContentStatisticsController> stats)
        : _view(std::move(view)), _stats(std::move(stats)) {}
    void InstallLocalBindings(Platform::DiContainer& container) override;

private:
    Platform::Handle<NewCollectionDeckContentController> _view;
    Platform::Handle<NewCollectionDeckContentStatisticsController> _stats;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckContent
