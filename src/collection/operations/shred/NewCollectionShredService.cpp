/*
 * Runs the shred flow between the collection pages, the shred scene and the server. Events from
 * the item page, the rolling menu and the card stack open the scene, and further events tell its
 * UI what to show. Filter changes replace a shared model, which then feeds the duplicates preview
 * and shred. After a successful shred, ShredSucceeded refreshes the page the user came from and
 * announces the result. IsInCardStack and IsInItemDetails remember that page, so they decide what
 * is narrowed, refreshed and closed.
 */
#include "collection/operations/shred/NewCollectionShredService.h"

#include <algorithm>
#include <utility>

#include "cards/CardModel.h"
#include "collection/operations/NewCollectionCardStackService.h"
#include "collection/pages/ItemDetailsService.h"
#include "collection/pages/NewCollectionSetModel.h"
#include "collection/pages/ProductDetailsService.h"
#include "collection/shell/NewCollectionCardsSelectionModel.h"
#include "collection/shell/NewCollectionCardsSelectionService.h"
#include "collection/shell/NewCollectionConsts.h"
#include "collection/shell/NewCollectionConsultationService.h"
#include "collection/shell/NewCollectionNavigationService.h"
#include "collection/shell/NewCollectionProductsService.h"
#include "collection/shell/NewCollectionRollingMenuService.h"
#include "craft/CraftNetService.h"
#include "platform/task/Awaiters.h"
#include "utils/logging/Log.h"
#include "wallet/BlockchainNetService.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::Shred::Logic {

using namespace Platform;
using C = NewCollectionConsts;
namespace Api = DTO::TcgApi;
using DTO::TcgCommon::CardAdvancement;
using DTO::TcgCommon::CardRarity;

// Only stores references and loads the burn wait limits once; no event is handled until Initialize
// subscribes.
NewCollectionShredService::NewCollectionShredService(NewCollectionShredNetService& net, Services::Blockchain::BlockchainNetService& blockchain,
                                                     Services::Network::Craft::CraftNetService& craftNet,
                                                     NewCollectionNavigationService& navigation, NewCollectionConsultationService& consultation,
                                                     NewCollectionProductsService& products, NewCollectionCardsSelectionService& selection,
                                                     NewCollectionRollingMenuService& rollingMenu, NewCollectionCardStackService& cardStack,
                                                     ItemDetailsService& itemDetails, ProductDetailsService& productDetails)
    : BurnLimits(Services::Blockchain::BurnRequestWait::LoadLimits()), _net(net), _blockchain(blockchain), _craftNet(craftNet),
      _navigation(navigation), _consultation(consultation), _products(products), _selection(selection), _rollingMenu(rollingMenu),
      _cardStack(cardStack), _itemDetails(itemDetails), _productDetails(productDetails) {}

NewCollectionShredService::~NewCollectionShredService() {
    // The subscriptions capture this, so they have to end before the object does.
    Dispose();
}

void NewCollectionShredService::Initialize() {
    // The flag is set after the call but still ahead of the popup event, which waits for the scene
    // and then for the next frame. The card stack handler below relies on the same order.
    _life.Add(_itemDetails.ShredCardEvent().Subscribe([this](const CardPtr& card) {
        OpenUnitShredPopup(card);
        IsInItemDetails = true;
    }));
    // The rolling menu passes the scene to return to, if there is one, and sets neither page flag.
    _life.Add(_rollingMenu.OpenShredEvent().Subscribe([this](const std::optional<std::string>& previous) { OpenShredSelectionMode(previous); }));
    _life.Add(_cardStack.OpenShredEvent().Subscribe([this](const Unit&) {
        OpenShredSelectionMode(std::string(C::NEW_COLLECTION_CARD_STACK_SCENE));
        IsInCardStack = true;
    }));
    _life.Add(_cardStack.CloseCardStackEvent().Subscribe([this](const Unit&) { OnCardStackClose(); }));
}

void NewCollectionShredService::Dispose() {
    // Holds the Back subscription of the card selection, apart from _life because it is renewed
    // each time a selection opens.
    _selectionGroup.Dispose();
    _life.Dispose();
}

void NewCollectionShredService::OpenShredSelectionMode(std::optional<std::string> openedFrom) {
    // Stored before the scene opens and used once by CloseShredScene. An empty value means that
    // closing leads to no other scene.
    _returnScene = std::move(openedFrom);
    OpenShredSelectionModeAsync().Forget();
}

Task<> NewCollectionShredService::OpenShredSelectionModeAsync() {
    // Pushed as a scene of its own, unlike the unit popup, which is added over the item page that
    // stays beneath it.
    Task<> push = _navigation.PushAsync(std::string(C::NEW_COLLECTION_SHRED_SCENE));
    co_await push;
    // The scene's manager subscribes during its first frame.
    co_await NextFrame();
    _modeChoice.OnNext(Unit{});
}

void NewCollectionShredService::OpenUnitShredPopup(CardPtr card) { OpenUnitShredPopupAsync(std::move(card)).Forget(); }

Task<> NewCollectionShredService::OpenUnitShredPopupAsync(CardPtr card) {
    Task<> add = _navigation.AddAsync(std::string(C::NEW_COLLECTION_SHRED_SCENE));
    co_await add;
    // The same wait as for the mode choice: an event sent before the popup's controller has
    // subscribed would reach nobody.
    co_await NextFrame();
    _unitShredPopup.OnNext(card);
}

void NewCollectionShredService::EnableShredSelection() {
    // Drops the Back subscription of an earlier selection; otherwise a second opening would handle
    // one Back press twice.
    _selectionGroup.Clear();
    auto model = std::make_shared<NewCollectionCardsSelectionModel>();
    model->SelectionType = NewCollectionSelectionType::Shred;
    // The card stack comes first: inside a stack only CardIAN is filled, even when a set is also
    // current. With neither, the model carries just the selection type.
    if (IsInCardStack) {
        model->CardIAN = _cardStack.CurrentCardStackIan;
    } else if (const auto& set = _consultation.CurrentCardSet) {
        model->SetData = set->SetData;
    }
    _selection.OpenSelection(model);
    _selectionGroup.Add(_selection.BackEvent().Subscribe([this](const Unit&) { OnBackCardSelection(); }));
}

void NewCollectionShredService::OnBackCardSelection() {
    // The shred scene is still loaded under the selection, so asking for the mode choice is enough
    // to show it again.
    _modeChoice.OnNext(Unit{});
    _navigation.RemoveAsync(std::string(C::NEW_COLLECTION_CARDS_SELECTION_SCENE)).Forget();
}

void NewCollectionShredService::CloseShredScene() {
    _navigation.RemoveAsync(std::string(C::NEW_COLLECTION_SHRED_SCENE)).Forget();
    // The return scene is used once: after the reset, another close only removes the shred scene.
    if (_returnScene) {
        _navigation.PushAsync(*_returnScene).Forget();
        _returnScene.reset();
    }
}

// Cleared here, so that a later shred of another kind does not close the item page.
void NewCollectionShredService::OnCancelUnitShred() {
    IsInItemDetails = false;
    _itemDetails.OnCancelShredCard();
}

void NewCollectionShredService::OnCardStackClose() {
    // Cleared first, so later shreds are no longer narrowed to the closed stack. The product list
    // and the product page are then refreshed, since copies may have gone while the stack was
    // open.
    IsInCardStack = false;
    _products.RefreshCards();
    _productDetails.RefreshAfterShred();
}

void NewCollectionShredService::CloseItemDetailsAndFetch() {
    IsInItemDetails = false;
    _itemDetails.Close();
}

// The common end of both kinds of shred. Lists are refreshed and the item page is closed before
// the event goes out, so subscribers already find IsInItemDetails false.
void NewCollectionShredService::ShredSucceeded() {
    if (IsInCardStack) _cardStack.FetchCards();
    if (IsInItemDetails) {
        _cardStack.FetchCards();
        CloseItemDetailsAndFetch();
    }
    _shredSuccess.OnNext(Unit{});
}

// Publishes a new model instead of clearing the old one, so whoever still holds the old pointer
// keeps its values.
void NewCollectionShredService::ResetDuplicatesFilters() { _filter->SetValue(std::make_shared<ShredFilterModel>()); }

// Copies the current model, applies the change to the copy and publishes that. Observers get a new
// pointer for each change, and a request holding the earlier model is not altered by the setter's
// own field. Without a current model the change is dropped.
template <class Change>
void NewCollectionShredService::ChangeFilter(Change change) {
    const ShredFilterModelPtr current = _filter->Value();
    if (!current) return;
    auto copy = std::make_shared<ShredFilterModel>(*current);
    change(*copy);
    _filter->SetValue(std::move(copy));
}

void NewCollectionShredService::SetRanks(std::vector<int> ranks) {
    // Installs a new list, because the copied model still points to the old one. Moving out of the
    // captured argument works because ChangeFilter runs the change at once, and at most once.
    ChangeFilter([&](ShredFilterModel& model) { model.Ranks = std::make_shared<std::vector<int>>(std::move(ranks)); });
}
void NewCollectionShredService::RaritySelectionChanged(std::vector<CardRarity> rarities) {
    ChangeFilter([&](ShredFilterModel& model) { model.Rarities = std::make_shared<std::vector<CardRarity>>(std::move(rarities)); });
}
void NewCollectionShredService::IncludeNormalStateChanged(bool include) {
    ChangeFilter([include](ShredFilterModel& model) { model.IncludeNormal = include; });
}
void NewCollectionShredService::IncludeFoilStateChanged(bool include) {
    ChangeFilter([include](ShredFilterModel& model) { model.IncludeFoil = include; });
}
void NewCollectionShredService::CopiesToKeepValueChanged(int copies) {
    ChangeFilter([copies](ShredFilterModel& model) { model.CopiesToKeep = copies; });
}

// The copy shares the advancement list with the model it came from.
void NewCollectionShredService::ToggleAdvancement(CardAdvancement advancement, bool include) {
    ChangeFilter([advancement, include](ShredFilterModel& model) {
        // The list is created on first use, even when the first call excludes something; that
        // leaves an empty list, not a null one.
        if (!model.Advancements) model.Advancements = std::make_shared<std::vector<CardAdvancement>>();
        auto& list = *model.Advancements;
        if (include) {
            list.push_back(advancement);
        } else if (const auto found = std::find(list.begin(), list.end(), advancement); found != list.end()) {
            list.erase(found);
        }
    });
}
void NewCollectionShredService::IncludeStandardStateChanged(bool include) { ToggleAdvancement(CardAdvancement::STANDARD, include); }
void NewCollectionShredService::IncludeAlternativeStateChanged(bool include) { ToggleAdvancement(CardAdvancement::ALTERNATIVE, include); }
void NewCollectionShredService::IncludeComboStateChanged(bool include) { ToggleAdvancement(CardAdvancement::COMBO, include); }

// Limits the model to the open stack, and returns false with the model untouched when the stack
// has no list, no copies or a null first copy. It writes into the model it is given, so the
// caller's shared model carries the stack's values afterwards.
bool NewCollectionShredService::NarrowToCardStack(ShredFilterModel& model) const {
    const auto cards = _cardStack.CardsRx().Value();
    if (!cards || cards->empty() || !cards->front()) return false;
    model.IAN = _cardStack.CurrentCardStackIan;
    // The first copy's rarity stands for the whole stack and replaces the rarities chosen in the
    // filter; ranks and copies to keep stay as chosen.
    model.Rarities = std::make_shared<std::vector<CardRarity>>(std::vector<CardRarity>{cards->front()->Rarity});
    // DuplicateInput sends season and set only when both are above zero, so -1 leaves them out and
    // the IAN picks the design.
    model.Season = -1;
    model.Set = -1;
    return true;
}

Task<NewCollectionShredNetService::Response<Api::FCardDisenchantCardsPreviewResponse>> NewCollectionShredService::GetShredPreviewAsync(
    Uuids uuids, CancellationToken token) {
    return _net.GetDisenchantCardsPreview(std::move(uuids), std::move(token));
}

Task<NewCollectionShredNetService::Response<Api::FCardDisenchantCardsDuplicatePreviewResponse>>
NewCollectionShredService::GetShredDuplicatesPreviewAsync(ShredFilterModelPtr model, CancellationToken token) {
    // A missing model counts as a failure, while the empty stack below is a success with zero
    // cards, so a caller can tell an error from no match.
    if (!model) co_return NewCollectionShredNetService::Response<Api::FCardDisenchantCardsDuplicatePreviewResponse>::Failure();
    // A stack without copies has nothing to match: no request, and a preview of nothing.
    if (IsInCardStack && !NarrowToCardStack(*model)) {
        Api::FCardDisenchantCardsDuplicatePreviewResponse none;
        none.Rewards = std::vector<Api::FPotentialReward>{};
        none.CardsToDisenchant = 0;
        co_return NewCollectionShredNetService::Response<Api::FCardDisenchantCardsDuplicatePreviewResponse>::Success(std::move(none));
    }
    // The coroutine owns its shared pointer, so the model stays alive until the answer arrives.
    auto response = co_await _net.GetShredDuplicatesPreview(*model, std::move(token));
    co_return response;
}

Task<std::optional<Api::FCardDisenchantCardsDuplicateResponse>> NewCollectionShredService::ShredAllDuplicatesAsync(ShredFilterModelPtr model,
                                                                                                               CancellationToken token) {
    // Each early exit gives nullopt, so the caller learns that there is no result but not whether
    // the model, the stack, the token or the request was the cause.
    if (!model) co_return std::nullopt;
    if (IsInCardStack && !NarrowToCardStack(*model)) co_return std::nullopt;
    // The token is copied, not moved, because it is read again after the wait.
    auto response = co_await _net.ShredAllDuplicatesAsync(*model, token);
    if (token.IsCancellationRequested() || !response.IsSuccess()) co_return std::nullopt;
    ShredSucceeded();
    co_return response.Data();
}

// Shreds the chosen copies, waits for the burn request if the server opened one, then fetches the
// rewards. Nullopt means that no rewards can be shown, not that the shred failed.
Task<std::optional<NewCollectionShredService::Rewards>> NewCollectionShredService::ShredSelectionAsync(Uuids uuids, CancellationToken token) {
    auto shred = co_await _net.ShredSelectionAsync(std::move(uuids), token);
    if (token.IsCancellationRequested() || !shred.IsSuccess()) co_return std::nullopt;
    // Copied into a local, so the burn and reward ids stay available across the waits that follow.
    const Api::FCardDisenchantCardsResponse result = *shred.Data();
    // From here the copies are gone on the server: the lists are refreshed however the rest ends.
    if (result.BurnRequest) {
        const std::string burn = result.BurnRequest->Uuid.value_or("");
        // Only the burn path waits here; without a burn request the rewards are fetched straight
        // away.
        auto outcome = co_await Services::Blockchain::BurnRequestWait::WaitAsync(_blockchain, burn, BurnLimits, token);
        if (outcome == Services::Blockchain::BurnRequestWait::Outcome::Cancelled) co_return std::nullopt;
        if (outcome == Services::Blockchain::BurnRequestWait::Outcome::GaveUp) {
            // The wait ran out, so the rewards are not asked for, but the lists are still
            // refreshed.
            ShredSucceeded();
            co_return std::nullopt;
        }
    }
    auto rewards = co_await _craftNet.GetRewardsAsync(result.RewardUuid.value_or(""), token);
    if (token.IsCancellationRequested()) co_return std::nullopt;
    // Called before the rewards answer is checked, so a failed fetch still refreshes the lists and
    // announces the shred.
    ShredSucceeded();
    if (!rewards.IsSuccess()) co_return std::nullopt;
    // A successful answer without data becomes an empty Rewards, which keeps nullopt for the cases
    // where the rewards are unknown.
    co_return rewards.Data().value_or(Rewards{});
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::Shred::Logic
