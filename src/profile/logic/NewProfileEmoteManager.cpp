/*
 * Taps on the grid and the slots go straight to the emote service, and both are drawn only from
 * the service's two list streams. Leaving the page is what calls UpdateEmotes, before the popup is
 * hidden.
 */
#include "profile/logic/NewProfileEmoteManager.h"

#include <vector>

#include "profile/ui/CosmeticPoolContainer.h"
#include "profile/ui/EmoteSlotWidget.h"
#include "profile/ui/NewProfileEditionUIController.h"
#include "profile/ui/NewProfileEmotePopupUIController.h"

namespace VMR::Core::Scenes::Transition::Profile::Logic {

using namespace Platform;
using Service::CosmeticModelPtr;

void NewProfileEmoteManager::Initialize() {
    _lifeDisposables = std::make_unique<CompositeDisposable>();
    _lifeDisposables->Add(_ui.QuitEvent().Subscribe([this](const Unit&) { OnQuit(); }));
    // The slot's index serves as the selection's index, because slot i draws entry i of the
    // selected list.
    _lifeDisposables->Add(_ui.ClickOnSlotEvent().Subscribe([this](const int& index) { _emote.RemoveAt(index); }));
    // Without a grid only its click subscription is left out. The raw pointer passed on is backed
    // by the event's shared model during the call.
    if (auto* grid = _ui.GetParts().EmotePooler.Get())
        _lifeDisposables->Add(grid->ClickOnCosmeticEvent().Subscribe([this](const CosmeticModelPtr& model) { _emote.ToggleEmoteSelection(model.get()); }));
    _lifeDisposables->Add(_emote.EmoteRx().Subscribe([this](const Service::EmoteService::ListPtr& emotes) { OnEmotesUpdate(emotes); }));
    _lifeDisposables->Add(
        _emote.SelectedEmotesRx().Subscribe([this](const Service::EmoteService::ListPtr& emotes) { OnSelectedEmotesChange(emotes); }));
}

void NewProfileEmoteManager::Dispose() {
    if (_lifeDisposables) _lifeDisposables->Dispose();
}

void NewProfileEmoteManager::OnQuit() {
    _emote.UpdateEmotes();
    _optionsUI.ShowGlobalCosmeticsPopup(false);
}

void NewProfileEmoteManager::OnEmotesUpdate(const Service::EmoteService::ListPtr& emotes) {
    // Null stands for a list still loading, so the grid keeps its entries under the loader.
    if (!emotes) {
        _ui.EnableEmoteLoader(true);
        return;
    }
    std::vector<CosmeticModelPtr> models;
    for (const auto& emote : *emotes)
        if (emote.Sprite) models.push_back(std::make_shared<const CosmeticModel>(emote));
    if (auto* grid = _ui.GetParts().EmotePooler.Get()) grid->Fill(models);
    _ui.EnableEmoteLoader(false);
}

void NewProfileEmoteManager::OnSelectedEmotesChange(const Service::EmoteService::ListPtr& emotes) {
    const auto& slots = _ui.GetParts().Slots;
    // The loop runs over the slots, so surplus emotes are not drawn and surplus slots are emptied.
    // With 2 emotes and 4 slots, 0 and 1 get art while 2 and 3 lose it; a null list empties them
    // all.
    for (size_t i = 0; i < slots.size(); ++i) {
        auto* slot = slots[i].Get();
        if (!slot) continue;
        const bool filled = emotes && emotes->size() > i;
        if (filled) slot->SetArt((*emotes)[i].Sprite);
        slot->EnableArt(filled);
    }
}

}  // namespace VMR::Core::Scenes::Transition::Profile::Logic
