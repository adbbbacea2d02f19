/*
 * Runs the profile overlay from opening to closing. Initialize sets the layout bars, subscribes to
 * the current profile and adds the portal link, the privacy switch and the claimable check for the
 * player's own profile only. Back, the layout's quit event and the jump to the success scene all
 * end in a request to remove this overlay's scene. Dispose then stops pending work and picks the
 * footer by how the overlay was opened and left.
 */
#include "profile/logic/NewProfileManager.h"

#include <charconv>
#include <optional>

#include "account/UserService.h"
#include "missions/success/SuccessNetService.h"
#include "overlays/layout/LayoutService.h"
#include "overlays/webview/WebViewService.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "profile/NewProfileService.h"
#include "profile/rank/RankService.h"
#include "profile/ui/NewProfileEditionUIController.h"
#include "profile/ui/NewProfileUIController.h"
#include "shell/back/BackService.h"
#include "shell/localization/LocalizationService.h"
#include "shell/navigation/NavigationService.h"
#include "utils/RichTextEscape.h"
#include "utils/URLUtils.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Transition::Profile::Logic {

using namespace Platform;
using Services::Layout::LayoutFooterModel;
using Services::Layout::LayoutFooterTab;
using Services::Layout::LayoutHeaderCurrency;
using Services::Layout::LayoutHeaderModel;
using Utils::Extensions::CancellationTokenSourceExtensions;

// Cancels a success check still in flight, so that it does not go on to use the controller. After
// Dispose the pointer is already null here.
NewProfileManager::~NewProfileManager() { CancellationTokenSourceExtensions::CancelAndDispose(_lifeToken); }

std::string NewProfileManager::MultiplierText(float em) {
    char digits[32];
    // Without a format, to_chars writes the shortest text that reads back as the same float,
    // whatever the locale: 1.5 gives "x 1.5" and 2.0 gives "x 2". It adds no terminator, so
    // written.ptr marks the end.
    const auto written = std::to_chars(digits, digits + sizeof(digits), em);
    return "x " + std::string(digits, written.ptr);
}

float NewProfileManager::GaugeFill(int currentExp, int nextLevelExp) {
    // With no next level to reach the gauge is full, which also avoids a division by zero.
    // Otherwise 50 of 200 gives 0.25; the casts matter, since integer division would give 0. The
    // result is not clamped, so 250 of 200 gives 1.25.
    if (nextLevelExp <= 0) return 1.0f;
    return static_cast<float>(currentExp) / static_cast<float>(nextLevelExp);
}

void NewProfileManager::Initialize() {
    // The scene is remembered now so that closing can name this exact instance later.
    _scene = &_ui.GetGameObject().GetScene();
    _lifeDisposables = std::make_unique<CompositeDisposable>();
    _lifeToken = std::make_unique<CancellationTokenSource>();
    _layout.ShowFooter(std::make_shared<LayoutFooterModel>(std::nullopt));
    _layout.ShowHeader(std::make_shared<LayoutHeaderModel>(
        std::nullopt, LayoutHeaderModel::Currencies{LayoutHeaderCurrency::Rir, LayoutHeaderCurrency::StaticStones,
                                                    LayoutHeaderCurrency::EternalStones, LayoutHeaderCurrency::Vudoru}));
    _lifeDisposables->Add(_layout.QuitEvent().Subscribe([this](const Unit&) { OnQuit(); }));
    _lifeDisposables->Add(_ui.OpenSuccessEvent().Subscribe([this](const Unit&) { OpenSuccess(); }));
    _lifeDisposables->Add(_profileData.CurrentProfileRx().Subscribe(
        [this](const Service::NewProfileDataService::InfoPtr& model) { OnProfileInfoChange(model); }));
    // Started without waiting and with a default token, so cancelling _lifeToken does not stop it.
    _user.RefreshAsync({}).Forget();
    if (_profile.IsOwnProfile) {
        CheckClaimableSuccess(_lifeToken->Token()).Forget();
        // The link names the configured portal only; a tap opens that address, whatever the text says.
        _portalRoot = Utils::URLUtils::PORTAL();
        _ui.SetEMPortalRedirection("<link=" + _portalRoot + ">" + _localization.Get(std::string(LINK_KEY)) + "</link>");
        _lifeDisposables->Add(_ui.PortalRedirectionEvent().Subscribe([this](const Unit&) {
            if (!_portalRoot.empty()) _webView.Open(_portalRoot, {});
        }));
        _lifeDisposables->Add(_optionsUI.TogglePrivateEvent().Subscribe([this](const bool& isOn) { _profileData.UpdateRestrictedProfile(isOn); }));
    }
    _sceneBackDisposable = _backService.Subscribe([this] { OnQuit(); });
}

void NewProfileManager::UpdateProfile(const Service::NewProfileDataService::InfoPtr& model) {
    // A null model changes nothing, so the loader stays as it was.
    if (!model) return;
    const auto& cosmetics = model->UserCosmeticInfo;
    _ui.SetAvatar(cosmetics.AvatarSprite);
    _ui.SetAvatarFrame(cosmetics.FrameSprite);
    // The name is free text, so it is escaped to keep markup in it from being applied as
    // formatting.
    _ui.SetPlayerName(Utils::RichTextEscape::Escape(model->Username));
    _ui.SetPlayerLevel(std::to_string(model->UserLevel));
    _ui.SetCurrentXP(std::to_string(model->CurrentExp));
    _ui.SetNextLevelXP(std::to_string(model->NextLevelExp));
    _ui.SetXPGaugeFill(GaugeFill(model->CurrentExp, model->NextLevelExp));
    _ui.SetSuccessPointsTextCount(model->SuccessCount);
    _ui.SetAdventurePointsTextCount(model->AdventurePoints);
    _ui.SetCollectionPointsPointsTextCount(model->CollectionScore);
    // Only missing points give the placeholder; a player with 0 points sees "0".
    _ui.SetRankedRankTextCount(model->RankPoints ? std::to_string(*model->RankPoints) : std::string(NO_RANK_POINTS));
    _ui.SetRankIcon(_rank.GetRankIcon(model->Rank));
    if (_profile.IsOwnProfile) {
        // The multiplier shows only above 0 and only on the player's own profile; its text is set
        // even while it is hidden.
        _ui.EnableEM(model->EM > 0.0f);
        _ui.SetEM(MultiplierText(model->EM));
        _optionsUI.SetPrivateSwitch(model->IsProfileRestricted);
    } else {
        _ui.EnableEM(false);
    }
    if (cosmetics.InsigniaLevel) {
        _ui.EnableInsignia(true);
        _ui.SetInsigniaIcon(cosmetics.InsigniaSprite);
        _ui.SetInsigniaLevel(std::to_string(*cosmetics.InsigniaLevel));
    } else {
        _ui.EnableInsignia(false);
    }
    _ui.ShowPrivateButtonsContainer(_profile.IsOwnProfile);
    // The container appears last, once every field is filled, so no half-painted page is shown.
    _ui.EnableLoading(false);
    _ui.EnableContainer(true);
}

Task<> NewProfileManager::CheckClaimableSuccess(CancellationToken token) {
    Success::Logic::SuccessMissionsFilterModel filter;
    filter.Status = Success::Logic::SuccessStatusFilter::CLAIMABLE;
    // The filter is passed by address; as a local of the coroutine it stays alive across the wait.
    const auto response = co_await _success.GetSuccessMissionsStatusAsync(&filter, token);
    // Cancellation is tested right after the wait, before the controller is touched. A failed or
    // empty response leaves the notification as it was.
    if (token.IsCancellationRequested() || !response.IsSuccess() || !response.Data()) co_return;
    const auto& statuses = response.Data()->MissionsStatus;
    _ui.EnableSuccessNotif(statuses && !statuses->empty());
}

void NewProfileManager::OnQuit() {
    RemoveOwnScene();
    // Only the header is hidden here; the footer is settled in Dispose.
    _layout.ShowHeader(nullptr);
}

void NewProfileManager::OpenSuccess() {
    // Dispose reads this flag to leave the footer to the scene being opened.
    _openSuccess = true;
    _nav.AddTransitionSceneAsync(std::string(SUCCESS_SCENE)).Forget();
    RemoveOwnScene();
}

void NewProfileManager::RemoveOwnScene() {
    // This very overlay, never a copy opened under the same name meanwhile.
    if (auto* scene = _scene.Get()) _nav.RemoveTransitionSceneAsync(*scene).Forget();
}

void NewProfileManager::Dispose() {
    if (_lifeDisposables) _lifeDisposables->Dispose();
    CancellationTokenSourceExtensions::CancelAndDispose(_lifeToken);
    // Clearing the pointer leaves the destructor no token to cancel a second time.
    _lifeToken.reset();
    _profile.CloseOwnOverlay(_scene.Get());
    // Coming from the collection or going on to the success scene leaves the footer untouched and
    // clears the bundle. In other cases, such as a plain quit with no bundle, the footer returns
    // with the Arena tab.
    if ((_profile.Bundle && _profile.Bundle->OpenedFromCollection) || _openSuccess) {
        _profile.ClearBundle();
    } else {
        _layout.ShowFooter(std::make_shared<LayoutFooterModel>(LayoutFooterTab::Arena));
    }
    _sceneBackDisposable.Dispose();
}

}  // namespace VMR::Core::Scenes::Transition::Profile::Logic
