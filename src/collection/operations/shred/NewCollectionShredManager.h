#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "collection/operations/shred/ShredFilterModel.h"
#include "contracts/common/CommonEnums.h"
#include "platform/di/Di.h"
#include "platform/di/Roles.h"
#include "platform/rx/Disposable.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Services::Cards {
class CardModel;
class RewardDisplayService;
struct NewRewardModel;
}  // namespace VMR::Core::Services::Cards
namespace VMR::Core::Services::Layout {
class LayoutService;
}
namespace VMR::Core::Services::Localization {
class LocalizationService;
}
namespace VMR::Core::Services::Navigation::Back {
class BackService;
}
namespace VMR::Core::Services::SystemInfo {
class SystemInfoService;
}
namespace VMR::Core::Scenes::Transition::Loading {
class LoadingService;
}
namespace VMR::Core::Scenes::Transition::NewReward::Service {
class NewRewardService;
}
namespace VMR::Core::Scenes::Transition::InfoReward::UI {
class InfoRewardService;
}
namespace VMR::Core::Scenes::Main::NewCollection {
class NewCollectionCardsSelectionService;
class NewCollectionConsultationService;
class NewCollectionProductsService;
namespace Filters {
class NewCollectionFiltersService;
}
}  // namespace VMR::Core::Scenes::Main::NewCollection
namespace VMR::Core::Scenes::Main::NewCollection::Branches::Shred::View {
class NewCollectionShredUIController;
class NewCollectionUnitShredPopupUIController;
}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::Shred::View

namespace VMR::Core::Scenes::Main::NewCollection::Branches::Shred::Logic {

class NewCollectionShredService;

enum class ShredStep { Choice = 0, Duplicate = 1, Manual = 2 };
enum class ShredMode { SELECT_CARDS = 0, ALL_DUPLICATES = 1 };

// The shred scene's logic: the mode choice, the duplicates panel with its debounced preview, the
// confirmation of chosen copies, both shreds and their reward overlay.
class NewCollectionShredManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view COLLECTION_TITLE_KEY = "collection/shred/title/collection-shred";
    static constexpr std::string_view GLOBAL_TITLE_KEY = "collection/shred/title/global-shred";
    static constexpr std::string_view SELECTION_KEY = "collection/shred/selection";
    static constexpr std::string_view DUPLICATES_CONFIRM_KEY = "collection/shred/duplicates-confirm";
    static constexpr std::string_view ONE_CARD_TITLE_KEY = "collection/shred/one-card-title";
    static constexpr std::string_view SELECT_X_CARDS_KEY = "collection/shred/select-x-cards";
    static constexpr std::string_view DIGITS_COLOR = "#0DE1F4";
    static constexpr double PREVIEW_DEBOUNCE_SECONDS = 0.3;

    using CardPtr = std::shared_ptr<Services::Cards::CardModel>;
    using CardsPtr = std::shared_ptr<const std::vector<CardPtr>>;
    using RewardModels = std::vector<std::shared_ptr<Services::Cards::NewRewardModel>>;
    using ShredView = View::NewCollectionShredUIController;
    using UnitPopup = View::NewCollectionUnitShredPopupUIController;

    using Inject = Platform::Deps<NewCollectionShredService, ShredView, UnitPopup, Services::SystemInfo::SystemInfoService,
                                  NewCollectionConsultationService, Filters::NewCollectionFiltersService, NewCollectionProductsService,
                                  NewCollectionCardsSelectionService, Services::Layout::LayoutService, Transition::Loading::LoadingService,
                                  Services::Localization::LocalizationService, Services::Navigation::Back::BackService,
                                  Services::Cards::RewardDisplayService, Transition::NewReward::Service::NewRewardService,
                                  Transition::InfoReward::UI::InfoRewardService>;
    NewCollectionShredManager(NewCollectionShredService& service, ShredView& view, UnitPopup& popup,
                              Services::SystemInfo::SystemInfoService& systemInfo, NewCollectionConsultationService& consultation,
                              Filters::NewCollectionFiltersService& filters, NewCollectionProductsService& products,
                              NewCollectionCardsSelectionService& selection, Services::Layout::LayoutService& layout,
                              Transition::Loading::LoadingService& loading, Services::Localization::LocalizationService& localization,
                              Services::Navigation::Back::BackService& back, Services::Cards::RewardDisplayService& rewardDisplay,
                              Transition::NewReward::Service::NewRewardService& newReward,
                              Transition::InfoReward::UI::InfoRewardService& infoReward);
    ~NewCollectionShredManager() override;
    NewCollectionShredManager(const NewCollectionShredManager&) = delete;
    NewCollectionShredManager& operator=(const NewCollectionShredManager&) = delete;

    void Initialize() override;
    void Dispose() override;

    ShredStep Step() const { return _step; }
    // Every run of digits of a text wrapped in the highlight colour.
    static std::string ColorDigits(std::string_view text);

private:
    void SetCardsRarityFilters();
    void OpenShredModeChoice();
    void OpenUnitShredPopup(const CardPtr& card);
    void OpenShredMode(ShredMode mode);
    Platform::Task<> OpenDuplicatesPanelAsync(Platform::CancellationToken token);
    void OnClickBack();
    void BackToChoice();
    void OnRankClick(bool enable, int rank);
    void OnRarityClick(bool enable, DTO::TcgCommon::CardRarity rarity);
    void OnAllDuplicatesFiltersChanged(const ShredFilterModelPtr& model);
    Platform::Task<> PreviewDuplicatesAsync(ShredFilterModelPtr model, Platform::CancellationToken token);
    void OnShredAllDuplicates();
    // Bound to the shred service, which outlives the scene: past the request the scene may be gone, and
    // the refreshes and the rewards still follow; only the services that outlive the scene are reached then.
    static Platform::Task<> ShredAllDuplicatesAsync(NewCollectionShredService& service, NewCollectionShredManager& manager,
                                                    ShredFilterModelPtr model, Platform::CancellationToken token);
    void PreviewShredSelection(const CardsPtr& cards);
    Platform::Task<> PreviewSelectionAsync(std::vector<std::string> uuids, Platform::CancellationToken token);
    void ShredSelectedCards(std::vector<std::string> uuids);
    static Platform::Task<> ShredSelectionAsync(NewCollectionShredService& service, NewCollectionShredManager& manager,
                                                std::vector<std::string> uuids, Platform::CancellationToken token);
    // Through the scene while it lives, else straight through the reward overlay.
    static void ShowRewards(NewCollectionShredManager& manager, const Platform::Lifetime& scene,
                            Transition::NewReward::Service::NewRewardService& newReward, RewardModels models,
                            Platform::CancellationToken token);
    Platform::Task<> DisplayRewardsAsync(RewardModels models, Platform::CancellationToken token);
    void OnCancelUnitShred();
    void OnAllRewardsClaimed();
    // The consulted set's season and set on a copy of the filter; none when the set lacks either.
    ShredFilterModelPtr WithConsultedSet(const ShredFilterModelPtr& model) const;
    bool IsPrestigeSet() const;

    NewCollectionShredService& _service;
    ShredView& _view;
    UnitPopup& _popup;
    Services::SystemInfo::SystemInfoService& _systemInfo;
    NewCollectionConsultationService& _consultation;
    Filters::NewCollectionFiltersService& _filters;
    NewCollectionProductsService& _products;
    NewCollectionCardsSelectionService& _selection;
    Services::Layout::LayoutService& _layout;
    Transition::Loading::LoadingService& _loading;
    Services::Localization::LocalizationService& _localization;
    Services::Navigation::Back::BackService& _back;
    Services::Cards::RewardDisplayService& _rewardDisplay;
    Transition::NewReward::Service::NewRewardService& _newReward;
    Transition::InfoReward::UI::InfoRewardService& _infoReward;

    ShredStep _step = ShredStep::Choice;
    std::vector<std::string> _selectedUuids;
    bool _closeAfterRewards = false;
    std::unique_ptr<Platform::CancellationTokenSource> _lifeToken;
    std::unique_ptr<Platform::CancellationTokenSource> _previewToken;
    std::unique_ptr<Platform::CancellationTokenSource> _shredToken;
    Platform::CompositeDisposable _life;
    // The reward tiles' clicks, renewed with the tiles.
    Platform::CompositeDisposable _tiles;
    Platform::CompositeDisposable _popupTiles;
    Platform::Disposable _quit;
    Platform::Disposable _duplicatesBack;
    bool _disposed = false;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::Shred::Logic
