#pragma once

#include "platform/engine/Handle.h"
#include "shell/injection/BaseLocalInstaller.h"

namespace VMR::Core::Scenes::Main::NewCollection {
class NewCollectionDeckSAUIController;
}
namespace VMR::Core::Scenes::Main::Play::Branches::UI::Heptagram::View {
class PlayHeptagramController;
}

namespace VMR::Core::Scenes::Main::NewCollection::Branches::AutoDeck {

class NewCollectionAutoDeckController;

// The wizard: its view and the blast panel's view as placed, its manager, the scene's own blast panel
// logic and element wheel, and the wheel's view as placed.
class NewCollectionAutoDeckInstaller : public Injection::BaseLocalInstaller {
public:
    struct Views {
        Platform::Handle<NewCollectionAutoDeckController> View;
        Platform::Handle<NewCollectionDeckSAUIController> ViewSA;
        Platform::Handle<Play::Branches::UI::Heptagram::View::PlayHeptagramController> Heptagram;
    };
    explicit NewCollectionAutoDeckInstaller(Views views) : _views(std::move(views)) {}
    void InstallLocalBindings(Platform::DiContainer& container) override;

private:
    Views _views;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::AutoDeck
