/*
 * Opens and closes a container on a button's click, using the container's own active flag as the
 * menu's state, and plays a matching sound.
 */
#include "collection/shell/ui/NewCollectionBaseRollingMenu.h"

#include "overlays/audio/AudioService.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/ui/Button.h"

namespace VMR::Core::Scenes::Main::NewCollection::UI {

using Services::Audio::AudioUiSounds;

void NewCollectionBaseRollingMenu::Start() {
    if (auto* open = _menu.OpenRollingMenuButton.Get())
        _menuSubscriptions.Add(open->OnClickAsObservable().Subscribe([this](const Platform::Unit&) { SwitchMenuState(); }));
}

bool NewCollectionBaseRollingMenu::IsMenuOpen() const {
    const auto* container = _menu.Container.Get();
    // A missing container counts as closed.
    return container && container->ActiveSelf();
}

void NewCollectionBaseRollingMenu::SwitchMenuState() {
    auto* container = _menu.Container.Get();
    if (!container) return;
    // Read from the container and not from a stored flag, so the toggle stays right when other
    // code shows or hides it.
    const bool open = !container->ActiveSelf();
    container->SetActive(open);
    // Without an audio service the menu still toggles, silently.
    if (_audio) _audio->PlaySound(open ? AudioUiSounds::sfx_ui_click_open_list : AudioUiSounds::sfx_ui_click_close_list);
}

void NewCollectionBaseRollingMenu::RemapReferences(const Platform::ReferenceMap& map) {
    map.RemapAll(_menu.OpenRollingMenuButton, _menu.Container);
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::UI
