/*
 * Runs the sets screen: it fills the set boxes once, pages through the owned cards in the global
 * grid and reacts to clicks, mode changes and card changes. Initialize wires the events and starts
 * loading; events that alter the cards lead to Refetch, which starts the list again from the first
 * page, while scrolling appends further pages. The two paths share the skip count and the
 * completeness flag. Separate cancellation sources cover the screen's life, the current append and
 * the current refetch, and the coroutines check their token after a wait before they touch the
 * view.
 */
#include "collection/pages/sets/NewCollectionSetsManager.h"

#include <algorithm>
#include <string>
#include <vector>

#include "assets/AddressablesService.h"
#include "cards/CardModel.h"
#include "cards/CardModelUtils.h"
#include "cards/CollectionNetService.h"
#include "cards/NetCardService.h"
#include "cards/display/NewCollectionBoxLibrary.h"
#include "cards/filters/NewCollectionFiltersModel.h"
#include "collection/operations/NewCollectionMergeService.h"
#include "collection/pages/ItemDetailsService.h"
#include "collection/pages/NewCollectionSetModel.h"
#include "collection/pages/NewCollectionSetsNetService.h"
#include "collection/pages/sets/NewCollectionGlobalCardsPoolContainer.h"
#include "collection/pages/sets/NewCollectionSetsController.h"
#include "collection/pages/sets/SetWidget.h"
#include "collection/shell/NewCollectionCardsSelectionService.h"
#include "collection/shell/NewCollectionConsts.h"
#include "collection/shell/NewCollectionConsultationService.h"
#include "collection/shell/NewCollectionNavigationService.h"
#include "collection/shell/NewCollectionProductsService.h"
#include "collection/shell/NewCollectionRollingMenuService.h"
#include "collection/shell/filters/NewCollectionFiltersService.h"
#include "collection/shell/ui/NewCollectionGeneralRollingMenuUIController.h"
#include "craft/CraftService.h"
#include "overlays/audio/AudioService.h"
#include "overlays/layout/LayoutFooterModel.h"
#include "overlays/layout/LayoutService.h"
#include "platform/render/Texture.h"
#include "shell/back/BackService.h"
#include "shell/localization/LocalizationService.h"
#include "shell/persistance/PersistanceService.h"
#include "ui/widgets/ToggleSwitch.h"
#include "utils/CompositeFormat.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"
#include "utils/extensions/TaskExtensions.h"
#include "wallet/MintCardService.h"
#include "wallet/MintInfoModel.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::Sets {

using namespace Platform;
using Sources = Utils::Extensions::CancellationTokenSourceExtensions;
using Filters::FilterRelatedFeature;
using Filters::MainFiltersPreset;
using Services::Layout::LayoutFooterModel;
using Services::Layout::LayoutFooterTab;

namespace SetsManagerTexts {

// A format that can't be applied gives an empty string instead of an error.
std::string Format(std::string_view format, int first, int second) {
    return Utils::CompositeFormat::Format(format, {std::to_string(first), std::to_string(second)}).value_or("");
}

// The owned count in white until the set is complete.
std::string Count(const std::optional<DTO::TcgApi::FCollectionCardData>& data) {
    // Missing data counts as 0 of 0, which is equal and so takes the complete format. With 3 owned
    // of 10 the incomplete format is filled with 3 and 10.
    const int owned = data ? data->UserCount : 0;
    const int total = data ? data->Total : 0;
    return Format(owned == total ? NewCollectionSetsManager::COMPLETE_COUNT_FORMAT : NewCollectionSetsManager::INCOMPLETE_COUNT_FORMAT, owned,
                  total);
}

// Agrees with Count: a card group without data is treated as complete, not as an empty one still
// to be collected.
bool Completed(const std::optional<DTO::TcgApi::FCollectionCardData>& data) { return !data || data->UserCount == data->Total; }

}  // namespace SetsManagerTexts

// Only stores what it is given. Nothing is subscribed or requested until Initialize.
NewCollectionSetsManager::NewCollectionSetsManager(
    NewCollectionSetsController& view, UI::NewCollectionGeneralRollingMenuUIController& rollingMenuView, NewCollectionSetsNetService& setsNet,
    Filters::NewCollectionFiltersService& filters, NewCollectionRollingMenuService& rollingMenu, Services::Blockchain::MintCardService& mint,
    Services::Craft::CraftService& craft, NewCollectionProductsService& products, Merge::Service::NewCollectionMergeService& merge,
    NewCollectionConsultationService& consultation, NewCollectionCardsSelectionService& selection, NewCollectionNavigationService& navigation,
    Services::Persistance::PersistanceService& persistance, Services::Audio::AudioService& audio,
    Services::Addressables::AddressablesService& addressables, Services::Cards::NewCollectionBoxLibrary& boxes,
    Services::Localization::LocalizationService& localization, Services::Cards::CollectionNetService& collectionNet,
    Services::Cards::NetCardService& netCards, ItemDetailsService& itemDetails, Services::Layout::LayoutService& layout,
    Services::Navigation::Back::BackService& back)
    : _view(view), _rollingMenuView(rollingMenuView), _setsNet(setsNet), _filters(filters), _rollingMenu(rollingMenu), _mint(mint),
      _craft(craft), _products(products), _merge(merge), _consultation(consultation), _selection(selection), _navigation(navigation),
      _persistance(persistance), _audio(audio), _addressables(addressables), _boxes(boxes), _localization(localization),
      _collectionNet(collectionNet), _netCards(netCards), _itemDetails(itemDetails), _layout(layout), _back(back) {}

// The subscriptions capture this, so they have to end before the members go.
NewCollectionSetsManager::~NewCollectionSetsManager() { Dispose(); }

void NewCollectionSetsManager::Initialize() {
    // Must come first, because CreateSetsAsync takes its token from this source further down.
    _lifeToken = std::make_unique<CancellationTokenSource>();
    _disposables.Add(_view.FilterClickEvent().Subscribe([this](const Unit&) { _filters.Open(); }));
    _disposables.Add(_view.MultiLockClickEvent().Subscribe([this](const Unit&) { OpenMultiLock(); }));
    if (auto* pooler = _view.Pooler()) {
        _disposables.Add(pooler->ScrollUpdateEvent().Subscribe([this](const Vector2&) { OnScrollUpdate(); }));
        _disposables.Add(pooler->ClickEvent().Subscribe([this](const CardPtr& card) { OnClickOnCard(card); }));
    }
    if (auto* toggle = _view.ModeSwitch()) _disposables.Add(toggle->ClickEvent().Subscribe([this](const Unit&) { OnToggleMode(); }));
    _disposables.Add(_view.OpenDeckSelectionEvent().Subscribe([this](const Unit&) { OpenDeckSelection(); }));
    _rollingMenu.BindRollingMenuUIController(&_rollingMenuView);
    _rollingMenuView.EnableShred(true);
    _disposables.Add(_mint.MintEvent().Subscribe([this](const Services::Blockchain::MintInfoModel& info) { OnMintCard(info); }));
    _disposables.Add(_craft.AwakeCardEvent().Subscribe([this](const Services::Craft::AwakeCardInfo&) { Refetch(); }));
    _disposables.Add(_craft.PowerUpCardEvent().Subscribe([this](const CardPtr&) { Refetch(); }));
    _disposables.Add(_products.RefetchCardsEvent().Subscribe([this](const Unit&) { Refetch(); }));
    _disposables.Add(_merge.MergeEvent().Subscribe([this](const Unit&) { Refetch(); }));
    // No set is selected on entry; OpenSet fills this in when a box is clicked.
    _consultation.SetCurrentSet(nullptr);
    _disposables.Add(_selection.BackEvent().Subscribe([this](const Unit&) { BackFromCardSelection(); }));
    CreateSetsAsync(_lifeToken->Token()).Forget();
    // Without a saved choice the screen opens on the set boxes. The mode is applied directly and
    // not through OnToggleMode, so opening the screen plays no sound and saves nothing.
    const bool isGlobal = _persistance.GetBool(Systems::Persistance::AccountSettings::CollectionMode, false);
    if (auto* toggle = _view.ModeSwitch()) toggle->SetIsOn(isGlobal, true);
    DisplayCollectionMode(isGlobal);
    _filters.ResetFilterOf(FilterRelatedFeature::PRODUCT_LIST);
    _disposables.Add(_filters.GetFiltersOf(FilterRelatedFeature::GLOBAL_LIST).Subscribe([this](const auto&) { Refetch(); }));
    _filters.ChangeMainFiltersShowState(MainFiltersPreset::GLOBAL_AND_SETS);
    // Kept apart from the other subscriptions, so Dispose has to release it separately.
    _sceneBackDisposable = _back.Subscribe([this] { ReturnToDashboard(); });
    _layout.ShowFooter(std::make_shared<LayoutFooterModel>(LayoutFooterTab::Collection));
}

void NewCollectionSetsManager::Dispose() {
    _disposables.Dispose();
    Sources::CancelAndDispose(_lifeToken);
    Sources::CancelAndDispose(_appendToken);
    Sources::CancelAndDispose(_refetchToken);
    _sceneBackDisposable.Dispose();
}

// Runs under the life token: once it is cancelled the view and the widgets may be gone.
Task<> NewCollectionSetsManager::CreateSetsAsync(CancellationToken token) {
    _view.EnableSetsLoading(true);
    auto response = co_await _setsNet.GetSetsAsync(token);
    if (token.IsCancellationRequested()) co_return;
    _view.EnableSetsLoading(false);
    if (!response.IsSuccess()) co_return;
    auto summaries = response.Data().value_or(std::vector<DTO::TcgApi::FCollectionSetSummary>{});
    // The boxes are created in loop order, so reversing here puts the last set of the response
    // first.
    std::reverse(summaries.begin(), summaries.end());
    std::vector<Task<std::shared_ptr<Sprite>>> loads;
    loads.reserve(summaries.size());
    for (const auto& summary : summaries) {
        std::string key = SetsManagerTexts::Format(BOX_SPRITE_FORMAT, summary.Season, summary.Set);
        if (summary.IsPrestige) key += PRESTIGE_SUFFIX;
        // All loads are started before any is awaited, so they can overlap. The vector stays
        // parallel to summaries: loads[i] belongs to summaries[i], and neither may be reordered or
        // filtered from here on.
        loads.push_back(_addressables.GetSingleAsync<Sprite>(std::move(key), true));
    }
    const auto allLoaded = [&loads] { return std::all_of(loads.begin(), loads.end(), [](const auto& load) { return load.IsCompleted(); }); };
    // The wait ends when every load has finished, whatever its outcome; success is checked for
    // each set below. If everything is already loaded, the coroutine goes on without suspending.
    if (!allLoaded()) co_await WaitUntil(allLoaded, token);
    if (token.IsCancellationRequested()) co_return;
    for (size_t i = 0; i < summaries.size(); ++i) {
        const auto& summary = summaries[i];
        const auto sprite = loads[i].IsSucceeded() ? loads[i].Result() : nullptr;
        // A set whose sprite failed to load is left out, and the others are still shown.
        if (!sprite) continue;
        const std::pair<int, int> setKey{summary.Season, summary.Set};
        // The key leaves out the prestige flag, so the regular and the prestige summary of one set
        // share a box. For season 1, set 2, whichever comes first creates the widget, and the
        // other finds it here and adds its own part.
        SetWidget* widget = _sets[setKey].Get();
        if (!widget) {
            widget = _view.CreateSetWidget();
            if (!widget) continue;
            _sets[setKey] = widget;
        }
        auto boxSprite = _boxes.GetBoxSprite(summary.Season, summary.Set, summary.IsPrestige);
        const std::string titleKey = Utils::CompositeFormat::Format(SET_TITLE_KEY, {std::to_string(summary.Season), std::to_string(summary.Set)})
                                         .value_or("");
        auto model = std::make_shared<NewCollectionSetModel>(summary, std::move(boxSprite), _localization.Get(titleKey));
        if (summary.IsPrestige) {
            widget->SetPrestigeCollectionData(sprite);
            // The lambda shares ownership of the model, which keeps it alive after this coroutine
            // ends. Each summary has its own model, so the two parts of a shared box open
            // different ones.
            _disposables.Add(widget->OpenPrestigeCollectionEvent().Subscribe([this, model](const Unit&) { OpenSet(model); }));
            continue;
        }
        using SetsManagerTexts::Completed;
        using SetsManagerTexts::Count;
        widget->SetCardCollectionData(sprite, Count(summary.FoilCardsData), Completed(summary.FoilCardsData), model->IsFoilClaimable,
                                      Count(summary.CardsData), Completed(summary.CardsData), model->IsCardClaimable,
                                      Count(summary.GradeSCardsData), Completed(summary.GradeSCardsData), model->IsMaxGradeClaimable);
        _disposables.Add(widget->OpenCardCollectionEvent().Subscribe([this, model](const Unit&) { OpenSet(model); }));
    }
}

// Only switches what is visible and requests no cards, so the grid keeps the models it has while
// the boxes are shown.
void NewCollectionSetsManager::DisplayCollectionMode(bool isGlobal) {
    if (isGlobal)
        _view.ResetSetsScrollPosition();
    else
        _view.ResetGlobalCardsScrollPosition();
    _view.EnableGlobalCollection(isGlobal);
    _view.EnableSets(!isGlobal);
    _view.ShowMultiLockButton(isGlobal);
    _view.ShowFiltersButton(isGlobal);
}

void NewCollectionSetsManager::OnToggleMode() {
    auto* toggle = _view.ModeSwitch();
    if (!toggle) return;
    // The new state is worked out here and then written to the switch. If it was off, isGlobal
    // becomes true, true is saved, and the grid, the filter button and the multi-lock button
    // appear while the set boxes are hidden.
    const bool wasOn = toggle->GetIsOn();
    const bool isGlobal = !wasOn;
    toggle->SetIsOn(isGlobal, false);
    _audio.PlaySound(wasOn ? Services::Audio::AudioUiSounds::sfx_ui_toggle_collection : Services::Audio::AudioUiSounds::sfx_ui_untoggle_collection);
    _persistance.Set(Systems::Persistance::AccountSettings::CollectionMode, isGlobal, true);
    DisplayCollectionMode(isGlobal);
}

void NewCollectionSetsManager::OpenSet(const std::shared_ptr<NewCollectionSetModel>& model) {
    // The current set is stored before the products open, so whatever they read from the
    // consultation service is already the clicked set.
    _consultation.SetCurrentSet(model);
    _products.OpenSerie(model);
}

void NewCollectionSetsManager::ReturnToDashboard() { _layout.ShowFooter(std::make_shared<LayoutFooterModel>(LayoutFooterTab::Arena)); }

void NewCollectionSetsManager::BackFromCardSelection() {
    _selection.CloseSelection();
    _layout.ShowFooter(std::make_shared<LayoutFooterModel>(LayoutFooterTab::Collection));
}

// A missing, empty or blank OwnerUuid ends the click here: find_first_not_of returns npos for an
// empty string as well as for one made only of whitespace.
void NewCollectionSetsManager::OnClickOnCard(const CardPtr& model) {
    // A copy nobody owns has no item page.
    if (!model || !model->OwnerUuid || model->OwnerUuid->find_first_not_of(" \t\r\n") == std::string::npos) return;
    _itemDetails.Open(model, false, false);
}

void NewCollectionSetsManager::OnScrollUpdate() {
    auto* pooler = _view.Pooler();
    // The value has to exceed the threshold; being equal to it loads nothing yet.
    if (!pooler || pooler->GetCurrentScrollValue() <= NEXT_PAGE_SCROLL_VALUE) return;
    // Scroll events arrive in quick succession, so a pending append blocks the next one. Without
    // this, each event past the threshold would raise the skip count and request another page.
    if (_listComplete || Utils::Extensions::TaskExtensions::IsPending(_appendTask)) return;
    _appendToken = Sources::Renew(_appendToken);
    // The first page is loaded by the refetch with a skip of 0, so the first append skips
    // PAGE_SIZE cards and the second twice that.
    _cardsToSkip += PAGE_SIZE;
    _appendTask = AddModelsAsync(_cardsToSkip, _appendToken->Token());
}

Task<> NewCollectionSetsManager::AddModelsAsync(int skip, CancellationToken token) {
    auto current = _filters.CurrentFilters();
    // The coroutine's own copy keeps the raw pointer passed to the request valid across the wait,
    // even if the filters are replaced meanwhile. Without current filters the pointer is null.
    const auto filter = current ? std::make_shared<const Filters::NewCollectionFiltersModel>(*current) : nullptr;
    auto response = co_await _collectionNet.GetAllCardsAsync(filter.get(), token, skip, false);
    // A cancelled append must not add its page, because a refetch may have begun a new list with
    // other filters.
    if (token.IsCancellationRequested() || !response.IsSuccess()) co_return;
    auto records = response.Data();
    // A page short of full was the last one.
    _listComplete = !records || records->size() < static_cast<size_t>(PAGE_SIZE);
    // The records are moved away here, so their number has to be read before this call. If the
    // total is an exact multiple of PAGE_SIZE, the last page looks full and one more request,
    // which brings no cards, ends the list.
    auto cards = co_await _netCards.MapListAsync(std::move(records), MAP_BATCH, token);
    if (token.IsCancellationRequested()) co_return;
    if (auto* pooler = _view.Pooler()) pooler->AddModels(cards, false);
}

// Updates the one shown card in place, without a refetch, so the loaded pages and the skip count
// stay as they are.
void NewCollectionSetsManager::OnMintCard(const Services::Blockchain::MintInfoModel& info) {
    auto* pooler = _view.Pooler();
    if (!pooler) return;
    const std::string uuid = info.CardUuid;
    // A clone: the shown model may be held by other screens.
    pooler->UpdateModel(
        [info](const CardPtr& card) {
            // The callback holds its own copy of the mint info and doesn't depend on the event's
            // reference staying valid.
            auto minted = Services::Cards::CardModelUtils::Clone(card);
            minted->BlockchainState = DTO::TcgCommon::BlockchainState::MINTED;
            minted->Numbering = info.Numbering;
            minted->TokenId = info.TokenId;
            return minted;
        },
        [uuid](const CardPtr& card) { return card && card->Uuid == uuid; });
}

void NewCollectionSetsManager::OpenMultiLock() {
    auto context = std::make_shared<NewCollectionCardsSelectionModel>();
    context->SelectionType = NewCollectionSelectionType::Lock;
    _selection.OpenSelection(context);
    _filters.ChangeMainFiltersShowState(MainFiltersPreset::MULTI_LOCK);
}

void NewCollectionSetsManager::OpenDeckSelection() {
    _navigation.PushAsync(std::string(NewCollectionConsts::NEW_COLLECTION_DECK_SELECTION_SCENE)).Forget();
}

// Cancels the running refetch and any append before starting over, so that a late page of the old
// list can't land in the new one. With no current filters the old work is still cancelled, but
// nothing new is requested.
void NewCollectionSetsManager::Refetch() {
    _refetchToken = Sources::Renew(_refetchToken);
    Sources::CancelAndDispose(_appendToken);
    _appendToken = nullptr;
    if (auto current = _filters.CurrentFilters()) RefetchAsync(std::move(current), _refetchToken->Token()).Forget();
}

// A newer refetch within the wait replaces this one, so a burst of triggers costs one request.
Task<> NewCollectionSetsManager::RefetchAsync(std::shared_ptr<const Filters::NewCollectionFiltersModel> filter, CancellationToken token) {
    // Switched on before the wait, so the user sees a reaction at once. A refetch replaced by a
    // newer one returns without switching it off, since the newer one still needs it.
    _view.EnableCollectionSpinner(true);
    co_await Delay(REFETCH_DEBOUNCE_SECONDS, token);
    if (token.IsCancellationRequested()) co_return;
    // Reset only after the wait, so a refetch that is replaced during it leaves the paging state
    // alone.
    _cardsToSkip = 0;
    _listComplete = false;
    // Copied after the wait and held until the request returns, because the request receives only
    // a raw pointer.
    const auto copy = std::make_shared<const Filters::NewCollectionFiltersModel>(*filter);
    auto response = co_await _collectionNet.GetAllCardsAsync(copy.get(), token, 0, false);
    if (token.IsCancellationRequested() || !response.IsSuccess()) co_return;
    auto records = response.Data();
    _listComplete = !records || records->size() < static_cast<size_t>(PAGE_SIZE);
    auto cards = co_await _netCards.MapListAsync(std::move(records), MAP_BATCH, token);
    if (token.IsCancellationRequested()) co_return;
    // Fill gets the first page as the grid's whole content, where AddModels in the append path
    // extends it.
    if (auto* pooler = _view.Pooler()) pooler->Fill(cards);
    _view.ShowNoCardsFound(cards.empty());
    _view.EnableCollectionSpinner(false);
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::Sets
