/*
 * Runs the single mail view from the uuid of the current mail, which reaches SetModel through a
 * subscription made in Initialize. Opening fetches the mail, maps it to a view model with sorted
 * rewards, acknowledges delivered assets if needed and then shows it. Collecting, deleting and the
 * recap work from the stored model and rewards. Each flow has its own token source, and after an
 * await the token is checked before the stored model is replaced or the view redrawn.
 */
#include "missions/inbox/NewInboxSingleMailManager.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "cards/chests/OpeningResultBundle.h"
#include "cards/rewards/AcknowledgeNetService.h"
#include "cards/rewards/RewardDisplayService.h"
#include "missions/inbox/NewInboxNetService.h"
#include "missions/inbox/NewInboxService.h"
#include "missions/inbox/NewInboxSingleMailController.h"
#include "missions/rewards/NewRewardService.h"
#include "overlays/popup/PopupService.h"
#include "platform/engine/GameObject.h"
#include "shell/localization/LocalizationService.h"
#include "shell/navigation/NavigationService.h"
#include "ui/widgets/LoadingSpinnerWidget.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Transition::NewInbox::Logic {

using DTO::TcgCommon::RewardType;
using Platform::CancellationToken;
using Platform::Task;
using Utils::Extensions::CancellationTokenSourceExtensions;

NewInboxSingleMailManager::NewInboxSingleMailManager(Service::NewInboxService& service, Service::NewInboxNetService& net,
                                                     Scene::NewInboxSingleMailController& controller,
                                                     NewReward::Service::NewRewardService& rewardService,
                                                     Services::Cards::RewardDisplayService& displayReward, Context::Popup::PopupService& popup,
                                                     Inbox::Services::AcknowledgeNetService& ackNetService,
                                                     Common::UI::LoadingSpinnerWidget& loadingSpinner,
                                                     Services::Navigation::NavigationService& nav,
                                                     Services::Localization::LocalizationService& localization)
    : _service(service),
      _net(net),
      _controller(controller),
      _rewardService(rewardService),
      _displayReward(displayReward),
      _popup(popup),
      _ackNetService(ackNetService),
      _loadingSpinner(loadingSpinner),
      _nav(nav),
      _localization(localization) {}

NewInboxSingleMailManager::~NewInboxSingleMailManager() = default;

void NewInboxSingleMailManager::Initialize() {
    // The sources come before the subscriptions, so that a value delivered during Subscribe
    // already finds them in place.
    _fetchMailTokenSrc = std::make_unique<Platform::CancellationTokenSource>();
    _collectRewardsTokenSrc = std::make_unique<Platform::CancellationTokenSource>();
    _deleteMailTokenSrc = std::make_unique<Platform::CancellationTokenSource>();
    _subs.Add(_service.CurrentSingleMail().Subscribe([this](const std::optional<std::string>& uuid) { SetModel(uuid); }));
    // The background button does not touch the view itself: it empties the current mail, and the
    // subscription above then hands SetModel no uuid, which clears the view.
    _subs.Add(_controller.BgButtonClickEvent().Subscribe([this](const Platform::Unit&) { _service.SetCurrentSingleMail(std::nullopt); }));
    _subs.Add(_controller.DeleteButtonClickEvent().Subscribe([this](const Platform::Unit&) { OnDeleteButtonClick(); }));
    _subs.Add(_controller.CollectButtonClickEvent().Subscribe([this](const Platform::Unit&) { OnCollectButtonClick(); }));
    _subs.Add(_controller.OpenRewardRecapButtonClickEvent().Subscribe([this](const Platform::Unit&) { OnOpenRewardRecapClick(); }));
}

void NewInboxSingleMailManager::Dispose() {
    // Subscriptions go first, so that no click or mail change can start a new flow, and renew a
    // source, while the running ones are being cancelled.
    _subs.Dispose();
    CancellationTokenSourceExtensions::CancelAndDispose(_collectRewardsTokenSrc);
    CancellationTokenSourceExtensions::CancelAndDispose(_fetchMailTokenSrc);
    CancellationTokenSourceExtensions::CancelAndDispose(_deleteMailTokenSrc);
}

void NewInboxSingleMailManager::ShowSpinner(bool shown) { _loadingSpinner.GetGameObject().SetActive(shown); }

void NewInboxSingleMailManager::Show() { _controller.SetModel(_model); }

int NewInboxSingleMailManager::SortKey(RewardType type) {
    switch (type) {
        case RewardType::CHESTS: return 0;
        case RewardType::SPECIFIC_CARDS: return 1;
        case RewardType::CURRENCIES: return 2;
        case RewardType::COSMETICS: return 3;
        default: return 4;
    }
}

NewInboxSingleMailManager::Rewards NewInboxSingleMailManager::SortRewards(Rewards rewards) {
    // For example currencies, chest A and chest B have the keys 2, 0, 0 and come out as A, B,
    // currencies. A null entry is ranked by the enumeration's zero value instead of being
    // dereferenced.
    std::stable_sort(rewards.begin(), rewards.end(), [](const auto& left, const auto& right) {
        return SortKey(left ? left->Type : RewardType{}) < SortKey(right ? right->Type : RewardType{});
    });
    return rewards;
}

std::string NewInboxSingleMailManager::ColorSignature(std::string content) {
    for (const auto& [from, to] : {std::pair{SIGNATURE_OPEN, SIGNATURE_COLOR_OPEN}, std::pair{SIGNATURE_CLOSE, SIGNATURE_COLOR_CLOSE}}) {
        // The search resumes behind the inserted text, so a replacement is not scanned again. With
        // an opening tag at 5, its 11 characters become 15 and the search goes on at 20. Opening
        // and closing tags are replaced in separate passes, without pairing them.
        for (size_t at = content.find(from); at != std::string::npos; at = content.find(from, at + to.size()))
            content.replace(at, from.size(), to);
    }
    return content;
}

void NewInboxSingleMailManager::SetModel(const std::optional<std::string>& uuid) {
    // Renewing happens for an empty uuid as well, so closing the view also cancels an open that is
    // still waiting for its answer.
    _fetchMailTokenSrc = CancellationTokenSourceExtensions::Renew(_fetchMailTokenSrc);
    SetModelAsync(uuid, _fetchMailTokenSrc->Token()).Forget();
}

Task<> NewInboxSingleMailManager::SetModelAsync(std::optional<std::string> uuid, CancellationToken token) {
    // An absent, empty or all-space uuid means no mail: all_of is true for an empty string. The
    // unsigned char parameter keeps std::isspace defined for bytes above 127.
    const bool blank = !uuid || std::all_of(uuid->begin(), uuid->end(), [](unsigned char c) { return std::isspace(c) != 0; });
    if (blank) {
        _controller.SetModel(nullptr);
        co_return;
    }
    // From here on each exit of this coroutine has to hide the spinner again, since no guard
    // object does it.
    ShowSpinner(true);
    auto response = co_await _net.InAppMailFindOneAsync(*uuid, token);
    if (token.IsCancellationRequested()) {
        ShowSpinner(false);
        co_return;
    }
    if (!response.IsSuccess()) {
        if (response.HasErrors()) _log.Error(response.Errors()->front().Message);
        ShowSpinner(false);
        co_return;
    }
    auto model = co_await MapSingleMailAsync(*response.Data(), token);
    if (token.IsCancellationRequested()) {
        ShowSpinner(false);
        co_return;
    }
    // The model is stored only after the check above, so an open cancelled during the fetch or the
    // mapping cannot replace the mail of a newer one.
    _model = std::move(model);
    // The recap is the shown mail's own: an older open cancelled meanwhile never adds to it.
    _rewards = _model->Acknowledgements;
    if (!_model->Acknowledgements.empty() && !_model->Acknowledged) {
        // A newer open may replace _model during the wait, so this copy of the pointer keeps the
        // acknowledged mail alive and makes the flag land on it. The view is shown only after the
        // wait.
        const auto shown = _model;
        co_await _ackNetService.InAppMailAcknowledgeAssetsAsync(_model->Uuid, token);
        // Whatever the answer: the player has seen them.
        shown->Acknowledged = true;
        if (token.IsCancellationRequested()) {
            ShowSpinner(false);
            co_return;
        }
    }
    Show();
    ShowSpinner(false);
}

// The lists are borrowed: the caller must keep them alive until the task ends. Both callers await
// it while the list sits in their own frame, in the mail or in the response. If both lists had
// entries, the potential one would win.
Task<NewInboxSingleMailManager::Rewards> NewInboxSingleMailManager::CreateAndSortRewardsAsync(
    const std::vector<DTO::TcgApi::FPotentialReward>* potential, const std::vector<DTO::TcgApi::FGrantedReward>* granted,
    CancellationToken token) {
    const bool hasPotential = potential && !potential->empty();
    const bool hasGranted = granted && !granted->empty();
    if (!hasPotential && !hasGranted) co_return Rewards();
    // Two awaits in one conditional expression are miscompiled by GCC 12: one statement each.
    Rewards rewards;
    if (hasPotential) {
        rewards = co_await _displayReward.CreateRewardsAsync(*potential, token);
    } else {
        rewards = co_await _displayReward.CreateRewardsAsync(*granted, token);
    }
    co_return SortRewards(std::move(rewards));
}

Task<std::shared_ptr<NewInboxSingleMailModel>> NewInboxSingleMailManager::MapSingleMailAsync(DTO::TcgApi::FInAppMail mail,
                                                                                             CancellationToken token) {
    // The mail is a by-value parameter, so the list pointers handed out below stay valid across
    // the awaits. Absent or empty lists leave the model's own list empty.
    auto model = std::make_shared<NewInboxSingleMailModel>();
    if (mail.Rewards && !mail.Rewards->empty()) model->PotentialRewards = co_await CreateAndSortRewardsAsync(&*mail.Rewards, nullptr, token);
    if (mail.Rewarded && !mail.Rewarded->empty()) model->GrantedRewards = co_await CreateAndSortRewardsAsync(nullptr, &*mail.Rewarded, token);
    if (mail.Acknowledgements && !mail.Acknowledgements->empty()) {
        model->Acknowledgements = co_await CreateAndSortRewardsAsync(nullptr, &*mail.Acknowledgements, token);
    }
    model->Content = ColorSignature(mail.Content.value_or(""));
    const bool hasAcknowledgements = mail.Acknowledgements && !mail.Acknowledgements->empty();
    // The title follows the flag as the server sent it, before this open acknowledges anything: a
    // first open with delivered assets shows the reward title, and a later fetch that reports them
    // acknowledged shows the recap title.
    model->RewardTitle = _localization.Get(hasAcknowledgements && mail.Acknowledged ? RECAP_TITLE_KEY : REWARD_TITLE_KEY);
    model->Uuid = mail.Uuid.value_or("");
    model->Title = mail.Title.value_or("");
    model->Read = mail.Read;
    model->RewardClaimed = mail.RewardClaimed;
    model->Acknowledged = mail.Acknowledged;
    model->ListTokenId = mail.TokenId.value_or(std::vector<int32_t>{});
    model->CreatedAtText = Service::NewInboxService::FormatDate(mail.CreatedAt);
    model->ExpirationText = mail.ExpireAt ? _service.ParseExpirationDate(*mail.ExpireAt) : std::string();
    co_return model;
}

void NewInboxSingleMailManager::OnCollectButtonClick() {
    _collectRewardsTokenSrc = CancellationTokenSourceExtensions::Renew(_collectRewardsTokenSrc);
    CollectRewardsAsync(_collectRewardsTokenSrc->Token()).Forget();
}

Task<> NewInboxSingleMailManager::CollectRewardsAsync(CancellationToken token) {
    // The flow stays with the mail that was current when it started, even if _model changes during
    // the waits; the local pointer keeps it alive.
    const auto model = _model;
    if (!model) co_return;
    ShowSpinner(true);
    auto response = co_await _net.InAppMailClaimRewardsFromMailAsync(model->Uuid, token);
    if (token.IsCancellationRequested() || !response.IsSuccess()) {
        ShowSpinner(false);
        co_return;
    }
    const auto& granted = *response.Data();
    Rewards sorted = co_await CreateAndSortRewardsAsync(nullptr, &granted, token);
    if (token.IsCancellationRequested()) {
        ShowSpinner(false);
        co_return;
    }
    model->RewardClaimed = true;
    // A claimed mail swaps its potential rewards for the granted ones. The strip gets the sorted
    // copy, while the reward display at the end receives the server's own order.
    model->PotentialRewards.clear();
    model->GrantedRewards = sorted;
    // Shown again only while it is still the mail on screen.
    if (model == _model) Show();
    // The service is told even when another mail is on screen by now, because the claim concerns
    // this uuid.
    _service.SetMailClaimed(model->Uuid);
    ShowSpinner(false);
    if (!granted.empty()) _rewardService.DisplayRewardsAsync(granted, token, true).Forget();
}

void NewInboxSingleMailManager::OnDeleteButtonClick() {
    _popup.Display(_localization.Get(DELETE_MAIL_KEY), _localization.Get(WARNING_KEY),
                   std::vector<Context::Popup::PopupButtonPair>{{_localization.Get(CANCEL_KEY), [] {}},
                                                                {_localization.Get(CONFIRM_KEY),
                                                                 // The popup outlives the inbox.
                                                                 Platform::WhileAlive(*this, [this] { OnConfirmDeleteMessage(); })}});
}

void NewInboxSingleMailManager::OnConfirmDeleteMessage() {
    // Nothing happens if no mail has been loaded or the source does not exist. The delete source
    // is never renewed, so a second deletion does not cancel the first; only Dispose does.
    if (!_model || !_deleteMailTokenSrc) return;
    DeleteMailAsync(_model->Uuid, _deleteMailTokenSrc->Token()).Forget();
}

Task<> NewInboxSingleMailManager::DeleteMailAsync(std::string uuid, CancellationToken token) {
    // The answer is not read: the line goes either way, and the next fetch shows what the server kept.
    co_await _net.InAppMailDeleteOneGQLAsync(uuid, token);
    if (token.IsCancellationRequested()) co_return;
    // The view is closed through the current mail first, then the line is dropped; both are
    // skipped once Dispose has cancelled the token.
    _service.SetCurrentSingleMail(std::nullopt);
    _service.SetMailRemoved(uuid);
}

void NewInboxSingleMailManager::OnOpenRewardRecapClick() {
    std::vector<std::shared_ptr<Services::Cards::CardModel>> cards;
    // Flattens the delivered rewards into one card list in strip order: two card rewards with 2
    // and 3 entries give 5 cards. Other kinds, null rewards and rewards without card data are
    // passed over.
    for (const auto& reward : _rewards) {
        if (!reward || reward->Type != RewardType::SPECIFIC_CARDS || !reward->CardRewardData) continue;
        for (const auto& card : *reward->CardRewardData) cards.push_back(card.Card);
    }
    auto bundle = Main::Loot::Models::OpeningResultBundle::ForMailRecap(std::move(cards));
    _nav.AddTransitionSceneAsync(std::string(RECAP_SCENE), bundle).Forget();
}

}  // namespace VMR::Core::Scenes::Transition::NewInbox::Logic
