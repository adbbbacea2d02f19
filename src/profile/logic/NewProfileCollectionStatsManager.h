#pragma once

#include <memory>
#include <string_view>

#include "contracts/common/CommonEnums.h"
#include "platform/di/Di.h"
#include "platform/rx/Disposable.h"
#include "platform/task/Tasks.h"
#include "profile/logic/NewProfileInfoModel.h"
#include "profile/logic/SeasonStatModel.h"

namespace VMR::Core::Services::Localization {
class LocalizationService;
}
namespace VMR::Core::Scenes::Transition::Profile::Service {
class NewCollectionStatService;
class NewProfileDataService;
class NewProfileService;
}  // namespace VMR::Core::Scenes::Transition::Profile::Service
namespace VMR::Core::Scenes::Transition::Profile::UI {
class NewProfileSetSelectionUIController;
class NewProfileSetStatsUIController;
}  // namespace VMR::Core::Scenes::Transition::Profile::UI

namespace VMR::Core::Scenes::Transition::Profile::Logic {

// The profile's collection statistics: maps each profile's statistics, builds the carousel of the sets'
// boxes once, paints the focused set's counts and its rarity and advancement rows, and shows only the private message on another player's profile.
class NewProfileCollectionStatsManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "NewProfileCollectionStatsManager";

    using Inject = Platform::Deps<UI::NewProfileSetStatsUIController, UI::NewProfileSetSelectionUIController, Service::NewProfileDataService,
                                  Service::NewProfileService, Service::NewCollectionStatService, Services::Localization::LocalizationService>;
    NewProfileCollectionStatsManager(UI::NewProfileSetStatsUIController& ui, UI::NewProfileSetSelectionUIController& uiSelection,
                                     Service::NewProfileDataService& profileData, Service::NewProfileService& profile,
                                     Service::NewCollectionStatService& stat, Services::Localization::LocalizationService& localization);
    ~NewProfileCollectionStatsManager() override;

    void Initialize() override;
    void Dispose() override;

    // The rarities whose rows show neither gauge nor total.
    static bool HasNoGauge(DTO::TcgCommon::CardRarity rarity);
    // Owned over total; a total of 0 or less fills only when complete.
    static float Fill(int owned, int over);

private:
    Platform::Task<> OnProfileInfoChange(std::shared_ptr<const NewProfileInfoModel> model, Platform::CancellationToken token);
    void SetupCarouselElements();
    void OnSeasonDisplayChange(const SeasonStatModelPtr& season);

    UI::NewProfileSetStatsUIController& _ui;
    UI::NewProfileSetSelectionUIController& _uiSelection;
    Service::NewProfileDataService& _profileData;
    Service::NewProfileService& _profile;
    Service::NewCollectionStatService& _stat;
    Services::Localization::LocalizationService& _localization;
    Platform::CompositeDisposable _lifeDisposables;
    std::unique_ptr<Platform::CancellationTokenSource> _lifeToken;
    bool _carouselIsInitialized = false;
};

}  // namespace VMR::Core::Scenes::Transition::Profile::Logic
