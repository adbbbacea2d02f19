/*
 * Sets the layout's footer and header when the shop starts and takes the header away when it ends.
 */
#include "shop/content/NewShopNavigationManager.h"

#include <memory>
#include <string>

#include "overlays/layout/LayoutFooterModel.h"
#include "overlays/layout/LayoutHeaderModel.h"
#include "overlays/layout/LayoutService.h"

namespace VMR::Core::Scenes::Main::NewShop::Common::Logic {

using Core::Services::Layout::LayoutFooterModel;
using Core::Services::Layout::LayoutFooterTab;
using Core::Services::Layout::LayoutHeaderCurrency;
using Core::Services::Layout::LayoutHeaderModel;

// The shop's currencies are fixed here as a list in the header model, so a further currency is
// added in this call and nowhere else in this class.
void NewShopNavigationManager::Initialize() {
    _layout.ShowFooter(std::make_shared<LayoutFooterModel>(LayoutFooterTab::Shop));
    _layout.ShowHeader(std::make_shared<LayoutHeaderModel>(
        std::string(), false, false,
        LayoutHeaderModel::Currencies{LayoutHeaderCurrency::Rir, LayoutHeaderCurrency::Vudoru, LayoutHeaderCurrency::StaticStones,
                                      LayoutHeaderCurrency::EternalStones}));
}

// A null model is how this class asks for the header to be removed.
void NewShopNavigationManager::Dispose() { _layout.ShowHeader(nullptr); }

}  // namespace VMR::Core::Scenes::Main::NewShop::Common::Logic
