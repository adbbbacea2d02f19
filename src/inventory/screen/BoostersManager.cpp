/*
 * Drives the booster carousel of the inventory and the opening of the selected chest. User input
 * and inventory reloads meet in _selectedIndexRx, whose change sets the buttons, the amount and
 * the panel animation. Opening runs as a chain of coroutines: OnOpenAsync guards and confirms,
 * Open sends the request and hides the bars, and RunOpenedAsync plays the animations and waits for
 * the result overlay, or hands over to LegacyAsync. Two tokens govern the chain: _lifeToken ends
 * with the manager, _openingToken belongs to one opening. After a suspension the life token is
 * checked before members are used again.
 */
#include "inventory/screen/BoostersManager.h"

#include <algorithm>
#include <cstdio>
#include <exception>

#include "account/UserService.h"
#include "assets/GlobalCardExtrasService.h"
#include "assets/libraries/MaterialsExtrasLibrary.h"
#include "cards/CatalogsService.h"
#include "cards/NetCardService.h"
#include "cards/chests/ChestExtrasService.h"
#include "cards/chests/ChestModel.h"
#include "cards/chests/OpeningResultBundle.h"
#include "cards/models/CatalogChest.h"
#include "cards/rewards/RewardDisplayService.h"
#include "cards/rewards/RewardUtils.h"
#include "contracts/helpers/StringUtils.h"
#include "inventory/opening/BoosterAnimationLibrary.h"
#include "inventory/opening/BoosterAnimationService.h"
#include "inventory/opening/OpeningAnimationService.h"
#include "inventory/screen/BoostersUIController.h"
#include "inventory/screen/ChestRatePopupUIController.h"
#include "inventory/screen/DashboardBundle.h"
#include "inventory/screen/InventoryBoosterWidget.h"
#include "inventory/screen/InventoryNetService.h"
#include "inventory/screen/InventoryService.h"
#include "inventory/screen/RateWidget.h"
#include "overlays/layout/LayoutService.h"
#include "overlays/loading/LoadingService.h"
#include "overlays/popup/PopupService.h"
#include "platform/engine/GameObject.h"
#include "platform/loop/Time.h"
#include "platform/task/Awaiters.h"
#include "shell/localization/LocalizationService.h"
#include "shell/navigation/NavigationService.h"
#include "ui/pointer/Swippable.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"
#include "utils/json/EnumTable.h"

namespace VMR::Core::Scenes::Main::Inventory::Logic {

using namespace Platform;
using Services::Layout::LayoutFooterModel;
using Services::Layout::LayoutFooterTab;
using Services::Layout::LayoutHeaderCurrency;
using Services::Layout::LayoutHeaderModel;
using Utils::Extensions::CancellationTokenSourceExtensions;

BoostersManager::BoostersManager(UI::BoostersUIController& ui, UI::ChestRatePopupUIController& rates, Service::InventoryService& service,
                                 Services::Layout::LayoutService& layout, Services::Localization::LocalizationService& localization,
                                 Services::Catalogs::CatalogsService& catalogs, Services::Addressables::MaterialsExtrasLibrary& materials,
                                 Services::Addressables::GlobalCardExtrasService& extras, Platform::DiContainer& container)
    : _ui(ui),
      _rates(rates),
      _service(service),
      _layout(layout),
      _localization(localization),
      _catalogs(catalogs),
      _materials(materials),
      _extras(extras),
      _container(container),
      _user(container),
      _chests(container),
      _net(container),
      _loading(container),
      _popup(container),
      _navigation(container),
      _boosterAnimation(container),
      _boosterLibrary(container),
      _chestLibrary(container),
      _rewards(container),
      _cards(container) {}

BoostersManager::~BoostersManager() {
    CancellationTokenSourceExtensions::CancelAndDispose(_openingToken);
    CancellationTokenSourceExtensions::CancelAndDispose(_lifeToken);
}

// The tokens, the limits and the queue are made before the subscriptions, because the handlers
// subscribed below use them.
void BoostersManager::Initialize() {
    _lifeToken = std::make_unique<CancellationTokenSource>();
    _limits = ChestOpeningLimits::LoadOrDefault();
    // The queue holds the view by reference: the view outlives the scene's container, which ends the queue.
    _animQueue = std::make_unique<Utils::AsyncQueue<int>>(
        [ui = &_ui](int index, CancellationToken token) { return ui->AnimPanelAsync(index, std::move(token)); });
    if (auto* swipes = _ui.Swippable()) {
        _disposables.Add(swipes->DragEvent().Subscribe([this](const Core::UI::DragEvent& drag) { OnDrag(drag); }));
        _disposables.Add(swipes->SwipeEvent().Subscribe([this](const Vector2& dir) { OnSwipe(dir); }));
    }
    // The handlers capture this, so the subscriptions are kept in _disposables and must end before
    // the manager does.
    _disposables.Add(_ui.MinEvent().Subscribe([this](const Unit&) { OnMin(); }));
    _disposables.Add(_ui.LessEvent().Subscribe([this](const Unit&) { OnLess(); }));
    _disposables.Add(_ui.MoreEvent().Subscribe([this](const Unit&) { OnMore(); }));
    _disposables.Add(_ui.MaxEvent().Subscribe([this](const Unit&) { OnMax(); }));
    _disposables.Add(_ui.ShopEvent().Subscribe([this](const Unit&) { OnShop(); }));
    _disposables.Add(_ui.InfoEvent().Subscribe([this](const Unit&) { OnInfo(); }));
    _disposables.Add(_selectedIndexRx.Subscribe([this](const int& index) { OnIndexUpdate(index); }));
    _disposables.Add(_service.ItemsRx().Subscribe([this](const Service::InventoryService::Items&) { OnItemsUpdate(); }));
    _disposables.Add(_service.ShowBoostersEvent().Subscribe([this](const std::string& ian) { OnShowBooster(ian); }));
    _disposables.Add(_service.ShowInventoryEvent().Subscribe([this](const Unit&) { OnShowInventory(); }));
    _disposables.Add(_amountRx.Subscribe([this](const int& amount) { _ui.SetCount(amount); }));
    _disposables.Add(_ui.MintedItemOpeningConfirmPopupOpenBtnClickEvent().Subscribe([this](const Unit&) { OnMintedItemOpen(); }));
    _disposables.Add(_ui.MintedItemOpeningConfirmPopupCancelBtnClickEvent().Subscribe([this](const Unit&) { OnMintedItemCancel(); }));
    _disposables.Add(_ui.OpenEvent().Subscribe([this](const Unit&) {
        OnOpenAsync(_lifeToken ? _lifeToken->Token() : CancellationToken()).Forget();
    }));
}

// Subscriptions end first, so that no handler queues an animation or starts an opening while the
// queue and the tokens are being torn down.
void BoostersManager::Dispose() {
    _disposables.Dispose();
    _footerDisposables.Dispose();
    if (_animQueue) _animQueue->Dispose();
    CancellationTokenSourceExtensions::CancelAndDispose(_openingToken);
    _openingToken.reset();
    CancellationTokenSourceExtensions::CancelAndDispose(_lifeToken);
    _lifeToken.reset();
}

// With three boosters, 5 becomes 2 and -1 becomes 0. An empty or absent list also gives 0, so a
// clamped index is not proof that a booster exists; SelectedBooster checks that separately.
int BoostersManager::Clamp(int index) const {
    const auto boosters = _service.Boosters();
    const int count = boosters ? static_cast<int>(boosters->size()) : 0;
    if (index < 0) return 0;
    if (index > count - 1) return std::max(count - 1, 0);
    return index;
}

// The forced notification makes OnIndexUpdate run even when the index stays the same. A reload
// needs this to show new counts, and a swipe past either end needs it to queue the animation of
// the panel that stays selected.
void BoostersManager::SetIndex(int index) { _selectedIndexRx.SetValueAndForceNotify(Clamp(index)); }

// Returns a copy, which stays valid when a reload replaces the list during a suspended opening.
std::optional<ItemModel> BoostersManager::SelectedBooster() const {
    const auto boosters = _service.Boosters();
    const int index = _selectedIndexRx.Value();
    if (!boosters || index < 0 || index >= static_cast<int>(boosters->size())) return std::nullopt;
    return (*boosters)[static_cast<size_t>(index)];
}

// The most that one opening may take: 12 owned with a limit of 10 gives 10, and 3 owned gives 3.
// The lower bound of 1 also holds for a count of 0; only a missing selection gives 0.
int BoostersManager::MaxAmount() const {
    const auto booster = SelectedBooster();
    if (!booster) return 0;
    return std::max(std::min(booster->Count, booster->BulkOpenAmoutLimit), 1);
}

void BoostersManager::OnShowBooster(const std::string& ian) {
    // Clearing before the new subscription below keeps a single quit handler when a booster is
    // shown twice in a row.
    _footerDisposables.Clear();
    _layout.ShowHeader(std::make_shared<LayoutHeaderModel>(
        _localization.Get("loot/tab/inventory"),
        LayoutHeaderModel::Currencies{LayoutHeaderCurrency::Rir, LayoutHeaderCurrency::StaticStones, LayoutHeaderCurrency::EternalStones,
                                      LayoutHeaderCurrency::Vudoru}));
    _layout.ShowFooter(std::make_shared<LayoutFooterModel>(std::nullopt));
    _footerDisposables.Add(_layout.QuitEvent().Subscribe([this](const Unit&) { OnQuit(); }));
    _ui.Show(true);
    // An identifier that matches no booster leaves the index at 0, so the carousel opens on its
    // first entry.
    int index = 0;
    if (const auto boosters = _service.Boosters()) {
        const auto found = std::find_if(boosters->begin(), boosters->end(),
                                        [&ian](const ItemModel& item) { return item.CardChest && item.CardChest->Ian.value_or("") == ian; });
        if (found != boosters->end()) index = static_cast<int>(found - boosters->begin());
    }
    SetIndex(index);
}

void BoostersManager::OnQuit() {
    _service.ShowInventory();
    // OnShowBooster subscribes to the quit event anew at the next showing.
    _footerDisposables.Clear();
}

void BoostersManager::OnShowInventory() {
    _ui.Show(false);
    _rates.Show(false);
}

void BoostersManager::OnItemsUpdate() {
    // Read before the widgets are rebuilt and handed on by value, so the selection can be put back
    // after the rebuild.
    const int remembered = _selectedIndexRx.Value();
    const auto boosters = _service.Boosters();
    if (!boosters) return;
    CreateBoosters(*boosters);
    DelayedUpdateIndexAsync(remembered).Forget();
}

Task<> BoostersManager::DelayedUpdateIndexAsync(int index) {
    const CancellationToken token = _lifeToken ? _lifeToken->Token() : CancellationToken();
    // The wait carries the life token, so it is tied to the manager whose index is set afterwards.
    co_await DelayFrame(REAPPLY_FRAMES, token);
    // A reload that shrank the list settles on its last chest.
    SetIndex(index);
}

// Widgets and boosters are paired by position, which lets the selected index address both. The
// loop stops at the shorter of the two lists.
void BoostersManager::CreateBoosters(const std::vector<ItemModel>& boosters) {
    auto widgets = _ui.CreateBoosters(static_cast<int>(boosters.size()));
    for (size_t i = 0; i < widgets.size() && i < boosters.size(); ++i) {
        const ItemModel& item = boosters[i];
        const std::string itemIan = item.CardChest ? item.CardChest->Ian.value_or("") : std::string();
        const auto* chest = _catalogs.GetChest(itemIan);
        if (!chest) _log.Warning("catalogChest is null: the chest '" + itemIan + "' is not in the catalogue and shows as an unknown chest");
        const std::string ian = chest ? chest->Ian.value_or("") : std::string();
        // A booster with a count of 0 keeps its place in the carousel but is drawn with the
        // greyscale material.
        widgets[i]->SetIcon(item.Icon, item.Count == 0 ? _materials.Greyscale : nullptr);
        widgets[i]->SetCount(item.Count);
        // The translation key is built from the catalogue's identifier; a chest absent from the
        // catalogue takes the fixed unknown name instead.
        widgets[i]->SetName(_localization.Get(chest ? "entity/chest/" + ian + "/name" : std::string(UNKNOWN_CHEST_NAME)));
        widgets[i]->ShowUnknown(!chest);
    }
}

void BoostersManager::OnIndexUpdate(int index) {
    const auto boosters = _service.Boosters();
    // The index can be 0 while the list is empty, so the list is tested here before it is read.
    if (!boosters || boosters->empty() || index >= static_cast<int>(boosters->size()) || index < 0) return;
    const ItemModel& item = (*boosters)[static_cast<size_t>(index)];
    // A count of 0 offers the shop, 1 offers opening without the amount controls, and 2 or more
    // offers opening with them.
    _ui.EnableOpenBtn(item.Count > 0);
    _ui.EnableShopBtn(item.Count == 0);
    _ui.EnableAmountContainer(item.Count > 1);
    // Each selection starts again at one chest, so an amount chosen for one booster cannot exceed
    // the limit of the next. Forcing the notification rewrites the label even if the amount was
    // already 1.
    _amountRx.SetValueAndForceNotify(1);
    if (_animQueue) _animQueue->Enqueue(index);
}

void BoostersManager::OnSwipe(Vector2 dir) {
    const int selected = _selectedIndexRx.Value();
    // Only an x of exactly 1 goes to the previous booster; any other direction goes to the next.
    // Stepping beyond the first or last booster is absorbed by the clamp in SetIndex.
    SetIndex(dir.x == 1.0f ? selected - 1 : selected + 1);
}

void BoostersManager::OnDrag(const Core::UI::DragEvent& drag) {
    if (drag.Phase == Core::UI::DragPhase::End) {
        // The end of a drag queues the selected panel's animation, so a drag that does not change
        // the selection still settles on it.
        if (_animQueue) _animQueue->Enqueue(_selectedIndexRx.Value());
        return;
    }
    // Queued animations are dropped before the panels follow the drag, so that they do not compete
    // with it for the panels' position.
    if (_animQueue) _animQueue->Clear();
    _ui.MovePanels(drag.Step.x);
}

void BoostersManager::OnMin() {
    if (!SelectedBooster()) return;
    _amountRx.SetValue(1);
}

void BoostersManager::OnLess() {
    if (!SelectedBooster()) return;
    _amountRx.SetValue(std::max(_amountRx.Value() - 1, 1));
}

void BoostersManager::OnMore() {
    if (!SelectedBooster()) return;
    // With a maximum of 10, 9 becomes 10 and 10 stays 10. OnLess mirrors this with a floor of 1.
    _amountRx.SetValue(std::min(_amountRx.Value() + 1, MaxAmount()));
}

void BoostersManager::OnMax() {
    if (!SelectedBooster()) return;
    _amountRx.SetValue(MaxAmount());
}

void BoostersManager::OnInfo() {
    const auto booster = SelectedBooster();
    if (!booster) return;
    const std::string itemIan = booster->CardChest ? booster->CardChest->Ian.value_or("") : std::string();
    const auto* chest = _catalogs.GetChest(itemIan);
    if (!chest) {
        // Nothing to show: no title, description or odds.
        _log.Error("catalogChest is null ! No drop rates to show for the chest " + itemIan);
        return;
    }
    const std::string ian = chest->Ian.value_or("");
    _rates.SetTitle(_localization.Get("entity/chest/" + ian + "/name"));
    _rates.SetDescription(_localization.Get("entity/chest/" + ian + "/description"));
    _rates.SetFoilRate(FOIL_RATE);
    _rates.SetStandardRate(STANDARD_RATE);
    _rates.SetAltRate(ALT_RATE);
    // Rows are cleared before the odds are checked, so those of a chest viewed earlier are not
    // kept when this one has no odds.
    _rates.ClearWidgets();
    if (!chest->CardOdds) {
        _log.Error("catalogChest.RarityOdds is null ! catalogChest.Ian :" + ian);
        return;
    }
    for (const auto& odd : *chest->CardOdds) {
        if (auto* widget = _rates.CreateRateWidget()) {
            widget->SetIcon(_extras.GetRarityCardSprite(odd.Rarity));
            widget->SetPercentage(odd.Odds);
        }
    }
    // Shown last, once the title, the rates and the rows are filled in; a chest without odds
    // returns above and does not reach this call.
    _rates.Show(true);
}

void BoostersManager::OnShop() { _layout.ShowFooter(std::make_shared<LayoutFooterModel>(LayoutFooterTab::Shop)); }

void BoostersManager::OnMintedItemOpen() {
    // This field is the answer OnOpenAsync is polling for: the wait there ends once it is no
    // longer -1.
    _mintedPopupChoice = MINTED_OPEN;
    _ui.SetMintedItemOpeningConfirmPopupVisible(false);
}

void BoostersManager::OnMintedItemCancel() {
    _mintedPopupChoice = MINTED_CANCEL;
    _ui.SetMintedItemOpeningConfirmPopupVisible(false);
}

Task<> BoostersManager::OnOpenAsync(CancellationToken) {
    // Locals first: the compiler mishandles block-scoped ones across suspensions.
    CancellationToken life;
    CancellationToken opening;
    std::optional<ItemModel> item;
    int considered = 0;
    int amount = 0;
    // A second tap while a request runs would renew the token of the running one and get its bulk open
    // back cancelled: it is ignored instead.
    if (_isOpening) co_return;
    // The selection is copied before the first wait, and with nothing selected the method returns
    // without having set the flag.
    item = SelectedBooster();
    if (!item) co_return;
    _isOpening = true;
    // Each opening gets its own token, taken after the _isOpening test so that a running opening
    // keeps the one it started with.
    _openingToken = CancellationTokenSourceExtensions::Renew(_openingToken);
    opening = _openingToken->Token();
    life = _lifeToken ? _lifeToken->Token() : CancellationToken();
    try {
        if (item->IsMinted) {
            // Reset before the popup appears; an answer left from an earlier opening would
            // otherwise end the wait at once.
            _mintedPopupChoice = -1;
            _ui.SetMintedItemOpeningConfirmPopupVisible(true);
            // The scene going away ends this wait with the manager.
            auto answered = [this] { return _mintedPopupChoice != -1; };
            co_await WaitUntil(answered, life);
            if (_mintedPopupChoice == MINTED_CANCEL) {
                // This return skips the end of the method, so the flag is released here to let the
                // next tap through.
                _isOpening = false;
                co_return;
            }
        }
        // Read after the confirmation, so the amount is the one in force when the user agreed.
        amount = _amountRx.Value();
        if (const auto items = _service.ItemsRx().Value())
            considered = static_cast<int>(std::count_if(items->begin(), items->end(), [state = item->BlockchainSate](const ItemModel& other) {
                return other.BlockchainSate == state;
            }));
        // Leaves the booster view when the opening would use up the only item in this blockchain
        // state. With one such item of count 3, an amount of 3 goes back to the inventory and an
        // amount of 2 stays.
        if (considered == 1 && item->Count == amount) _service.ShowInventory();
        if (auto* spinner = _ui.LoadingSpinner()) spinner->SetActive(true);
        co_await Open(SelectedBooster(), amount, opening);
    } catch (const OperationCanceledException&) {
        // The scene is going away, or the flow stopped: a normal end that shows nothing.
    } catch (const std::exception& error) {
        // A collaborator that failed must not leave the Open button ignored for the rest of the scene.
        if (!life.IsCancellationRequested()) _log.Error(std::string("The chest opening failed: ") + error.what());
    }
    // The token is a local copy, so it can be tested even when the manager is gone; the members
    // used below cannot, hence the return first.
    if (life.IsCancellationRequested()) co_return;
    if (auto* spinner = _ui.LoadingSpinner()) spinner->SetActive(false);
    _isOpening = false;
}

// Ends in one of three ways: done, with the bars already dealt with by RunOpenedAsync; failed,
// with a popup; or cancelled, with nothing shown. Failures before the bars are hidden need only
// the popup, later ones also restore the view.
Task<> BoostersManager::Open(std::optional<ItemModel> model, int quantity, CancellationToken token) {
    CancellationToken life;
    std::shared_ptr<Main::Loot::Models::ChestModel> chest;
    Service::InventoryNetService::Response<DTO::TcgApi::FCardChestBulkOpenResult> result;
    std::vector<std::string> errors;
    std::string uuid;
    bool done = false;
    bool faulted = false;
    life = _lifeToken ? _lifeToken->Token() : CancellationToken();
    // Without a connected user or a booster nothing is requested and no error is shown; the caller
    // then removes the spinner and releases the flag.
    if (!_user->IsConnected() || !model) co_return;
    chest = co_await _chests->GetChestModelForStashAsync(model->CardChest, 0);
    if (life.IsCancellationRequested()) co_return;
    if (!chest) {
        // The builder named the chest in its own error line; nothing is sent for a chest it cannot show.
        _log.Error("No chest model: the opening is not requested");
        ShowFailure(errors);
        co_return;
    }
    result = co_await _net->CardChestBulkOpenAsync(quantity, model->IsMinted, chest->Type, token);
    // Either token stops the flow here: the manager may have ended, or this opening may have been
    // cancelled while the request ran.
    if (life.IsCancellationRequested() || token.IsCancellationRequested()) co_return;
    if (!result.IsSuccess()) {
        // The messages are collected for ShowFailure, which turns the first one into the popup's
        // text.
        if (result.Errors())
            for (const auto& error : *result.Errors()) errors.push_back(error.Message);
        ShowFailure(errors);
        co_return;
    }
    uuid = result.Data()->OpeningResultUuid.value_or("");
    // Both models are saved before the bars are replaced by null; RestoreBars has no other source
    // for them.
    _layoutHeader = _layout.Header().Value();
    _layoutFooter = _layout.Footer().Value();
    _layout.ShowFooter(nullptr);
    _layout.ShowHeader(nullptr);
    try {
        done = co_await RunOpenedAsync(chest, uuid, quantity, token);
    } catch (const OperationCanceledException&) {
        // Cancellation is passed on to OnOpenAsync, which ends quietly, and must not reach the
        // general handler below, which would report it as a failure.
        throw;
    } catch (const std::exception& error) {
        // Past this point the bars are hidden: a fault must end as a failure does, not leave them so.
        if (!life.IsCancellationRequested()) _log.Error(std::string("The chest opening failed: ") + error.what());
        // An exception gives no server message to show. Emptying the list makes ShowFailure use
        // the unknown-error text rather than messages gathered before the fault.
        _failureErrors.clear();
        faulted = true;
    }
    if (done || life.IsCancellationRequested()) co_return;
    if (token.IsCancellationRequested() && !faulted) co_return;
    // The bars were hidden and the overlay shown: put the inventory back as it was before the tap.
    ShowFailure(_failureErrors);
    _loading->Hide();
    _ui.SetCanvasState(true);
    RestoreBars();
    _service.RequireRefresh();
}

// Returns true once the flow has run to its end and false for a failure already logged, with any
// server messages left in _failureErrors for Open to show. Cancellation and faults leave as
// exceptions.
Task<bool> BoostersManager::RunOpenedAsync(std::shared_ptr<Main::Loot::Models::ChestModel> chest, std::string uuid, int quantity,
                                           CancellationToken token) {
    CancellationToken life;
    std::shared_ptr<Main::Loot::Models::OpeningResultBundle> bundle;
    std::optional<Transition::BoosterAnimation::Logic::BoosterAnimationParameters> boosterParameters;
    std::optional<Transition::BoosterAnimation::Logic::ChestAnimationParameters> chestParameters;
    Transition::DisplayAnimation::Service::OpeningAnimationService* openings = nullptr;
    bool display = false;
    Service::InventoryNetService::Response<DTO::TcgApi::FCardChestContentFromOpeningPreview> content;
    int tries = 0;
    double started = 0.0;
    std::vector<Services::Cards::NewRewardModelPtr> merged;
    std::vector<std::shared_ptr<Services::Cards::CardModel>> cards;
    char line[512];
    life = _lifeToken ? _lifeToken->Token() : CancellationToken();
    // The list is a member shared with Open, so messages from an earlier opening are removed
    // before this one can add its own.
    _failureErrors.clear();
    bundle = Main::Loot::Models::OpeningResultBundle::ForOpening(chest, uuid);
    token.ThrowIfCancellationRequested();

    // The library entries are copied into optionals, so nothing below depends on the libraries'
    // storage across the suspensions.
    if (const auto* found = _boosterLibrary->GetBoosterAnimationByKey(chest->Type)) boosterParameters = *found;
    if (const auto* found = _chestLibrary->GetChestAnimationByKey(chest->Type)) chestParameters = *found;
    // The opening animation service is optional here: a null result skips the card animation and
    // goes straight on to the result overlay.
    openings = _container.TryResolve<Transition::DisplayAnimation::Service::OpeningAnimationService>();
    display = openings && openings->KeyExist(chest->Type);
    if (chestParameters) {
        if (auto* spinner = _ui.LoadingSpinner()) spinner->SetActive(false);
        co_await _boosterAnimation->LoadSceneAsync();
        life.ThrowIfCancellationRequested();
        _boosterAnimation->RunBoosterAnimation(*chestParameters, chest->TotalCards());
        // The inventory canvas is hidden while the chest animation plays and shown again only
        // after its scene is unloaded.
        _ui.SetCanvasState(false);
        auto animating = [this] { return _boosterAnimation->IsAnimationRunning(); };
        co_await WaitWhile(animating, life);
        co_await _boosterAnimation->UnloadSceneAsync();
        life.ThrowIfCancellationRequested();
        _ui.SetCanvasState(true);
    }
    token.ThrowIfCancellationRequested();
    if (auto* spinner = _ui.LoadingSpinner()) spinner->SetActive(false);
    _loading->Show(std::nullopt);

    // The legacy chest branches off before any content is requested: its outcome is a tier on the
    // user, not a list of cards.
    if (chest->Type == LEGACY_TYPE) co_return co_await LegacyAsync(token);

    // The server writes the opened content a moment after the bulk open: it answers "not ready" until then.
    // The wait is bounded, so a content that never comes ends like any other failure.
    started = Time::TimeSinceStart();
    content = co_await _net->CardChestContentFromOpeningAsync(uuid, token);
    tries = 1;
    // Only the not-ready answer is retried; any other error leaves the loop and is handled as a
    // failure below.
    while (!token.IsCancellationRequested() && content.HasErrors() &&
           std::any_of(content.Errors()->begin(), content.Errors()->end(),
                       [](const auto& error) { return error.Message == NOT_READY_ERROR; })) {
        // The time test includes the delay about to start, so no wait begins that would pass the
        // limit. For example, with a retry of 2 seconds and a limit of 30, 27 seconds elapsed
        // allows another try, since 29 is within it, while 29 seconds stops, since 31 is not.
        if (tries >= _limits.MaxTries || Time::TimeSinceStart() - started + _limits.ContentRetrySeconds > _limits.MaxWaitSeconds) {
            std::snprintf(line, sizeof(line), "The content of the opening %s is still not ready after %d tries", uuid.c_str(), tries);
            _log.Error(std::string(line));
            co_return false;
        }
        co_await Delay(_limits.ContentRetrySeconds, token);
        content = co_await _net->CardChestContentFromOpeningAsync(uuid, token);
        ++tries;
    }
    token.ThrowIfCancellationRequested();
    if (!content.IsSuccess()) {
        if (content.Errors())
            for (const auto& error : *content.Errors()) _failureErrors.push_back(error.Message);
        std::snprintf(line, sizeof(line), "The content of the opening %s came back without data", uuid.c_str());
        _log.Error(std::string(line));
        co_return false;
    }

    // An opening without a bonus is treated as one with an empty reward list, so the steps below
    // need no separate case.
    merged = Services::Cards::RewardUtils::MergeRewards(
        co_await _rewards->CreateRewardsAsync(content.Data()->Bonus.value_or(std::vector<DTO::TcgApi::FGrantedReward>{}), token));
    for (const auto& reward : merged) {
        if (!reward) continue;
        std::snprintf(line, sizeof(line), "Type : %s Amount : %d Name : %s", std::string(Utils::Json::EnumToName(reward->Type)).c_str(),
                      static_cast<int>(reward->Amount), reward->Name.value_or("").c_str());
        _log.Info(std::string(line));
    }
    // The cards are mapped from the content before FillContent, which receives them together with
    // that content.
    cards = co_await _cards->MapListAsync(content.Data()->Cards, MAP_BATCH, token);
    // The cards and rewards are moved into the bundle, so from here on they are read through it,
    // as the animation below does with AllCardModels.
    bundle->FillContent(*content.Data(), std::move(cards), std::move(merged));
    _loading->Hide();
    _service.RequireRefresh();

    // The card animation needs the service and one of two signs that the chest has one: the
    // service knows its type, or the booster library holds an entry for it.
    if (openings && (display || boosterParameters)) {
        _ui.SetCanvasState(false);
        co_await openings->PlayOpeningAnimation(chest->Type, *bundle->AllCardModels, quantity, token);
    }
    _ui.SetCanvasState(true);
    co_await _user->RefreshAsync(token);
    token.ThrowIfCancellationRequested();
    // The overlay receives the same shared bundle that was filled above.
    co_await _navigation->AddTransitionSceneAsync(std::string(RESULT_SCENE), bundle);
    life.ThrowIfCancellationRequested();
    // This refresh is not awaited and has a token of its own, so it neither delays the wait below
    // nor stops when the opening is cancelled.
    _user->RefreshAsync(CancellationToken()).Forget();
    auto resultShown = [this] { return _navigation->IsTransitionSceneLoaded(RESULT_SCENE); };
    // The method stays suspended for as long as the result overlay is loaded, so the bars come
    // back only after it has closed.
    co_await WaitWhile(resultShown, life);
    RestoreBars();
    _service.RequireRefresh();
    co_return true;
}

// Polls the user until a legacy tier appears, then opens the dashboard with its perks. It ends
// there, not at the result overlay, and returns true so that Open does not treat it as a failure.
Task<bool> BoostersManager::LegacyAsync(CancellationToken token) {
    int tries = 0;
    double started = 0.0;
    // Fetches the current user on every call, because a refresh may replace the one seen before;
    // no user counts as no tier.
    auto hasTier = [this] {
        const auto user = _user->CurrentUserRx().Value();
        return user && user->LegacyPackTier.has_value();
    };
    started = Time::TimeSinceStart();
    co_await _user->RefreshAsync(token);
    // The refresh above counts as the first try, so MaxTries bounds the refreshes in total, not
    // just the repeats.
    tries = 1;
    // The tier comes with the user once the server has written the presale's perks.
    while (!hasTier() && !token.IsCancellationRequested()) {
        // The same bound as for the content, with its own delay: the wait about to start is
        // counted before it begins.
        if (tries >= _limits.MaxTries || Time::TimeSinceStart() - started + _limits.LegacyRetrySeconds > _limits.MaxWaitSeconds) {
            _log.Error("The legacy chest's tier is still missing after " + std::to_string(tries) + " refreshes");
            co_return false;
        }
        co_await Delay(_limits.LegacyRetrySeconds, token);
        co_await _user->RefreshAsync(token);
        ++tries;
    }
    _loading->Hide();
    Main::Dashboard::DashboardBundle dashboard;
    dashboard.OpenPerks = true;
    _navigation->Push(std::string(DASHBOARD_SCENE), dashboard, false, true);
    co_return true;
}

// Only the first message is shown, as a translation key under "error/" after SanitizeEnum; an
// empty list gives "error/unknown-error".
void BoostersManager::ShowFailure(const std::vector<std::string>& errors) {
    const std::string key = errors.empty() ? std::string("error/unknown-error") : "error/" + Utils::StringUtils::SanitizeEnum(errors.front(), true);
    _popup->Display(_localization.Get(key), _localization.Get("common/error"), "Ok", nullptr);
}

// Puts back the models saved by Open, so it is meaningful only after Open has stored them for the
// current opening.
void BoostersManager::RestoreBars() {
    _layout.ShowFooter(_layoutFooter);
    _layout.ShowHeader(_layoutHeader);
}

}  // namespace VMR::Core::Scenes::Main::Inventory::Logic
