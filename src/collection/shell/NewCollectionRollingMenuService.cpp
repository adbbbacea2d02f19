#include "collection/shell/NewCollectionRollingMenuService.h"

#include <memory>

#include "collection/shell/NewCollectionConsts.h"
#include "collection/shell/NewCollectionNavigationService.h"
#include "collection/shell/ui/NewCollectionGeneralRollingMenuUIController.h"
#include "shell/navigation/NavigationService.h"

namespace VMR::Core::Scenes::Main::NewCollection {

void NewCollectionRollingMenuService::BindRollingMenuUIController(UI::NewCollectionGeneralRollingMenuUIController* ui) {
    if (!ui) {
        _log.Error(MISSING_MENU);
        return;
    }
    auto& menu = _menus[ui];
    menu = std::make_shared<Platform::CompositeDisposable>();
    menu->Add(ui->SAClickEvent().Subscribe([this](const Platform::Unit&) { OnOpenSA(); }));
    menu->Add(ui->ShredClickEvent().Subscribe([this](const Platform::Unit&) { OnOpenShred(); }));
    // The subscriptions live as long as the menu they serve, not as long as the collection.
    menu->Add(ui->OnDestroyAsObservable().Subscribe([this, ui](const Platform::Unit&) { ReleaseMenu(ui); }));
}

void NewCollectionRollingMenuService::ReleaseMenu(const UI::NewCollectionGeneralRollingMenuUIController* ui) {
    const auto found = _menus.find(ui);
    if (found == _menus.end()) return;
    // Kept until the end of this call: its own destroy subscription may be the caller.
    const auto menu = std::move(found->second);
    _menus.erase(found);
    menu->Dispose();
}

void NewCollectionRollingMenuService::Dispose() {
    auto menus = std::move(_menus);
    _menus.clear();
    for (auto& [ui, menu] : menus) menu->Dispose();
}

void NewCollectionRollingMenuService::OnOpenSA() {
    _collectionNavigation.PushAsync(std::string(NewCollectionConsts::NEW_COLLECTION_BLAST_MENU_SCENE)).Forget();
}

void NewCollectionRollingMenuService::OnOpenShred() {
    std::optional<std::string> from;
    // The set list wins when both are loaded, as while a set's products open over it.
    if (_navigation.IsTransitionSceneLoaded(NewCollectionConsts::NEW_COLLECTION_SETS_SCENE)) {
        from = std::string(NewCollectionConsts::NEW_COLLECTION_SETS_SCENE);
    } else if (_navigation.IsTransitionSceneLoaded(NewCollectionConsts::NEW_COLLECTION_PRODUCTS_SCENE)) {
        from = std::string(NewCollectionConsts::NEW_COLLECTION_PRODUCTS_SCENE);
    }
    _openShredEvent.OnNext(from);
}

}  // namespace VMR::Core::Scenes::Main::NewCollection
