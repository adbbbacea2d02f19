#pragma once

#include "platform/di/Di.h"
#include "platform/engine/Handle.h"
#include "shell/injection/BaseLocalInstaller.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::ProductDetails {

class ProductDetailsController;
class ProductNavUIController;

// A design's page: its tab holder and tab manager, its manager, then its views as placed.
class ProductDetailsInstaller : public Injection::BaseLocalInstaller {
public:
    ProductDetailsInstaller(Platform::Handle<ProductDetailsController> view, Platform::Handle<ProductNavUIController> tabs)
        : _view(std::move(view)), _tabs(std::move(tabs)) {}
    void InstallLocalBindings(Platform::DiContainer& container) override;

private:
    Platform::Handle<ProductDetailsController> _view;
    Platform::Handle<ProductNavUIController> _tabs;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::ProductDetails
