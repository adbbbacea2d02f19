/*
 * Declares the manager that takes the home screen through its popups one at a time. It is driven
 * from two sides: Initialize runs the check of the account's marks, and later show events from the
 * dashboard service can ask for a replay. Both feed the same queue, whose private handlers do the
 * showing. Dispose ends the videos, the queue and the subscription.
 */
#pragma once

#include <memory>
#include <string_view>

#include "dashboard/GamemodeType.h"
#include "platform/di/Di.h"
#include "platform/rx/Disposable.h"
#include "platform/task/Tasks.h"
#include "utils/AsyncQueue.h"

namespace VMR::Core::Services::Persistance {
class PersistanceService;
}

namespace VMR::Core::Scenes::Main::Dashboard {

class DashboardService;
namespace UI {
class EventPopupController;
class WelcomePopupController;
}  // namespace UI

// The home screen's one-time popups, one after the other: the welcome, the event, then a request for the
// patch notes. Each is due until its account mark says it was seen; the news entry replays all three.
class DashboardPopupManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "DashboardPopupManager";
    // This text is both the value stored as the mark and the value compared with it. Changing it
    // makes the welcome due again for accounts that have already seen it; the event key works the
    // same way.
    static constexpr std::string_view WELCOME_POPUP_KEY = "WelcomePopup";
    static constexpr std::string_view EVENT_S4_2_POPUP_KEY = "EVENT_S4_2";
    static constexpr std::string_view WELCOME_POPUP_VIDEO_1 = "ui-welcome-blast-2";
    static constexpr std::string_view WELCOME_POPUP_VIDEO_2 = "ui-welcome-blast-3";

    enum class DashboardPopup { Welcome = 0, Event = 1, PatchNote = 2 };

    using Inject = Platform::Deps<DashboardService, Services::Persistance::PersistanceService, UI::WelcomePopupController,
                                  UI::EventPopupController, Platform::DiContainer>;
    DashboardPopupManager(DashboardService& service, Services::Persistance::PersistanceService& persistance,
                          UI::WelcomePopupController& welcome, UI::EventPopupController& event, Platform::DiContainer& container);
    ~DashboardPopupManager() override;

    void Initialize() override;
    void Dispose() override;

    void CheckPopups();
    void OnShow(DashboardShowEvent evt);

private:
    Platform::Task<> DequeueAsync(DashboardPopup popup, Platform::CancellationToken token);
    Platform::Task<> ShowWelcomeAsync(Platform::CancellationToken token);
    Platform::Task<> ShowEventAsync(Platform::CancellationToken token);
    void InitWelcomePopupVideos();
    void ClearWelcomePopupVideos();

    // The references are not owned; the services, popups and container must outlive this manager.
    DashboardService& _service;
    Services::Persistance::PersistanceService& _persistance;
    UI::WelcomePopupController& _welcomePopup;
    UI::EventPopupController& _eventPopup;
    Platform::DiContainer& _container;
    // Null until Initialize, so CheckPopups and OnShow must not be called before it.
    std::unique_ptr<Utils::AsyncQueue<DashboardPopup>> _queue;
    Platform::CompositeDisposable _disposables;
    // Null until a welcome finds a video system, and null again after Dispose.
    std::unique_ptr<Platform::CancellationTokenSource> _videoToken;
    // Set by the first News event and never cleared.
    bool _skipWelcomeAnimation = false;
};

}  // namespace VMR::Core::Scenes::Main::Dashboard
