/*
 * Turns the statistics published by the service into pages of the view. Each published list runs
 * through one coroutine that loads a box picture, fills a page and moves on to the next entry, and
 * reveals the panel once the list is done. In the other direction, the view's end event is passed
 * to the service, which releases its waiting caller. A single life token, made in Initialize and
 * cancelled in Dispose, bounds the waits.
 */
#include "inventory/result/CollectionProgressManager.h"

#include <functional>
#include <string>
#include <vector>

#include "assets/AddressablesService.h"
#include "inventory/result/CollectionProgressUIController.h"
#include "platform/render/Texture.h"
#include "platform/task/Awaiters.h"
#include "shell/localization/LocalizationService.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Transition::CollectionProgress {

using namespace Platform;
using Main::Loot::Models::CardChestOpeningStatsModel;
using Utils::Extensions::CancellationTokenSourceExtensions;

CollectionProgressManager::CollectionProgressManager(CollectionProgressService& service, CollectionProgressUIController& ui,
                                                     Services::Addressables::AddressablesService& addressables,
                                                     Services::Localization::LocalizationService& localization)
    : _service(service), _ui(&ui), _addressables(addressables), _localization(localization) {}

CollectionProgressManager::~CollectionProgressManager() { Dispose(); }

void CollectionProgressManager::Initialize() {
    _lifeToken = std::make_unique<CancellationTokenSource>();
    // The token is created first because the callback reads it to start the building.
    _lifeDisposables.Add(_service.StatsRx().Subscribe([this](const CollectionProgressService::StatsPtr& stats) {
        if (_lifeToken) CreateStats(stats, _lifeToken->Token()).Forget();
    }));
    if (auto* ui = _ui.Get()) _lifeDisposables.Add(ui->EndReachedEvent().Subscribe([this](const Unit&) { _service.Next(); }));
}

void CollectionProgressManager::Dispose() {
    // Subscriptions go first, so no new list can start building while the token is being
    // cancelled.
    _lifeDisposables.Dispose();
    CancellationTokenSourceExtensions::CancelAndDispose(_lifeToken);
    _lifeToken.reset();
}

std::string CollectionProgressManager::BoxKey(int season, int set) {
    return "ui-s-collection-box-s" + std::to_string(season) + "-" + std::to_string(set);
}

int CollectionProgressManager::NewCardsCount(const CardChestOpeningStatsModel& stats) {
    // With cards going from 10 to 13, foils from 2 to 3 and grade S staying at 0, the result is 3
    // + 1 + 0 = 4.
    return (stats.CountAfter - stats.CountBefore) + (stats.FoilAfter - stats.FoilBefore) + (stats.GradeSAfter - stats.GradeSBefore);
}

Task<> CollectionProgressManager::CreateStats(CollectionProgressService::StatsPtr data, CancellationToken token) {
    if (!data || data->empty()) co_return;
    // Held at the top of the frame, not inside the loop's block, across the waits.
    Task<std::shared_ptr<Sprite>> load;
    std::function<bool()> loaded = [&load] { return load.IsCompleted(); };
    for (const CardChestOpeningStatsModel& source : *data) {
        // One load at a time keeps the pages in the order of the list.
        load = _addressables.GetSingleAsync<Sprite>(BoxKey(source.Season, source.Set), true);
        // The wait is abandoned with the scene; the load itself finishes on its own.
        if (!load.IsCompleted()) co_await WaitUntil(loaded, token);
        if (token.IsCancellationRequested()) co_return;
        // A failed load costs only the picture: the page is still created, with a null box.
        std::shared_ptr<Sprite> box = load.Status() == TaskStatus::Succeeded ? load.Result() : nullptr;
        // The published list is shared and const, so the text is written into a copy.
        CardChestOpeningStatsModel stats = source;
        stats.TotalNewCardsCount = _localization.Get(NEW_CARDS_KEY, {std::to_string(NewCardsCount(stats))});
        if (auto* ui = _ui.Get()) ui->CreateWidget(std::move(box), stats);
    }
    if (token.IsCancellationRequested()) co_return;
    if (auto* ui = _ui.Get()) ui->ShowStats();
}

}  // namespace VMR::Core::Scenes::Transition::CollectionProgress
