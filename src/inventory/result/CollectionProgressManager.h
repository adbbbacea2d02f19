#pragma once

#include <memory>
#include <string_view>

#include "inventory/result/CollectionProgressService.h"
#include "platform/di/Di.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/task/Tasks.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Addressables {
class AddressablesService;
}
namespace VMR::Core::Services::Localization {
class LocalizationService;
}

namespace VMR::Core::Scenes::Transition::CollectionProgress {

class CollectionProgressUIController;

// Builds one page per statistic the service holds, each once its box picture has arrived, then shows
// them; the end of the overlay goes back to the service.
class CollectionProgressManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "CollectionProgressManager";
    static constexpr std::string_view NEW_CARDS_KEY = "loot/opening/recap-collection/new-cards-obtained";

    using Inject = Platform::Deps<CollectionProgressService, CollectionProgressUIController, Services::Addressables::AddressablesService,
                                  Services::Localization::LocalizationService>;
    CollectionProgressManager(CollectionProgressService& service, CollectionProgressUIController& ui,
                              Services::Addressables::AddressablesService& addressables,
                              Services::Localization::LocalizationService& localization);
    ~CollectionProgressManager() override;

    void Initialize() override;
    void Dispose() override;

    Platform::Task<> CreateStats(CollectionProgressService::StatsPtr data, Platform::CancellationToken token);

    // The box picture of a set: "ui-s-collection-box-s{season}-{set}".
    static std::string BoxKey(int season, int set);
    // Cards, foils and grade-S cards gained, together.
    static int NewCardsCount(const Main::Loot::Models::CardChestOpeningStatsModel& stats);

private:
    CollectionProgressService& _service;
    Platform::Handle<CollectionProgressUIController> _ui;
    Services::Addressables::AddressablesService& _addressables;
    Services::Localization::LocalizationService& _localization;
    std::unique_ptr<Platform::CancellationTokenSource> _lifeToken;
    Platform::CompositeDisposable _lifeDisposables;
    Utils::Logging::Log _log{LOG};
};

}  // namespace VMR::Core::Scenes::Transition::CollectionProgress
