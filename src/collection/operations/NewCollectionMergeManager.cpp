/*
 * Runs the merge screen, from the preview of a target to the reward for the finished merge. A
 * change of target, variant or picked copy goes through FetchFooder, whose answer is published to
 * the data service; subscriptions made in Initialize then redraw the ring, the price and the
 * buttons. The action button leads through TryMerge to a merge or a bulk awakening, both of which
 * hold the loading cover, wait for a burn if there is one, show rewards and fetch a new preview.
 * Three token sources separate previews, ring loading and actions, and Dispose cancels them all.
 */
#include "collection/operations/NewCollectionMergeManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "account/UserService.h"
#include "assets/GlobalCardExtrasService.h"
#include "assets/libraries/MaterialsExtrasLibrary.h"
#include "cards/CardModel.h"
#include "cards/CollectionNetService.h"
#include "cards/DisplayCardsService.h"
#include "cards/NetCardService.h"
#include "cards/display/ArtworkDisplayerUI.h"
#include "cards/display/CardColorWidget.h"
#include "cards/rewards/AcknowledgeNetService.h"
#include "collection/operations/CraftRewardService.h"
#include "collection/operations/MergeExporterController.h"
#include "collection/operations/MergeRingGeometry.h"
#include "collection/operations/MergeRules.h"
#include "collection/operations/MergeUIController.h"
#include "collection/operations/MergeWidgets.h"
#include "collection/operations/NewCollectionCardStackService.h"
#include "collection/operations/NewCollectionMergeDataService.h"
#include "collection/operations/NewCollectionMergeService.h"
#include "collection/pages/ItemDetailsService.h"
#include "collection/pages/ProductDetailsService.h"
#include "collection/shell/NewCollectionCardsSelectionService.h"
#include "collection/shell/NewCollectionConsts.h"
#include "collection/shell/NewCollectionNavigationService.h"
#include "collection/shell/NewCollectionProductsService.h"
#include "collection/shell/filters/NewCollectionFiltersService.h"
#include "contracts/api/records/FBcBurnRequest.h"
#include "contracts/helpers/CardUtils.h"
#include "contracts/helpers/StringUtils.h"
#include "craft/CraftNetService.h"
#include "craft/PreviousDesignIan.h"
#include "overlays/audio/AudioService.h"
#include "overlays/layout/LayoutFooterModel.h"
#include "overlays/layout/LayoutHeaderModel.h"
#include "overlays/layout/LayoutService.h"
#include "overlays/loading/LoadingService.h"
#include "overlays/popup/PopupService.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/math/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraCapture.h"
#include "platform/render/Texture.h"
#include "platform/task/Awaiters.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "shell/assets/AccountAssetsService.h"
#include "systems/device/PlatformSystem.h"
#include "ui/Clickable.h"
#include "ui/widgets/SlideSelector.h"
#include "utils/Easing.h"
#include "utils/IVerifiableDisposable.h"
#include "utils/Interpolation.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"
#include "wallet/BlockchainNetService.h"
#include "wallet/BurnRequestWait.h"

namespace VMR::Core::Scenes::Main::NewCollection::Merge::Logic {

using namespace Platform;
using DTO::TcgCommon::CardGrade;
using DTO::TcgCommon::GqlCraftingState;
using Services::Audio::AudioCraftSounds;
using Services::Audio::AudioUiSounds;
using Sources = Utils::Extensions::CancellationTokenSourceExtensions;
using Utils::Easing;
using Utils::Interpolation;
using C = NewCollectionConsts;
using Ring = MergeRingGeometry;


// Nothing is subscribed or shown until Initialize. The three sources exist from the start, so
// renewing or disposing them needs no null case.
NewCollectionMergeManager::NewCollectionMergeManager(Collaborators services)
    : _s(services), _fetchToken(std::make_unique<CancellationTokenSource>()), _fooderToken(std::make_unique<CancellationTokenSource>()),
      _actionToken(std::make_unique<CancellationTokenSource>()) {}

// The values are positional, so their order has to match the order in which Collaborators declares
// its members. The three taken with TryResolve may be null and are tested before use: without them
// the ring falls back to a ratio of 1, plain materials and hidden avatars.
NewCollectionMergeManager::Collaborators NewCollectionMergeManager::Collaborators::From(DiContainer& c) {
    return Collaborators{
            c.Resolve<Services::Addressables::GlobalCardExtrasService>(), c.Resolve<NewCollectionProductsService>(),
            c.Resolve<ProductDetailsService>(), c.Resolve<Service::NewCollectionMergeService>(),
            c.Resolve<Service::NewCollectionMergeDataService>(), c.Resolve<Services::Cards::CollectionNetService>(),
            c.Resolve<Services::Network::Craft::CraftNetService>(), c.Resolve<Services::Cards::DisplayCardsService>(),
            c.Resolve<UI::MergeUIController>(), c.Resolve<UI::MergeExporterController>(), c.Resolve<Services::Cards::NetCardService>(),
            c.Resolve<Services::Localization::LocalizationService>(), c.Resolve<Transition::Loading::LoadingService>(),
            c.Resolve<Context::Popup::PopupService>(), c.Resolve<Services::Blockchain::BlockchainNetService>(), c.Resolve<Services::User::UserService>(),
            c.Resolve<CraftReward::CraftRewardService>(), c.Resolve<Transition::Inbox::Services::AcknowledgeNetService>(),
            c.Resolve<NewCollectionCardsSelectionService>(), c.TryResolve<Services::Addressables::AccountAssetsService>(),
            c.Resolve<UI::MergeCostPopupUIController>(), c.Resolve<UI::MergeGradePopupUIController>(),
            c.TryResolve<Services::Addressables::MaterialsExtrasLibrary>(), c.Resolve<NewCollectionNavigationService>(),
            c.TryResolve<Systems::Device::PlatformSystem>(), c.Resolve<Services::Audio::AudioService>(), c.Resolve<ItemDetailsService>(),
            c.Resolve<NewCollectionCardStackService>(), c.Resolve<Services::Layout::LayoutService>(),
            c.Resolve<Filters::NewCollectionFiltersService>()};
}

NewCollectionMergeManager::NewCollectionMergeManager(DiContainer& container) : NewCollectionMergeManager(Collaborators::From(container)) {}

NewCollectionMergeManager::~NewCollectionMergeManager() { Dispose(); }

// The order of the steps matters: the target is set before anything listens, so the subscriptions
// start from it instead of fetching for an empty one. Subscribing to a reactive property delivers
// its current value at once, so the ring, the price and both slides are also brought to their
// starting state here.
void NewCollectionMergeManager::Initialize() {
    // Remembered so that Dispose can put the card stack back as it was, whether it was shown or
    // hidden.
    _previewCardStackVisibility = _s.CardStack.Show().Value();
    _s.CardStack.Show().SetValue(false);
    if (_s.MergeNav.Target) _s.Merge.SetTarget(*_s.MergeNav.Target);
    auto& ui = _s.Ui;
    const auto& parts = ui.GetParts();
    _lifeDisposables.Add(_s.Merge.FoodersRx().Subscribe([this](const Fooders& fooders) { CreateFooders(fooders); }));
    _lifeDisposables.Add(_s.Merge.IsTargetFoilRx().Subscribe([this](const bool& foil) {
        if (auto* slide = _s.Ui.GetParts().FoilSlide.Get()) slide->SetSelectedIndex(foil ? 1 : 0);
    }));
    _lifeDisposables.Add(_s.Merge.IsTargetEternalRx().Subscribe([this](const bool& eternal) {
        if (auto* slide = _s.Ui.GetParts().StateSlide.Get()) slide->SetSelectedIndex(eternal ? 1 : 0);
    }));
    _lifeDisposables.Add(_s.Merge.PriceRx().Subscribe([this](const PricePtr& price) { OnPriceUpdate(price); }));
    _lifeDisposables.Add(ui.BackEvent().Subscribe([this](const Unit&) { OnBack(); }));
    // Subscribed after the flags have positioned the slides, so a select event raised by that
    // first positioning would not count as a choice by the player.
    if (auto* slide = parts.FoilSlide.Get()) _lifeDisposables.Add(slide->SelectEvent().Subscribe([this](const int& i) { OnSelectTargetFoil(i); }));
    if (auto* slide = parts.StateSlide.Get())
        _lifeDisposables.Add(slide->SelectEvent().Subscribe([this](const int& i) { OnSelectTargetState(i); }));
    _lifeDisposables.Add(ui.ActionEvent().Subscribe([this](const Unit&) { TryMerge(); }));
    _lifeDisposables.Add(ui.StatEvent().Subscribe([this](const Unit&) { _s.UiGrade.Show(true); }));
    _lifeDisposables.Add(ui.CostEvent().Subscribe([this](const Unit&) { _s.UiMergeCost.Show(true); }));
    // The foil flag's current value is left out: the eternal flag's runs the first update.
    _lifeDisposables.Add(_s.Merge.IsTargetFoilRx().AsObservable().Skip(1).Subscribe([this](const bool&) { UpdateTarget(_s.Merge.Target()); }));
    // Comes after the ring and price subscriptions, so their handlers are in place before this one
    // starts the first preview.
    _lifeDisposables.Add(_s.Merge.IsTargetEternalRx().Subscribe([this](const bool&) { UpdateTarget(_s.Merge.Target()); }));
    _lifeDisposables.Add(_s.Selection.BackEvent().Subscribe([this](const Unit&) { OnBackSelection(); }));
    // The property can hold no list at all, for instance before a selection was made, hence the
    // test.
    _lifeDisposables.Add(_s.Selection.SelectedCardsRx().Subscribe([this](const auto& cards) {
        if (cards) OnSelectCard(*cards);
    }));
    _lifeDisposables.Add(_s.Selection.AddEvent().Subscribe([this](const Unit&) { OnAdd(); }));
    _lifeDisposables.Add(_s.Selection.SeeEvent().Subscribe([this](const CardPtr& card) { OnSee(card); }));
    _lifeDisposables.Add(_s.Nav.RemoveEvent().Subscribe([this](const std::string& scene) { OnSceneRemove(scene); }));
    // A single clickable serves the whole ring; OnClick works out the slot from the position. This
    // subscription is kept apart from the others and needs its own release in Dispose.
    if (auto* clickable = parts.FooderClickable.Get())
        _sub = clickable->ClickEvent().Subscribe([this](const Core::UI::ClickEvent& click) { OnClick(click.Position); });
    PlayAmbient();
    _s.Filters.ShowFilterShortcut(Filters::FilterShortcutPreset::NONE);
    using enum Services::Layout::LayoutHeaderCurrency;
    _s.Layout.ShowHeader(std::make_shared<const Services::Layout::LayoutHeaderModel>(
        std::string(TITLE), Services::Layout::LayoutHeaderModel::Currencies{Rir, Vudoru, StaticStones, EternalStones}));
    _s.Layout.ShowFooter(std::make_shared<Services::Layout::LayoutFooterModel>(std::nullopt));
    // The kind of layout click is ignored: any of them leaves the scene as the back button does.
    _lifeDisposables.Add(_s.Layout.ClickEvent().Subscribe([this](const Services::Layout::LayoutClickType&) { OnBack(); }));
}

// Can be called more than once, since the destructor calls it again after an explicit call.
// Subscriptions go first so that nothing that follows, such as restoring the card stack, can run a
// handler of a manager being taken down. Cancelling the tokens then makes pending coroutines stop
// at their next check.
void NewCollectionMergeManager::Dispose() {
    if (_disposed) return;
    _disposed = true;
    _lifeDisposables.Dispose();
    Sources::CancelAndDispose(_fetchToken);
    Sources::CancelAndDispose(_fooderToken);
    Sources::CancelAndDispose(_actionToken);
    _sub.Dispose();
    StopAmbient();
    // An action cut short by the scene's end would otherwise leave the cover over the collection.
    if (_blocking > 0) _s.Loading.EnableBlockingLoading(false, std::nullopt);
    _blocking = 0;
    _s.CardStack.Show().SetValue(_previewCardStackVisibility);
}

// The returned handle is kept because the sound loops: StopAmbient needs it to end the loop.
void NewCollectionMergeManager::PlayAmbient() { _ambientSound = _s.Audio.PlaySound(AudioCraftSounds::sfx_craft_merge_ambient_loop); }

void NewCollectionMergeManager::StopAmbient() {
    if (_ambientSound) _ambientSound->Dispose();
    _ambientSound.reset();
}

// Counts the actions that hold the cover, which tells Dispose whether one was cut short. A release
// at zero is ignored, so a late one after Dispose has reset the count sends no second call to the
// loading service.
void NewCollectionMergeManager::ShowBlocking(bool shown) {
    if (shown) {
        ++_blocking;
        _s.Loading.EnableBlockingLoading(true, std::nullopt);
        return;
    }
    if (_blocking == 0) return;
    --_blocking;
    _s.Loading.EnableBlockingLoading(false, std::nullopt);
}

// One action's hold on the cover, released on every way out of it. Disposal has already released every
// hold of a manager that has gone, so a hold unwinding after it touches nothing.
class NewCollectionMergeManager::BlockingHold {
public:
    // The lifetime is recorded while the owner certainly exists; Release asks it later, before
    // using the reference.
    explicit BlockingHold(NewCollectionMergeManager& owner) : _owner(owner), _life(LifetimeOf(owner)) { _owner.ShowBlocking(true); }
    ~BlockingHold() { Release(); }
    BlockingHold(const BlockingHold&) = delete;
    BlockingHold& operator=(const BlockingHold&) = delete;

    // May be called early and again by the destructor; the flag makes the second call do nothing.
    // MergeAsync relies on this to drop the cover before its animation, while its early returns
    // leave the release to the destructor.
    void Release() {
        if (_released || _life.HasGone()) return;
        _released = true;
        _owner.ShowBlocking(false);
    }

private:
    NewCollectionMergeManager& _owner;
    Lifetime _life;
    bool _released = false;
};

// ---- target and preview ----

void NewCollectionMergeManager::UpdateTarget(const CardPtr& target) {
    if (!target) return;
    FetchFooder(target);
    auto& ui = _s.Ui;
    if (auto* art = ui.GetParts().ArtworkdTarget.Get())
        _s.Display
            .DisplayArtworkAwaitable(target->IAN.value_or(""), art, true, _s.Merge.IsTargetFoilRx().Value(), false,
                                     DTO::TcgCommon::ECardSkin::ANIMATION_LEVEL_0)
            .Forget();
    ui.SetPower(target->CurrentPower);
    ui.SetRarityBorder(_s.Extras.GetRoundRaritySprite(target->Rarity));
    ui.SetRarityName(Utils::StringUtils::GetRarityShortened(target->Rarity));
    ui.SetTargetTitle(Utils::StringUtils::ToUpper(target->Name.value_or("")));
    ui.SetTargetDescription(target->Title.value_or(""));
    auto* colors = ui.GetParts().CardColor.Get();
    // One colour is drawn as a plain element icon and the colour widget is hidden. Several
    // colours, or no list, show the widget instead, which is then handed the pointer as it is,
    // null included.
    if (target->AvailableColors && target->AvailableColors->size() == 1) {
        if (colors) colors->GetGameObject().SetActive(false);
        ui.SetColorIcon(_s.Extras.GetElementIconSprite(target->AvailableColors->front()));
    } else if (colors) {
        colors->GetGameObject().SetActive(true);
        colors->EnableColors(target->AvailableColors.get());
    }
}

// Renewing the token ties each request to the newest call: FetchFooderAsync publishes nothing once
// its token is cancelled. Toggling foil twice quickly therefore cannot let the slower first answer
// overwrite the second.
void NewCollectionMergeManager::FetchFooder(const CardPtr& target) {
    _fetchToken = Sources::Renew(_fetchToken);
    std::vector<std::string> uuids;
    for (const auto& card : _s.Merge.ManualFooders()) {
        if (!card || !card->Uuid) continue;
        const std::string& uuid = *card->Uuid;
        // Drops identifiers made of whitespace, and empty ones as well, because all_of is true for
        // an empty range. The unsigned char parameter is needed since isspace is undefined for
        // negative values.
        if (std::all_of(uuid.begin(), uuid.end(), [](unsigned char c) { return std::isspace(c) != 0; })) continue;
        uuids.push_back(uuid);
    }
    // The flags are read now and passed by value, so the request keeps the variant it was made for
    // even if the player toggles while it runs.
    FetchFooderAsync(target, _s.Merge.IsTargetFoilRx().Value(), _s.Merge.IsTargetEternalRx().Value(), std::move(uuids), _fetchToken->Token())
        .Forget();
}

// Asks the server which copies would fill the ring, then publishes fodder and price. The
// parameters are taken by value because the coroutine outlives its caller's locals. After the
// waits the token is tested before the result is used, so a superseded or disposed preview leaves
// the screen alone; a failed one leaves the previous ring in place.
Task<> NewCollectionMergeManager::FetchFooderAsync(CardPtr target, bool isFoil, bool isEternal, std::vector<std::string> uuids,
                                                   CancellationToken token) {
    auto response = co_await _s.Net.CardMergePreviewAsync(target->IAN.value_or(""), isFoil, isEternal, std::move(uuids), token);
    if (token.IsCancellationRequested() || !response.IsSuccess() || !response.Data()) co_return;
    const DTO::TcgApi::FCardMergeFillPreview preview = *response.Data();
    if (preview.GradeOdds) {
        _s.Ui.SetPowerGain(MergeRules::PowerGainText(*preview.GradeOdds));
        for (const auto& odd : *preview.GradeOdds)
            _s.UiGrade.SetStat(odd.Grade, _s.Extras.GetGradeIconSprite(target->Rarity, odd.Grade), odd.Odd);
    }
    const auto entries = preview.Cards.value_or(std::vector<DTO::TcgApi::FGqlCraftingCard>{});
    std::vector<std::string> powerUps;
    for (const auto& entry : entries)
        if (entry.State == GqlCraftingState::OWNED_BUT_NEED_POWER_UP && entry.Card) powerUps.push_back(entry.Card->Uuid.value_or(""));
    // Copies that still need a power up have costs of their own, fetched on the side under the
    // same token, so a newer preview cancels this request too.
    if (!powerUps.empty()) PreviewBulkAwakenAsync(target->IAN.value_or(""), std::move(powerUps), isFoil, isEternal, token).Forget();
    // Each converted card stays with its own entry's state: a record that converts to nothing drops
    // its slot instead of shifting the later states onto the wrong cards.
    auto fooders = std::make_shared<std::vector<FooderCardModel>>();
    // Converts at most MAP_BATCH cards at a time. With a batch of 4, ten entries go as 0 to 3, 4
    // to 7 and 8 to 9, and the ring keeps the server's order.
    for (size_t start = 0; start < entries.size(); start += MAP_BATCH) {
        if (token.IsCancellationRequested()) break;
        std::vector<Task<CardPtr>> batch;
        std::vector<GqlCraftingState> states;
        for (size_t i = start; i < std::min(entries.size(), start + MAP_BATCH); ++i) {
            // Skipped before either list grows, so batch and states stay the same length. For an
            // owned A, an entry without a card and a not owned C, states holds two values, and C
            // reads states[1] even when A converts to nothing.
            if (!entries[i].Card) continue;
            batch.push_back(_s.NetCard.MapAsync(*entries[i].Card, token));
            states.push_back(entries[i].State);
        }
        auto converted = co_await WhenAll(std::move(batch));
        for (size_t i = 0; i < converted.size(); ++i) {
            if (!converted[i]) continue;
            FooderCardModel slot;
            slot.CardModel = converted[i];
            slot.State = states[i];
            fooders->push_back(std::move(slot));
        }
    }
    if (token.IsCancellationRequested()) co_return;
    // Fodder goes before the price: its subscriber stores the list in _fooders, and OnPriceUpdate
    // reads that list to choose the button's look. The other way round, the price would be judged
    // against the previous ring.
    _s.Merge.SetFooders(std::move(fooders));
    _s.Merge.SetPriceData(preview.PriceData ? std::make_shared<const DTO::TcgApi::FCardCraftPriceData>(*preview.PriceData) : nullptr);
}

// Fills the cost popup's three lines separately. A price the answer leaves out keeps the text
// already shown.
Task<> NewCollectionMergeManager::PreviewBulkAwakenAsync(std::string ian, std::vector<std::string> uuids, bool isFoil, bool isEternal,
                                                         CancellationToken token) {
    auto response = co_await _s.Net.PreviewBulkPowerUpAndAwakenAsync(std::move(ian), std::move(uuids), isFoil, isEternal, token);
    if (token.IsCancellationRequested() || !response.IsSuccess() || !response.Data()) co_return;
    const auto& data = *response.Data();
    if (data.PowerUpPriceData) _s.UiMergeCost.SetPowerUpCost(MergeRules::CostText(*data.PowerUpPriceData));
    if (data.AwakeningPriceData) _s.UiMergeCost.SetAwakenCost(MergeRules::CostText(*data.AwakeningPriceData));
    if (data.MergePriceData) _s.UiMergeCost.SetMergeCost(MergeRules::CostText(*data.MergePriceData));
}

// Without a price the two texts are emptied and the button keeps its state. With one, the title,
// feedback, colour and button state follow from both the ring's states and whether the player has
// enough currency.
void NewCollectionMergeManager::OnPriceUpdate(const PricePtr& price) {
    if (!price) {
        _s.Ui.SetPrice("", "");
        return;
    }
    std::string cost;
    // Joins the parts with a separator before all but the first: "5 A" and "3 B" become "5 A +3
    // B".
    for (const auto& part : MergeRules::GetCurrenciesFromPriceData(*price)) cost += (cost.empty() ? "" : " +") + part;
    const auto look = MergeRules::LookFor(_fooders ? *_fooders : std::vector<FooderCardModel>{}, price->HasEnoughCurrencies);
    _s.Ui.SetPrice(Utils::StringUtils::ToUpper(_s.Localization.Get(look.TitleKey)), cost);
    _s.Ui.SetFeedback(_s.Localization.Get(look.FeedbackKey));
    _s.Ui.EnableActionBtn(look.Enabled);
    _s.Ui.SetActionInteractable(look.Interactable);
    _s.Ui.SetColorPrice(look.Color.r, look.Color.g, look.Color.b, look.Color.a);
}

// ---- the ring ----

void NewCollectionMergeManager::CreateFooders(const Fooders& fooders) {
    _fooders = fooders;
    _fooderToken = Sources::Renew(_fooderToken);
    _s.Ui.Clear();
    if (!fooders || fooders->empty()) {
        _s.Ui.EnableStatBtn(false);
        _s.Ui.EnableCostBtn(false);
        return;
    }
    const int n = static_cast<int>(fooders->size());
    for (int i = 0; i < n; ++i) CreateFooderAsync((*fooders)[static_cast<size_t>(i)], i, n, _fooderToken->Token()).Forget();
    const auto any = [&](GqlCraftingState state) {
        return std::any_of(fooders->begin(), fooders->end(), [state](const FooderCardModel& f) { return f.State == state; });
    };
    // The two buttons exclude each other. Any copy not owned turns both off; otherwise one copy
    // needing a power up gives the cost button, and a ring with neither case gives the grade odds
    // button.
    const bool missing = any(GqlCraftingState::NOT_OWNED);
    const bool powerUp = any(GqlCraftingState::OWNED_BUT_NEED_POWER_UP);
    _s.Ui.EnableCostBtn(!missing && powerUp);
    _s.Ui.EnableStatBtn(!missing && !powerUp);
}

// Builds one slot of the ring. Small rings, with fewer than AVATAR_SLOTS cards, draw full artwork;
// larger ones draw an avatar that stays hidden until its sprite has arrived.
Task<> NewCollectionMergeManager::CreateFooderAsync(FooderCardModel fooder, int index, int count, CancellationToken token) {
    UI::FooderWidget* widget = _s.Ui.CreateFooder();
    UI::GradeWidget* grade = _s.Ui.CreateGrade();
    if (!widget || !grade || !fooder.CardModel) co_return;
    // The ring can be cleared while the avatar loads. The handle is asked again after the wait,
    // where the raw pointer could name a destroyed widget.
    Handle<UI::FooderWidget> held(widget);
    const auto& card = *fooder.CardModel;
    UI::MergeRingSlot::GradeLook look;
    // Grade gems and name are filled in for owned copies alone; in the other states the look stays
    // at its defaults.
    if (fooder.State == GqlCraftingState::OWNED) {
        look.Gems = _s.Extras.GetGradeIconSprite(card.Rarity, card.Grade);
        look.Name = Utils::StringUtils::GetGradeString(card.Grade);
    }
    UI::MergeRingSlot::Place(*widget, *grade, _s.Ui.CreateSeparator(), fooder.State, index, count,
                             _s.Platform ? _s.Platform->MiddleRatio() : 1.0f, look);
    const bool greyscale = fooder.State == GqlCraftingState::NOT_OWNED;
    if (count < Ring::AVATAR_SLOTS) {
        if (auto* art = widget->Art()) art->GetGameObject().SetActive(true);
        widget->EnableAvatar(false);
        _s.Display
            .DisplayArtworkAwaitable(card.IAN.value_or(""), widget->Art(), true, card.IsFoil, greyscale,
                                     DTO::TcgCommon::ECardSkin::ANIMATION_LEVEL_0)
            .Forget();
        co_return;
    }
    if (auto* art = widget->Art()) art->GetGameObject().SetActive(false);
    widget->EnableAvatar(false);
    std::shared_ptr<Material> material;
    // Foil wins over greyscale: a foil card that is not owned gets the foil material. A plain
    // owned card gets none.
    if (_s.Mat) material = card.IsFoil ? _s.Mat->FoilInUI : greyscale ? _s.Mat->Greyscale : nullptr;
    widget->SetAvatarMaterial(std::move(material));
    if (!_s.Account) co_return;
    auto sprite = co_await _s.Account->GetAvatarAsync(card.IAN.value_or(""), token);
    if (token.IsCancellationRequested()) co_return;
    if (auto* shown = held.Get()) {
        shown->SetAvatar(std::move(sprite));
        shown->EnableAvatar(true);
    }
}

// Turns a screen position into a slot by way of the clickable's own rectangle. An index outside
// the list counts as a miss. An owned copy opens the selection to swap it, one not owned opens its
// product page, and one that needs a power up does not react.
void NewCollectionMergeManager::OnClick(Vector2 screenPoint) {
    const auto& parts = _s.Ui.GetParts();
    const auto* clickable = parts.FooderClickable.Get();
    const auto* rect = clickable ? RectTransform::Of(&clickable->GetTransform()) : nullptr;
    if (!rect || !_fooders) return;
    Vector2 local;
    RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, screenPoint, Camera::Main(), local);
    const int index = Ring::SlotAt(local, static_cast<int>(_fooders->size()));
    if (index < 0 || index >= static_cast<int>(_fooders->size())) return;
    const auto& fooder = (*_fooders)[static_cast<size_t>(index)];
    if (!fooder.CardModel) return;
    if (fooder.State == GqlCraftingState::OWNED)
        OnClickOnFooder(fooder.CardModel);
    else if (fooder.State == GqlCraftingState::NOT_OWNED)
        _s.Details.Open(*fooder.CardModel);
}

// ---- the card selection ----

void NewCollectionMergeManager::OnClickOnFooder(const CardPtr& card) {
    auto model = std::make_shared<NewCollectionCardsSelectionModel>();
    model->CardIAN = card->IAN;
    model->IsFoil = _s.Merge.IsTargetFoilRx().Value();
    model->IsEternal = _s.Merge.IsTargetEternalRx().Value();
    model->SelectionType = NewCollectionSelectionType::Merge;
    if (!_selections) _selections.emplace();
    _selections->push(model);
    _s.Selection.OpenSelection(model);
}

// Goes one design down: from a selection for X it opens the selection for the design before X, on
// top of the first. A stack holding X then holds X and its predecessor. Nothing opens when the
// design has no predecessor.
void NewCollectionMergeManager::OnAdd() {
    if (!_selections || _selections->empty()) return;
    const auto previous = Services::Craft::PreviousDesignIan(_selections->top()->CardIAN.value_or(""));
    if (!previous) return;
    auto model = std::make_shared<NewCollectionCardsSelectionModel>();
    model->CardIAN = *previous;
    model->IsFoil = _s.Merge.IsTargetFoilRx().Value();
    model->IsEternal = _s.Merge.IsTargetEternalRx().Value();
    model->SelectionType = NewCollectionSelectionType::Awaken;
    _selections->push(model);
    _s.Selection.OpenSelection(model);
}

// The depth of the stack decides what a pick means. With more than one selection stacked, the
// card's item page is opened; otherwise the card becomes manual fodder and the preview is fetched
// again with it.
void NewCollectionMergeManager::OnSelectCard(const std::vector<CardPtr>& cards) {
    if (cards.empty() || !_selections) return;
    // Copied out of the list so that the card stays alive whatever closing the selection does to
    // the list passed in.
    const CardPtr picked = cards.front();
    if (_selections->size() > 1) {
        _s.Item.Open(picked, true, true);
        _s.Selection.CloseSelection();
    } else {
        _s.Selection.CloseSelection();
        _s.Merge.AddManualFooder(picked);
        FetchFooder(_s.Merge.Target());
    }
    // Leaves an empty stack, so a back event arriving later finds nothing to pop.
    _selections.emplace();
}

// From two stacked selections the first is opened again; from one, the selection closes.
void NewCollectionMergeManager::OnBackSelection() {
    if (!_selections || _selections->empty()) return;
    _selections->pop();
    if (_selections->empty())
        _s.Selection.CloseSelection();
    else
        _s.Selection.OpenSelection(_selections->top());
}

// Closes the selection even when no card came with the event.
void NewCollectionMergeManager::OnSee(const CardPtr& card) {
    _s.Selection.CloseSelection();
    if (card) _s.Details.Open(*card);
}

// ---- variants ----

void NewCollectionMergeManager::OnSelectTargetFoil(int index) {
    _s.Merge.ClearManualFooders();
    _s.Merge.SetFoilTarget(index == 1);
    if (index == 1)
        _s.Audio.PlaySound(AudioUiSounds::sfx_ui_toggle_card);
    else
        _s.Audio.PlaySound(AudioUiSounds::sfx_ui_untoggle_card);
}

// Follows the same order as the foil choice, for the same reason; index 1 is eternal. The flag
// also moves the slide back, but an unchanged flag publishes nothing, so the two cannot keep
// triggering each other.
void NewCollectionMergeManager::OnSelectTargetState(int index) {
    _s.Merge.ClearManualFooders();
    _s.Merge.SetStateTarget(index == 1);
    if (index == 1)
        _s.Audio.PlaySound(AudioUiSounds::sfx_ui_toggle_card);
    else
        _s.Audio.PlaySound(AudioUiSounds::sfx_ui_untoggle_card);
}

// ---- actions ----

void NewCollectionMergeManager::TryMerge() {
    _actionToken = Sources::Renew(_actionToken);
    const auto action = MergeRules::ActionFor(_fooders ? *_fooders : std::vector<FooderCardModel>{});
    StopAmbient();
    const CardPtr target = _s.Merge.Target();
    if (!target) return;
    const CancellationToken token = _actionToken->Token();
    if (action.What == MergeRules::Action::Kind::Merge) {
        if (!action.AskFirst) {
            MergeAsync(target, action.Uuids, token).Forget();
            return;
        }
        // The popup may be answered after the scene has closed; the wrapper makes the answer do
        // nothing then. Target, identifiers and token are captured by value, so the merge uses
        // what was on the ring when the button was pressed.
        auto yes = Platform::WhileAlive(*this, [this, target, uuids = action.Uuids, token] { MergeAsync(target, uuids, token).Forget(); });
        _s.Popup.DisplayQuitableVariant(_s.Localization.Get(GRADE_S_WARNING_KEY), _s.Localization.Get(WARNING_KEY), nullptr,
                                        {{_s.Localization.Get(NO_KEY), nullptr, false}, {_s.Localization.Get(YES_KEY), std::move(yes), true}});
        return;
    }
    if (action.What != MergeRules::Action::Kind::PowerUpAndAwaken) return;
    PowerUpAndAwakenAsync(target, action.Uuids, _s.Merge.IsTargetFoilRx().Value(), _s.Merge.IsTargetEternalRx().Value(), token).Forget();
}

// A missing identifier and a failed request both give an empty set of rewards, so the card itself
// is still shown without them.
Task<NewCollectionMergeManager::Rewards> NewCollectionMergeManager::FetchRewardsAsync(const std::optional<std::string>& rewardUuid,
                                                                                      CancellationToken token) {
    if (!rewardUuid || rewardUuid->empty()) co_return Rewards{};
    auto response = co_await _s.NetCraft.GetRewardsAsync(*rewardUuid, token);
    if (!response.IsSuccess() || !response.Data()) co_return Rewards{};
    co_return *response.Data();
}

// True means the action may go on. That is immediate when the variant is not eternal or the server
// sent no burn request; otherwise only a completed burn counts, and every other outcome gives
// false.
Task<bool> NewCollectionMergeManager::WaitForBurnAsync(const std::optional<DTO::TcgApi::FBcBurnRequest>& burn, bool isEternal,
                                                       CancellationToken token) {
    if (!burn || !isEternal) co_return true;
    // Being static, the limits are loaded once, at the first burn waited for, and reused for later
    // ones.
    static const Services::Blockchain::BurnRequestWait::Limits limits = Services::Blockchain::BurnRequestWait::LoadLimits();
    const auto outcome = co_await Services::Blockchain::BurnRequestWait::WaitAsync(_s.NetBlockchain, burn->Uuid.value_or(""), limits, token);
    co_return outcome == Services::Blockchain::BurnRequestWait::Outcome::Completed;
}

// Shared by both actions. An empty optional tells the caller to stop because the burn did not
// complete, while an empty Rewards inside it means there is simply nothing extra to show.
Task<std::optional<NewCollectionMergeManager::Rewards>> NewCollectionMergeManager::RewardsAfterBurnAsync(
    const std::optional<std::string>& rewardUuid, const std::optional<DTO::TcgApi::FBcBurnRequest>& burn, bool isEternal, CancellationToken token) {
    auto rewards = co_await FetchRewardsAsync(rewardUuid, token);
    const bool burnt = co_await WaitForBurnAsync(burn, isEternal, token);
    if (!burnt) {
        // As when the new card cannot be fetched: the player and the collection are refreshed, the cover goes.
        if (!token.IsCancellationRequested()) {
            _s.User.RefreshAsync(token).Forget();
            _s.Products.RefreshCards();
        }
        co_return std::nullopt;
    }
    _s.User.RefreshAsync(token).Forget();
    co_return rewards;
}

// Carries out the merge and its presentation. Every early return drops the cover through the
// hold's destructor, so no exit has to do it by hand. The eternal flag is read before the first
// wait, so the burn check uses the variant that was merged.
Task<> NewCollectionMergeManager::MergeAsync(CardPtr target, std::vector<std::string> uuids, CancellationToken token) {
    BlockingHold blocking(*this);
    const bool isEternal = _s.Merge.IsTargetEternalRx().Value();
    // The request is created before the snapshot and awaited after it. The picture has to be taken
    // while the ring is still on screen, since the animation later swaps the ring for it.
    auto request = _s.Net.MergeAsync(target->IAN.value_or(""), std::move(uuids), token);
    auto snapshot = co_await _s.Export.PrintAsync();
    _textureVfx = std::move(snapshot);
    auto response = co_await std::move(request);
    if (token.IsCancellationRequested() || !response.IsSuccess() || !response.Data()) co_return;
    const auto result = *response.Data();
    auto rewards = co_await RewardsAfterBurnAsync(result.RewardUuid, result.BurnRequest, isEternal, token);
    if (!rewards) co_return;
    auto found = co_await _s.Net.GetCardFindByUuidAsync(result.NewCardUuid.value_or(""), token);
    if (token.IsCancellationRequested() || !found.IsSuccess() || !found.Data()) co_return;
    const auto record = *found.Data();
    co_await _s.Ack.CardAcknowledgeCardAsync(record.Uuid.value_or(""), token);
    _s.MergeNav.NotifyMergeEvent();
    _s.Products.RefreshCards();
    const CardPtr card = co_await _s.NetCard.MapAsync(record, token);
    // The cover has to go before the animation, which it would otherwise hide.
    blocking.Release();
    if (token.IsCancellationRequested() || !card) co_return;
    CraftReward::CraftRewardService::Cards shown;
    shown.push_back(card);
    // The reward is handed over before the animation and introduced by DisplayIntro after it. The
    // awakening passes false at this place and makes no such call.
    _s.Craft.DisplayRewards(CraftReward::CraftRewardSource::Merge, std::move(shown), true, CraftReward::CraftRewardBgBgType::Blue,
                            std::move(*rewards));
    bool played = true;
    try {
        co_await MergeAnimAsyn(token);
    } catch (const OperationCanceledException&) {
        // Cancellation during the animation is an expected end: the intro and the reset below are
        // then skipped.
        played = false;
    }
    if (played && !token.IsCancellationRequested()) {
        _s.Craft.DisplayIntro();
        // The screen is hidden before its visuals are reset, so the ring does not flash up behind
        // the reward. OnSceneRemove shows it again.
        _s.Ui.EnableGlobalContainer(false);
        ClearAnimation();
        // The old picks were just used up, so they must be gone before the next request is built
        // from them.
        _s.Merge.ClearManualFooders();
        FetchFooder(target);
    }
}

// The same path as a merge, but for several new cards at once and without snapshot or animation.
// Its variant flags come in as parameters, fixed when the button was pressed.
Task<> NewCollectionMergeManager::PowerUpAndAwakenAsync(CardPtr target, std::vector<std::string> uuids, bool isFoil, bool isEternal,
                                                        CancellationToken token) {
    BlockingHold blocking(*this);
    auto response = co_await _s.Net.BulkPowerUpAndAwakenAsync(target->IAN.value_or(""), std::move(uuids), isFoil, isEternal, token);
    if (token.IsCancellationRequested() || !response.IsSuccess() || !response.Data()) co_return;
    const auto result = *response.Data();
    auto rewards = co_await RewardsAfterBurnAsync(result.RewardUuid, result.BurnRequest, isEternal, token);
    if (!rewards) co_return;
    auto found = co_await _s.Net.GetCardFindManyByUuidsAsync(result.NewCardsUuids.value_or(std::vector<std::string>{}), token);
    if (token.IsCancellationRequested() || !found.IsSuccess() || !found.Data()) co_return;
    const auto records = *found.Data();
    // Gathered so that all new cards are acknowledged in one call; the records are then converted
    // in groups of MAP_BATCH.
    std::vector<std::string> newUuids;
    for (const auto& record : records) newUuids.push_back(record.Uuid.value_or(""));
    co_await _s.Ack.CardAcknowledgeCardsAsync(std::move(newUuids), token);
    _s.MergeNav.NotifyMergeEvent();
    _s.Products.RefreshCards();
    auto cards = co_await _s.NetCard.MapListAsync(records, MAP_BATCH, token);
    if (!token.IsCancellationRequested()) {
        _s.Craft.DisplayRewards(CraftReward::CraftRewardSource::Awakening, std::move(cards), false, CraftReward::CraftRewardBgBgType::Blue,
                                std::move(*rewards));
        _s.Merge.ClearManualFooders();
        FetchFooder(target);
    }
}

// ---- the merge animation ----

Task<> NewCollectionMergeManager::MergeAnimAsyn(CancellationToken token) {
    auto& ui = _s.Ui;
    ui.EnableUi(false);
    const auto grades = ui.GetGrades();
    std::vector<Task<>> running;
    for (const int index : Ring::AnimationOrder(static_cast<int>(grades.size()))) {
        // Started without waiting, so neighbouring grades overlap; the step delay sets the rhythm.
        // A grade already destroyed is passed over, but its sound and delay remain.
        if (auto* grade = grades[static_cast<size_t>(index)].Get()) running.push_back(grade->AnimAwaitable());
        _s.Audio.PlaySound(Random::Range(0, 2) == 0 ? AudioCraftSounds::sfx_craft_merge_rarity_disappear_1
                                                    : AudioCraftSounds::sfx_craft_merge_rarity_disappear_2);
        co_await Delay(Ring::GRADE_STEP_SECONDS, token);
    }
    co_await WhenAll(std::move(running), token);
    ui.SetVfxTexture(_textureVfx);
    ui.EnableVfx(true);
    // From here the snapshot stands in for the live ring, which lets the effect distort it as one
    // picture.
    ui.EnableFooders(false);
    _s.Audio.PlaySound(AudioCraftSounds::sfx_craft_merge_animation);
    TweenView(View::TwirlStrength, 0.0f, 1.0f, 1.5f, token).Forget();
    // Minus 720 degrees is two full turns.
    TweenView(View::BlackHoleAngle, 0.0f, -720.0f, 2.5f, token).Forget();
    co_await Delay(0.7, token);
    TweenView(View::TwirlAlpha, 1.0f, 0.0f, 0.75f, token).Forget();
    ui.EnableStartParticles(true);
    co_await Delay(0.5, token);
    TweenView(View::BlackHoleAlpha, 1.0f, 0.0f, 0.5f, token).Forget();
    ui.EnableFlashParticles(true);
    // The widgets are removed under the flash, when the snapshot is about to be switched off as
    // well.
    ui.Clear();
    ui.EnableVfx(false);
    co_await Delay(0.25, token);
    co_await TweenView(View::TargetAlpha, 1.0f, 0.0f, 1.0f, token);
    ui.EnableStartParticles(false);
    ui.EnableFlashParticles(false);
    ui.EnableBlackHole(false);
}

// Built outside the animation's coroutine: its steps pass only plain values.
Task<> NewCollectionMergeManager::TweenView(View value, float from, float to, float duration, CancellationToken token) {
    UI::MergeUIController* view = &_s.Ui;
    std::function<void(float)> progress = Platform::WhileAlive(*this, [view, value](float v) {
        switch (value) {
            case View::TwirlStrength: view->SetTwirlStrength(v); break;
            case View::TwirlAlpha: view->SetTwirlAlpha(v); break;
            case View::BlackHoleAngle: view->SetBlackHoleAngle(v); break;
            case View::BlackHoleAlpha: view->SetBlackHoleAlpha(v); break;
            case View::TargetAlpha: view->SetTargetAlpha(v); break;
        }
    });
    return Interpolation::Async(std::move(progress), from, to, duration, Easing::EasingFunction::EaseInOutCubic, std::move(token));
}

// Puts back the values from which the tweens start, such as angle 0, twirl strength 0 and the
// alphas at 1, so the next merge begins from the same picture. The black hole itself stays off
// until OnSceneRemove turns it on.
void NewCollectionMergeManager::ClearAnimation() {
    auto& ui = _s.Ui;
    ui.EnableFlashParticles(false);
    ui.EnableIdleParticles(false);
    ui.EnableStartParticles(false);
    ui.SetBlackHoleAngle(0.0f);
    ui.SetBlackHoleAlpha(1.0f);
    ui.EnableFooders(true);
    ui.SetTargetAlpha(1.0f);
    ui.SetTwirlAlpha(1.0f);
    ui.SetTwirlStrength(0.0f);
    ui.EnableUi(true);
}

// ---- leaving ----

void NewCollectionMergeManager::OnSceneRemove(const std::string& sceneName) {
    if (sceneName != C::NEW_COLLECTION_CRAFT_REWARD_SCENE) return;
    _s.Ui.EnableGlobalContainer(true);
    _s.Ui.EnableBlackHole(true);
    PlayAmbient();
}

// Chooses the way out by how the scene was reached. A transition removes this scene alone;
// otherwise the product page is preferred if it is among the main scenes, and the sets page is the
// fallback.
void NewCollectionMergeManager::OnBack() {
    if (_s.MergeNav.IsTransition) {
        _s.Nav.RemoveAsync(std::string(C::NEW_COLLECTION_MERGE_SCENE)).Forget();
        return;
    }
    const auto scenes = _s.Nav.MainScenes();
    if (std::find(scenes.begin(), scenes.end(), C::NEW_COLLECTION_PRODUCT_DETAILS_SCENE) != scenes.end()) {
        // Set before going back, so the product page finds the request to refresh when it returns.
        _s.Details.ShouldRefreshCurrentProduct = true;
        _s.Nav.ForceBack(std::string(C::NEW_COLLECTION_PRODUCT_DETAILS_SCENE));
        return;
    }
    _s.Nav.ForceBack(std::string(C::NEW_COLLECTION_SETS_SCENE));
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Merge::Logic
