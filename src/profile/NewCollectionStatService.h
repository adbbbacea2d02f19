#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "contracts/api/records/FCollectionStatistics.h"
#include "contracts/api/records/FDeckSpecialAttack.h"
#include "net/http/NetworkResponse.h"
#include "platform/di/Di.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/task/Tasks.h"
#include "profile/logic/SeasonStatModel.h"

namespace VMR::Core::Services::Addressables {
class AddressablesService;
class GlobalCardExtrasService;
}  // namespace VMR::Core::Services::Addressables
namespace VMR::Core::Services::Localization {
class LocalizationService;
}
namespace VMR::Core::Systems::Network {
class NetworkSystem;
}
namespace VMR::Core::Scenes::Main::Play::Branches::UI::Blasts::View {
class PlayBlastsLibrary;
}

namespace VMR::Core::Scenes::Transition::Profile::Service {

// Maps the profile's collection statistics into one model per set, with its pictures, name and blast,
// and publishes the focused set. Each mapping replaces the list when it ends.
class NewCollectionStatService : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "NewCollectionStatService";
    static constexpr int BLAST_LEVEL = 3;
    using Blasts = Systems::Network::Http::NetworkResponse<std::optional<std::vector<DTO::TcgApi::FDeckSpecialAttack>>>;

    using Inject = Platform::Deps<Services::Addressables::GlobalCardExtrasService, Services::Addressables::AddressablesService,
                                  Services::Localization::LocalizationService, Systems::Network::NetworkSystem,
                                  Main::Play::Branches::UI::Blasts::View::PlayBlastsLibrary>;
    NewCollectionStatService(Services::Addressables::GlobalCardExtrasService& extras, Services::Addressables::AddressablesService& addressables,
                             Services::Localization::LocalizationService& localization, Systems::Network::NetworkSystem& net,
                             Main::Play::Branches::UI::Blasts::View::PlayBlastsLibrary& blastIcons);
    ~NewCollectionStatService() override;

    void Initialize() override;
    void Dispose() override;

    Platform::ReadOnlyReactiveProperty<Logic::SeasonStatModelPtr> DisplayedSeasonRx() const { return _displayedSeasonRx->AsReadOnly(); }
    void SetData(std::optional<DTO::TcgApi::FCollectionStatistics> stat);
    // A record without statistics maps to no set.
    Platform::Task<> MapDataAsync(std::optional<DTO::TcgApi::FCollectionStatistics> stat, Platform::CancellationToken token);
    void SelectSeason(int index);
    Platform::Task<Blasts> RequestAllSeasonsSAAsync(Platform::CancellationToken token);

    // The rarity rows from COMMON up to UNIQUE, a rarity outside the display order last; stable.
    static void SortRarities(std::vector<Logic::RarityCountModel>& rarities);

    // Absent until a mapping ended; a mapping without a set leaves it empty.
    std::optional<std::vector<Logic::SeasonStatModelPtr>> SeasonsStat;
    int SeasonIndex = 0;
    // Counts the mappings that ended, with or without a set.
    int MappingsEnded = 0;

private:
    Services::Addressables::GlobalCardExtrasService& _extras;
    Services::Addressables::AddressablesService& _addressables;
    Services::Localization::LocalizationService& _localization;
    Systems::Network::NetworkSystem& _net;
    Main::Play::Branches::UI::Blasts::View::PlayBlastsLibrary& _blastIcons;
    std::unique_ptr<Platform::ReactiveProperty<Logic::SeasonStatModelPtr>> _displayedSeasonRx =
        std::make_unique<Platform::ReactiveProperty<Logic::SeasonStatModelPtr>>(nullptr);
    std::unique_ptr<Platform::CancellationTokenSource> _lifeToken;
};

}  // namespace VMR::Core::Scenes::Transition::Profile::Service
