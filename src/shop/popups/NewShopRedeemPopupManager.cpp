/*
 * Joins the redeem popup to the back action and to the code service. The view subscriptions made
 * in Initialize last until Dispose, while the back subscription is held only from opening to
 * quitting.
 */
#include "shop/popups/NewShopRedeemPopupManager.h"

#include "shell/back/BackService.h"
#include "shop/redeem/RedeemCodeService.h"
#include "shop/popups/NewShopRedeemPopupController.h"

namespace VMR::Core::Scenes::Main::NewShop::Popups::Redeem {

using namespace Platform;

NewShopRedeemPopupManager::~NewShopRedeemPopupManager() { _backDisposable.Dispose(); }

void NewShopRedeemPopupManager::Initialize() {
    _disposables.Add(_view.RedeemEvent().Subscribe([this](const std::string& code) { OnRedeemClicked(code); }));
    _disposables.Add(_view.OpenRedeemEvent().Subscribe([this](const Unit&) { OnOpen(); }));
    _disposables.Add(_view.QuitEvent().Subscribe([this](const Unit&) { Quit(); }));
}

void NewShopRedeemPopupManager::Dispose() {
    _disposables.Dispose();
    _backDisposable.Dispose();
}

void NewShopRedeemPopupManager::OnOpen() {
    _view.SetVisible(true);
    _view.ClearInput();
    // Opening twice in a row replaces the back handler instead of stacking a second one.
    _backDisposable.Dispose();
    _backDisposable = _back.Subscribe([this] { Quit(); });
}

void NewShopRedeemPopupManager::OnRedeemClicked(const std::string& code) {
    // The popup closes first, so its back handler is already released when the service starts on
    // the code.
    Quit();
    _redeem.RedeemCode(code);
}

void NewShopRedeemPopupManager::Quit() {
    _backDisposable.Dispose();
    _view.SetVisible(false);
}

}  // namespace VMR::Core::Scenes::Main::NewShop::Popups::Redeem
