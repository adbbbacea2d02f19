/*
 * Fetches the chest slots from the server, draws a tile for each and lets the player claim the
 * ready ones. Initialize must run first, since it makes the life token that FetchData and
 * ClaimIncubator require. Each fetch renews the fetch token, which ends the older fetch and its
 * countdowns, then rebuilds the tiles; a successful claim leads back to FetchData. Claims run on
 * the life token instead, so a new fetch does not cancel them.
 */
#include "dashboard/IncubatorManager.h"

#include <unicode/locid.h>

#include <vector>

#include "account/ClaimableService.h"
#include "account/TimeService.h"
#include "cards/chests/ChestExtrasService.h"
#include "cards/chests/ChestModel.h"
#include "contracts/helpers/StringUtils.h"
#include "dashboard/IncubatorUIController.h"
#include "dashboard/IncubatorWidget.h"
#include "loot/LootUnlockerNetService.h"
#include "missions/rewards/NewRewardService.h"
#include "platform/engine/GameObject.h"
#include "platform/rx/Observable.h"
#include "shell/localization/LocalizationService.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::Dashboard {

using namespace Platform;
using Utils::Extensions::CancellationTokenSourceExtensions;

IncubatorManager::IncubatorManager(UI::IncubatorUIController& view, Loot::Service::LootUnlockerNetService& net,
                                   Services::Localization::LocalizationService& localization, Services::Claimable::ClaimableService& claimable,
                                   DiContainer& container)
    : _view(view), _net(net), _localization(localization), _claimable(claimable), _container(container) {}

// Repeats the cancelling of Dispose, so work is also stopped when the manager is destroyed without
// it.
IncubatorManager::~IncubatorManager() {
    CancellationTokenSourceExtensions::CancelAndDispose(_fetchToken);
    CancellationTokenSourceExtensions::CancelAndDispose(_lifeToken);
}

// Looks the service up at each call and may give null, so callers go on without it.
template <class T>
T* IncubatorManager::Find() const {
    return _container.TryResolve<T>();
}

void IncubatorManager::Initialize() {
    _lifeToken = std::make_unique<CancellationTokenSource>();
    FetchData();
}

void IncubatorManager::Dispose() {
    CancellationTokenSourceExtensions::CancelAndDispose(_fetchToken);
    _fetchToken.reset();
    CancellationTokenSourceExtensions::CancelAndDispose(_lifeToken);
    _lifeToken.reset();
}

// Falls back to the device clock without a time service. The countdown uses only the difference
// between two readings.
Utils::DateTime IncubatorManager::ServerNow() const {
    if (auto* time = Find<Services::Time::TimeService>()) return time->ServerUtcNow();
    return std::chrono::time_point_cast<Utils::DateTime::duration>(std::chrono::system_clock::now());
}

void IncubatorManager::FetchData() {
    // The life token exists only between Initialize and Dispose, so a late call starts nothing.
    if (!_lifeToken) return;
    // Also stops every running countdown.
    _fetchToken = CancellationTokenSourceExtensions::Renew(_fetchToken);
    FetchDataAsync(_fetchToken->Token()).Forget();
}

Task<> IncubatorManager::FetchDataAsync(CancellationToken token) {
    auto asked = _net.CardChestRewardPreviewAsync(token);
    const auto response = co_await asked;
    // Leaving here keeps the old tiles and the claim flag as they were.
    if (!response.IsSuccess() || token.IsCancellationRequested()) co_return;
    const auto slots = response.Data()->Slots.value_or(std::vector<DTO::TcgApi::FGqlCardChestRewardSlot>{});
    bool ready = false;
    // One ready slot is enough. A slot without a time is empty and does not count.
    for (const auto& slot : slots) ready = ready || (slot.CanClaimInMs && *slot.CanClaimInMs < 1);
    _claimable.SetCanClaimIncubator(ready);

    std::vector<std::shared_ptr<Loot::Models::ChestModel>> models;
    if (auto* chests = Find<Loot::Service::ChestExtrasService>()) {
        // One task per slot in slot order, so models[i] belongs to slots[i]. Without the service
        // the list stays empty, and the index test at the icon covers that.
        std::vector<Task<Loot::Service::ChestExtrasService::ChestModelPtr>> building;
        for (const auto& slot : slots) building.push_back(chests->GetChestModelForShopAsync(slot.ChestPreview));
        for (auto& model : building) {
            auto built = std::move(model);
            models.push_back(co_await built);
        }
    }
    // Checked again because a newer fetch may have begun while the models were awaited; this one
    // must not clear its tiles.
    if (token.IsCancellationRequested()) co_return;

    _view.ClearIncubators();
    for (size_t i = 0; i < slots.size(); ++i) {
        const auto& slot = slots[i];
        UI::IncubatorWidget* tile = _view.CreateIncubator();
        if (!tile) continue;
        // A slot whose chest has no model shows no picture either.
        tile->SetChestIcon(i < models.size() && models[i] ? models[i]->TransparencySprite : nullptr);
        const std::string uuid = slot.ChestUuid.value_or("");
        // Lives as long as the tile: its button goes with it.
        tile->CollectEvent().Subscribe([this, uuid](const Unit&) { ClaimIncubator(uuid); });
        // No time means an empty slot, below 1 a chest that can be claimed, and anything else a
        // countdown: 5400000 starts at 90 minutes.
        if (!slot.CanClaimInMs) {
            tile->EnableEmpty(true);
            tile->EnableFill(false);
            tile->EnableChest(false);
        } else if (*slot.CanClaimInMs < 1) {
            tile->SetChestClaimPose();
            tile->FloatingAnim();
            tile->EnableCollect(true);
        } else {
            tile->EnableFill(true);
            RefreshCooldownAsync(std::chrono::milliseconds(static_cast<long long>(*slot.CanClaimInMs)), ServerNow(), Handle<UI::IncubatorWidget>(tile),
                                 token)
                .Forget();
        }
    }
}

// Works the remaining time out from the clock on each pass, so late wake-ups do not add up: 3
// seconds into a 10000 ms wait, 7000 ms are left. The tile is held by handle because a rebuild may
// destroy it between passes.
Task<> IncubatorManager::RefreshCooldownAsync(std::chrono::milliseconds duration, Utils::DateTime start, Handle<UI::IncubatorWidget> tile,
                                              CancellationToken token) {
    while (true) {
        const auto remaining = duration - std::chrono::duration_cast<std::chrono::milliseconds>(ServerNow() - start);
        if (remaining.count() <= 0 || token.IsCancellationRequested()) break;
        auto* live = tile.Get();
        if (!live) co_return;
        live->SetTime(Utils::StringUtils::FormatTimeShortened(remaining, icu::Locale::getDefault(), _localization.GetDurationShortenedSuffix()));
        auto wait = Delay(1.0, token);
        co_await wait;
    }
    // The loop ends both on cancellation and when time runs out; only the second may switch the
    // tile.
    if (token.IsCancellationRequested()) co_return;
    // The flag waits for the next fetch: only the server says a slot is ready.
    if (auto* live = tile.Get()) live->SwitchState();
}

void IncubatorManager::ClaimIncubator(const std::string& uuid) {
    // One claim at a time: a second click is dropped, so the emplace below does not replace a task
    // that is still running.
    if (IsClaiming() || !_lifeToken) return;
    _claimTask.emplace(ClaimIncubatorAsync(uuid, _lifeToken->Token()));
}

// The uuid is taken by value so that the coroutine keeps its own copy across the await.
Task<> IncubatorManager::ClaimIncubatorAsync(std::string uuid, CancellationToken token) {
    auto claimed = _net.CardChestRewardSlotClaimAsync(uuid, token);
    const auto response = co_await claimed;
    if (!response.IsSuccess() || token.IsCancellationRequested()) co_return;
    if (auto* rewards = Find<Transition::NewReward::Service::NewRewardService>()) rewards->DisplayRewardsAsync(*response.Data(), token, true).Forget();
    // The rewards are not awaited, so the tiles are fetched anew while they are on show. The
    // claimed slot changes only through that fetch.
    FetchData();
}

}  // namespace VMR::Core::Scenes::Main::Dashboard
