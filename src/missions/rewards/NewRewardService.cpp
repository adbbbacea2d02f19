#include "missions/rewards/NewRewardService.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "account/WebSocketService.h"
#include "cards/blasts/PlayBlastsLibrary.h"
#include "cards/rewards/RewardDisplayService.h"
#include "contracts/gameplay/records/ApiMessage.h"
#include "contracts/helpers/StringUtils.h"
#include "shell/localization/LocalizationService.h"
#include "shell/navigation/NavigationService.h"

namespace VMR::Core::Scenes::Transition::NewReward::Service {

using Platform::CancellationToken;
using Platform::Task;
using DTO::TcgCommon::RewardType;

namespace {

// Types outside the order count as -1: they come before every listed type.
int RewardDisplayPosition(RewardType type) {
    const auto& order = NewRewardService::REWARD_SORT_ORDER;
    const auto found = std::find(order.begin(), order.end(), type);
    return found == order.end() ? -1 : static_cast<int>(found - order.begin());
}

}  // namespace

NewRewardService::NewRewardService(Services::Navigation::NavigationService& nav, Services::Network::WebSocketService& ws,
                                   Services::Cards::RewardDisplayService& mapper,
                                   Services::Localization::LocalizationService& localization,
                                   Main::Play::Branches::UI::Blasts::View::PlayBlastsLibrary& libBlasts)
    : _nav(nav), _ws(ws), _mapper(mapper), _localization(localization), _libBlasts(libBlasts) {}

NewRewardService::~NewRewardService() { Dispose(); }

void NewRewardService::Initialize() {
    _lifeToken = std::make_unique<Platform::CancellationTokenSource>();
    _lifeDisposables.Add(_ws.Api().TypedReceptionEvent().Subscribe(
        [this](const DTO::TcgGameplay::ApiMessage& message) { OnApiMessageReceived(message); }));
}

void NewRewardService::Dispose() {
    if (std::exchange(_disposed, true)) return;
    if (_lifeToken) {
        if (!_lifeToken->IsCancellationRequested()) _lifeToken->Cancel();
        _lifeToken->Dispose();
    }
    _lifeDisposables.Dispose();
    if (!_lifetime.IsCancellationRequested()) _lifetime.Cancel();
}

NewRewardService::Models NewRewardService::SortForDisplay(const Models& rewards) const {
    Models sorted;
    sorted.reserve(rewards.size());
    for (const auto& reward : rewards) {
        if (reward) sorted.push_back(reward);
    }
    if (sorted.size() != rewards.size())
        _log.Error("A reward list held " + std::to_string(rewards.size() - sorted.size()) + " empty entries; they are left out.");
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& left, const auto& right) {
        return RewardDisplayPosition(left->Type) < RewardDisplayPosition(right->Type);
    });
    return sorted;
}

Task<> NewRewardService::DisplayRewardsAsync(Models rewards, CancellationToken token, bool autoClose) {
    // One list at a time: a list that arrives while another shows is not kept for later.
    if (rewards.empty() || _rewardsRx.Value()) co_return;
    Models sorted = SortForDisplay(rewards);
    if (sorted.empty()) co_return;
    Clear();
    if (!_isOpen) Open();
    _rewardsRx.SetValue(std::make_shared<Models>(std::move(sorted)));
    _autoClose = autoClose;
    Task<> wait = WaitForNextAsync(std::move(token));
    co_await wait;
}

Task<> NewRewardService::DisplayRewardsAsync(std::vector<DTO::TcgApi::FGrantedReward> rewards, CancellationToken token,
                                             bool autoClose) {
    if (rewards.empty()) co_return;
    Task<Models> conversion = _mapper.CreateRewardsAsync(std::move(rewards), token);
    Models models = co_await conversion;
    // The caller left during the conversion: nothing is shown for it.
    if (token.IsCancellationRequested()) co_return;
    Task<> display = DisplayRewardsAsync(std::move(models), std::move(token), autoClose);
    co_await display;
}

Task<> NewRewardService::DisplayRewardsAsync(std::vector<DTO::TcgApi::FPotentialReward> rewards, CancellationToken token,
                                             bool autoClose) {
    Task<Models> conversion = _mapper.CreateRewardsAsync(std::move(rewards), token);
    Models models = co_await conversion;
    if (token.IsCancellationRequested()) co_return;
    Task<> display = DisplayRewardsAsync(std::move(models), std::move(token), autoClose);
    co_await display;
}

Task<> NewRewardService::DisplayExpAsync(ExpPtr exp, CancellationToken token, bool autoClose) {
    // Only the experience value is tested: a list on screen gives way to it.
    if (!exp || _expRx.Value()) co_return;
    Clear();
    if (!_isOpen) Open();
    _expRx.SetValue(std::move(exp));
    _autoClose = autoClose;
    Task<> wait = WaitForNextAsync(std::move(token));
    co_await wait;
}

Task<> NewRewardService::DisplayRankAsync(RankPtr rank, CancellationToken token, bool autoClose) {
    if (!rank || _rankRx.Value()) co_return;
    Clear();
    if (!_isOpen) Open();
    _rankRx.SetValue(std::move(rank));
    _autoClose = autoClose;
    Task<> wait = WaitForNextAsync(std::move(token));
    co_await wait;
}

void NewRewardService::Open() {
    _isOpen = true;
    const uint64_t change = ++_sceneChanges;
    if (_removal.IsCompleted()) {
        _nav.AddTransitionSceneAsync(std::string(SCENE)).Forget();
        return;
    }
    AddAfterRemovalAsync(change).Forget();
}

Task<> NewRewardService::AddAfterRemovalAsync(uint64_t sceneChange) {
    Task<> removal = _removal;
    try {
        co_await removal;
    } catch (const Platform::OwnerGoneException&) {
        throw;
    } catch (...) {
        // The removal reported its own failure; the add is tried all the same.
    }
    // A Close (or another Open) after this one decides what the overlay becomes.
    if (sceneChange != _sceneChanges) co_return;
    Task<> add = _nav.AddTransitionSceneAsync(std::string(SCENE));
    co_await add;
}

void NewRewardService::Clear() {
    ++_display;
    _rewardsRx.SetValue(nullptr);
    _expRx.SetValue(nullptr);
    _rankRx.SetValue(nullptr);
}

Task<> NewRewardService::WaitForNextAsync(CancellationToken token) {
    const uint64_t display = _display;
    _hasNexted = false;
    const auto linked = Platform::CancellationTokenSource::CreateLinkedTokenSource({token, _lifetime.Token()});
    auto hasNexted = [this] { return _hasNexted; };
    try {
        co_await Platform::WaitUntil(hasNexted, linked->Token());
    } catch (const Platform::OperationCanceledException&) {
        // The caller stopped waiting, the player did not: the display stays until the tap, which then ends
        // it as this wait would have, so that later lists are not dropped behind an overlay nobody closes.
        if (display == _display) FinishAtTapAsync(display).Forget();
        throw;
    }
    if (_autoClose) Close();
}

Task<> NewRewardService::FinishAtTapAsync(uint64_t display) {
    // A newer request or a Close takes the display over, and its own wait or caller ends it.
    auto tappedOrReplaced = [this, display] { return _hasNexted || display != _display; };
    co_await Platform::WaitUntil(tappedOrReplaced, _lifetime.Token());
    if (display != _display) co_return;
    if (_autoClose) Close();
}

void NewRewardService::Next() { _hasNexted = true; }

void NewRewardService::Close() {
    Clear();
    _isOpen = false;
    ++_sceneChanges;
    // Only a removal still running is waited for: a finished one is let go, not kept by the next.
    Task<> previous = _removal.IsPending() ? std::move(_removal) : Task<>();
    _removal = RemoveSceneAsync(std::move(previous));
}

Task<> NewRewardService::RemoveSceneAsync(Task<> previousRemoval) {
    // Asked for now, so that the navigation's one-frame check counts from the frame of the Close.
    Task<> removal = _nav.RemoveTransitionSceneAsync(std::string(SCENE));
    try {
        co_await previousRemoval;
    } catch (const Platform::OwnerGoneException&) {
        throw;
    } catch (...) {
        // Reported when it failed.
    }
    // Released once it has ended, so that closes in a row never hold a chain of finished frames.
    previousRemoval = Task<>();
    try {
        co_await removal;
    } catch (const Platform::OperationCanceledException&) {
        throw;
    } catch (const std::exception& error) {
        Utils::Logging::Log::Error(std::string("The overlay could not be removed: ") + error.what(), LOG);
    }
}

void NewRewardService::OnApiMessageReceived(const DTO::TcgGameplay::ApiMessage& message) {
    if (!message.EventType || *message.EventType != DTO::TcgCommon::ApiEvents::SPECIAL_ATTACK_STATUS_UPDATE) return;
    if (!message.PayloadSpecialAttackStatusUpdates || !message.PayloadSpecialAttackStatusUpdates->StatusUpdates) return;
    Models rewards;
    for (const auto& update : *message.PayloadSpecialAttackStatusUpdates->StatusUpdates) {
        auto reward = std::make_shared<Services::Cards::NewRewardModel>();
        reward->Type = RewardType::BLASTS;
        reward->Amount = 1;
        Services::Cards::BlastRewardData blast;
        blast.SpecialAttack = update.SpecialAttack;
        blast.Level = update.Level;
        blast.Icon = _libBlasts.GetIcon(update.SpecialAttack, update.Level);
        reward->BlastRewardData = std::vector<Services::Cards::BlastRewardData>{std::move(blast)};
        // Every entry is shown, whatever its status says.
        const std::string key = "entity/blast/" + Utils::StringUtils::SanitizeEnum(update.SpecialAttack) + "/name";
        reward->Name = Utils::StringUtils::ToUpper(_localization.Get(key));
        rewards.push_back(std::move(reward));
    }
    if (rewards.empty() || !_lifeToken || _lifeToken->IsDisposed()) return;
    DisplayRewardsAsync(std::move(rewards), _lifeToken->Token(), true).Forget();
}

}  // namespace VMR::Core::Scenes::Transition::NewReward::Service
