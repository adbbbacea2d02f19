#pragma once

#include <memory>

#include "collection/pages/ProductDetailsService.h"
#include "platform/rx/ReactiveProperty.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::ProductDetails {

// The tab a design's page shows, shared by the page's scene.
class ProductNavService {
public:
    Platform::ReadOnlyReactiveProperty<ItemNavTab> CurrentTabRx() const { return _currentTab->AsReadOnly(); }
    void SelectTab(ItemNavTab tab) { _currentTab->SetValue(tab); }

private:
    std::unique_ptr<Platform::ReactiveProperty<ItemNavTab>> _currentTab =
        std::make_unique<Platform::ReactiveProperty<ItemNavTab>>(ItemNavTab::Overview);
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::ProductDetails
