#include "profile/ui/NewProfileInGameCosmeticPopupUIController.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "profile/ui/CosmeticPoolContainer.h"

namespace VMR::Core::Scenes::Transition::Profile::UI {

using namespace Platform;

void MoveTabHighlightUnder(const Handle<RectTransform>& highlight, const Handle<Button>& button);

namespace BoardPageParts {

void Show(const Handle<GameObject>& handle, bool shown) {
    if (auto* object = handle.Get()) object->SetActive(shown);
}
void ShowGrid(const Handle<CosmeticPoolContainer>& handle, bool shown) {
    if (auto* grid = handle.Get()) grid->GetGameObject().SetActive(shown);
}
void Paint(const Handle<Image>& handle, std::shared_ptr<Sprite> sprite) {
    if (auto* image = handle.Get()) image->SetSprite(std::move(sprite));
}

}  // namespace BoardPageParts

void NewProfileInGameCosmeticPopupUIController::Start() {
    _btnsMap = {{InGameCosmetics::EndTurnAttack, _parts.EndTurnAttackBtn}, {InGameCosmetics::BlastGauge, _parts.BlastGaugeBtn}};
    for (const auto& [type, handle] : _btnsMap) {
        const InGameCosmetics tab = type;
        if (auto* button = handle.Get())
            _lifeDisposables.Add(button->OnClickAsObservable().Subscribe([this, tab](const Unit&) { _selectTabEvent->OnNext(tab); }));
    }
    for (const auto* grid : {&_parts.EndTurnAttackPooler, &_parts.BlastGaugePooler}) {
        auto* pool = grid->Get();
        if (!pool) continue;
        _lifeDisposables.Add(pool->ClickOnCosmeticEvent().Subscribe(
            [this](const Service::CosmeticModelPtr& model) { _clickOnCosmeticEvent->OnNext(model); }));
        _lifeDisposables.Add(pool->ShowVideoPreviewEvent().Subscribe(
            [this](const Service::CosmeticModelPtr& model) { _clickShowVideoPreviewEvent->OnNext(model); }));
    }
    if (auto* quit = _parts.QuitBtn.Get())
        _lifeDisposables.Add(quit->OnClickAsObservable().Subscribe([this](const Unit&) { _quitEvent->OnNext(Unit{}); }));
    _selectTabEvent->OnNext(InGameCosmetics::EndTurnAttack);
}

void NewProfileInGameCosmeticPopupUIController::RemapReferences(const ReferenceMap& map) {
    map.RemapAll(_parts.Container, _parts.Title, _parts.EndTurnAttack, _parts.EndTurnAttackContainer, _parts.BlastGauge,
                 _parts.BlastGaugeContainer, _parts.NavSelectionBg, _parts.EndTurnAttackBtn, _parts.BlastGaugeBtn, _parts.EndTurnAttackPooler,
                 _parts.BlastGaugePooler, _parts.EndTurnAttackLoader, _parts.BlastGaugeLoader, _parts.QuitBtn);
}

void NewProfileInGameCosmeticPopupUIController::SelectTab(InGameCosmetics tab, const std::string& title) {
    auto button = _btnsMap.find(tab);
    if (button != _btnsMap.end()) MoveTabHighlightUnder(_parts.NavSelectionBg, button->second);
    BoardPageParts::Show(_parts.EndTurnAttackContainer, tab == InGameCosmetics::EndTurnAttack);
    BoardPageParts::Show(_parts.BlastGaugeContainer, tab == InGameCosmetics::BlastGauge);
    BoardPageParts::ShowGrid(_parts.EndTurnAttackPooler, tab == InGameCosmetics::EndTurnAttack);
    BoardPageParts::ShowGrid(_parts.BlastGaugePooler, tab == InGameCosmetics::BlastGauge);
    if (auto* text = _parts.Title.Get()) text->SetText(title);
}

void NewProfileInGameCosmeticPopupUIController::SetEndTurnAttackAvatar(SpritePtr sprite) {
    BoardPageParts::Paint(_parts.EndTurnAttack, std::move(sprite));
}
void NewProfileInGameCosmeticPopupUIController::SetBlastGauge(SpritePtr sprite) { BoardPageParts::Paint(_parts.BlastGauge, std::move(sprite)); }
void NewProfileInGameCosmeticPopupUIController::EnableEndTurnAttackLoader(bool enable) { BoardPageParts::Show(_parts.EndTurnAttackLoader, enable); }
void NewProfileInGameCosmeticPopupUIController::EnableBlastGaugeLoader(bool enable) { BoardPageParts::Show(_parts.BlastGaugeLoader, enable); }
void NewProfileInGameCosmeticPopupUIController::Show(bool show) { BoardPageParts::Show(_parts.Container, show); }

}  // namespace VMR::Core::Scenes::Transition::Profile::UI
