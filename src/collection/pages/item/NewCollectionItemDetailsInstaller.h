/*
 * Declares the installer that carries the page's placed views from the code that builds the scene
 * to the container that injects them.
 */
#pragma once

#include "platform/di/Di.h"
#include "platform/engine/Handle.h"
#include "shell/injection/BaseLocalInstaller.h"

namespace VMR::Core::Scenes::Main::Craft::Scene {
class AwakeningAnimationController;
class CraftController;
class PowerUpAnimationController;
}  // namespace VMR::Core::Scenes::Main::Craft::Scene

namespace VMR::Core::Scenes::Main::NewCollection::Branches::ItemDetails {

class ItemConvertPopupUIController;
class ItemDetailsUIController;

// An owned copy's page: its views as placed, then its logic, which starts in binding order.
class NewCollectionItemDetailsInstaller : public Injection::BaseLocalInstaller {
public:
    // Handles to components living in the scene; the installer does not own them. All five must be
    // set, as each is dereferenced during installation.
    struct Views {
        Platform::Handle<ItemDetailsUIController> Details;
        Platform::Handle<ItemConvertPopupUIController> Convert;
        Platform::Handle<Craft::Scene::CraftController> Craft;
        Platform::Handle<Craft::Scene::PowerUpAnimationController> PowerUp;
        Platform::Handle<Craft::Scene::AwakeningAnimationController> Awakening;
    };
    // Takes the bundle by value and moves it in, so later changes to the caller's copy have no
    // effect here.
    explicit NewCollectionItemDetailsInstaller(Views views) : _views(std::move(views)) {}
    void InstallLocalBindings(Platform::DiContainer& container) override;

private:
    Views _views;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::ItemDetails
