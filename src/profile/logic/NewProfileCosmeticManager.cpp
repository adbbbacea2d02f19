/*
 * Two cosmetic popups are tied here to the cosmetics service through subscriptions that last until
 * Dispose. The service's lists fill the grids, a click is handed back to the service as a choice,
 * and the previews are painted only from the service's selection stream, so a click handler does
 * not touch a popup itself. A new current profile hands its cosmetics to the service as the
 * selection. Quitting either popup saves first and then asks the edition controller to hide it.
 * That controller's open and close event also drives the header, the footer and the back handler.
 */
#include "profile/logic/NewProfileCosmeticManager.h"

#include <optional>
#include <string>
#include <vector>

#include "overlays/layout/LayoutService.h"
#include "profile/ui/CosmeticPoolContainer.h"
#include "profile/ui/NewProfileCosmeticPopupUIController.h"
#include "profile/ui/NewProfileEditionUIController.h"
#include "profile/ui/NewProfileInGameCosmeticPopupUIController.h"
#include "shell/back/BackService.h"
#include "shell/localization/LocalizationService.h"

namespace VMR::Core::Scenes::Transition::Profile::Logic {

using namespace Platform;
using Service::CosmeticModelPtr;
using Service::NewProfileCosmeticService;

namespace CosmeticGrids {

// The grid's models; avatars without a picture are left out.
std::vector<CosmeticModelPtr> ModelsOf(const NewProfileCosmeticService::List& list, bool onlyWithPicture) {
    // Each kept item is copied into a shared model of its own, so the grid's entries do not depend
    // on how long the published list lives. The list's order is kept. With 5 avatars of which 2
    // have no picture, 3 models come back.
    std::vector<CosmeticModelPtr> models;
    models.reserve(list.size());
    for (const auto& item : list)
        if (!onlyWithPicture || item.Sprite) models.push_back(std::make_shared<const CosmeticModel>(item));
    return models;
}

// A null list means the data is still loading: the loader goes on and the grid keeps what it had.
// Any other list, even an empty one, goes to Fill and turns the loader off. A missing grid skips
// only the fill, so the loader cannot stay on because of it.
void Show(UI::CosmeticPoolContainer* grid, const NewProfileCosmeticService::ListPtr& list, bool onlyWithPicture,
          const std::function<void(bool)>& enableLoader) {
    if (!list) {
        enableLoader(true);
        return;
    }
    if (grid) grid->Fill(ModelsOf(*list, onlyWithPicture));
    enableLoader(false);
}

}  // namespace CosmeticGrids

// The back handler captures this, so it is released here as well as in Dispose. When both run, the
// same handle is disposed twice, which must stay harmless.
NewProfileCosmeticManager::~NewProfileCosmeticManager() { _popupBackDisposable.Dispose(); }

void NewProfileCosmeticManager::Initialize() {
    // The lambdas added below capture this, so the composite must be disposed before the manager
    // goes away.
    _lifeDisposables = std::make_unique<CompositeDisposable>();
    auto& life = *_lifeDisposables;
    life.Add(_inGameCosmeticPopup.ClickOnCosmeticEvent().Subscribe([this](const CosmeticModelPtr& model) { OnClickOnCosmetic(model); }));
    life.Add(_cosmeticPopup.ClickOnCosmeticEvent().Subscribe([this](const CosmeticModelPtr& model) { OnClickOnCosmetic(model); }));
    life.Add(_inGameCosmeticPopup.SelectTabEvent().Subscribe([this](const UI::InGameCosmetics& tab) { OnInGameCosmeticTabChange(tab); }));
    life.Add(_inGameCosmeticPopup.QuitEvent().Subscribe([this](const Unit&) { OnQuitInGameCosmetic(); }));
    life.Add(_inGameCosmeticPopup.ClickShowVideoPreviewEvent().Subscribe([this](const CosmeticModelPtr& model) { OnShowVideoPreview(model); }));
    life.Add(_cosmeticPopup.SelectTabEvent().Subscribe([this](const CosmeticType& tab) { OnProfileCosmeticTabChange(tab); }));
    life.Add(_cosmeticPopup.QuitEvent().Subscribe([this](const Unit&) { OnQuitCosmetic(); }));
    const auto& page = _cosmeticPopup.GetParts();
    const auto& board = _inGameCosmeticPopup.GetParts();
    // Each list lambda holds its own copy of the grid handle and resolves it again on every
    // emission, so a null grid is met by the check in Show. Only avatars are filtered by picture;
    // the other four grids also take items that have none.
    life.Add(_cosmetic.AvatarsRx().Subscribe([this, grid = page.AvatarPooler](const NewProfileCosmeticService::ListPtr& list) {
        CosmeticGrids::Show(grid.Get(), list, true, [this](bool on) { _cosmeticPopup.EnableAvatarLoader(on); });
    }));
    life.Add(_cosmetic.FramesRx().Subscribe([this, grid = page.FramePooler](const NewProfileCosmeticService::ListPtr& list) {
        CosmeticGrids::Show(grid.Get(), list, false, [this](bool on) { _cosmeticPopup.EnableFrameLoader(on); });
    }));
    life.Add(_cosmetic.InsigniasRx().Subscribe([this, grid = page.InsigniaPooler](const NewProfileCosmeticService::ListPtr& list) {
        CosmeticGrids::Show(grid.Get(), list, false, [this](bool on) { _cosmeticPopup.EnableInsigniaLoader(on); });
    }));
    life.Add(_cosmetic.EndTurnAttacksRx().Subscribe([this, grid = board.EndTurnAttackPooler](const NewProfileCosmeticService::ListPtr& list) {
        CosmeticGrids::Show(grid.Get(), list, false, [this](bool on) { _inGameCosmeticPopup.EnableEndTurnAttackLoader(on); });
    }));
    life.Add(_cosmetic.BlastGaugesRx().Subscribe([this, grid = board.BlastGaugePooler](const NewProfileCosmeticService::ListPtr& list) {
        CosmeticGrids::Show(grid.Get(), list, false, [this](bool on) { _inGameCosmeticPopup.EnableBlastGaugeLoader(on); });
    }));
    life.Add(_cosmetic.UserCosmeticRx().Subscribe(
        [this](const NewProfileCosmeticService::SelectionPtr& info) { OnUserCosmeticInfoChange(info); }));
    // Subscribed after the selection stream, so a profile that arrives during this very call
    // already finds the preview listener in place.
    life.Add(_userData.CurrentProfileRx().Subscribe([this](const Service::NewProfileDataService::InfoPtr& model) { OnProfileChange(model); }));
    life.Add(_optionsUI.OpenCosmeticPopupEvent().Subscribe([this](const bool& show) { OnShowCosmeticPopup(show); }));
}

void NewProfileCosmeticManager::Dispose() {
    // The composite is null when Initialize has not run. The back handler is released separately
    // because it is replaced at each opening and is not part of the composite.
    if (_lifeDisposables) _lifeDisposables->Dispose();
    _popupBackDisposable.Dispose();
}

void NewProfileCosmeticManager::OnShowCosmeticPopup(bool show) {
    if (show) {
        // An earlier handler is dropped first, so two openings in a row do not leave two back
        // handlers registered.
        _popupBackDisposable.Dispose();
        _popupBackDisposable = _backService.Subscribe([this] { _optionsUI.ShowGlobalCosmeticsPopup(false); });
        _layout.ShowFooter(nullptr);
        // The header has to be read before it is hidden; in the other order there would be nothing
        // left to put back on closing.
        _headerModel = _layout.Header().Value();
        _layout.ShowHeader(nullptr);
        return;
    }
    _popupBackDisposable.Dispose();
    _popupBackDisposable = Disposable();
    // Only the header was saved at opening. The footer is built anew with no tab given, while a
    // header that was null at opening is passed on as null, the same call that hides it.
    _layout.ShowFooter(std::make_shared<Services::Layout::LayoutFooterModel>(std::nullopt));
    _layout.ShowHeader(_headerModel);
}

void NewProfileCosmeticManager::OnClickOnCosmetic(const CosmeticModelPtr& model) {
    if (!model) return;
    // Both popups send their clicks here, so the model's own type picks the setter, not the popup
    // it came from. An insignia also passes its level, and a type not listed changes nothing.
    switch (model->Type) {
        case CosmeticType::Avatar: _cosmetic.SetAvatar(model->Id, model->Sprite); break;
        case CosmeticType::Frame: _cosmetic.SetFrame(model->Id, model->Sprite); break;
        case CosmeticType::Insignia: _cosmetic.SetInsignia(model->Id, model->Sprite, model->Level); break;
        case CosmeticType::EndTurnAttack: _cosmetic.SetEndTurnAttack(model->Id, model->Sprite); break;
        case CosmeticType::BlastGauge: _cosmetic.SetBlastGauge(model->Id, model->Sprite); break;
        default: break;
    }
}

void NewProfileCosmeticManager::OnUserCosmeticInfoChange(const NewProfileCosmeticService::SelectionPtr& info) {
    if (!info) return;
    _cosmeticPopup.SetUserAvatar(info->AvatarSprite);
    _cosmeticPopup.SetUserFrame(info->FrameSprite);
    // The level's presence tells whether the player shows an insignia, so a level of 0 still sets
    // the icon. Without a level only this call is skipped and the other four pictures are set.
    if (info->InsigniaLevel) _cosmeticPopup.SetInsigniaIcon(info->InsigniaSprite);
    _inGameCosmeticPopup.SetEndTurnAttackAvatar(info->EndTurnAttackSprite);
    _inGameCosmeticPopup.SetBlastGauge(info->BlastGaugeSprite);
}

void NewProfileCosmeticManager::OnProfileChange(const Service::NewProfileDataService::InfoPtr& model) {
    // The cosmetics are copied into an object of their own, so the selection does not share the
    // published profile model. A null profile leaves the selection alone.
    if (model) _cosmetic.SetUserCosmeticInfo(std::make_shared<const UserCosmeticInfoModel>(model->UserCosmeticInfo));
}

void NewProfileCosmeticManager::OnProfileCosmeticTabChange(CosmeticType tab) {
    std::string key;
    if (tab == CosmeticType::Avatar) key = "profile/edit/avatar";
    if (tab == CosmeticType::Frame) key = "profile/edit/frame";
    if (tab == CosmeticType::Insignia) key = "profile/edit/insignia";
    // A tab without a key is still selected, with an empty title and no localization lookup.
    // Frame, for instance, looks up "profile/edit/frame".
    _cosmeticPopup.SelectTab(tab, key.empty() ? std::string() : _localization.Get(key));
}

void NewProfileCosmeticManager::OnInGameCosmeticTabChange(UI::InGameCosmetics tab) {
    std::string key;
    if (tab == UI::InGameCosmetics::EndTurnAttack) key = "profile/edit/attack";
    if (tab == UI::InGameCosmetics::BlastGauge) key = "profile/edit/gauge";
    _inGameCosmeticPopup.SelectTab(tab, key.empty() ? std::string() : _localization.Get(key));
}

void NewProfileCosmeticManager::OnShowVideoPreview(const CosmeticModelPtr& model) {
    // An item without a preview video would open an empty popup.
    if (!model || model->PreviewVideoKey.empty()) return;
    // The two tests exclude each other, so one request opens one popup at most; other types open
    // none even when they have a video key.
    if (model->Type == CosmeticType::EndTurnAttack) _inGameCosmeticPopup.ShowEndTurnAttackPreviewPopup(true, model);
    if (model->Type == CosmeticType::BlastGauge) _inGameCosmeticPopup.ShowBlastGaugePreviewPopup(true, model);
}

void NewProfileCosmeticManager::OnQuitCosmetic() {
    // Clicks only change the service's selection; this is where the save is asked for. The call
    // takes no arguments, so what is saved comes from the service's own state.
    _cosmetic.SaveUserCosmetic();
    _optionsUI.ShowGlobalCosmeticsPopup(false);
}

void NewProfileCosmeticManager::OnQuitInGameCosmetic() {
    _cosmetic.SaveUserCosmetic();
    _optionsUI.ShowGlobalCosmeticsPopup(false);
}

}  // namespace VMR::Core::Scenes::Transition::Profile::Logic
