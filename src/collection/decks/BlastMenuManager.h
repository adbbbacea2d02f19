/*
 * Declares the manager that ties the blast list view to the network, navigation and layout
 * services. The container builds it from the Inject list, then Initialize starts the screen and
 * Dispose ends it. Its state is two groups of subscriptions with different lifetimes, one for the
 * screen and one for the current widgets, plus the cancellation source of the latest fetch.
 */
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "contracts/api/records/FDeckSpecialAttack.h"
#include "platform/di/Di.h"
#include "platform/di/Roles.h"
#include "platform/rx/Disposable.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Services::Cards {
class CollectionNetService;
}
namespace VMR::Core::Services::Layout {
class LayoutService;
}
namespace VMR::Core::Services::Localization {
class LocalizationService;
}
namespace VMR::Core::Services::Addressables {
class SeasonExtrasService;
}
namespace VMR::Core::Scenes::Main::Play::Branches::UI::Blasts::View {
class PlayBlastsLibrary;
}
namespace VMR::Core::Scenes::Main::NewCollection {
class NewCollectionNavigationService;
}
namespace VMR::Core::Scenes::Main::NewCollection::Branches::BlastInfo::Service {
class NewCollectionBlastInfoService;
}
namespace VMR::Core::Scenes::Main::NewCollection::Branches::Blast::UI {
class BlastMenuUIController;
}

namespace VMR::Core::Scenes::Main::NewCollection::Branches::Blast::Logic {

// The blast menu: every blast from the server, each at the player's highest unlocked level; an entry
// opens its information screen.
class BlastMenuManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "BlastMenuManager";

    using Inject = Platform::Deps<Services::Cards::CollectionNetService, NewCollectionNavigationService, Services::Localization::LocalizationService,
                                  Services::Layout::LayoutService, BlastInfo::Service::NewCollectionBlastInfoService, UI::BlastMenuUIController,
                                  Play::Branches::UI::Blasts::View::PlayBlastsLibrary, Services::Addressables::SeasonExtrasService>;
    // Takes its dependencies in the same order as Inject lists them; a change to one list needs
    // the same change in the other.
    BlastMenuManager(Services::Cards::CollectionNetService& net, NewCollectionNavigationService& navigation,
                     Services::Localization::LocalizationService& localization, Services::Layout::LayoutService& layout,
                     BlastInfo::Service::NewCollectionBlastInfoService& blastInfo, UI::BlastMenuUIController& view,
                     Play::Branches::UI::Blasts::View::PlayBlastsLibrary& blastIcons, Services::Addressables::SeasonExtrasService& seasons);
    ~BlastMenuManager() override;

    void Initialize() override;
    void Dispose() override;

    // An absent blast is ignored; otherwise it is passed on to the information service.
    void OnClickOnBlast(const std::optional<DTO::TcgApi::FDeckSpecialAttack>& blast);
    // May be called again to refresh: a successful answer replaces the whole list rather than
    // adding to it.
    void FetchBlasts();
    // The highest unlocked level, 0 with none.
    static int HighestUnlockedLevel(const DTO::TcgApi::FDeckSpecialAttack& blast);

private:
    // The token is taken by value so that the coroutine keeps its own copy after the manager's
    // source is gone.
    Platform::Task<> FetchBlastAsync(Platform::CancellationToken token);
    void OnQuit();

    // The services and the view are held by reference and not owned, so they must outlive the
    // manager.
    Services::Cards::CollectionNetService& _net;
    NewCollectionNavigationService& _navigation;
    Services::Localization::LocalizationService& _localization;
    Services::Layout::LayoutService& _layout;
    BlastInfo::Service::NewCollectionBlastInfoService& _blastInfo;
    UI::BlastMenuUIController& _view;
    Play::Branches::UI::Blasts::View::PlayBlastsLibrary& _blastIcons;
    Services::Addressables::SeasonExtrasService& _seasons;

    // Holds the quit subscription, from Initialize until Dispose.
    Platform::CompositeDisposable _lifeDisposables;
    // Holds one click subscription per listed widget, emptied whenever a successful fetch rebuilds
    // the list.
    Platform::CompositeDisposable _widgetsDisposables;
    // Null until the first FetchBlasts.
    std::unique_ptr<Platform::CancellationTokenSource> _fetchToken;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::Blast::Logic
