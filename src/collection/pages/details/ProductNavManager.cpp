/*
 * Turns clicks on the three tab buttons into a tab choice and redraws the page from it. A click
 * goes to SelectTab, which plays a sound and writes the tab to ProductNavService; the subscription
 * to that service's CurrentTabRx brings it back to OnTabChanged, which switches the view.
 */
#include "collection/pages/details/ProductNavManager.h"

#include "collection/pages/details/ProductNavService.h"
#include "collection/pages/details/ProductNavUIController.h"
#include "overlays/audio/AudioCollectionSounds.h"
#include "overlays/audio/AudioService.h"
#include "overlays/audio/AudioUiSounds.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::ProductDetails {

void ProductNavManager::Initialize() {
    _subscriptions.Add(_view.OverviewClicked().Subscribe([this](const Platform::Unit&) { SelectTab(ItemNavTab::Overview); }));
    _subscriptions.Add(_view.SkinClicked().Subscribe([this](const Platform::Unit&) { SelectTab(ItemNavTab::Skin); }));
    _subscriptions.Add(_view.LoreClicked().Subscribe([this](const Platform::Unit&) { SelectTab(ItemNavTab::Lore); }));
    // Subscribed before the opening SelectTab below, so that the change it makes reaches
    // OnTabChanged.
    _subscriptions.Add(_nav.CurrentTabRx().Subscribe([this](const ItemNavTab& tab) { OnTabChanged(tab); }));
    SelectTab(_details.DefaultTab());
}

void ProductNavManager::SelectTab(ItemNavTab tab) {
    if (tab == ItemNavTab::Lore)
        _audio.PlaySound(Services::Audio::AudioCollectionSounds::sfx_collection_open_lore);
    else
        _audio.PlaySound(Services::Audio::AudioUiSounds::sfx_ui_click_bottom_bar);
    _nav.SelectTab(tab);
}

void ProductNavManager::OnTabChanged(ItemNavTab tab) {
    // Other tab values leave the view as it was.
    if (tab != ItemNavTab::Overview && tab != ItemNavTab::Skin && tab != ItemNavTab::Lore) return;
    _view.ShowOverview(tab == ItemNavTab::Overview);
    _view.ShowSkin(tab == ItemNavTab::Skin);
    _view.ShowLore(tab == ItemNavTab::Lore);
    // With Skin, the skin container and the shared one show; with Lore, the lore container stands
    // alone.
    _view.ShowShared(tab != ItemNavTab::Lore);
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::ProductDetails
