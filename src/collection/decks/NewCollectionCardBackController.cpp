/*
 * Shows the deck's card back, fills the preview and builds the tiles of the card-back panel,
 * turning clicks into streams. It decides nothing about saving: button and tile clicks leave as
 * observables, and the manager answers by calling the setters here. Tiles are copies of one
 * prefab, configured in CreateCardBacks, kept as handles and destroyed in Clear. Each scene part
 * is resolved through its handle on use, and a part that doesn't resolve is skipped. SetParts and
 * SetInstantiation have to run before the streams are requested or tiles are built.
 */
#include "collection/decks/NewCollectionCardBackController.h"

#include <optional>

#include "collection/decks/CardBackWidget.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/di/InstantiationService.h"
#include "utils/extensions/ObservableExtensions.h"

namespace VMR::Core::Scenes::Main::NewCollection {

using namespace Platform;

// The prefab serves only as a template, so it is hidden here, and each copy is switched on once it
// is filled.
void NewCollectionCardBackController::Start() {
    if (auto* prefab = _parts.CardBackPrefab.Get()) prefab->GetGameObject().SetActive(false);
}

// Each handle in Parts is listed here, so a handle added to that struct has to be added to this
// call too.
void NewCollectionCardBackController::RemapReferences(const ReferenceMap& map) {
    map.RemapAll(_parts.CardBackBtn, _parts.CardBackEditBtn, _parts.DeckCardBackFilledContainer, _parts.DeckCardBackImg, _parts.Container,
                 _parts.ContentParent, _parts.CardBackPrefab, _parts.ConfirmButton, _parts.CardBackPreviewImg, _parts.CardBackName,
                 _parts.CardBackDesc);
}

// Both buttons open the same panel, so their clicks become one stream. The buttons are looked up
// at the time of this call: one assigned later through SetParts isn't part of a stream already
// handed out.
Observable<Unit> NewCollectionCardBackController::ShowCardBackPanelEvent() const {
    std::vector<std::optional<Observable<Unit>>> sources;
    for (Button* button : {_parts.CardBackBtn.Get(), _parts.CardBackEditBtn.Get()})
        sources.push_back(button ? std::optional<Observable<Unit>>(button->OnClickAsObservable()) : std::nullopt);
    return Utils::Extensions::ObservableExtensions::SafeMerge(sources);
}

Observable<Unit> NewCollectionCardBackController::ConfirmCardBackEvent() const {
    auto* confirm = _parts.ConfirmButton.Get();
    return Utils::Extensions::ObservableExtensions::SafeMerge<Unit>({confirm ? std::optional<Observable<Unit>>(confirm->OnClickAsObservable()) : std::nullopt});
}

void NewCollectionCardBackController::ShowPanelCardBack(bool show) {
    if (auto* container = _parts.Container.Get()) container->SetActive(show);
}

void NewCollectionCardBackController::SetDeckCardBack(std::shared_ptr<Sprite> sprite) {
    // Read before the move below, which leaves the pointer null.
    const bool present = sprite != nullptr;
    if (auto* image = _parts.DeckCardBackImg.Get()) image->SetSprite(std::move(sprite));
    if (auto* filled = _parts.DeckCardBackFilledContainer.Get()) filled->SetActive(present);
}

void NewCollectionCardBackController::SetData(std::shared_ptr<Sprite> art, const std::string& name, const std::string& desc) {
    if (auto* preview = _parts.CardBackPreviewImg.Get()) {
        // The null test has to come before the move on the next line, or the preview would be
        // hidden for real art too.
        preview->GetGameObject().SetActive(art != nullptr);
        preview->SetSprite(std::move(art));
    }
    if (auto* text = _parts.CardBackName.Get()) {
        text->SetText(name);
        text->GetGameObject().SetActive(!name.empty());
    }
    if (auto* text = _parts.CardBackDesc.Get()) {
        text->SetText(desc);
        text->GetGameObject().SetActive(!desc.empty());
    }
}

// Appends to the tiles already held, so the caller runs Clear first to replace them. Without a
// prefab or an instantiation service nothing is built and the existing list comes back.
std::vector<Handle<CardBackWidget>>& NewCollectionCardBackController::CreateCardBacks(const std::vector<std::shared_ptr<CardBackModel>>& list) {
    auto* prefab = _parts.CardBackPrefab.Get();
    if (!prefab || !_instantiation) return _cardBackWidgets;
    for (const auto& model : list) {
        if (!model) continue;
        auto& tile = _instantiation->Instantiate(*prefab, _parts.ContentParent.Get());
        tile.EnableSelected(false);
        tile.EnableLock(model->IsLocked);
        tile.SetCardBackImage(model->CardBackSprite);
        tile.SetUnlockCondition(model->UnlockCondition);
        tile.Model = model;
        // The handler holds a plain pointer to this controller, so the tiles mustn't outlive it.
        tile.OnClick([this](const std::shared_ptr<CardBackModel>& picked) { OnSelectCardBack(picked); });
        // Comes last, so a tile is shown only with its lock, art and model in place.
        tile.GetGameObject().SetActive(true);
        _cardBackWidgets.emplace_back(&tile);
    }
    return _cardBackWidgets;
}

// Locked and null models stop here, before the stream, so a click on them changes neither the
// selection nor the preview.
void NewCollectionCardBackController::OnSelectCardBack(const std::shared_ptr<CardBackModel>& model) {
    if (!model || model->IsLocked) return;
    _select.OnNext(model);
}

// Destroys the tile objects as well as the handles; a tile already gone resolves to null and is
// skipped. The preview and the manager's selection stay as they are.
void NewCollectionCardBackController::Clear() {
    for (auto& tile : _cardBackWidgets)
        if (auto* widget = tile.Get()) Destroy(widget->GetGameObject());
    _cardBackWidgets.clear();
}

}  // namespace VMR::Core::Scenes::Main::NewCollection
