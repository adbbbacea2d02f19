#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "missions/success/SuccessMissionModels.h"
#include "platform/di/Di.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/task/Tasks.h"

namespace VMR::Platform {
class Scene;
}
namespace VMR::Core::Services::Addressables {
class MissionExtrasLibrary;
}
namespace VMR::Core::Services::Navigation::Back {
class BackService;
}
namespace VMR::Core::Services::Cards {
class RewardDisplayService;
}
namespace VMR::Core::Services::Layout {
class LayoutBarsKeeper;
class LayoutService;
}
namespace VMR::Core::Services::Localization {
class LocalizationService;
}
namespace VMR::Core::Services::Navigation {
class NavigationService;
}
namespace VMR::Core::Scenes::Transition::Success::UI {
class SuccessMissionUIController;
class SuccessSubMissionsUIController;
}  // namespace VMR::Core::Scenes::Transition::Success::UI

namespace VMR::Core::Scenes::Transition::Success::Logic {

class SuccessService;

// The achievements overlay: one entry per achievement showing the step to claim or reach next, the
// filters that reload the list, the claims, and the steps panel of a multi-step achievement.
class SuccessManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "SuccessManager";
    static constexpr std::string_view SCENE = "SuccessScene";
    static constexpr std::string_view PROFILE_SCENE = "NewProfileScene";

    using Inject = Platform::Deps<UI::SuccessMissionUIController, UI::SuccessSubMissionsUIController, SuccessService,
                                  Services::Localization::LocalizationService, Services::Layout::LayoutService,
                                  Services::Navigation::NavigationService, Services::Navigation::Back::BackService,
                                  Services::Addressables::MissionExtrasLibrary, Services::Cards::RewardDisplayService>;
    SuccessManager(UI::SuccessMissionUIController& ui, UI::SuccessSubMissionsUIController& subMissionsUI, SuccessService& service,
                   Services::Localization::LocalizationService& localization, Services::Layout::LayoutService& layout,
                   Services::Navigation::NavigationService& nav, Services::Navigation::Back::BackService& backService,
                   Services::Addressables::MissionExtrasLibrary& extras, Services::Cards::RewardDisplayService& rewardDisplay)
        : _ui(ui), _subMissionsUI(subMissionsUI), _service(service), _localization(localization), _layout(layout), _nav(nav),
          _backService(backService), _extras(extras), _rewardDisplay(rewardDisplay) {}
    ~SuccessManager() override;

    void Initialize() override;
    void Dispose() override;

    void OnQuit();
    void ClaimAllAsync();
    void OnMissionClaimed();
    void OnStatusFilterChanged(SuccessStatusFilter value);
    void OnCategoryFilterChanged(DTO::TcgCommon::MissionGeneralCategory value);
    void OnMissionsUpdate(const SuccessMissionsGroupPtr& group);
    Platform::Task<> OnClickMissionAsync(SuccessMissionModelPtr model);
    void OnOpenFilters(bool open);

    // The step an entry shows: the first unclaimed one by goal, or the last when all are done; with its
    // 1-based position in that order.
    static std::pair<SuccessMissionModelPtr, size_t> ShownStep(const std::vector<SuccessMissionModelPtr>& steps);
    const SuccessMissionsFilterModel& Filters() const { return _filters; }

private:
    void ShowSteps(const SuccessMissionModelPtr& model);
    void ShowTitle(std::string_view key);
    void ShowQuitFooter();

    UI::SuccessMissionUIController& _ui;
    UI::SuccessSubMissionsUIController& _subMissionsUI;
    SuccessService& _service;
    Services::Localization::LocalizationService& _localization;
    Services::Layout::LayoutService& _layout;
    Services::Navigation::NavigationService& _nav;
    Services::Navigation::Back::BackService& _backService;
    Services::Addressables::MissionExtrasLibrary& _extras;
    Services::Cards::RewardDisplayService& _rewardDisplay;

    Platform::CompositeDisposable _lifeDisposables;
    std::unique_ptr<Platform::CancellationTokenSource> _claimToken;
    std::unique_ptr<Platform::CancellationTokenSource> _claimAllToken;
    Platform::Disposable _sceneBackDisposable;
    Platform::Disposable _filtersBackDisposable;
    SuccessMissionsFilterModel _filters;
    // The overlay's header and footer, and those of the screen below to put back when it goes.
    std::unique_ptr<Services::Layout::LayoutBarsKeeper> _bars;
    // The scene this manager runs in: its quit removes that one, never a copy opened under the same name.
    Platform::Handle<Platform::Scene> _scene;
};

}  // namespace VMR::Core::Scenes::Transition::Success::Logic
