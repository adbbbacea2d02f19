/*
 * Runs one bug report from opening to close as a coroutine, fed by the form's event handlers.
 * Initialize fills the dropdowns, subscribes to the view and starts the flow, which has the
 * screenshot saved, shows the form and then waits for _report to hold a value. OnSendClicked
 * checks the form and sets that value; the flow then sends it, shows the outcome and closes the
 * service. Cancel takes another way out: it renews the token source, hides the form and closes.
 */
#include "overlays/bugreport/BugReportManager.h"

#include <functional>

#include "overlays/bugreport/BugReportController.h"
#include "overlays/bugreport/BugReportService.h"
#include "overlays/bugreport/BugReportUtils.h"
#include "overlays/popup/PopupService.h"
#include "shell/localization/LocalizationService.h"
#include "utils/FileUtils.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Transition::BugReport {

using Utils::Extensions::CancellationTokenSourceExtensions;
using Utils::FileUtils;

BugReportManager::BugReportManager(Services::Localization::LocalizationService& localization,
                                   Context::Popup::PopupService& popup, BugReportService& service,
                                   BugReportController& view)
    : _localization(localization), _popup(popup), _service(service), _view(&view) {}

BugReportManager::~BugReportManager() { Dispose(); }

void BugReportManager::Initialize() {
    auto* view = _view.Get();
    if (!view) return;
    // Texts are added in the order of Categories, and OnMainSelection and OnSendClicked use the
    // selected index to look up that same table, so sorting or filtering this list alone would
    // pick the wrong category.
    std::vector<std::string> mains;
    for (const auto& row : BugReportUtils::Categories()) mains.push_back(_localization.Get(BugReportUtils::GetLocalizationKey(row.first)));
    view->FillMain(mains);
    std::vector<std::string> reproductions;
    for (auto reproduction : BugReportUtils::Reproductions())
        reproductions.push_back(_localization.Get(BugReportUtils::GetLocalizationKey(reproduction)));
    view->FillReproduction(reproductions);
    _disposables.Add(view->MainSelection().Subscribe([this](int index) { OnMainSelection(index); }));
    _disposables.Add(view->ContinueEvent().Subscribe([this](Platform::Unit) { OnContinueClicked(); }));
    _disposables.Add(view->SendEvent().Subscribe([this](Platform::Unit) { OnSendClicked(); }));
    _disposables.Add(view->CancelEvent().Subscribe([this](Platform::Unit) { OnCancelClicked(); }));
    _disposables.Add(view->FieldInputEvent().Subscribe([this](const std::string&) { OnFieldContentUpdated(); }));
    _token = std::make_unique<Platform::CancellationTokenSource>();
    // Started last, when the lists are filled and the handlers are attached.
    _flow = InitializeAsync(_token->Token());
}

// The destructor calls this too, so it has to work a second time, with _token already null.
void BugReportManager::Dispose() {
    _disposables.Dispose();
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
    _token.reset();
}

Platform::Task<> BugReportManager::InitializeAsync(Platform::CancellationToken token) {
    auto delay = Platform::Delay(START_DELAY_SECONDS, token);
    co_await delay;
    auto screenshot = _service.SaveScreenshotAsync(token);
    co_await screenshot;
    if (auto* view = _view.Get()) {
        view->Init();
        auto show = view->ShowAsync(true, token);
        co_await show;
    }
    // Clears any answer stored earlier, so that the wait below ends only for one sent after the
    // form has been shown.
    _report.reset();
    std::function<bool()> sent = [this] { return _report.has_value(); };
    auto wait = Platform::WaitUntil(std::move(sent), token);
    co_await wait;
    auto report = _service.ReportAsync(*_report, token);
    const bool success = co_await report;
    // Success gives the key bug-report/issue-reported/describe, failure
    // bug-report/issue-reported/failure under the general error title.
    const std::string message = _localization.Get(std::string("bug-report/issue-reported/") + (success ? "describe" : "failure"));
    const std::string title = _localization.Get(success ? "bug-report/issue-reported/title" : "common/error");
    _popup.Display(message, title, "Ok", [] {});
    // Runs after either outcome and does not wait for the popup's button, whose callback is empty.
    _service.Close();
}

// Refills the secondary list from the chosen row, with keys made from both categories. An index
// outside the table leaves the list as it is.
void BugReportManager::OnMainSelection(int index) {
    const auto& rows = BugReportUtils::Categories();
    auto* view = _view.Get();
    if (!view || index < 0 || index >= static_cast<int>(rows.size())) return;
    std::vector<std::string> texts;
    for (auto secondary : rows[static_cast<size_t>(index)].second)
        texts.push_back(_localization.Get(BugReportUtils::GetLocalizationKey(rows[static_cast<size_t>(index)].first, secondary)));
    view->FillSecondary(texts);
}

void BugReportManager::OnContinueClicked() {
    auto* view = _view.Get();
    if (!view) return;
    view->Continue();
    // Send starts the second step disabled; OnFieldContentUpdated enables it once neither text is
    // blank.
    view->SetSendButtonInteractable(false);
}

void BugReportManager::OnFieldContentUpdated() {
    auto* view = _view.Get();
    if (!view) return;
    view->SetSendButtonInteractable(!FileUtils::IsBlank(view->Title()) && !FileUtils::IsBlank(view->Description()));
}

void BugReportManager::OnSendClicked() {
    auto* view = _view.Get();
    if (!view) return;
    // Checked here as well as through the button's state: field changes arrive throttled, so the
    // button may lag behind the text. The title comes first, so with both blank only the title
    // shakes.
    if (FileUtils::IsBlank(view->Title())) {
        view->NotifyMissingTitle();
        return;
    }
    if (FileUtils::IsBlank(view->Description())) {
        view->NotifyMissingDescription();
        return;
    }
    const auto& rows = BugReportUtils::Categories();
    const auto& reproductions = BugReportUtils::Reproductions();
    const int m = view->MainSelection().Value();
    const int s = view->SecondarySelection().Value();
    const int r = view->ReproductionSelection().Value();
    if (m < 0 || m >= static_cast<int>(rows.size())) return;
    const auto& row = rows[static_cast<size_t>(m)];
    // The secondary index is checked against the chosen main row, not a fixed count: with 3
    // entries in the row, 0 to 2 pass and 3 returns without a report.
    if (s < 0 || s >= static_cast<int>(row.second.size()) || r < 0 || r >= static_cast<int>(reproductions.size())) return;
    // Setting the value is what releases the flow waiting in InitializeAsync; nothing is sent from
    // here.
    _report.emplace(row.first, row.second[static_cast<size_t>(s)], reproductions[static_cast<size_t>(r)], view->Title(),
                    view->Description(), view->IsScreenshotChecked().Value());
}

void BugReportManager::OnCancelClicked() {
    // The hide runs on the new source's token, and since _token now holds that source, Dispose can
    // still cancel it.
    _token = CancellationTokenSourceExtensions::Renew(_token);
    CancelAsync(_token->Token()).Forget();
}

// With the view gone there is nothing to hide, but the service is still closed.
Platform::Task<> BugReportManager::CancelAsync(Platform::CancellationToken token) {
    if (auto* view = _view.Get()) {
        auto hide = view->ShowAsync(false, token);
        co_await hide;
    }
    _service.Close();
}

}  // namespace VMR::Core::Scenes::Transition::BugReport
