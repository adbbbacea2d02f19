/*
 * Turns the tab of a published footer model into navigation. The Footer subscription hands the
 * model to OnFooterChanged, which maps the tab to a scene name through SceneOf and then either
 * replaces the scene or, for the shop, calls an opener resolved from the container.
 */
#include "overlays/layout/footer/MainFooterNavManager.h"

#include "overlays/layout/LayoutService.h"
#include "shell/navigation/NavigationService.h"
#include "shell/navigation/SceneUtils.h"
#include "overlays/layout/footer/IShopOpener.h"

namespace VMR::Core::Scenes::Context::Layout {

using namespace Platform;
using Services::Layout::LayoutFooterTab;
using Services::Layout::LayoutService;
using Services::Navigation::SceneUtils;

void MainFooterNavManager::Initialize() {
    _disposables.Add(_layout.Footer().Subscribe([this](const LayoutService::FooterPtr& model) { OnFooterChanged(model.get()); }));
}

std::string_view MainFooterNavManager::SceneOf(LayoutFooterTab tab) {
    switch (tab) {
        case LayoutFooterTab::Collection:
            return SceneUtils::NEW_COLLECTION_SCENE;
        case LayoutFooterTab::Inventory:
            return SceneUtils::LOOT_INVENTORY_SCENE;
        case LayoutFooterTab::Arena:
            return SceneUtils::DASHBOARD_SCENE;
        case LayoutFooterTab::Shop:
            return SceneUtils::NEW_SHOP_SCENE;
        case LayoutFooterTab::Adventure:
        default:
            return {};
    }
}

void MainFooterNavManager::OnFooterChanged(const Services::Layout::LayoutFooterModel* footer) {
    // A tab that arrives while navigation is busy is dropped, not queued, so nothing here retries
    // it afterwards.
    if (!footer || _nav.IsBusy() || !footer->Tab) return;
    const std::string_view scene = SceneOf(*footer->Tab);
    if (scene.empty()) return;
    // The shop's scene name only marks the case here; this branch returns before Replace could
    // receive it.
    if (scene == SceneUtils::NEW_SHOP_SCENE) {
        // Resolved at the moment of use instead of being injected, so this manager can be built
        // without an opener. In that case the tab only logs an error.
        if (auto* shop = _container.TryResolve<Services::Layout::IShopOpener>()) {
            shop->OpenShop();
        } else {
            _log.Error("No shop service to open the shop with");
        }
        return;
    }
    _nav.Replace(std::string(scene));
}

}  // namespace VMR::Core::Scenes::Context::Layout
