// The skins and the lore of a design's page: the part of its manager that belongs to the player's account.
#include <string>

#include "account/UserService.h"
#include "cards/CardModel.h"
#include "cards/CollectionNetService.h"
#include "cards/DisplayCardsService.h"
#include "cards/display/IArtDisplayer.h"
#include "cards/display/NewCardUIDisplayer.h"
#include "collection/pages/ProductDetailsNetService.h"
#include "collection/pages/details/ProductDetailsController.h"
#include "collection/pages/details/ProductDetailsManager.h"
#include "collection/pages/details/ProductDetailsRules.h"
#include "collection/pages/details/ProductDetailsWidgets.h"
#include "overlays/audio/AudioMiscSounds.h"
#include "overlays/audio/AudioService.h"
#include "overlays/audio/AudioUiSounds.h"
#include "shell/localization/LocalizationService.h"
#include "shell/session/UserModel.h"
#include "systems/video/keys/VideoAssetsService.h"
#include "systems/video/system/VideosSystem.h"
#include "ui/widgets/ToggleSwitch.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::ProductDetails {

using namespace Platform;
using DTO::TcgApi::FCardSkinStatus;
using DTO::TcgCommon::ECardSkin;
using DTO::TcgCommon::ECardSkinStatus;
using SkinSources = Utils::Extensions::CancellationTokenSourceExtensions;
namespace Rules = ProductDetailsRules;

// Without a loaded user Rir counts as 0, so a skin with a cost above 0 shows as too expensive.
int ProductDetailsManager::Rir() const {
    const auto& user = _sections.User->CurrentUserRx().Value();
    return user ? user->Rir : 0;
}

void ProductDetailsManager::SetLoreSection(const Services::Cards::CardModel& card) {
    const auto lore = Rules::LoreOf(card.Count, card.Description, card.ClaimableGoldFromLore);
    // Asking LoreOf with a count of 1 takes the missing copy out of the answer, leaving only the
    // test for a blank text. The lore is therefore set even while the section stays locked for
    // want of a copy.
    if (card.Description && !Rules::LoreOf(1, card.Description, std::nullopt).Locked) _view.SetCardLore(*card.Description);
    _view.SetLoreSectionState(lore.Locked, lore.Claimed);
    // An absent amount leaves the two gold texts untouched; 0 is still written, though the section
    // then counts as claimed.
    if (card.ClaimableGoldFromLore) {
        const int gold = *card.ClaimableGoldFromLore;
        _view.SetUnlockLoreText(_localization.Get(LORE_NOT_AVAILABLE_KEY, {std::to_string(gold)}));
        _view.SetClaimLoreCount(gold);
    }
}

void ProductDetailsManager::OnClaimLore() {
    _audio.PlaySound(Services::Audio::AudioMiscSounds::sfx_shop_click_buy);
    ClaimGoldAsync(_lifeToken->Token()).Forget();
}

// Claims the gold on the server first and changes the model and the view only on success. The
// product is taken before the await, so the model changes land on the design the claim was made
// for.
Task<> ProductDetailsManager::ClaimGoldAsync(CancellationToken token) {
    const auto product = Displayed();
    if (!product || !product->CardModel) co_return;
    const std::string uuid = product->CardModel->Uuid.value_or("");
    auto response = co_await _sections.Net->ClaimGoldFromLoreAsync(uuid, token);
    // A failed claim leaves the claim panel as it was.
    if (token.IsCancellationRequested() || !response.IsSuccess()) co_return;
    product->CanClaimGold = false;
    // With no amount left, LoreOf reports this card as claimed the next time its section is set.
    product->CardModel->ClaimableGoldFromLore.reset();
    _sections.User->RefreshAsync(_lifeToken->Token()).Forget();
    _details.OnLoreClaimed(uuid);
    _view.SetLoreSectionState(false, true);
}

// The map holds plain pointers to the view's widgets, so it is emptied, and the click
// subscriptions dropped, before the view clears them.
void ProductDetailsManager::ClearSkinStatus() {
    _skinSubscriptions.Clear();
    _skinWidgets.clear();
    _view.ClearSkinStatus();
}

// Rebuilds the skin widgets from the server's list. Two tokens guard it: the caller's, and one
// renewed on each call to tell whether a later refresh has begun. A null card changes nothing, not
// even the widgets on show.
Task<> ProductDetailsManager::RefreshSkinStatusAsync(std::shared_ptr<Services::Cards::CardModel> card, CancellationToken token) {
    if (!card) co_return;
    // A newer refresh takes over: its answer, not an older one's, makes the widgets.
    _skinRefreshToken = SkinSources::Renew(_skinRefreshToken);
    // Copied out, because the next refresh replaces the member while this one waits.
    const auto mine = _skinRefreshToken->Token();
    ClearSkinStatus();
    _view.ShowSkinLoadingSpinner(true);
    auto response = co_await _collectionNet.GetSkinStatusAsync(card->IAN.value_or(""), token);
    // An overtaken refresh leaves before touching the spinner, which now belongs to the newer one.
    if (mine.IsCancellationRequested()) co_return;
    // Hidden before the result is checked, so a failed request does not leave it turning.
    _view.ShowSkinLoadingSpinner(false);
    const int rir = Rir();
    if (token.IsCancellationRequested() || !response.IsSuccess()) co_return;
    // A cost equal to the balance is affordable: 100 against 100 takes ENOUGH_PRICE.
    for (const auto& status : response.Data()->Skins.value_or(std::vector<FCardSkinStatus>{}))
        CreateSkinStatusWidget(*card, status, rir >= status.Cost ? ENOUGH_PRICE : MISSING_PRICE);
}

// Builds one widget and, for the skin in use, also records the page's selection: _selectedSkin is
// what SelectSkinAsync later switches off.
void ProductDetailsManager::CreateSkinStatusWidget(const Services::Cards::CardModel& card, const FCardSkinStatus& status, Color price) {
    auto* widget = _view.AddSkinStatusWidget();
    if (!widget) return;
    _skinWidgets[status.Skin] = widget;
    if (auto* art = widget->GetParts().ArtworkDisplayer.Get(); art && card.ArtworkSprite) art->DisplayLayerArt(card.ArtworkSprite);
    const bool enabled = status.Status == ECardSkinStatus::ENABLED;
    widget->ShowActive(enabled);
    if (enabled) {
        _selectedSkin = status;
        if (auto displayed = Displayed(); displayed && displayed->CardModel) displayed->CardModel->Skin = status.Skin;
    }
    const auto& parts = _view.GetParts();
    std::shared_ptr<Sprite> icon;
    switch (Rules::SkinIconOf(status.Skin)) {
        case Rules::SkinIcon::Parallax: icon = parts.ParallaxIcon; break;
        case Rules::SkinIcon::AnimLevel1: icon = parts.AnimLevel1Icon; break;
        case Rules::SkinIcon::AnimLevel2: icon = parts.AnimLevel2Icon; break;
        case Rules::SkinIcon::AnimLevel3: icon = parts.AnimLevel3Icon; break;
        case Rules::SkinIcon::None: break;
    }
    // The static look has no icon, so its type panel is hidden and the icon part left alone.
    const bool typed = Rules::SkinIconOf(status.Skin) != Rules::SkinIcon::None;
    if (typed) widget->SetSkinTypeIcon(icon);
    widget->ShowSkinType(typed);
    const bool locked = status.Status == ECardSkinStatus::LOCKED;
    widget->ShowCost(locked);
    widget->SetLocked(locked);
    widget->SetCost(status.Cost);
    widget->SetCostColor(price);
    // The status is captured by value, since the reference points into the refresh's list, which
    // is gone by the time of a click.
    _skinSubscriptions.Add(widget->ClickEvent().Subscribe([this, status](const Unit&) { OnSkinStatusClick(status); }));
}

// A locked skin opens its preview with the price, an unlocked one is selected at once, and any
// other status does nothing.
void ProductDetailsManager::OnSkinStatusClick(const FCardSkinStatus& status) {
    switch (status.Status) {
        case ECardSkinStatus::LOCKED:
            _view.SetBuySkinCostText(std::to_string(status.Cost));
            // Kept for OnSkinBuyClick, which has no argument to tell it which skin is on show.
            _previewedSkin = status;
            // Started before the big view opens; its first step waits until an overview displayer
            // exists.
            _previewTask = SetLockedSkinPreviewAsync(status, _lifeToken->Token());
            SetSkinBigViewActive(true);
            break;
        case ECardSkinStatus::UNLOCKED:
            _audio.PlaySound(Services::Audio::AudioUiSounds::sfx_ui_click_animation);
            _skinTask = SelectSkinAsync(status, _lifeToken->Token());
            break;
        default: break;
    }
}

void ProductDetailsManager::SetParallax(Services::Cards::NewCardUIDisplayer* view, bool on) {
    if (auto* art = view ? view->ArtDisplayer() : nullptr)
        art->ActivateParralaxeDepth(on, PARALLAX_MAX_DEPTH, PARALLAX_DEPTH_SPACING, PARALLAX_MAX_SCALE, PARALLAX_SCALE_STEP);
}

// Shows a locked skin on the big view's card, waits until _skinPreviewPlaying falls, then puts the
// card's own look back. Quitting and buying both lower that flag. The status comes by value
// because the coroutine outlives the click that started it.
Task<> ProductDetailsManager::SetLockedSkinPreviewAsync(FCardSkinStatus status, CancellationToken token) {
    co_await WaitUntil([this] { return _view.OverviewDisplayer() != nullptr; }, token);
    const auto product = Displayed();
    if (!product || !product->CardModel) co_return;
    const auto card = product->CardModel;
    const int rir = Rir();
    const bool enough = rir >= status.Cost;
    // The first value needs an owned copy as well as the price, the second the price alone: with
    // no copy and enough Rir they are false and true.
    _view.EnableSkinBuyButton(card->Count >= 1 && enough, enough);
    if (status.Skin == ECardSkin::PARALLAX) {
        // The card is shown with the base skin, and the depth effect is switched on only once this
        // display call has finished.
        co_await _display.DisplayArtworkAwaitable(card->IAN.value_or(""), _view.OverviewDisplayer()->ArtDisplayer(), true, false, false,
                                                  ECardSkin::ANIMATION_LEVEL_0, nullptr, true);
        if (token.IsCancellationRequested()) co_return;
        SetParallax(_view.OverviewDisplayer(), true);
        _view.ShowSkinBuyButton(true);
        _skinPreviewPlaying = true;
        co_await WaitUntil([this] { return !_skinPreviewPlaying; }, token);
        if (token.IsCancellationRequested()) co_return;
        // Fetched again, as the displayer seen before the wait may be gone by now.
        auto* overview = _view.OverviewDisplayer();
        if (!overview) co_return;
        const bool foil = _view.FoilToggle() && _view.FoilToggle()->GetIsOn();
        co_await _display.DisplayArtworkAwaitable(card->IAN.value_or(""), overview->ArtDisplayer(), true, foil, card->Count == 0, card->Skin, nullptr, true);
        co_return;
    }
    // The buy button stays hidden while the spinner turns, until the video is ready or its display
    // has ended.
    _view.ShowSkinBuyButton(false);
    _view.ShowSpinner(true);
    co_await RunSkinVideoPreview(card->IAN.value_or(""), status.Skin, token);
    if (token.IsCancellationRequested()) co_return;
    _view.ShowSkinBuyButton(true);
    _view.ShowSpinner(false);
    co_await WaitUntil([this] { return !_skinPreviewPlaying; }, token);
    if (token.IsCancellationRequested()) co_return;
    StopSkinVideoPreview();
}

// Starts an animated skin on the overview card and returns once its video is ready or the display
// is over. The caller then waits for the flag raised here to fall; a skin that is not animated
// returns early without raising it.
Task<> ProductDetailsManager::RunSkinVideoPreview(std::string ian, ECardSkin level, CancellationToken token) {
    auto* overview = _view.OverviewDisplayer();
    if (!overview) co_return;
    // Runs before the new key is stored, since it clears the key and redraws the card's own art.
    StopSkinVideoPreview();
    if (level != ECardSkin::ANIMATION_LEVEL_1 && level != ECardSkin::ANIMATION_LEVEL_2 && level != ECardSkin::ANIMATION_LEVEL_3) co_return;
    _skinPreviewPlaying = true;
    // Held rather than awaited, so the wait below can watch both this task and the video.
    auto playing = _display.DisplayArtworkAwaitable(ian, overview->ArtDisplayer(), true, false, false, level, nullptr, true,
                                                    [this](float progress) { OnVideoLazyDownloadProgress(progress); });
    const int animation = level == ECardSkin::ANIMATION_LEVEL_1 ? 1 : level == ECardSkin::ANIMATION_LEVEL_2 ? 2 : 3;
    // Held apart from the member, which a stop clears while this waits; the predicate takes pointers only, as
    // a string captured by an awaited predicate was freed from a moved copy.
    const std::string video = _sections.VideoKeys->GetAnimationKey(ian, animation, true, true);
    _currentVideoKey = video;
    // Both pointers lead to locals of this coroutine, which stay in its frame until the wait has
    // ended.
    const std::string* key = &video;
    const Task<>* display = &playing;
    auto* videos = _sections.Videos;
    // A display that ended without its video (none on the server, or it failed to load) ends the wait too, so
    // the spinner never turns for ever.
    co_await WaitUntil([key, display, videos] { return display->IsCompleted() || (!key->empty() && videos->IsReady(*key)); }, token);
    _view.SetProgressText("");
}

void ProductDetailsManager::OnVideoLazyDownloadProgress(float progress) { _view.SetProgressText(Rules::DownloadPercent(progress)); }

// Puts the card's own art back, once per started video: the stored key marks one as running, and
// resetting it first turns a second call into a no-op. The key goes even when no card or displayer
// is left to redraw.
void ProductDetailsManager::StopSkinVideoPreview() {
    if (!_currentVideoKey) return;
    _currentVideoKey.reset();
    const auto product = Displayed();
    auto* overview = _view.OverviewDisplayer();
    if (!product || !product->CardModel || !overview) return;
    const auto& card = *product->CardModel;
    _display.DisplayArtworkAwaitable(card.IAN.value_or(""), overview->ArtDisplayer(), true, card.IsFoil, card.Count == 0, card.Skin, nullptr, true).Forget();
}

void ProductDetailsManager::OnSkinPreviewQuit() {
    _audio.PlaySound(Services::Audio::AudioUiSounds::sfx_ui_click_replace_card);
    // Releases the wait in SetLockedSkinPreviewAsync, which then restores the card's own look.
    _skinPreviewPlaying = false;
    SetSkinBigViewActive(false);
}

void ProductDetailsManager::OnSkinBuyClick() {
    _audio.PlaySound(Services::Audio::AudioUiSounds::sfx_ui_buy_animation);
    // Lowered before the checks, so the preview ends even when there is nothing to buy.
    _skinPreviewPlaying = false;
    const auto product = Displayed();
    if (!product || !product->CardModel || !_previewedSkin) return;
    _skinTask = BuySkinAsync(product->CardModel->IAN.value_or(""), _previewedSkin->Skin, _lifeToken->Token());
}

// Buys, rebuilds the widgets, closes the big view and selects the new skin, in that order.
Task<> ProductDetailsManager::BuySkinAsync(std::string ian, ECardSkin skin, CancellationToken token) {
    auto response = co_await _sections.Net->BuySkinAsync(ian, skin, token);
    // A refused purchase shows nothing; the big view stays open.
    if (token.IsCancellationRequested() || !response.IsSuccess() || !response.Data()) co_return;
    _sections.User->RefreshAsync(_lifeToken->Token()).Forget();
    const auto product = Displayed();
    // Awaited, so that SelectSkinAsync finds the rebuilt widgets in _skinWidgets.
    if (product && product->CardModel) co_await RefreshSkinStatusAsync(product->CardModel, token);
    if (token.IsCancellationRequested()) co_return;
    SetSkinBigViewActive(false);
    auto bought = _previewedSkin.value_or(FCardSkinStatus{skin, ECardSkinStatus::UNLOCKED, 0});
    // Another skin may have been previewed during the awaits, so the one paid for is written over
    // it.
    bought.Skin = skin;
    co_await SelectSkinAsync(bought, token);
}

// Asks the server first, then brings the card model, the product list, the widgets and the middle
// card into line. A refused or empty answer leaves all of them as they were.
Task<> ProductDetailsManager::SelectSkinAsync(FCardSkinStatus status, CancellationToken token) {
    const auto product = Displayed();
    if (!product || !product->CardModel) co_return;
    const auto card = product->CardModel;
    auto response = co_await _sections.Net->SelectSkinAsync(card->IAN.value_or(""), status.Skin, token);
    if (token.IsCancellationRequested() || !response.IsSuccess() || !response.Data()) co_return;
    card->Skin = status.Skin;
    if (const auto& listed = _products.ProductsRx().Value())
        for (const auto& entry : *listed)
            if (entry.CardModel && entry.CardModel->IAN == _details.CurrentProductIAN()) {
                entry.CardModel->Skin = status.Skin;
                break;
            }
    if (_selectedSkin) {
        // The old mark goes off before the new one comes on; when both are the same skin, its
        // widget ends up active.
        if (auto found = _skinWidgets.find(_selectedSkin->Skin); found != _skinWidgets.end() && found->second) found->second->ShowActive(false);
        _selectedSkin->Status = ECardSkinStatus::UNLOCKED;
    }
    status.Status = ECardSkinStatus::ENABLED;
    _selectedSkin = status;
    if (auto found = _skinWidgets.find(status.Skin); found != _skinWidgets.end() && found->second) found->second->ShowActive(true);
    auto* middle = _view.MiddleDisplayer();
    switch (status.Skin) {
        case ECardSkin::ANIMATION_LEVEL_1:
        case ECardSkin::ANIMATION_LEVEL_2:
        case ECardSkin::ANIMATION_LEVEL_3:
            co_await _display.DisplayCardAsync(card, middle, true, token, std::nullopt, std::nullopt, std::nullopt, true);
            break;
        case ECardSkin::PARALLAX:
            co_await _display.DisplayCardAsync(card, middle, true, token, std::nullopt, std::nullopt, ECardSkin::PARALLAX, true, true);
            // Here the depth waits for the display to finish, whereas the static look below starts
            // its display without waiting and drops the depth at once.
            SetParallax(middle, true);
            break;
        default:
            _display.DisplayCardAsync(card, middle, true, token, std::nullopt, std::nullopt, ECardSkin::ANIMATION_LEVEL_0, true).Forget();
            SetParallax(middle, false);
            break;
    }
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::ProductDetails
