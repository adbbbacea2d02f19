#include "collection/operations/shred/NewCollectionShredManager.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "cards/CardModel.h"
#include "cards/rewards/NewRewardModel.h"
#include "cards/rewards/NewRewardWidget.h"
#include "cards/rewards/RewardDisplayService.h"
#include "collection/operations/shred/NewCollectionShredService.h"
#include "collection/operations/shred/view/NewCollectionShredUIController.h"
#include "collection/pages/NewCollectionSetModel.h"
#include "collection/shell/NewCollectionCardsSelectionService.h"
#include "collection/shell/NewCollectionConsultationService.h"
#include "collection/shell/NewCollectionProductsService.h"
#include "collection/shell/filters/NewCollectionFiltersRarityOptions.h"
#include "collection/shell/filters/NewCollectionFiltersService.h"
#include "missions/inforeward/InfoRewardService.h"
#include "missions/rewards/NewRewardService.h"
#include "net/SystemInfoService.h"
#include "overlays/layout/LayoutFooterModel.h"
#include "overlays/layout/LayoutService.h"
#include "overlays/loading/BlockingCover.h"
#include "overlays/loading/LoadingService.h"
#include "shell/back/BackService.h"
#include "shell/localization/LocalizationService.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::Shred::Logic {

using namespace Platform;
using Sources = Utils::Extensions::CancellationTokenSourceExtensions;
using DTO::TcgCommon::CardRarity;

using Transition::Loading::BlockingCover;

NewCollectionShredManager::NewCollectionShredManager(
    NewCollectionShredService& service, ShredView& view, UnitPopup& popup, Services::SystemInfo::SystemInfoService& systemInfo,
    NewCollectionConsultationService& consultation, Filters::NewCollectionFiltersService& filters, NewCollectionProductsService& products,
    NewCollectionCardsSelectionService& selection, Services::Layout::LayoutService& layout, Transition::Loading::LoadingService& loading,
    Services::Localization::LocalizationService& localization, Services::Navigation::Back::BackService& back,
    Services::Cards::RewardDisplayService& rewardDisplay, Transition::NewReward::Service::NewRewardService& newReward,
    Transition::InfoReward::UI::InfoRewardService& infoReward)
    : _service(service), _view(view), _popup(popup), _systemInfo(systemInfo), _consultation(consultation), _filters(filters),
      _products(products), _selection(selection), _layout(layout), _loading(loading), _localization(localization), _back(back),
      _rewardDisplay(rewardDisplay), _newReward(newReward), _infoReward(infoReward) {}

NewCollectionShredManager::~NewCollectionShredManager() { Dispose(); }

std::string NewCollectionShredManager::ColorDigits(std::string_view text) {
    std::string colored;
    for (size_t i = 0; i < text.size();) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
            colored += text[i++];
            continue;
        }
        size_t end = i;
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
        colored += "<color=" + std::string(DIGITS_COLOR) + ">" + std::string(text.substr(i, end - i)) + "</color>";
        i = end;
    }
    return colored;
}

void NewCollectionShredManager::Initialize() {
    _lifeToken = Sources::Renew(_lifeToken);
    const auto* infos = _systemInfo.GetSystemInfos();
    if (!infos || !infos->ShredEnabled) return;
    _life.Add(_service.OnOpenShredModeChoiceEvent().Subscribe([this](const Unit&) { OpenShredModeChoice(); }));
    _life.Add(_service.OpenUnitShredPopupEvent().Subscribe([this](const CardPtr& card) { OpenUnitShredPopup(card); }));
    _life.Add(_view.OnSelectCardsModeEvent().Subscribe([this](const Unit&) { OpenShredMode(ShredMode::SELECT_CARDS); }));
    _life.Add(_view.OnAllDuplicatesModeEvent().Subscribe([this](const Unit&) { OpenShredMode(ShredMode::ALL_DUPLICATES); }));
    _life.Add(_view.OnConfirmShredAllDuplicateCardsEvent().Subscribe([this](const Unit&) { OnShredAllDuplicates(); }));
    _life.Add(_view.RankSelectionChanged().Subscribe([this](const std::pair<bool, int>& change) { OnRankClick(change.first, change.second); }));
    _life.Add(_view.RaritiesSelectionChanged().Subscribe(
        [this](const std::pair<bool, CardRarity>& change) { OnRarityClick(change.first, change.second); }));
    _life.Add(_view.IncludeNormalCardsEvent().Subscribe([this](const bool& include) { _service.IncludeNormalStateChanged(include); }));
    _life.Add(_view.IncludeFoilCardsEvent().Subscribe([this](const bool& include) { _service.IncludeFoilStateChanged(include); }));
    _life.Add(_view.CopiesToKeepCountChangedEvent().Subscribe([this](const int& copies) { _service.CopiesToKeepValueChanged(copies); }));
    bool current = true;
    _life.Add(_service.AllDuplicatesFilterModel().Subscribe([this, current](const ShredFilterModelPtr& model) mutable {
        if (std::exchange(current, false)) return;
        OnAllDuplicatesFiltersChanged(model);
    }));
    _life.Add(_popup.OnConfirmShredEvent().Subscribe([this](const Unit&) { ShredSelectedCards(_selectedUuids); }));
    _life.Add(_popup.OnCancelShredEvent().Subscribe([this](const Unit&) { OnCancelUnitShred(); }));
    _life.Add(_selection.SelectEvent().Subscribe([this](const CardsPtr& cards) { PreviewShredSelection(cards); }));
    SetCardsRarityFilters();
    _layout.ShowFooter(std::make_shared<Services::Layout::LayoutFooterModel>(std::nullopt));
}

void NewCollectionShredManager::Dispose() {
    if (_disposed) return;
    _disposed = true;
    _life.Dispose();
    _tiles.Dispose();
    _popupTiles.Dispose();
    _service.ResetDuplicatesFilters();
    Sources::CancelAndDispose(_lifeToken);
    // A preview is the scene's own; a shred already sent goes on to its refreshes and rewards.
    Sources::CancelAndDispose(_previewToken);
    _quit.Dispose();
    _duplicatesBack.Dispose();
}

void NewCollectionShredManager::SetCardsRarityFilters() {
    Filters::NewCollectionFiltersRarityOptions options;
    const auto& set = _consultation.CurrentCardSet;
    if (set && set->IsCollab) return;
    if (set && set->IsPrestige) {
        options.ShowSpecialRare = options.ShowUnique = options.ShowExclusive = options.ShowDivine = true;
    } else if (set) {
        options.ShowCommon = options.ShowUncommon = options.ShowRare = options.ShowUltraRare = options.ShowMythic = true;
    }
    _filters.ChangeAvailableCardRaritiesOnContext(options);
}

bool NewCollectionShredManager::IsPrestigeSet() const {
    const auto& set = _consultation.CurrentCardSet;
    return set && set->IsPrestige;
}

void NewCollectionShredManager::OpenShredModeChoice() {
    _view.ShowShredDisplayContainer(true);
    _view.ShowShredModeChoice(true);
    _view.SetTitle(_localization.Get(_consultation.CurrentCardSet ? COLLECTION_TITLE_KEY : GLOBAL_TITLE_KEY));
    _quit.Dispose();
    _quit = _layout.QuitEvent().Subscribe([this](const Unit&) { OnClickBack(); });
}

void NewCollectionShredManager::OpenShredMode(ShredMode mode) {
    _view.ShowShredModeChoice(false);
    if (mode == ShredMode::SELECT_CARDS || IsPrestigeSet()) {
        _service.EnableShredSelection();
        _view.ShowShredDisplayContainer(false);
        _quit.Dispose();
        return;
    }
    OpenDuplicatesPanelAsync(_lifeToken->Token()).Forget();
    _duplicatesBack.Dispose();
    _duplicatesBack = _back.Subscribe([this] { OnClickBack(); });
}

Task<> NewCollectionShredManager::OpenDuplicatesPanelAsync(CancellationToken token) {
    _step = ShredStep::Duplicate;
    _service.ResetDuplicatesFilters();
    _view.ShowShredAllDuplicateCards(true);
    // The kept copies are the ones the counter shows, from the first preview on.
    _service.CopiesToKeepValueChanged(_view.KeepQuantity());
    _view.ShowRarities(!_service.IsInCardStack);
    co_await NextFrame(token);
    if (token.IsCancellationRequested()) co_return;
    if (const auto model = _service.AllDuplicatesFilterModel().Value()) _view.SetupAllDuplicatesPopupFilters(*model);
}

void NewCollectionShredManager::OnClickBack() {
    if (_step == ShredStep::Choice) {
        _service.CloseShredScene();
        return;
    }
    BackToChoice();
}

void NewCollectionShredManager::BackToChoice() {
    _view.ShowShredModeChoice(true);
    _view.ShowShredAllDuplicateCards(false);
    _step = ShredStep::Choice;
    _duplicatesBack.Dispose();
}

void NewCollectionShredManager::OnRankClick(bool enable, int rank) {
    const auto model = _service.AllDuplicatesFilterModel().Value();
    if (!model || !model->Ranks) return;
    auto& ranks = *model->Ranks;
    const auto found = std::find(ranks.begin(), ranks.end(), rank);
    if (enable && found == ranks.end()) ranks.push_back(rank);
    if (!enable && found != ranks.end()) ranks.erase(found);
    _service.SetRanks(ranks);
}

void NewCollectionShredManager::OnRarityClick(bool enable, CardRarity rarity) {
    const auto model = _service.AllDuplicatesFilterModel().Value();
    if (!model || !model->Rarities) return;
    auto& rarities = *model->Rarities;
    const auto found = std::find(rarities.begin(), rarities.end(), rarity);
    if (enable && found == rarities.end()) rarities.push_back(rarity);
    if (!enable && found != rarities.end()) rarities.erase(found);
    _service.RaritySelectionChanged(rarities);
}

ShredFilterModelPtr NewCollectionShredManager::WithConsultedSet(const ShredFilterModelPtr& model) const {
    if (!model) return nullptr;
    auto copy = std::make_shared<ShredFilterModel>(*model);
    // Never fewer kept copies than the counter shows.
    copy->CopiesToKeep = std::max(copy->CopiesToKeep, _view.KeepQuantity());
    if (const auto& set = _consultation.CurrentCardSet) {
        if (!set->SetData.Season || !set->SetData.Set) return nullptr;
        copy->Season = *set->SetData.Season;
        copy->Set = *set->SetData.Set;
    }
    return copy;
}

void NewCollectionShredManager::OnAllDuplicatesFiltersChanged(const ShredFilterModelPtr& model) {
    _previewToken = Sources::Renew(_previewToken);
    if (model) PreviewDuplicatesAsync(model, _previewToken->Token()).Forget();
}

Task<> NewCollectionShredManager::PreviewDuplicatesAsync(ShredFilterModelPtr model, CancellationToken token) {
    if (!model->Ranks || model->Ranks->empty() || !model->Rarities || model->Rarities->empty()) {
        _view.UpdateShredPreview(false);
        _tiles.Clear();
        _view.ClearRewards();
        co_return;
    }
    auto request = WithConsultedSet(model);
    if (!request) co_return;
    co_await Delay(PREVIEW_DEBOUNCE_SECONDS, token);
    if (token.IsCancellationRequested()) co_return;
    BlockingCover overlay(_loading);
    auto response = co_await _service.GetShredDuplicatesPreviewAsync(request, token);
    _tiles.Clear();
    _view.ClearRewards();
    if (!response.IsSuccess() || token.IsCancellationRequested() || !response.Data()) co_return;
    const auto preview = *response.Data();
    _view.UpdateShredPreview(preview.CardsToDisenchant > 0);
    RewardModels models;
    if (preview.Rewards && !preview.Rewards->empty()) models = co_await _rewardDisplay.CreateRewardsAsync(*preview.Rewards, token);
    overlay.Close();
    if (token.IsCancellationRequested()) co_return;
    _products.RefreshCards();
    const std::string count = std::to_string(preview.CardsToDisenchant);
    _view.SetCardsMatchFoundCount(ColorDigits(_localization.Get(SELECTION_KEY, {count})));
    _view.SetShredDuplicateCardsCountText(_localization.Get(DUPLICATES_CONFIRM_KEY, {count}));
    for (const auto& reward : models) {
        auto* tile = _view.CreateRewardWidget();
        if (!tile) continue;
        _rewardDisplay.DisplayReward(reward, tile);
        _tiles.Add(tile->ClickEvent().Subscribe([this, reward](const Unit&) { _infoReward.DisplayInfoReward(reward); }));
    }
}

void NewCollectionShredManager::OnShredAllDuplicates() {
    _shredToken = Sources::Renew(_shredToken);
    ShredAllDuplicatesAsync(_service, *this, _service.AllDuplicatesFilterModel().Value(), _shredToken->Token()).Forget();
}

Task<> NewCollectionShredManager::ShredAllDuplicatesAsync(NewCollectionShredService& service, NewCollectionShredManager& manager,
                                                          ShredFilterModelPtr model, CancellationToken token) {
    const Lifetime scene = LifetimeOf(manager);
    auto& products = manager._products;
    auto& rewardDisplay = manager._rewardDisplay;
    auto& newReward = manager._newReward;
    auto request = manager.WithConsultedSet(model);
    if (!request) co_return;
    BlockingCover overlay(manager._loading);
    auto result = co_await service.ShredAllDuplicatesAsync(request, token);
    products.RefreshCards();
    if (!result) co_return;
    if (scene.IsAlive()) {
        service.ResetDuplicatesFilters();
        manager._view.ShowShredDuplicateConfirmationPopup(false);
        manager.BackToChoice();
    }
    RewardModels models;
    if (result->Rewarded && !result->Rewarded->empty()) models = co_await rewardDisplay.CreateRewardsAsync(*result->Rewarded, token);
    overlay.Close();
    ShowRewards(manager, scene, newReward, std::move(models), token);
}

void NewCollectionShredManager::PreviewShredSelection(const CardsPtr& cards) {
    std::vector<std::string> uuids;
    if (cards)
        for (const auto& card : *cards)
            if (card && card->Uuid) uuids.push_back(*card->Uuid);
    _previewToken = Sources::Renew(_previewToken);
    PreviewSelectionAsync(std::move(uuids), _previewToken->Token()).Forget();
}

void NewCollectionShredManager::OpenUnitShredPopup(const CardPtr& card) {
    _closeAfterRewards = true;
    _previewToken = Sources::Renew(_previewToken);
    std::vector<std::string> uuids;
    if (card && card->Uuid) uuids.push_back(*card->Uuid);
    PreviewSelectionAsync(std::move(uuids), _previewToken->Token()).Forget();
}

Task<> NewCollectionShredManager::PreviewSelectionAsync(std::vector<std::string> uuids, CancellationToken token) {
    auto response = co_await _service.GetShredPreviewAsync(uuids, token);
    if (token.IsCancellationRequested()) co_return;
    _popupTiles.Clear();
    _popup.ClearRewards();
    if (!response.IsSuccess() || !response.Data()) co_return;
    const auto preview = *response.Data();
    RewardModels models;
    if (preview.Rewards && !preview.Rewards->empty()) models = co_await _rewardDisplay.CreateRewardsAsync(*preview.Rewards, token);
    if (token.IsCancellationRequested()) co_return;
    _popup.SetTitle(uuids.size() == 1 ? _localization.Get(ONE_CARD_TITLE_KEY) : _localization.Get(SELECT_X_CARDS_KEY, {std::to_string(uuids.size())}));
    for (const auto& reward : models) {
        auto* tile = _popup.CreateRewardWidget();
        if (!tile) continue;
        _rewardDisplay.DisplayReward(reward, tile);
        _popupTiles.Add(tile->ClickEvent().Subscribe([this, reward](const Unit&) { _infoReward.DisplayInfoReward(reward); }));
    }
    _popup.ShowLastCardWarning(_consultation.CurrentOpenedCardCount == 1);
    _popup.ShowPopup(true);
    _selectedUuids = std::move(uuids);
}

void NewCollectionShredManager::ShredSelectedCards(std::vector<std::string> uuids) {
    _shredToken = Sources::Renew(_shredToken);
    ShredSelectionAsync(_service, *this, std::move(uuids), _shredToken->Token()).Forget();
}

Task<> NewCollectionShredManager::ShredSelectionAsync(NewCollectionShredService& service, NewCollectionShredManager& manager,
                                                      std::vector<std::string> uuids, CancellationToken token) {
    const Lifetime scene = LifetimeOf(manager);
    auto& products = manager._products;
    auto& rewardDisplay = manager._rewardDisplay;
    auto& newReward = manager._newReward;
    BlockingCover overlay(manager._loading);
    auto rewards = co_await service.ShredSelectionAsync(std::move(uuids), token);
    if (!rewards || rewards->empty() || token.IsCancellationRequested()) co_return;
    auto models = co_await rewardDisplay.CreateRewardsAsync(*rewards, token);
    overlay.Close();
    products.RefreshCards();
    ShowRewards(manager, scene, newReward, std::move(models), token);
}

void NewCollectionShredManager::ShowRewards(NewCollectionShredManager& manager, const Lifetime& scene,
                                            Transition::NewReward::Service::NewRewardService& newReward, RewardModels models,
                                            CancellationToken token) {
    if (models.empty()) return;
    if (scene.IsAlive()) {
        manager.DisplayRewardsAsync(std::move(models), token).Forget();
    } else {
        newReward.DisplayRewardsAsync(std::move(models), token, true).Forget();
    }
}

Task<> NewCollectionShredManager::DisplayRewardsAsync(RewardModels models, CancellationToken token) {
    co_await _newReward.DisplayRewardsAsync(std::move(models), token, true);
    OnAllRewardsClaimed();
}

void NewCollectionShredManager::OnCancelUnitShred() {
    _service.OnCancelUnitShred();
    _closeAfterRewards = false;
}

void NewCollectionShredManager::OnAllRewardsClaimed() {
    if (!_closeAfterRewards) return;
    _closeAfterRewards = false;
    _service.CloseShredScene();
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::Shred::Logic
