#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "collection/shell/DeckModel.h"
#include "platform/di/Di.h"
#include "platform/di/Roles.h"
#include "platform/rx/Disposable.h"
#include "platform/task/Tasks.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Scenes::Transition::Loading {
class LoadingService;
}
namespace VMR::Core::Services::Layout {
class LayoutService;
}
namespace VMR::Core::Services::Localization {
class LocalizationService;
}
namespace VMR::Core::Services::Navigation::Back {
class BackService;
}
namespace VMR::Core::Scenes::Main::NewCollection {
class NewCollectionDeckContentService;
class NewCollectionDeckContentStatisticsController;
class NewCollectionNavigationService;
}  // namespace VMR::Core::Scenes::Main::NewCollection

namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckContent {

class NewCollectionDeckContentController;

// The deck page: reads the open deck, repaints on every deck the saving service publishes, renames it,
// and leaves for the deck list by the footer's quit or the back key.
class NewCollectionDeckContentManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "NewCollectionDeckContentManager";
    static constexpr std::string_view LEVEL_KEY = "collection/blast-menu/level";

    using Inject = Platform::Deps<NewCollectionDeckContentService, NewCollectionDeckContentController, NewCollectionDeckContentStatisticsController,
                                  NewCollectionNavigationService, Transition::Loading::LoadingService, Services::Layout::LayoutService,
                                  Services::Navigation::Back::BackService, Services::Localization::LocalizationService>;
    NewCollectionDeckContentManager(NewCollectionDeckContentService& service, NewCollectionDeckContentController& ui,
                                    NewCollectionDeckContentStatisticsController& stats, NewCollectionNavigationService& nav,
                                    Transition::Loading::LoadingService& loading, Services::Layout::LayoutService& layout,
                                    Services::Navigation::Back::BackService& back, Services::Localization::LocalizationService& localization);
    ~NewCollectionDeckContentManager() override;

    void Initialize() override;
    void Dispose() override;

private:
    Platform::Task<> ShowDeckOnOpen(Platform::CancellationToken token);
    void ShowDeckContent(const std::shared_ptr<DeckModel>& deck);
    Platform::Task<> RenameDeckAsync(std::string name, Platform::CancellationToken token);
    void OnQuit();

    NewCollectionDeckContentService& _service;
    NewCollectionDeckContentController& _ui;
    NewCollectionDeckContentStatisticsController& _stats;
    NewCollectionNavigationService& _nav;
    Transition::Loading::LoadingService& _loading;
    Services::Layout::LayoutService& _layout;
    Services::Navigation::Back::BackService& _back;
    Services::Localization::LocalizationService& _localization;

    bool _left = false;
    bool _disposed = false;
    std::unique_ptr<Platform::CancellationTokenSource> _tokenLife;
    Platform::CompositeDisposable _disposables;
    Platform::Disposable _sceneBackDisposable;
    Utils::Logging::Log _log{LOG};
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckContent
