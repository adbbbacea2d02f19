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
    auto menu = std::make_shared<Platform::CompositeDisposable>();
    menu->Add(ui->SAClickEvent().Subscribe([this](const Platform::Unit&) { OnOpenSA(); }));
    menu->Add(ui->ShredClickEvent().Subscribe([this](const Platform::Unit&) { OnOpenShred(); }));
    menu->Add(ui->OnDestroyAsObservable().Subscribe([menu](const Platform::Unit&) { menu->Dispose(); }));
    _disposables.Add(Platform::Disposable([menu] { menu->Dispose(); }));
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
