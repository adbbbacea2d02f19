/*
 * Drives the conversion popup between the shop sections, the preview models and the view. A
 * convert click copies the current preview into the manager, paints the popup and shows it; each
 * quantity click then changes _quantity and recomputes cost, gain and affordability through
 * RefreshResult. Confirm, cancel and the back action all end in Close. Initialize has to run
 * before any click is handled, and Dispose ends the subscriptions it made.
 */
#include "shop/popups/NewShopConvertPopupManager.h"

#include <algorithm>
#include <string>

#include "account/UserService.h"
#include "assets/libraries/IconLibrary.h"
#include "contracts/helpers/StringUtils.h"
#include "shell/back/BackService.h"
#include "shell/localization/LocalizationService.h"
#include "shop/NewShopLibrary.h"
#include "shop/popups/NewShopConvertPopupController.h"
#include "shop/popups/NewShopConvertService.h"
#include "shop/sections/NewShopSectionsController.h"

namespace VMR::Core::Scenes::Main::NewShop::Popups::Convert {

using namespace Platform;
using Core::Services::Addressables::IconType;
using DTO::TcgCommon::CurrencyType;
using Model = std::optional<NewShopConvertModel>;

NewShopConvertPopupManager::~NewShopConvertPopupManager() { _backDisposable.Dispose(); }

void NewShopConvertPopupManager::Initialize() {
    // The first argument picks the block: false is the one fed by VudoruToArk, true the one fed by
    // EternalToStaticStones, which is the reverse of isVudoruToArk. Both start disabled until a
    // preview is present.
    _sections.SetConvertInteractable(false, false);
    _sections.SetConvertInteractable(true, false);
    _disposables.Add(_view.ConfirmEvent().Subscribe([this](const Unit&) { OnConfirm(); }));
    _disposables.Add(_view.CancelEvent().Subscribe([this](const Unit&) { OnCancel(); }));
    _disposables.Add(_view.QuantityIncrementEvent().Subscribe([this](const Unit&) { OnQuantityIncrementClicked(); }));
    _disposables.Add(_view.QuantityDecrementEvent().Subscribe([this](const Unit&) { OnQuantityDecrementClicked(); }));
    _disposables.Add(_view.QuantityMinEvent().Subscribe([this](const Unit&) { OnQuantityMinClicked(); }));
    _disposables.Add(_view.QuantityMaxEvent().Subscribe([this](const Unit&) { OnQuantityMaxClicked(); }));
    _disposables.Add(_sections.ArksConvertEvent().Subscribe([this](const Unit&) { OnArksConvertClicked(); }));
    _disposables.Add(_sections.StonesConvertEvent().Subscribe([this](const Unit&) { OnStonesConvertClicked(); }));
    // Follows the preview in both directions: the button goes live when a model arrives and is
    // disabled again if the value becomes empty.
    _disposables.Add(_convert.VudoruToArk().Subscribe([this](const Model& model) { _sections.SetConvertInteractable(false, model.has_value()); }));
    _disposables.Add(
        _convert.EternalToStaticStones().Subscribe([this](const Model& model) { _sections.SetConvertInteractable(true, model.has_value()); }));
}

void NewShopConvertPopupManager::Dispose() {
    _disposables.Dispose();
    _backDisposable.Dispose();
}

void NewShopConvertPopupManager::OnArksConvertClicked() {
    // An empty preview ignores the click, so SetupConversion always gets a real model from here.
    if (const auto& model = _convert.VudoruToArk().Value()) SetupConversion(true, *model);
}

void NewShopConvertPopupManager::OnStonesConvertClicked() {
    if (const auto& model = _convert.EternalToStaticStones().Value()) SetupConversion(false, *model);
}

void NewShopConvertPopupManager::SetupConversion(bool isVudoruToArk, const NewShopConvertModel& model) {
    // Drops an earlier back subscription first, so that opening the popup again without a Close
    // leaves just one registered.
    _backDisposable.Dispose();
    _backDisposable = _back.Subscribe([this] { Close(); });
    using Utils::StringUtils;
    // The ratio line describes one step, not one unit: with Step 10 and Multiplier 2 it reads 10
    // of the source = 20 of the result.
    const std::string step = std::to_string(model.Step);
    const std::string result = std::to_string(model.Multiplier * model.Step);
    if (isVudoruToArk) {
        _view.SetTitle(StringUtils::ToUpper(_localization.Get("shop/currency/convert-free-gems")));
        _view.SetDescription("•\t" + _localization.Get("shop/currency/convert-free-gems/description"));
        _view.SetRatio(step + "<sprite name=vudoru> = " + result + "<sprite name=ark>");
        _view.SetMainIcon(_library.VudoruToArk);
        _view.SetIcons(_icon.GetIconSprite(IconType::Vudoru), _icon.GetIconSprite(IconType::Gold));
        _view.SetBackgrounds(_library.GetConvertBackground(CurrencyType::VUDORU), _library.GetConvertBackground(CurrencyType::ARK));
    } else {
        _view.SetTitle(StringUtils::ToUpper(_localization.Get("shop/currency/convert-stones")));
        _view.SetDescription("•\t" + StringUtils::ToUpper(_localization.Get("shop/currency/convert-stones/description")));
        _view.SetRatio(step + "<sprite name=eternal-stone> = " + result + "<sprite name=static-stone>");
        _view.SetMainIcon(_library.EternalToStaticStone);
        _view.SetIcons(_icon.GetIconSprite(IconType::EternalStone), _icon.GetIconSprite(IconType::StaticStone));
        _view.SetBackgrounds(_library.GetConvertBackground(CurrencyType::CRAFTING_STONES_ETERNAL),
                             _library.GetConvertBackground(CurrencyType::CRAFTING_STONES_STATIC));
    }
    // These three fields are the input of RefreshResult and must be set before it runs; otherwise
    // it would price the previous conversion. The model is copied, so a later preview doesn't
    // change the bounds of an open popup.
    _quantity = model.DefaultQuantity;
    _model = model;
    _isVudoruToArk = isVudoruToArk;
    RefreshResult();
    // Shown last, once every text, icon and count belongs to the new conversion.
    _view.SetVisible(true);
}

void NewShopConvertPopupManager::RefreshResult() {
    // With _quantity 3, Step 10 and Multiplier 2, needed is 30 and the result 60. A balance of 25
    // disables confirm while the numbers still show 30 and 60; a balance of exactly 30 is enough.
    const int needed = _quantity * _model.Step;
    const auto& user = _user.CurrentUserRx().Value();
    // Without a current user the balance counts as 0.
    const int balance = !user ? 0 : _isVudoruToArk ? user->FreeGemsCount : user->CraftingStonesEternal;
    _view.SetConfirmInteractable(balance >= needed);
    _view.SetValues(_quantity, needed, needed * _model.Multiplier);
}

void NewShopConvertPopupManager::OnConfirm() {
    Close();
    // Close leaves _quantity and _model untouched, so they can still be read here. The service
    // expects source units, hence the multiplication by Step.
    _convert.Convert(_isVudoruToArk, _quantity * _model.Step);
}

void NewShopConvertPopupManager::OnQuantityIncrementClicked() {
    // At Max a further click changes nothing; with Max 5, going up from 5 computes 6 and falls
    // back to 5.
    _quantity = std::min(_quantity + 1, _model.Max);
    RefreshResult();
}

void NewShopConvertPopupManager::OnQuantityDecrementClicked() {
    _quantity = std::max(_quantity - 1, _model.Min);
    RefreshResult();
}

void NewShopConvertPopupManager::OnQuantityMinClicked() {
    _quantity = _model.Min;
    RefreshResult();
}

void NewShopConvertPopupManager::OnQuantityMaxClicked() {
    _quantity = _model.Max;
    RefreshResult();
}

void NewShopConvertPopupManager::Close() {
    _view.SetVisible(false);
    _backDisposable.Dispose();
}

}  // namespace VMR::Core::Scenes::Main::NewShop::Popups::Convert
