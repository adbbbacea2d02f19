/*
 * Runs the arena panel: it fills the deck carousel, the rank block and the reward tiles, and turns
 * the player's choice into a duel. Initialize subscribes to the view and the services and starts
 * the deck and rank fetches, which fill the panel independently of each other. The selected deck
 * lives in DeckSelectionService; clicks and drags write it there, and its changes come back
 * through OnDeckSelected to place the carousel. Separate token sources cover the manager's life,
 * the event tiles, the snap animation and the queue entry, so one can be stopped without the
 * others. Dispose ends them all.
 */
#include "dashboard/ArenaManager.h"

#include <algorithm>
#include <utility>

#include "account/UserService.h"
#include "cards/CardModel.h"
#include "cards/DeckFilters.h"
#include "cards/DeckNetService.h"
#include "cards/DeckSelectionWidget.h"
#include "cards/DisplayDecksService.h"
#include "cards/NetCardService.h"
#include "cards/rewards/NewRewardModel.h"
#include "cards/rewards/NewRewardWidget.h"
#include "cards/rewards/RewardDisplayService.h"
#include "collection/shell/NewCollectionDeckBundleService.h"
#include "contracts/helpers/StringUtils.h"
#include "dashboard/ArenaRewardWidget.h"
#include "dashboard/ArenaUIController.h"
#include "dashboard/DashboardService.h"
#include "duel/client/DuelBootstrapService.h"
#include "matchmaking/DeckSelectionService.h"
#include "missions/event/HappeningEventService.h"
#include "missions/inforeward/InfoRewardService.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "profile/leaderboard/LeaderboardNetService.h"
#include "profile/rank/RankService.h"
#include "shell/back/BackService.h"
#include "shell/localization/LocalizationService.h"
#include "shell/navigation/NavigationService.h"
#include "shell/session/UserModel.h"
#include "ui/widgets/ExtendedScrollRect.h"
#include "utils/Interpolation.h"
#include "utils/RichTextEscape.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Scenes::Main::Dashboard {

using namespace Platform;
using DTO::TcgCommon::ERating;
using Services::Cards::DeckDisplayModel;
using Utils::StringUtils;
using Utils::Extensions::CancellationTokenSourceExtensions;
using Utils::Logging::Log;

namespace ArenaRules {

// The deck index nearest to a content position; truncated towards zero, so far left of the first deck
// it goes negative.
int IndexAt(float x) { return static_cast<int>(x / -ArenaManager::SHIFT + 0.5f); }

}  // namespace ArenaRules

ArenaManager::ArenaManager(UI::ArenaUIController& ui, DashboardService& dashboard, Services::User::UserService& user,
                           Services::Localization::LocalizationService& localization,
                           Leaderboard::Service::LeaderboardNetService& netLeaderboard, DiContainer& container)
    : _ui(ui), _dashboard(dashboard), _user(user), _localization(localization), _netLeaderboard(netLeaderboard), _container(container) {}

// Cancels the same sources as Dispose, so coroutines holding this pointer are told to stop even
// when the manager is destroyed without a Dispose call.
ArenaManager::~ArenaManager() {
    CancellationTokenSourceExtensions::CancelAndDispose(_lifeToken);
    CancellationTokenSourceExtensions::CancelAndDispose(_eventToken);
    CancellationTokenSourceExtensions::CancelAndDispose(_animToken);
    CancellationTokenSourceExtensions::CancelAndDispose(_queueToken);
}

// Services fetched this way are optional: they are looked up when needed and callers handle null,
// so the panel still opens with one of them absent. What it cannot do without comes in through the
// constructor as references.
template <class T>
T* ArenaManager::Find() const {
    return _container.TryResolve<T>();
}

RectTransform* ArenaManager::Content() const {
    auto* scroll = _ui.ScrollRect();
    return scroll ? scroll->Content() : nullptr;
}

// The life token is created first because both fetches take it. Subscribing to the selection
// before the decks are there does no harm: OnDeckSelected returns while the list is empty, and
// FetchDeckDataAsync applies the current selection itself once the tiles exist.
void ArenaManager::Initialize() {
    _lifeToken = std::make_unique<CancellationTokenSource>();
    if (auto* scroll = _ui.ScrollRect()) {
        using PointerRef = Common::UI::ExtendedScrollRect::PointerRef;
        _lifeDisposables.Add(scroll->BeginDragEvent().Subscribe([this](const PointerRef&) { OnBeginDrag(); }));
        _lifeDisposables.Add(scroll->EndDragEvent().Subscribe([this](const PointerRef&) { OnEndDrag(); }));
        _lifeDisposables.Add(scroll->OnValueChangedAsObservable().Subscribe([this](const Vector2&) { OnScrollUpdate(); }));
    }
    _lifeDisposables.Add(_ui.CancelEvent().Subscribe([this](const Unit&) { Close(); }));
    _lifeDisposables.Add(_ui.FightEvent().Subscribe([this](const Unit&) { OnFight(); }));
    _lifeDisposables.Add(_ui.NewDeckEvent().Subscribe([this](const Unit&) { OnNewDeck(); }));
    _lifeDisposables.Add(_dashboard.ShowEvent()
                             .Where([](const DashboardShowEvent& evt) { return evt == DashboardShowEvent::Arena; })
                             .Subscribe([this](const DashboardShowEvent&) { Show(); }));
    if (auto* selection = Find<Services::Matchmaking::DeckSelectionService>()) {
        _lifeDisposables.Add(
            selection->SelectedDeck().Subscribe([this](const std::optional<std::string>& uuid) { OnDeckSelected(uuid); }));
    }
    if (auto* events = Find<Services::Event::HappeningEventService>()) {
        _lifeDisposables.Add(
            events->EventRx().Subscribe([this](const Services::Event::EventInformationsPtr& info) { OnEventUpdate(info); }));
    }
    FetchDeckDataAsync(_lifeToken->Token()).Forget();
    FetchRankDataAsync(_lifeToken->Token()).Forget();
}

// Subscriptions go before the tokens. The fight, drag and event handlers create new token sources,
// so a callback arriving after the cancelling would start work that nothing stops.
void ArenaManager::Dispose() {
    _lifeDisposables.Dispose();
    _tileDisposables.Dispose();
    if (_backDisposable) _backDisposable->Dispose();
    _backDisposable.reset();
    CancellationTokenSourceExtensions::CancelAndDispose(_lifeToken);
    CancellationTokenSourceExtensions::CancelAndDispose(_eventToken);
    CancellationTokenSourceExtensions::CancelAndDispose(_animToken);
    CancellationTokenSourceExtensions::CancelAndDispose(_queueToken);
}

// ---- Opening and closing ----

void ArenaManager::Show() {
    // A repeated Show drops the earlier back subscription first, so one back action does not call
    // Close through two of them.
    if (_backDisposable) _backDisposable->Dispose();
    _backDisposable.reset();
    if (auto* back = Find<Services::Navigation::Back::BackService>()) _backDisposable = back->Subscribe([this] { Close(); });
    // Any mode other than Ranked gets the event layout. When no event is running the layout is
    // still switched on, but title and description keep their previous text.
    if (_dashboard.Mode != GamemodeType::Ranked) {
        auto* events = Find<Services::Event::HappeningEventService>();
        const auto event = events ? events->EventRx().Value() : nullptr;
        if (event) {
            const std::string name = StringUtils::SanitizeEnum(event->EventName.value_or(""), true);
            _ui.SetTitleEvent(StringUtils::ToUpper(_localization.Get("event/" + name + "/name")));
            _ui.SetDescription(_localization.Get("event/" + name + "/deck-selection/description"));
        }
        _ui.EnableEvent(true);
    } else {
        _ui.EnableEvent(false);
        _ui.SetDescription(_localization.Get("game-mode-selection/ranked/description"));
    }
    _ui.Show(true);
}

void ArenaManager::Close() {
    if (_backDisposable) _backDisposable->Dispose();
    _backDisposable.reset();
    _ui.Show(false);
}

// ---- Fight ----

void ArenaManager::OnFight() {
    Close();
    // Pressing Fight again replaces the token, so an earlier attempt still waiting for its
    // reconnection answer stops there instead of joining the queue as well.
    _queueToken = CancellationTokenSourceExtensions::Renew(_queueToken);
    EnterQueueAsync(_queueToken->Token()).Forget();
}

Task<> ArenaManager::EnterQueueAsync(CancellationToken token) {
    auto* bootstrap = Find<Services::Duel::DuelBootstrapService>();
    if (!bootstrap) {
        Log::Warning("no duel bootstrap: Fight starts nothing", LOG);
        co_return;
    }
    // The mode is read before the wait, so switching modes while the reconnection check is pending
    // does not change which queue this press joins.
    const bool isRanked = _dashboard.Mode == GamemodeType::Ranked;
    // A pending duel comes before a new one: if it resumes, the queue is not entered. The token
    // counts only up to this point; JoinQueueAwaitable is called without it, so renewing the token
    // later does not reach the join.
    auto resume = bootstrap->StartReconnectionDuelAwaitable(false);
    const bool resumed = co_await resume;
    if (token.IsCancellationRequested()) co_return;
    if (resumed) co_return;
    Log::Info("No pending game, going to queue !", LOG);
    bootstrap->JoinQueueAwaitable(isRanked).Forget();
}

// ---- Collection shortcuts ----

void ArenaManager::OnNewDeck() {
    if (auto* bundle = Find<NewCollection::NewCollectionDeckBundleService>()) {
        bundle->ShowDeckCreationChoice();
    } else {
        Log::Warning("no collection hand-over: no deck is created", LOG);
    }
}

void ArenaManager::OnRightClickDeck(const std::string& deckUuid) {
    auto* bundle = Find<NewCollection::NewCollectionDeckBundleService>();
    auto* nav = Find<Services::Navigation::NavigationService>();
    if (!bundle || !nav) return;
    // The deck is handed over before the scene is replaced, so it is already set when the
    // collection opens. Both services are needed; with only one of them the click does nothing.
    bundle->SetEditDeckBundle(deckUuid);
    nav->Replace(std::string(COLLECTION_SCENE), {}, false, true);
}

// ---- Decks ----

Task<DeckDisplayModel> ArenaManager::MapModelAsync(DTO::TcgApi::FGqlDeckBasic deck, CancellationToken token) {
    DeckDisplayModel model;
    model.Uuid = deck.Uuid.value_or("");
    // The tile's name reads markup: a deck's name is the player's own text, styled as the deck list shows it.
    model.Name = Utils::RichTextEscape::EscapeKeepingEmphasis(deck.Name.value_or(""));
    if (deck.SpecialAttacks) model.SpecialAttacks = *deck.SpecialAttacks;
    model.Power = deck.PowerSum;
    model.Element = deck.Element;
    auto* cards = Find<Services::Cards::NetCardService>();
    // Without a showcased card, or without the card service, ShowcaseCard stays as constructed;
    // FetchDeckDataAsync tests it against null to decide whether the tile shows its art.
    if (cards && deck.ShowcasedCard) {
        auto mapping = cards->MapAsync(*deck.ShowcasedCard, token);
        model.ShowcaseCard = co_await mapping;
    }
    co_return model;
}

// Loads the decks, maps them to display models and builds one tile per model. A failed request or
// an absent service skips the building but still reaches the end, where the panel appears and the
// spinner stops. Only cancellation leaves early, without touching the view.
Task<> ArenaManager::FetchDeckDataAsync(CancellationToken token) {
    if (!_widgets) _widgets.emplace();
    auto* net = Find<Services::Cards::DeckNetService>();
    if (!net) {
        Log::Warning("no deck service: the arena lists no deck", LOG);
    } else {
        auto request = net->GetDeckFindManyAsync(Services::Cards::DeckFilters(true, true), token);
        const auto response = co_await request;
        // Only the scene's end cancels: the view may be gone with it.
        if (token.IsCancellationRequested()) co_return;
        if (response.IsSuccess()) {
            std::vector<Task<DeckDisplayModel>> mappings;
            if (const auto& listed = response.Data()) {
                mappings.reserve(listed->size());
                for (const auto& deck : *listed) mappings.push_back(MapModelAsync(deck, token));
            }
            auto mapped = co_await WhenAll(std::move(mappings));
            if (token.IsCancellationRequested()) co_return;
            // Stored before the tiles are made, because their click handlers carry an index into
            // this list. The order of the list is therefore the order of the carousel, and sorting
            // it later would make clicks select other decks.
            _decks = std::move(mapped);
            auto* display = Find<Services::Cards::DisplayDecksService>();
            for (size_t i = 0; i < _decks.size(); ++i) {
                auto* tile = _ui.CreateDeckWidget();
                if (!tile) continue;
                // Index and uuid are copied into the handlers, which outlive this loop.
                const int index = static_cast<int>(i);
                const std::string uuid = _decks[i].Uuid;
                _tileDisposables.Add(tile->ClickEvent().Subscribe([this, index](const Unit&) { SelectIndex(index); }));
                _tileDisposables.Add(tile->RightClickEvent().Subscribe([this, uuid](const Core::UI::ClickEvent&) { OnRightClickDeck(uuid); }));
                _widgets->emplace_back(&dynamic_cast<RectTransform&>(tile->GetTransform()));
                // Without a showcased card the art surface would stay blank.
                tile->ShowArt(_decks[i].ShowcaseCard != nullptr);
                if (display) display->DisplayDeckAsync(_decks[i], *tile, token).Forget();
            }
            _ui.EnableDeckList(!_decks.empty());
            _ui.EnableNoDeck(_decks.empty());
            auto* selection = Find<Services::Matchmaking::DeckSelectionService>();
            const std::optional<std::string> selected = selection ? selection->SelectedDeck().Value() : std::nullopt;
            OnDeckSelected(selected);
            // A remembered selection can name a deck that is not in the list. Fight is enabled
            // only when the uuid is found among the loaded decks, even though the carousel shows
            // its first deck when nothing is selected.
            const bool listed = selected && !StringUtils::IsBlank(*selected) &&
                                std::any_of(_decks.begin(), _decks.end(), [&](const DeckDisplayModel& deck) { return deck.Uuid == *selected; });
            _ui.SetFightInteractable(listed);
            // Sizes the tiles once by hand, so the centred one is enlarged before the first scroll
            // event arrives.
            OnScrollUpdate();
        }
    }
    _ui.EnableDeckPanel(true);
    _ui.EnableDeckSpinner(false);
}

// ---- Rank and rewards ----

void ArenaManager::ApplyCardTitle(UI::ArenaRewardWidget& tile, const Services::Cards::NewRewardModel& model) const {
    if (model.Type != DTO::TcgCommon::RewardType::SPECIFIC_CARDS || !model.CardRewardData || model.CardRewardData->empty()) return;
    const auto& card = model.CardRewardData->front().Card;
    auto* displayer = tile.RewardDisplayer();
    if (!card || !displayer) return;
    const std::string rarity = StringUtils::SanitizeEnum(card->Rarity, true);
    displayer->SetTitle(_localization.Get("common/card-rarity", {_localization.Get("cards-template/rarity/" + rarity)}));
    displayer->EnableTitle(true);
    displayer->EnableBlockchainState(false);
}

// Chains up to three requests: the player's stats, the champion list for champions only, and the
// rewards of the player's tier. The token is checked after each wait before the view is touched. A
// failed request skips what depends on it, yet the container is still shown and the spinner still
// stops.
Task<> ArenaManager::FetchRankDataAsync(CancellationToken token) {
    const auto user = _user.CurrentUserRx().Value();
    const std::string uuid = user ? user->Uuid : std::string();
    auto statsRequest = _netLeaderboard.UserGetPublicProfileStatsAsync(uuid, token);
    const auto stats = co_await statsRequest;
    if (token.IsCancellationRequested()) co_return;
    if (stats.IsSuccess()) {
        const auto& rank = stats.Data()->CurrentEraRank;
        // A player without a rank this era reads as unranked.
        const ERating tier = rank ? rank->Rank : ERating::UNRANKED;
        const int points = rank ? rank->Points : 0;
        auto* ranks = Find<Services::Rank::RankService>();
        auto icon = ranks ? ranks->GetRankIcon(tier) : nullptr;
        // An unranked player sees a dash instead of a count of 0 points.
        const std::string pointsText =
            tier == ERating::UNRANKED ? std::string("-") : _localization.Get("dashboard/leaderboard/x-points", {std::to_string(points)});
        const std::string tierName = _localization.Get("dashboard/leaderboard/" + StringUtils::SanitizeEnum(tier, true));
        if (tier != ERating::CHAMPION) {
            _ui.SetRankPoints(pointsText);
        } else {
            // Champions are shown by position instead of points. A player ranked 12 in the
            // returned list gets the top-x text with 12; one who is not among the CHAMPION_LIMIT
            // entries requested falls back to the points text.
            auto usersRequest = _netLeaderboard.LeaderboardUserFindManyAsync(CHAMPION_LIMIT, DTO::TcgApi::LeaderboardPosition::TOP, ERating::CHAMPION,
                                                                             token, DTO::TcgApi::LeaderboardType::WEEK_CURRENT, 0);
            const auto users = co_await usersRequest;
            if (token.IsCancellationRequested()) co_return;
            if (users.IsSuccess()) {
                std::optional<int> position;
                if (const auto& list = users.Data()->Users) {
                    const auto own = std::find_if(list->begin(), list->end(), [&](const auto& entry) { return entry.UserUuid == uuid; });
                    if (own != list->end()) position = own->RankNumber;
                }
                _ui.SetRankPoints(position ? _localization.Get("dashboard/leaderboard/top-x", {std::to_string(*position)}) : pointsText);
            }
        }
        auto rewardsRequest = _netLeaderboard.LeaderboardUserFindRewardsAsync(token);
        const auto rewards = co_await rewardsRequest;
        if (token.IsCancellationRequested()) co_return;
        if (rewards.IsSuccess()) {
            std::vector<DTO::TcgApi::FLeaderboardRewardsOdds> odds;
            if (const auto& byRank = rewards.Data()->RewardsByRank) {
                for (const auto& entry : *byRank) {
                    if (entry.Rank != tier || !entry.Rewards) continue;
                    // An entry without its reward has nothing to paint; the odds stay aligned with the models.
                    for (const auto& odd : *entry.Rewards)
                        if (odd.Reward) odds.push_back(odd);
                }
            }
            // Built from the filtered odds in the same order, because the loop below pairs
            // models[i] with odds[i]. Dropping or reordering entries in just one of the two would
            // put a percentage on the wrong reward.
            std::vector<Services::Cards::RewardDisplayService::Potential> potentials;
            potentials.reserve(odds.size());
            for (const auto& entry : odds) potentials.push_back(*entry.Reward);
            auto* display = Find<Services::Cards::RewardDisplayService>();
            Services::Cards::RewardDisplayService::Models models;
            if (display) {
                auto building = display->CreateRewardsAsync(std::move(potentials), token);
                models = co_await building;
            }
            if (token.IsCancellationRequested()) co_return;
            // Old tiles are removed only after the last wait, so the earlier rewards stay visible
            // while the new ones are built and a cancelled fetch does not empty the row.
            _ui.ClearRewardWidgets();
            auto* info = Find<Transition::InfoReward::UI::InfoRewardService>();
            for (size_t i = 0; i < models.size() && i < odds.size(); ++i) {
                auto* tile = _ui.CreateRewardWiget(false);
                if (!tile || !models[i]) continue;
                auto* displayer = tile->RewardDisplayer();
                if (display && displayer) display->DisplayReward(models[i], displayer);
                ApplyCardTitle(*tile, *models[i]);
                // An additional value wins over the odd when an entry has both. Its bonus title is
                // set after ApplyCardTitle and so replaces a rarity title on the same tile.
                if (odds[i].Additional) {
                    tile->SetPercentage(static_cast<float>(*odds[i].Additional), _localization.CurrentCulture());
                    if (displayer) {
                        displayer->SetTitle(_localization.Get("dashboard/leaderboard/reward/bonus-multiplier"));
                        displayer->EnableTitle(true);
                    }
                } else if (odds[i].Odd) {
                    tile->SetPercentage(*odds[i].Odd, _localization.CurrentCulture());
                }
                if (displayer && info) {
                    // The model is copied into the handler, since the list it comes from ends with
                    // this coroutine while the tile can still be clicked.
                    auto model = models[i];
                    _tileDisposables.Add(displayer->ClickEvent().Subscribe([info, model](const Unit&) { info->DisplayInfoReward(model); }));
                }
            }
            _ui.SetRankIcon(std::move(icon));
            _ui.SetRankName(tierName);
        }
    }
    _ui.EnableRankContainer(true);
    _ui.EnableRewardSpinner(false);
}

// ---- Event rewards ----

void ArenaManager::OnEventUpdate(const std::shared_ptr<const DTO::TcgApi::FEventInformations>& info) {
    // Replacing the token makes a build for an earlier event stop at its check, so slow rewards of
    // an old event cannot overwrite those of the new one. This also happens when the update
    // carries no event.
    _eventToken = CancellationTokenSourceExtensions::Renew(_eventToken);
    CreateEventRewardsAsync(info, _eventToken->Token()).Forget();
}

Task<> ArenaManager::CreateEventRewardsAsync(std::shared_ptr<const DTO::TcgApi::FEventInformations> info, CancellationToken token) {
    // Without an event the tiles of an earlier one stay.
    if (!info) co_return;
    auto* display = Find<Services::Cards::RewardDisplayService>();
    if (!display) co_return;
    std::vector<Services::Cards::RewardDisplayService::Potential> potentials;
    // An event without exclusive rewards leaves the list empty: the earlier tiles are then cleared
    // and none are added.
    if (info->DuelExclusiveRewards) potentials = *info->DuelExclusiveRewards;
    auto building = display->CreateRewardsAsync(std::move(potentials), token);
    const auto models = co_await building;
    // Checked before the clearing, so a replaced build leaves the tiles alone for its successor.
    if (token.IsCancellationRequested()) co_return;
    _ui.ClearEventRewardWidgets();
    auto* infoReward = Find<Transition::InfoReward::UI::InfoRewardService>();
    for (const auto& model : models) {
        auto* tile = _ui.CreateRewardWiget(true);
        if (!tile || !model) continue;
        auto* displayer = tile->RewardDisplayer();
        if (displayer) display->DisplayReward(model, displayer);
        ApplyCardTitle(*tile, *model);
        tile->SetPercentage(EVENT_PERCENTAGE, _localization.CurrentCulture());
        if (displayer && infoReward)
            _tileDisposables.Add(displayer->ClickEvent().Subscribe([infoReward, model](const Unit&) { infoReward->DisplayInfoReward(model); }));
    }
}

// ---- Carousel ----

void ArenaManager::SetSelectedDeck(const std::string& uuid) {
    if (!StringUtils::IsBlank(uuid)) {
        if (auto* selection = Find<Services::Matchmaking::DeckSelectionService>()) selection->SetSelection(uuid);
    }
    _ui.SetFightInteractable(!StringUtils::IsBlank(uuid));
}

// No uuid or a blank one moves the carousel to the first deck. A uuid that is not in the list
// leaves it where it is.
void ArenaManager::OnDeckSelected(const std::optional<std::string>& uuid) {
    if (_decks.empty()) return;
    int index = 0;
    if (uuid && !StringUtils::IsBlank(*uuid)) {
        const auto found = std::find_if(_decks.begin(), _decks.end(), [&](const DeckDisplayModel& deck) { return deck.Uuid == *uuid; });
        if (found == _decks.end()) return;
        index = static_cast<int>(found - _decks.begin());
    }
    SetIndex(index);
}

void ArenaManager::SetIndex(int index) {
    // The running snap is cancelled before the position is written, otherwise its next step would
    // pull the content away again. Deck 0 sits at x = 0 and deck 2 at -2 * SHIFT; y is kept.
    CancellationTokenSourceExtensions::CancelAndDispose(_animToken);
    _animToken.reset();
    if (auto* content = Content()) content->SetAnchoredPosition({static_cast<float>(index) * -SHIFT, content->AnchoredPosition().y});
}

void ArenaManager::SelectIndex(int index) {
    if (index >= 0 && index < static_cast<int>(_decks.size())) SetSelectedDeck(_decks[static_cast<size_t>(index)].Uuid);
    SetIndex(index);
}

void ArenaManager::OnScrollUpdate() {
    // Scroll events are subscribed before the decks are fetched, so they can arrive while there
    // are no tiles.
    if (!_widgets || _widgets->empty()) return;
    auto* content = Content();
    if (!content) return;
    const float position = content->AnchoredPosition().x / -SHIFT;
    for (size_t i = 0; i < _widgets->size(); ++i) {
        auto* tile = (*_widgets)[i].Get();
        if (!tile) continue;
        // Distance is counted in decks. At position 1.2, tile 1 is 0.2 away and gets 1.125, while
        // tile 2 at 0.8 stays at 1. The enlargement reaches 1.25 in the centre and falls to
        // exactly 1 at a distance of 0.4, so no tile jumps in size.
        const float distance = std::abs(position - static_cast<float>(i));
        const float scale = distance < 0.4f ? 1.25f - 0.25f * distance / 0.4f : 1.0f;
        tile->SetLocalScale({scale, scale, 1.0f});
    }
}

// Stops a snap still under way, so it does not move the content against the player's drag.
void ArenaManager::OnBeginDrag() {
    CancellationTokenSourceExtensions::CancelAndDispose(_animToken);
    _animToken.reset();
}

void ArenaManager::OnEndDrag() {
    if (auto* content = Content()) {
        // Rounds to the nearest deck: x = -1.6 * SHIFT gives 1.6 + 0.5 = 2.1, so index 2. Beyond
        // either end the range check keeps the previous selection.
        const int index = ArenaRules::IndexAt(content->AnchoredPosition().x);
        if (index >= 0 && index < static_cast<int>(_decks.size())) SetSelectedDeck(_decks[static_cast<size_t>(index)].Uuid);
    }
    // The snap starts after the selection is written. That write can come back through
    // OnDeckSelected to SetIndex, which cancels _animToken and would end a snap started earlier.
    _animToken = CancellationTokenSourceExtensions::Renew(_animToken);
    AnimAsync(_animToken->Token()).Forget();
}

Task<> ArenaManager::AnimAsync(CancellationToken token) {
    auto* scroll = _ui.ScrollRect();
    auto* content = Content();
    if (!scroll || !content) co_return;
    // Ends the scroll's own movement before the start position is read, so that leftover speed
    // does not push against the snap.
    scroll->StopMovement();
    const float from = content->AnchoredPosition().x;
    // Not clamped to the decks: a drag far past either end rests where it was aimed.
    const float to = static_cast<float>(ArenaRules::IndexAt(from)) * -SHIFT;
    // The content can be destroyed during the snap, so each step asks the handle for it and does
    // nothing once it is gone. Only x is animated; y is read afresh each time.
    Handle<RectTransform> moved(content);
    auto snap = Utils::Interpolation::Async(
        [moved](float x) {
            if (auto* live = moved.Get()) live->SetAnchoredPosition({x, live->AnchoredPosition().y});
        },
        from, to, SNAP_SECONDS, Utils::Easing::EasingFunction::EaseInOutBounce, token);
    co_await snap;
}

}  // namespace VMR::Core::Scenes::Main::Dashboard
