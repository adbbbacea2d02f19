/*
 * Downloads the patch-note text when the dashboard asks for it and fills the panel with dropdown
 * options and widgets. Initialize subscribes to the back key and the show event; that event runs
 * ShowPatchNoteAsync, which rebuilds the data lists, wires the panel and adds the current group's
 * widgets over several frames. Scrolling and dropdown picks then update the caption through
 * OnPatchNoteChange, and a pick from another group rebuilds the widgets. One cancellation source
 * lives as long as the manager; a second, linked to it, covers the running show. A widget's id is
 * its position in _patchNotesWidgets.
 */
#include "dashboard/PatchNoteManager.h"

#include <algorithm>

#include "dashboard/DashboardService.h"
#include "dashboard/EventPatchNotesNewsController.h"
#include "dashboard/PatchNoteCustomDropDown.h"
#include "dashboard/PatchNoteParser.h"
#include "dashboard/PatchNoteWidget.h"
#include "net/NetworkHttpClient.h"
#include "net/NetworkSystem.h"
#include "platform/app/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "shell/back/BackService.h"
#include "shell/persistance/PersistanceService.h"
#include "systems/env/NetworkConfig.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Scenes::Main::Dashboard {

using namespace Platform;
using Utils::Extensions::CancellationTokenSourceExtensions;
using Utils::Logging::Log;
using AccountSettings = Services::Persistance::PersistanceService::AccountSettings;

PatchNoteManager::PatchNoteManager(UI::EventPatchNotesNewsController& controller, Services::Persistance::PersistanceService& persistance,
                                   DashboardService& dashboard, Services::Navigation::Back::BackService& back,
                                   Systems::Network::NetworkSystem& network)
    : _eventPatchNotesNewsController(controller), _persistance(persistance), _dashboard(dashboard), _back(back), _network(network) {}

PatchNoteManager::~PatchNoteManager() {
    CancellationTokenSourceExtensions::CancelAndDispose(_showToken);
    CancellationTokenSourceExtensions::CancelAndDispose(_lifeToken);
}

void PatchNoteManager::Initialize() {
    _lifeToken = std::make_unique<CancellationTokenSource>();
    // One-shot: served once, the back key no longer reaches the patch notes on this visit.
    _backSub = _back.Subscribe([this] { ClosePatchNote(); });
    _showSub = _dashboard.ShowEvent().Subscribe([this](const DashboardShowEvent& evt) { OnDashboardShow(evt); });
}

// Resetting _lifeToken does more than free it: OnDashboardShow, the dropdown listener and the
// scroll handler test it for null before they start a coroutine, so late events start nothing.
void PatchNoteManager::Dispose() {
    CancellationTokenSourceExtensions::CancelAndDispose(_showToken);
    _showToken.reset();
    CancellationTokenSourceExtensions::CancelAndDispose(_lifeToken);
    _lifeToken.reset();
    _backSub.Dispose();
    _showSub.Dispose();
}

void PatchNoteManager::OnDashboardShow(DashboardShowEvent evt) {
    if (evt != DashboardShowEvent::PatchNote || !_lifeToken) return;
    // Cancelling the earlier show first keeps two of them from filling the same lists. The link to
    // the life source lets Dispose end the new one as well.
    CancellationTokenSourceExtensions::CancelAndDispose(_showToken);
    _showToken = CancellationTokenSource::CreateLinkedTokenSource({_lifeToken->Token()});
    ShowPatchNoteAsync(_showToken->Token()).Forget();
}

std::string PatchNoteManager::PatchNoteUrl() const { return _network.Config().Current().PatchNotes; }

std::vector<UI::PatchNoteWidget*> PatchNoteManager::Widgets() const {
    std::vector<UI::PatchNoteWidget*> widgets;
    for (const auto& widget : _patchNotesWidgets)
        if (auto* live = widget.Get()) widgets.push_back(live);
    return widgets;
}

Task<> PatchNoteManager::ShowPatchNoteAsync(CancellationToken token) {
    auto& panel = _eventPatchNotesNewsController;
    _showing = true;
    panel.ShowLoading(true);
    _patchNoteDropdownInstantiated.clear();
    _allPatchNoteData.clear();
    _currentPatchNotes.clear();
    if (auto* dropdown = panel.GetParts().DropDown.Get()) dropdown->ClearOptions();

    auto download = GetPatchNoteMarkDown(token);
    const std::optional<std::string> markdown = co_await download;
    // Leaves before touching a member: a newer show has already reset the lists and now owns them,
    // or the manager may no longer exist.
    if (token.IsCancellationRequested()) co_return;

    _allPatchNoteData = PatchNoteParser::ExtractPatchNoteData(markdown.value_or(""));
    if (_allPatchNoteData.empty()) {
        Log::Error(EMPTY_ERROR, "");
        panel.ShowLoading(false);
        _showing = false;
        co_return;
    }
    const std::string& version = Application::Version();
    // Stores the application's version, not the newest entry's, and does so even if the filter
    // below lets nothing through.
    _persistance.Set(AccountSettings::LastPatchNotesViewed, version, true);
    for (const PatchNoteData& data : _allPatchNoteData)
        if (PatchNoteParser::IsNotNewer(data.Version, version)) _currentPatchNotes.push_back(data);

    // The order matters: old widgets go first so that new ids start at 0, and
    // SetupPatchNoteController empties CurrentGroupView, so the group can be set only after it.
    ClearPatchNote();
    SetupPatchNoteController();
    panel.CurrentGroupView = PatchNoteParser::GetIntPrimaryVersion(version);
    for (const PatchNoteData& data : _currentPatchNotes) CreateDropDownWidget(data);
    panel.Show(true);
    for (const PatchNoteData& data : _currentPatchNotes) {
        if (PatchNoteParser::GetIntPrimaryVersion(data.Version) != panel.CurrentGroupView) continue;
        CreatePatchNoteWidget(data, false);
        auto recalculated = OnPatchNoteRecalculateLineAsync(token);
        co_await recalculated;
        // Must come before the loop advances: a newer show clears _currentPatchNotes during the
        // wait, which would leave this loop's iterator dangling.
        if (token.IsCancellationRequested()) co_return;
    }
    OnPatchNoteScroll();
    if (auto* scroll = panel.GetParts().ScrollRect.Get()) scroll->SetVerticalNormalizedPosition(1);
    panel.ShowLoading(false);
    _showing = false;
}

// Returns nullopt for a missing client or address, for no response and for a status outside
// success, and logs each case here. An empty body of a successful response comes back as an empty
// string.
Task<std::optional<std::string>> PatchNoteManager::GetPatchNoteMarkDown(CancellationToken token) {
    auto* http = _network.Http();
    const std::string url = PatchNoteUrl();
    if (!http || url.empty()) {
        Log::Error("No patch-note address is configured", LOG);
        co_return std::nullopt;
    }
    HttpRequest request = HttpRequest::Get(url);
    request.MaxResponseBytes = MAX_FILE_BYTES;
    // A public file: it must name no account. The token goes along so that a scene left mid-download
    // drops the exchange instead of resuming into a manager that is gone.
    auto sent = http->SendAnonymousAsync(std::move(request), token);
    const HttpResponse response = co_await sent;
    if (!response.HasResponse()) {
        Log::Error(response.ErrorMessage.empty() ? std::string("The patch notes could not be downloaded") : response.ErrorMessage, "");
        co_return std::nullopt;
    }
    if (!response.IsSuccessStatus()) {
        Log::Error("HTTP/1.1 " + std::to_string(response.Status) + " while downloading the patch notes", "");
        co_return std::nullopt;
    }
    co_return response.Body;
}

void PatchNoteManager::SetupPatchNoteController() {
    auto& panel = _eventPatchNotesNewsController;
    const auto& parts = panel.GetParts();
    panel.CurrentGroupView.clear();
    if (auto* close = parts.CloseButton.Get()) {
        // This method runs again on a later show, and the listeners outlast the one that added
        // them. Without the removal, one click would be handled once per show so far.
        close->OnClick().RemoveAllListeners();
        close->OnClick().AddListener([this] { ClosePatchNote(); });
    }
    if (auto* scroll = parts.ScrollRect.Get()) {
        scroll->OnValueChanged().RemoveAllListeners();
        scroll->OnValueChanged().AddListener([this](Vector2) { OnPatchNoteScroll(); });
    }
    panel.ClearOptionWithoutTitle();
    if (auto* dropdown = parts.DropDown.Get()) {
        dropdown->onValueChanged().RemoveAllListeners();
        dropdown->onValueChanged().AddListener([this](int option) {
            if (_lifeToken) OnPatchNoteDropdownChangeAsync(_lifeToken->Token(), option).Forget();
        });
    }
}

// Options cover the filtered versions of all groups, not just the visible one, which is how a pick
// can switch groups. A version that appears twice gets one option, from its first entry.
void PatchNoteManager::CreateDropDownWidget(const PatchNoteData& data) {
    if (std::find(_patchNoteDropdownInstantiated.begin(), _patchNoteDropdownInstantiated.end(), data.Version) != _patchNoteDropdownInstantiated.end())
        return;
    _eventPatchNotesNewsController.CreateOption(data.Version, data.DropdownType, data.IsPatch, data.isHotfix);
    _patchNoteDropdownInstantiated.push_back(data.Version);
}

// data must refer to an element of _currentPatchNotes itself: the matching option is found by
// comparing addresses, and a copy would leave the widget without an OptionRef. With hideOnStart
// the widget starts at alpha 0 and the caller has to reveal it.
void PatchNoteManager::CreatePatchNoteWidget(const PatchNoteData& data, bool hideOnStart) {
    auto& panel = _eventPatchNotesNewsController;
    UI::PatchNoteWidget* widget = panel.AddPatchNote();
    if (!widget) return;
    widget->SetDate(data.Date.value_or(""));
    widget->SetVersionText(data.Version);
    widget->SetTypeText(data.Type);
    widget->SetDateText(data.Date.value_or(""));
    widget->ShowType(data.IsPatch, data.isHotfix);
    for (const PatchNoteCategory& triple : data.Categories) widget->AddCategoryBlock(triple.Category, triple.Subtitle, triple.Content);
    const int id = static_cast<int>(_patchNotesWidgets.size());
    widget->SetChildID(id);
    if (hideOnStart) widget->SetAlpha(0);
    const auto at = std::find_if(_currentPatchNotes.begin(), _currentPatchNotes.end(), [&](const PatchNoteData& shown) { return &shown == &data; });
    const size_t index = static_cast<size_t>(at - _currentPatchNotes.begin());
    if (at != _currentPatchNotes.end() && index < panel.OptionWithoutTitle.size()) {
        widget->OptionRef = panel.OptionWithoutTitle[index];
        widget->OptionRef->WidgetID = id;
    }
    _patchNotesWidgets.emplace_back(widget);
}

// CurrentGroupView must already name the new group. Ids restart at 0 after the clearing, and the
// widgets stay hidden until OnPatchNoteDropdownChangeAsync has placed the content.
void PatchNoteManager::CreateNewPatchNoteGroup() {
    ClearPatchNote();
    for (const PatchNoteData& data : _currentPatchNotes)
        if (PatchNoteParser::GetIntPrimaryVersion(data.Version) == _eventPatchNotesNewsController.CurrentGroupView) CreatePatchNoteWidget(data, true);
}

void PatchNoteManager::ClearPatchNote() {
    for (auto& widget : _patchNotesWidgets)
        if (auto* live = widget.Get()) Platform::Destroy(live->GetGameObject());
    _patchNotesWidgets.clear();
}

// No token is cancelled and no list is emptied, so a show still in progress keeps running.
void PatchNoteManager::ClosePatchNote() { _eventPatchNotesNewsController.Show(false); }

// Sets the caption and the selected option for one widget. With isById, index is a widget id and
// the option is found through the widget's OptionRef; otherwise index is an option's position and
// the widget comes from its WidgetID. An id out of range or a destroyed widget changes nothing.
void PatchNoteManager::OnPatchNoteChange(int index, bool isById) {
    auto& panel = _eventPatchNotesNewsController;
    const auto option = panel.GetOption(index);
    if (!option) return;
    const int widgetId = isById ? index : option->WidgetID;
    if (widgetId < 0 || widgetId >= static_cast<int>(_patchNotesWidgets.size())) return;
    UI::PatchNoteWidget* widget = _patchNotesWidgets[static_cast<size_t>(widgetId)].Get();
    if (!widget) return;
    panel.OnDropDownLabelChange(widget->GetVersionFull(), widget->GetVersionType(), widget->GetIsPatch(), widget->GetIsHotfix());
    int optionIndex = index;
    if (isById) {
        const auto options = panel.GetOptions();
        const auto found = std::find(options.begin(), options.end(), widget->OptionRef);
        optionIndex = found == options.end() ? -1 : static_cast<int>(found - options.begin());
    }
    if (auto* dropdown = panel.GetParts().DropDown.Get()) dropdown->SetOptionItemSelected(true, optionIndex);
}

int PatchNoteManager::WidgetHeight(size_t index) const {
    if (index >= _patchNotesWidgets.size()) return 0;
    auto* widget = _patchNotesWidgets[index].Get();
    return widget ? widget->GetHeight() : 0;
}

// Moves the reactive index by at most one step per call. With heights 400, 300 and 500 and current
// at 1, below is 400: once y exceeds 350 the index becomes 2 and widget 1 takes the caption. With
// current at 0 both sums are 0, so y above -50 moves it to 1 and selects widget 0.
void PatchNoteManager::OnPatchNoteScroll() {
    auto& panel = _eventPatchNotesNewsController;
    const int current = panel.OnChangePatchNoteRX.Value();
    const int count = static_cast<int>(_patchNotesWidgets.size());
    int below = 0;
    int above = 0;
    for (int k = 0; k <= current - 1 && k < count; ++k) below += WidgetHeight(static_cast<size_t>(k));
    for (int k = 0; k <= current - 2 && k < count; ++k) above += WidgetHeight(static_cast<size_t>(k));
    const float y = panel.GetContentYPos();
    if (y > static_cast<float>(below - 50) && current < count) {
        panel.OnChangePatchNoteRX.SetValue(current + 1);
        OnPatchNoteChange(current, true);
    } else if (y < static_cast<float>(above - 50) && above > 100 && current > 0) {
        panel.OnChangePatchNoteRX.SetValue(current - 1);
        OnPatchNoteChange(current - 1, true);
    }
    auto* scroll = panel.GetParts().ScrollRect.Get();
    if (!scroll) return;
    // The ends are handled after the step, so their choice wins: the first widget at the top, the
    // last one at the bottom.
    const float normalized = scroll->VerticalNormalizedPosition();
    if (normalized >= 0.99f) {
        OnPatchNoteChange(0, true);
        if (_lifeToken) OnPatchNoteRecalculateLineAsync(_lifeToken->Token()).Forget();
    }
    if (normalized <= 0.001f && count > 0) OnPatchNoteChange(count - 1, true);
}

// A pick inside the current group just scrolls. One from another group first rebuilds the widgets,
// hidden, and waits a frame before their heights are summed.
Task<> PatchNoteManager::OnPatchNoteDropdownChangeAsync(CancellationToken token, int option) {
    auto& panel = _eventPatchNotesNewsController;
    const auto picked = panel.GetOption(option);
    if (!picked) co_return;
    const std::string group = PatchNoteParser::GetIntPrimaryVersion(picked->text);
    const bool rebuilt = group != panel.CurrentGroupView;
    if (rebuilt) {
        panel.CurrentGroupView = group;
        CreateNewPatchNoteGroup();
        auto frame = Yield(token);
        co_await frame;
    }
    // Read after the rebuild, because CreatePatchNoteWidget writes WidgetID anew for the group's
    // options.
    const int widgetId = picked->WidgetID;
    OnPatchNoteChange(option, false);
    OnPatchNoteRecalculateLineAsync(token).Forget();
    panel.OnChangePatchNoteRX.SetValue(widgetId);
    // The offset is the height of the widgets above the picked one: with heights 400 and 300
    // before it, id 2 gives 700, while id 0 gives 0.
    int offset = 0;
    for (int k = 0; k < widgetId; ++k) offset += WidgetHeight(static_cast<size_t>(k));
    panel.SetContentYPos(static_cast<float>(offset));
    if (rebuilt)
        for (UI::PatchNoteWidget* widget : Widgets()) widget->SetAlpha(1);
}

// The wait gives widgets created just before it a frame to be laid out, and in ShowPatchNoteAsync
// it spaces them one frame apart. The list is read after the wait, so widgets destroyed meanwhile
// are left out.
Task<> PatchNoteManager::OnPatchNoteRecalculateLineAsync(CancellationToken token) {
    auto frame = Yield(token);
    co_await frame;
    if (token.IsCancellationRequested()) co_return;
    for (UI::PatchNoteWidget* widget : Widgets()) widget->CalaculateLineLenght();
}

}  // namespace VMR::Core::Scenes::Main::Dashboard
