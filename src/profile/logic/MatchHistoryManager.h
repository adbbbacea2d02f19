/*
 * Declares the manager that joins the match history service to its panel. It is driven by events:
 * after Initialize, the panel's open state, the dropdown's choice and the fetched rows each arrive
 * at their own handler. Two kinds of subscription are kept apart, those that last until Dispose
 * and the back key's, which lasts while the panel is open.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/di/Di.h"
#include "platform/rx/Disposable.h"
#include "profile/MatchHistoryService.h"

namespace VMR::Core::Services::Layout {
// Forward declarations are enough here because the class holds only references to these types.
class LayoutService;
}
namespace VMR::Core::Services::Localization {
class LocalizationService;
}
namespace VMR::Core::Services::Navigation::Back {
class BackService;
}
namespace VMR::Core::Scenes::Transition::Profile::Service {
class NewProfileService;
}
namespace VMR::Core::Scenes::Transition::Profile::UI {
class MatchHistoryUIController;
}

namespace VMR::Core::Scenes::Transition::Profile::Logic {

// The match history panel: its type filter, the rows as fetched, and the bars and back key while it is open.
class MatchHistoryManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    using Inject = Platform::Deps<Service::NewProfileService, Service::MatchHistoryService, UI::MatchHistoryUIController,
                                  Services::Localization::LocalizationService, Services::Navigation::Back::BackService,
                                  Services::Layout::LayoutService>;
    // Stores references and starts nothing; the objects behind them must outlive the manager.
    MatchHistoryManager(Service::NewProfileService& profile, Service::MatchHistoryService& match, UI::MatchHistoryUIController& ui,
                        Services::Localization::LocalizationService& localization, Services::Navigation::Back::BackService& backService,
                        Services::Layout::LayoutService& layout)
        : _profile(profile), _match(match), _ui(ui), _localization(localization), _backService(backService), _layout(layout) {}
    // The back handler captures this, so its subscription must not outlast the object.
    ~MatchHistoryManager() override { _sceneBackDisposable.Dispose(); }

    void Initialize() override;
    void Dispose() override;

    // The filter's entries: all, then every duel type but PVE in value order.
    static std::vector<DTO::TcgCommon::DuelType> FilterTypes();
    // Called by the panel's event and, with false, by the back key handler.
    void OnOpenMatchHistoryStateChanged(bool open);
    void OnSelectDropdown(int index);
    void OnMatchesUpdate(const Service::MatchHistoryService::MatchesPtr& rows);

private:
    Service::NewProfileService& _profile;
    Service::MatchHistoryService& _match;
    UI::MatchHistoryUIController& _ui;
    Services::Localization::LocalizationService& _localization;
    Services::Navigation::Back::BackService& _backService;
    Services::Layout::LayoutService& _layout;
    std::unique_ptr<Platform::CompositeDisposable> _lifeDisposables;
    // Replaced on each opening and emptied on closing.
    Platform::Disposable _sceneBackDisposable;
};

}  // namespace VMR::Core::Scenes::Transition::Profile::Logic
