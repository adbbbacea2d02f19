/*
 * Declares the class that ties the blast information screen's view to the selected blast, the
 * layout, the texts and the videos. Its public life is Initialize followed by Dispose; between
 * them, work is started by the subscriptions made in Initialize. The static helpers use no
 * instance state, so start index and key building can be called without a screen.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "contracts/api/records/FDeckSpecialAttack.h"
#include "platform/di/Di.h"
#include "platform/di/Roles.h"
#include "platform/rx/Disposable.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Services::Layout {
class LayoutService;
}
namespace VMR::Core::Services::Localization {
class LocalizationService;
}
namespace VMR::Core::Services::Addressables {
class SeasonExtrasService;
}
namespace VMR::Core::Systems::Video {
class VideosSystem;
}
namespace VMR::Core::Scenes::Main::Play::Branches::UI::Blasts::View {
class PlayBlastsLibrary;
}
namespace VMR::Core::Scenes::Main::NewCollection {
class NewCollectionNavigationService;
}
namespace VMR::Core::Scenes::Main::NewCollection::Branches::BlastInfo::Service {
class NewCollectionBlastInfoService;
class NewCollectionBlastInfoDataService;
}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::BlastInfo::Service
namespace VMR::Core::Scenes::Main::NewCollection::Branches::BlastInfo::UI {
class NewCollectionBlastInfoUIController;
}

namespace VMR::Core::Scenes::Main::NewCollection::Branches::BlastInfo::Logic {

// The blast information screen: opens on the highest unlocked level, paints the three level buttons,
// and for the selected level its texts, its unlock panel and its looping video.
class NewCollectionBlastInfoManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "NewCollectionBlastInfoManager";
    // The first slot takes the blast's name and the second the level counted from 1, as in
    // "ui-blast-sa-fireball-2".
    static constexpr std::string_view VIDEO_KEY_FORMAT = "ui-blast-{0}-{1}";
    // Enlarges a 140-unit button to 161 units; both scales are absolute, so repeated selection
    // does not add up.
    static constexpr float SELECTED_SCALE = 1.15f;
    static constexpr float UNSELECTED_SCALE = 1.0f;
    static constexpr float SCALE_SECONDS = 0.2f;
    // Also delays playback, since the video is started when the fade has finished.
    static constexpr float OVERLAY_FADE_SECONDS = 0.3f;

    using Inject = Platform::Deps<Service::NewCollectionBlastInfoService, Service::NewCollectionBlastInfoDataService,
                                  UI::NewCollectionBlastInfoUIController, Services::Layout::LayoutService, NewCollectionNavigationService,
                                  Services::Localization::LocalizationService, Play::Branches::UI::Blasts::View::PlayBlastsLibrary,
                                  Services::Addressables::SeasonExtrasService, Systems::Video::VideosSystem>;
    NewCollectionBlastInfoManager(Service::NewCollectionBlastInfoService& service, Service::NewCollectionBlastInfoDataService& data,
                                  UI::NewCollectionBlastInfoUIController& view, Services::Layout::LayoutService& layout,
                                  NewCollectionNavigationService& navigation, Services::Localization::LocalizationService& localization,
                                  Play::Branches::UI::Blasts::View::PlayBlastsLibrary& blastIcons,
                                  Services::Addressables::SeasonExtrasService& seasons, Systems::Video::VideosSystem& videos);
    ~NewCollectionBlastInfoManager() override;

    void Initialize() override;
    // Ends the subscriptions, releases the wanted video and cancels running tweens and loads. It
    // can be called before the destructor, which calls it again.
    void Dispose() override;

    // The highest unlocked level's index, among the levels the blast has; 0 with none unlocked.
    static int StartIndex(const DTO::TcgApi::FDeckSpecialAttack& blast);
    // The blast's name in keys and video names: "sa-fireball".
    static std::string BlastName(DTO::TcgCommon::SpecialAttack blast);
    // Takes the level counted from 1, not the index: index 0 asks for level 1.
    static std::string VideoKey(DTO::TcgCommon::SpecialAttack blast, int level);

private:
    void SetBlastData(const DTO::TcgApi::FDeckSpecialAttack& model);
    // Accepts an index the blast has no level for; the texts are then emptied and the video is
    // unbound.
    void OnIndexUpdate(int index);
    // The token must be the one renewed for this level, because it is how a running display learns
    // that it was overtaken.
    Platform::Task<> DisplayVideoAsync(DTO::TcgCommon::SpecialAttack attack, int level, Platform::CancellationToken token);
    void OnQuit();

    // The manager owns none of these references. The destructor goes through Dispose, which may
    // still release a video, so the video system in particular has to outlive the manager.
    Service::NewCollectionBlastInfoService& _service;
    Service::NewCollectionBlastInfoDataService& _data;
    UI::NewCollectionBlastInfoUIController& _view;
    Services::Layout::LayoutService& _layout;
    NewCollectionNavigationService& _navigation;
    Services::Localization::LocalizationService& _localization;
    Play::Branches::UI::Blasts::View::PlayBlastsLibrary& _blastIcons;
    Services::Addressables::SeasonExtrasService& _seasons;
    Systems::Video::VideosSystem& _videos;

    // The handlers held here capture this manager, so they must be dropped before it goes away.
    Platform::CompositeDisposable _lifeDisposables;
    // Empty until the first index update, then replaced at each one, so it stands for the newest
    // selection only.
    std::unique_ptr<Platform::CancellationTokenSource> _animToken;
    // The video of the level on show, read by displays that outlive their level (empty once gone).
    std::shared_ptr<std::string> _wantedVideo = std::make_shared<std::string>();
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::BlastInfo::Logic
