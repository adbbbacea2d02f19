/*
 * Declares the installer that carries the scene's placed view into the container and binds the
 * manager that drives it.
 */
#pragma once

#include "platform/engine/Handle.h"
#include "shell/injection/BaseLocalInstaller.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::CardsSelection {

namespace View {
class NewCollectionCardsSelectionController;
}

// The multi-card selection: its view as placed, then its manager.
class NewCollectionCardsSelectionInstaller : public Injection::BaseLocalInstaller {
public:
    explicit NewCollectionCardsSelectionInstaller(Platform::Handle<View::NewCollectionCardsSelectionController> view) : _view(std::move(view)) {}
    void InstallLocalBindings(Platform::DiContainer& container) override;

private:
    // Must refer to a view before InstallLocalBindings runs, which dereferences it in its first
    // statement.
    Platform::Handle<View::NewCollectionCardsSelectionController> _view;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::CardsSelection
