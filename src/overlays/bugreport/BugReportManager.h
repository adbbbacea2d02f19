/*
 * Declares the object that carries one report through the form: event handlers and a coroutine
 * that work together through the _report and _token members. Initialize has to run first, as it
 * creates the token source and starts the flow; Dispose ends the subscriptions and cancels the
 * source.
 */
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "overlays/bugreport/BugReportModels.h"
#include "platform/di/Di.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/task/Tasks.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Localization {
class LocalizationService;
}
namespace VMR::Core::Scenes::Context::Popup {
class PopupService;
}

namespace VMR::Core::Scenes::Transition::BugReport {

class BugReportController;
class BugReportService;

// The form's flow: screenshot while still invisible, the two steps, one report, the outcome popup, close.
class BugReportManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "BugReportManager";
    // Waited before the screenshot is taken.
    static constexpr double START_DELAY_SECONDS = 0.3;

    using Inject = Platform::Deps<Services::Localization::LocalizationService, Context::Popup::PopupService,
                                  BugReportService, BugReportController>;
    BugReportManager(Services::Localization::LocalizationService& localization, Context::Popup::PopupService& popup,
                     BugReportService& service, BugReportController& view);
    ~BugReportManager() override;

    void Initialize() override;
    void Dispose() override;

    // The flow in progress (for tests).
    const Platform::Task<>& Flow() const { return _flow; }

private:
    void OnMainSelection(int index);
    void OnContinueClicked();
    void OnSendClicked();
    void OnCancelClicked();
    void OnFieldContentUpdated();
    Platform::Task<> InitializeAsync(Platform::CancellationToken token);
    Platform::Task<> CancelAsync(Platform::CancellationToken token);

    Services::Localization::LocalizationService& _localization;
    Context::Popup::PopupService& _popup;
    BugReportService& _service;
    // A handle rather than a reference, unlike the services: the view can go while the flow is
    // suspended, so each method looks it up again and tests it.
    Platform::Handle<BugReportController> _view;
    Platform::CompositeDisposable _disposables;
    // Source of the flow's token and, after a cancel click, of the hide's token. Null before
    // Initialize and after Dispose.
    std::unique_ptr<Platform::CancellationTokenSource> _token;
    // Empty until a complete form is sent; its being filled is the signal the flow waits for.
    std::optional<BugReportSettingsModel> _report;
    // Holds the opening flow only; the task started by a cancel click is not kept.
    Platform::Task<> _flow;
    Utils::Logging::Log _log{LOG};
};

}  // namespace VMR::Core::Scenes::Transition::BugReport
