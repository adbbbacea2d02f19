#pragma once

#include "platform/engine/Handle.h"
#include "shell/injection/BaseLocalInstaller.h"

namespace VMR::Core::Scenes::Main::NewCollection {
class NewCollectionDeckContentStatisticsController;
}
namespace VMR::Core::Scenes::Main::Play::Branches::UI::Heptagram::View {
class PlayHeptagramController;
}

namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckEdition {

class NewCollectionDeckEditionController;

// The deck editor: its view, the statistics panel and the element wheel as placed, then its manager and
// the element wheel's logic.
class NewCollectionDeckEditionInstaller : public Injection::BaseLocalInstaller {
public:
    struct Views {
        Platform::Handle<NewCollectionDeckEditionController> View;
        Platform::Handle<NewCollectionDeckContentStatisticsController> Stats;
        Platform::Handle<Play::Branches::UI::Heptagram::View::PlayHeptagramController> Heptagram;
    };
    explicit NewCollectionDeckEditionInstaller(Views views) : _views(std::move(views)) {}
    void InstallLocalBindings(Platform::DiContainer& container) override;

private:
    Views _views;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckEdition
