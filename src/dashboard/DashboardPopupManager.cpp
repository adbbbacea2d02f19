/*
 * Decides which popups are due and shows them through one queue. Initialize compares the account's
 * marks with the current keys and queues what is unseen, while a News event queues the whole
 * series whatever the marks say. The welcome and event handlers open their popup and stay pending
 * until its close event; the patch notes are passed on to the dashboard service. The queue must
 * exist before anything is enqueued, and the token given to its handlers ends a wait when the
 * scene goes.
 */
#include "dashboard/DashboardPopupManager.h"

#include <string>

#include "contracts/helpers/StringUtils.h"
#include "dashboard/DashboardService.h"
#include "dashboard/WelcomePopupController.h"
#include "platform/app/Application.h"
#include "shell/persistance/PersistanceService.h"
#include "systems/video/system/VideosSystem.h"
#include "systems/video/system/VideosSystemExtensions.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Scenes::Main::Dashboard {

using namespace Platform;
using AccountSettings = Services::Persistance::PersistanceService::AccountSettings;
using Utils::Extensions::CancellationTokenSourceExtensions;

namespace DashboardPopupMarks {

// The match is exact, and a blank mark never counts as seen. For the patch notes a stored "1.4"
// against a running version "1.5" gives false, so they come up again after an update.
bool Seen(const std::string& mark, std::string_view expected) { return !Utils::StringUtils::IsBlank(mark) && mark == expected; }

}  // namespace DashboardPopupMarks

DashboardPopupManager::DashboardPopupManager(DashboardService& service, Services::Persistance::PersistanceService& persistance,
                                             UI::WelcomePopupController& welcome, UI::EventPopupController& event, DiContainer& container)
    : _service(service), _persistance(persistance), _welcomePopup(welcome), _eventPopup(event), _container(container) {}

DashboardPopupManager::~DashboardPopupManager() { CancellationTokenSourceExtensions::CancelAndDispose(_videoToken); }

void DashboardPopupManager::Initialize() {
    // Built before the subscription and the check below, because OnShow and CheckPopups use the
    // queue without testing it for null.
    _queue = std::make_unique<Utils::AsyncQueue<DashboardPopup>>(
        [this](DashboardPopup popup, CancellationToken token) { return DequeueAsync(popup, std::move(token)); });
    _disposables.Add(_service.ShowEvent().Subscribe([this](const DashboardShowEvent& evt) { OnShow(evt); }));
    CheckPopups();
}

void DashboardPopupManager::Dispose() {
    // Needed even though ShowWelcomeAsync releases the videos itself: a welcome cut off by
    // cancellation never gets that far.
    ClearWelcomePopupVideos();
    CancellationTokenSourceExtensions::CancelAndDispose(_videoToken);
    _videoToken.reset();
    // The queue is still null if Initialize never ran.
    if (_queue) _queue->Dispose();
    _disposables.Dispose();
}

void DashboardPopupManager::CheckPopups() {
    // Read with an empty default, so an account without a mark gets the popup. With "WelcomePopup"
    // stored and no event mark, the welcome is left out and the event is queued.
    const std::string welcome = _persistance.GetString(AccountSettings::LastPopupViewed, "");
    const std::string patchNotes = _persistance.GetString(AccountSettings::LastPatchNotesViewed, "");
    const std::string event = _persistance.GetString(AccountSettings::LastEventViewed, "");
    if (!DashboardPopupMarks::Seen(welcome, WELCOME_POPUP_KEY)) _queue->Enqueue(DashboardPopup::Welcome);
    if (!DashboardPopupMarks::Seen(event, EVENT_S4_2_POPUP_KEY)) _queue->Enqueue(DashboardPopup::Event);
    // Compared with the application's version rather than a fixed key. This class just reads the
    // mark; showing the patch notes below does not write it.
    if (!DashboardPopupMarks::Seen(patchNotes, Application::Version())) _queue->Enqueue(DashboardPopup::PatchNote);
}

void DashboardPopupManager::OnShow(DashboardShowEvent evt) {
    // This filter also stops a loop: the PatchNote event sent from DequeueAsync arrives back here,
    // and without the test it would queue the whole series again.
    if (evt != DashboardShowEvent::News) return;
    // For the rest of this scene: a replayed welcome opens without the banner.
    _skipWelcomeAnimation = true;
    // No mark is looked at, and nothing here checks for popups still waiting, so a second News
    // event asks for three more entries.
    _queue->Enqueue(DashboardPopup::Welcome);
    _queue->Enqueue(DashboardPopup::Event);
    _queue->Enqueue(DashboardPopup::PatchNote);
}

// The queue's handler. For the welcome and the event it finishes only after the popup has closed,
// which is what holds back the next entry; the patch notes finish at once.
Task<> DashboardPopupManager::DequeueAsync(DashboardPopup popup, CancellationToken token) {
    switch (popup) {
        case DashboardPopup::Welcome: {
            auto shown = ShowWelcomeAsync(token);
            co_await shown;
            break;
        }
        case DashboardPopup::Event: {
            auto shown = ShowEventAsync(token);
            co_await shown;
            break;
        }
        case DashboardPopup::PatchNote:
            // The patch notes close on their own; they are the last of every series.
            Utils::Logging::Log::Info("the patch notes are asked for", LOG);
            _service.Show(DashboardShowEvent::PatchNote);
            break;
    }
}

Task<> DashboardPopupManager::ShowWelcomeAsync(CancellationToken token) {
    // Without a page nothing could close it, and the popups after it would never come.
    if (!_welcomePopup.HasPages()) {
        Utils::Logging::Log::Error("the welcome popup has no page: it is skipped", LOG);
        co_return;
    }
    // Written on opening: a popup cut short by leaving the home screen counts as seen.
    _persistance.Set(AccountSettings::LastPopupViewed, std::string(WELCOME_POPUP_KEY), true);
    InitWelcomePopupVideos();
    // The flag lives on the heap and is shared by the subscription and the wait condition, so it
    // stays valid whichever of the two is destroyed last.
    auto closed = std::make_shared<bool>(false);
    // Subscribed before the popup opens, so that a close fired during opening is not missed. Each
    // showing has its own flag, so an earlier close cannot end a later one.
    Disposable subscription = _welcomePopup.CloseEvent().Subscribe([closed](const Unit&) { *closed = true; });
    _welcomePopup.SetVisible(true, _skipWelcomeAnimation);
    // A cancellation, the scene's end, ends the task here: the manager may be gone by then, and the
    // popup goes with the scene.
    auto wait = WaitUntil([closed] { return *closed; }, token);
    co_await wait;
    subscription.Dispose();
    _welcomePopup.SetVisible(false, false);
    ClearWelcomePopupVideos();
}

// Follows the same steps as the welcome, including writing the mark first, but has no page check
// and no videos to start or release.
Task<> DashboardPopupManager::ShowEventAsync(CancellationToken token) {
    _persistance.Set(AccountSettings::LastEventViewed, std::string(EVENT_S4_2_POPUP_KEY), true);
    auto closed = std::make_shared<bool>(false);
    Disposable subscription = _eventPopup.CloseEvent().Subscribe([closed](const Unit&) { *closed = true; });
    _eventPopup.SetVisible(true);
    // A cancellation, the scene's end, ends the task here: the manager may be gone by then, and the
    // popup goes with the scene.
    auto wait = WaitUntil([closed] { return *closed; }, token);
    co_await wait;
    subscription.Dispose();
    _eventPopup.SetVisible(false);
}

void DashboardPopupManager::InitWelcomePopupVideos() {
    auto* videos = _container.TryResolve<Systems::Video::VideosSystem>();
    // The video system is optional: without it the welcome opens all the same, just with no
    // playback started.
    if (!videos) return;
    // Created on first need and then kept: closing the welcome releases the videos but leaves this
    // source in place, so a replay uses the same one.
    if (!_videoToken) _videoToken = std::make_unique<CancellationTokenSource>();
    const auto& parts = _welcomePopup.GetParts();
    // Both playbacks are started and not awaited, so the popup does not wait for them to load; the
    // shared token is what ties them to this manager.
    Systems::Video::VideosSystemExtensions::PlayOnAsync(*videos, parts.Video1.Get(), std::string(WELCOME_POPUP_VIDEO_1), true, 0, true, true, true,
                                                        true, true, false, nullptr, _videoToken->Token())
        .Forget();
    Systems::Video::VideosSystemExtensions::PlayOnAsync(*videos, parts.Video2.Get(), std::string(WELCOME_POPUP_VIDEO_2), true, 0, true, true, true,
                                                        true, true, false, nullptr, _videoToken->Token())
        .Forget();
}

void DashboardPopupManager::ClearWelcomePopupVideos() {
    auto* videos = _container.TryResolve<Systems::Video::VideosSystem>();
    if (!videos) return;
    // Released under the same names they were played with, so the constants must stay in step on
    // both sides.
    videos->Release(WELCOME_POPUP_VIDEO_1);
    videos->Release(WELCOME_POPUP_VIDEO_2);
}

}  // namespace VMR::Core::Scenes::Main::Dashboard
