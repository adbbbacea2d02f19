/*
 * Declares the installer that carries six view handles from the scene to the container. The
 * handles go in through the constructor and are dereferenced when InstallLocalBindings runs, so
 * they have to be set and alive at that moment.
 */
#pragma once

#include "platform/di/Di.h"
#include "platform/engine/Handle.h"
#include "shell/injection/BaseLocalInstaller.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::ProductDetails {

// Names are enough for the handles below; code that uses a view itself includes its header.
class ProductDetailsController;
class ProductNavUIController;
class ProductDetailsWhereToObtainController;
class ProductDetailsPowerListSectionController;
class ProductDetailsCardVersionSectionController;
class ProductDetailsCraftingSectionController;

// A design's page: its tab holder and tab manager, its manager, then its views as placed.
class ProductDetailsInstaller : public Injection::BaseLocalInstaller {
public:
    // The views placed in the scene.
    struct Views {
        Platform::Handle<ProductDetailsController> View;
        Platform::Handle<ProductNavUIController> Tabs;
        Platform::Handle<ProductDetailsWhereToObtainController> WhereToObtain;
        Platform::Handle<ProductDetailsPowerListSectionController> PowerList;
        Platform::Handle<ProductDetailsCardVersionSectionController> Versions;
        Platform::Handle<ProductDetailsCraftingSectionController> Crafting;
    };
    // Takes the struct by value and moves it, so the caller's copy may go away afterwards.
    explicit ProductDetailsInstaller(Views views) : _views(std::move(views)) {}
    void InstallLocalBindings(Platform::DiContainer& container) override;

private:
    Views _views;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::ProductDetails
