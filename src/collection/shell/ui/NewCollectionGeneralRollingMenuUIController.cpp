#include "collection/shell/ui/NewCollectionGeneralRollingMenuUIController.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/ui/Button.h"

namespace VMR::Core::Scenes::Main::NewCollection::UI {

void NewCollectionGeneralRollingMenuUIController::Start() {
    NewCollectionBaseRollingMenu::Start();
    if (auto* sa = _parts.SaButton.Get())
        _buttons.Add(sa->OnClickAsObservable().Subscribe([this](const Platform::Unit&) { _saClick->OnNext(Platform::Unit{}); }));
    if (auto* shred = _parts.ShredButton.Get())
        _buttons.Add(shred->OnClickAsObservable().Subscribe([this](const Platform::Unit&) { _shredClick->OnNext(Platform::Unit{}); }));
}

void NewCollectionGeneralRollingMenuUIController::OnDestroy() {
    _buttons.Dispose();
    NewCollectionBaseRollingMenu::OnDestroy();
}

void NewCollectionGeneralRollingMenuUIController::EnableShred(bool enable) {
    if (auto* shred = _parts.ShredButton.Get()) shred->SetInteractable(enable);
}

void NewCollectionGeneralRollingMenuUIController::Show() {
    if (auto* root = _parts.Root.Get()) root->SetActive(true);
}

void NewCollectionGeneralRollingMenuUIController::CloseAndHide() {
    if (auto* container = _menu.Container.Get()) container->SetActive(false);
    if (auto* root = _parts.Root.Get()) root->SetActive(false);
}

void NewCollectionGeneralRollingMenuUIController::RemapReferences(const Platform::ReferenceMap& map) {
    NewCollectionBaseRollingMenu::RemapReferences(map);
    map.RemapAll(_parts.SaButton, _parts.ShredButton, _parts.Root);
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::UI
