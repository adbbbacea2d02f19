/*
 * Keeps the card stack screen in step with its data. Filter changes, craft events and the stack's
 * own fetch request all lead to one cancellable fetch, whose mapped result is stored in the stack
 * service; the grid is filled from the subscription to that service's card list, not by the fetch
 * itself. A click opens the item details, whose scene hides this canvas until it is removed.
 * Initialize gathers the subscriptions in one group, and Dispose drops that group before it
 * cancels the fetch and resets the filter.
 */
#include "collection/operations/stack/NewCollectionCardStackManager.h"

#include <algorithm>

#include "cards/CardModel.h"
#include "cards/CollectionNetService.h"
#include "cards/NetCardService.h"
#include "cards/filters/NewCollectionFiltersModel.h"
#include "collection/operations/NewCollectionCardStackService.h"
#include "collection/operations/stack/NewCollectionCardStackUIController.h"
#include "collection/operations/stack/NewCollectionnCardStackPoolContainer.h"
#include "collection/pages/ItemDetailsService.h"
#include "collection/shell/NewCollectionConsts.h"
#include "collection/shell/NewCollectionNavigationService.h"
#include "collection/shell/filters/NewCollectionFiltersService.h"
#include "craft/CraftService.h"
#include "net/SystemInfoService.h"
#include "overlays/layout/LayoutFooterModel.h"
#include "overlays/layout/LayoutHeaderModel.h"
#include "overlays/layout/LayoutService.h"
#include "shell/localization/LocalizationService.h"
#include "utils/CompositeFormat.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::CardStack {

using namespace Platform;
using Sources = Utils::Extensions::CancellationTokenSourceExtensions;
using Filters::FilterRelatedFeature;
using Filters::FilterShortcutPreset;
using C = NewCollectionConsts;

NewCollectionCardStackManager::NewCollectionCardStackManager(
    Services::Craft::CraftService& craft, NewCollectionCardStackService& stack, Services::Cards::CollectionNetService& collectionNet,
    Services::Cards::NetCardService& netCards, Filters::NewCollectionFiltersService& filters, NewCollectionNavigationService& navigation,
    NewCollectionCardStackUIController& view, ItemDetailsService& itemDetails, Services::SystemInfo::SystemInfoService& systemInfo,
    Services::Layout::LayoutService& layout, Services::Localization::LocalizationService& localization)
    : _craft(craft), _stack(stack), _collectionNet(collectionNet), _netCards(netCards), _filters(filters), _navigation(navigation),
      _view(view), _itemDetails(itemDetails), _systemInfo(systemInfo), _layout(layout), _localization(localization) {}

NewCollectionCardStackManager::~NewCollectionCardStackManager() { Dispose(); }

// Makes no direct call to RefetchCards: fetches begin in the filter subscription and in the three
// event subscriptions that call it.
void NewCollectionCardStackManager::Initialize() {
    if (auto* pooler = _view.Pooler())
        _disposables.Add(pooler->ClickEvent().Subscribe([this](const CardPtr& card) { OnClickOnCard(card); }));
    _disposables.Add(_view.ShredEvent().Subscribe([this](const Unit&) { _stack.OpenCardStackShred(); }));
    // Null system infos count as shredding switched off. They are read once here, so a later
    // change does not reach the button. EnableShred decides whether the button reacts, while
    // ShowShredButton below decides whether it is seen at all.
    const auto* infos = _systemInfo.GetSystemInfos();
    _view.EnableShred(infos && infos->ShredEnabled);
    _disposables.Add(_stack.CardsRx().Subscribe([this](const CardsPtr& cards) { OnCardsUpdate(cards); }));
    _disposables.Add(_stack.FetchCardEvent().Subscribe([this](const Unit&) { RefetchCards(); }));
    _disposables.Add(_stack.Show().Subscribe([this](const bool& visible) { _view.SetCanvasVisible(visible); }));
    _disposables.Add(_craft.AwakeCardEvent().Subscribe([this](const Services::Craft::AwakeCardInfo&) { RefetchCards(); }));
    _disposables.Add(_craft.PowerUpCardEvent().Subscribe([this](const CardPtr&) { RefetchCards(); }));
    _disposables.Add(_navigation.AddEvent().Subscribe([this](const std::string& scene) { OnBranchAdded(scene); }));
    _disposables.Add(_navigation.RemoveEvent().Subscribe([this](const std::string& scene) { OnBranchRemoved(scene); }));
    _view.ShowShredButton(_stack.CanShred);
    _disposables.Add(_filters.GetFiltersOf(FilterRelatedFeature::CARD_STACK).Subscribe([this](const auto& filter) {
        // Stored before the refetch because RefetchCards reads the member; the other triggers
        // reuse the last filter kept here.
        _filter = filter;
        RefetchCards();
    }));
    _filters.ShowFilterShortcut(_stack.CurrentCardIsStandard ? FilterShortcutPreset::CARD_STACK_STANDARD
                                                             : FilterShortcutPreset::CARD_STACK_ALT_COMBO);
    using enum Services::Layout::LayoutHeaderCurrency;
    _layout.ShowHeader(std::make_shared<const Services::Layout::LayoutHeaderModel>(
        _localization.Get(TITLE_KEY), Services::Layout::LayoutHeaderModel::Currencies{Rir, StaticStones, EternalStones, Vudoru}));
    _layout.ShowFooter(std::make_shared<Services::Layout::LayoutFooterModel>(std::nullopt));
    _disposables.Add(_layout.QuitEvent().Subscribe([this](const Unit&) { OnBack(); }));
}

// The flag turns the destructor's call into a no-op after an explicit Dispose, so the shared
// filter service is not reset a second time.
void NewCollectionCardStackManager::Dispose() {
    if (_disposed) return;
    _disposed = true;
    // Subscriptions go first. If the filter reset below reached the filter subscription, it would
    // start a new fetch under a fresh source just after the old one was cancelled.
    _disposables.Dispose();
    Sources::CancelAndDispose(_refetchToken);
    _filters.ResetFilterOf(FilterRelatedFeature::CARD_STACK);
    _filters.ShowFilterShortcut(FilterShortcutPreset::NONE);
}

void NewCollectionCardStackManager::RefetchCards() {
    // Each fetch runs under its own source. An older run that finds its token cancelled leaves the
    // view and the stack to the newer one.
    _refetchToken = Sources::Renew(_refetchToken);
    // The stack's own filter, even while a page over it has made another feature current.
    RefetchCardsAsync(_stack.CurrentCardStackIan, _filter, _refetchToken->Token()).Forget();
}

// The arguments are taken by value because the coroutine outlives the call that starts it. The
// shared pointer in its frame also keeps the filter alive for the raw pointer given to the
// request, even if _filter is replaced in the meantime.
Task<> NewCollectionCardStackManager::RefetchCardsAsync(std::string ian, std::shared_ptr<const Filters::NewCollectionFiltersModel> filter,
                                                        CancellationToken token) {
    _view.EnableLoading(true);
    auto response = co_await _collectionNet.GetCardFindManyByIanAsync(std::move(ian), token, filter.get(), 0, false);
    // The token is checked after each await, before the view or any service is touched again. The
    // spinner stays as it is on this path: a newer fetch may already have switched it on, and
    // after Dispose the view is no longer this object's to change.
    if (token.IsCancellationRequested()) co_return;
    // A failed request only takes the spinner away; the cards, the count and the no-cards panel
    // keep their last state.
    if (!response.IsSuccess()) {
        _view.EnableLoading(false);
        co_return;
    }
    auto cards = co_await _netCards.MapListAsync(response.Data(), MAP_BATCH, token);
    if (token.IsCancellationRequested()) co_return;
    // The old list is read before SetCards replaces it, and the shared pointer keeps it alive for
    // the comparison.
    const CardsPtr previous = _stack.CardsRx().Value();
    const bool hadCards = previous && !previous->empty() && previous->front();
    // The first card stands for the whole stack here. The grade sprites change when there was no
    // first card before or when its rarity differs: from an empty list to a RARE card they are
    // set, from RARE to RARE they are left alone.
    if (!cards.empty() && cards.front() && (!hadCards || previous->front()->Rarity != cards.front()->Rarity))
        _filters.ChangeGradeFilterSpritesFromCardRarity(cards.front()->Rarity);
    // Taken before the list is moved into the stack, since the moved-from vector no longer tells
    // how many cards were fetched.
    const auto count = cards.size();
    _stack.SetCards(std::make_shared<const std::vector<CardPtr>>(std::move(cards)));
    _view.ShowNoCardsFount(count == 0);
    // Twelve cards give "x12" and an empty result gives "x0" next to the no-cards panel. If the
    // format yields no value, the label goes blank.
    _view.SetCardCount(Utils::CompositeFormat::Format(COUNT_FORMAT, {std::to_string(count)}).value_or(""));
    _view.EnableLoading(false);
}

// A null list is ignored and the grid keeps its content, while an empty list still goes to Fill.
void NewCollectionCardStackManager::OnCardsUpdate(const CardsPtr& cards) {
    if (!cards) return;
    _view.EnableLoading(true);
    if (auto* pooler = _view.Pooler()) pooler->Fill(*cards);
    _view.EnableLoading(false);
}

void NewCollectionCardStackManager::OnClickOnCard(const CardPtr& card) {
    // An entry passes on whatever model it holds at the click, which can be null.
    if (!card) return;
    _itemDetails.Open(card, _stack.ForceCraftTabWhenItemDetails, _stack.CraftToAlt);
}

// Closes the stack and puts the grade sprites back to RARE before leaving, then picks the way back
// from the scenes that are open. An open merge scene wins and takes a plain Back; otherwise the
// target is the product details scene if it is open, and the sets scene if not.
void NewCollectionCardStackManager::OnBack() {
    _stack.CloseCardStack();
    _filters.ChangeGradeFilterSpritesFromCardRarity(DTO::TcgCommon::CardRarity::RARE);
    const auto branches = _navigation.MainScenes();
    const auto holds = [&branches](std::string_view scene) { return std::find(branches.begin(), branches.end(), scene) != branches.end(); };
    if (holds(C::NEW_COLLECTION_MERGE_SCENE)) {
        _navigation.Back();
        return;
    }
    _navigation.ForceBack(std::string(holds(C::NEW_COLLECTION_PRODUCT_DETAILS_SCENE) ? C::NEW_COLLECTION_PRODUCT_DETAILS_SCENE
                                                                                     : C::NEW_COLLECTION_SETS_SCENE));
}

// Hiding only deactivates the canvas. The subscriptions stay, so a craft event raised while the
// item details are open still refetches the stack behind them.
void NewCollectionCardStackManager::OnBranchAdded(const std::string& scene) {
    if (scene == C::NEW_COLLECTION_ITEM_DETAILS_SCENE) _view.SetCanvasVisible(false);
}

void NewCollectionCardStackManager::OnBranchRemoved(const std::string& scene) {
    if (scene == C::NEW_COLLECTION_ITEM_DETAILS_SCENE) _view.SetCanvasVisible(true);
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::CardStack
