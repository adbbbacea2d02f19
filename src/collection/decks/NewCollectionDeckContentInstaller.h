/*
 * Carries the deck page's view handles from whoever builds the installer to InstallLocalBindings,
 * which receives the container to bind into. The view classes are only declared here, since this
 * header stores handles to them and never the views themselves.
 */
#pragma once

#include "platform/engine/Handle.h"
#include "shell/injection/BaseLocalInstaller.h"

namespace VMR::Core::Scenes::Main::NewCollection {
class NewCollectionCardBackController;
class NewCollectionDeckContentStatisticsController;
class NewCollectionDeckSAUIController;
}  // namespace VMR::Core::Scenes::Main::NewCollection
namespace VMR::Core::Scenes::Main::Play::Branches::UI::Heptagram::View {
class PlayHeptagramController;
}

namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckContent {

class NewCollectionDeckContentController;
class NewCollectionDeckContentSettingsController;

// The deck page: its views as placed, then its manager, the blast panel's, the card-back panel's and the
// element wheel's logic.
class NewCollectionDeckContentInstaller : public Injection::BaseLocalInstaller {
public:
    // A plain aggregate: a caller that fills it by position depends on this member order, so
    // moving a member means checking those callers.
    struct Views {
        Platform::Handle<NewCollectionDeckContentController> View;
        Platform::Handle<NewCollectionDeckSAUIController> ViewSA;
        Platform::Handle<NewCollectionDeckContentStatisticsController> Stats;
        Platform::Handle<NewCollectionDeckContentSettingsController> Settings;
        Platform::Handle<NewCollectionCardBackController> ViewCardBack;
        Platform::Handle<Play::Branches::UI::Heptagram::View::PlayHeptagramController> Heptagram;
    };
    // Takes the set by value and moves it into place, so a caller passing a temporary pays for no
    // extra copy of the handles.
    explicit NewCollectionDeckContentInstaller(Views views) : _views(std::move(views)) {}
    void InstallLocalBindings(Platform::DiContainer& container) override;

private:
    Views _views;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckContent
