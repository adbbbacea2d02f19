#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dashboard/PatchNoteData.h"
#include "platform/di/Di.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Services::Navigation::Back {
class BackService;
}
namespace VMR::Core::Services::Persistance {
class PersistanceService;
}
namespace VMR::Core::Systems::Network {
class NetworkSystem;
}

namespace VMR::Core::Scenes::Main::Dashboard {

class DashboardService;
enum class DashboardShowEvent;
namespace UI {
class EventPatchNotesNewsController;
class PatchNoteWidget;
}  // namespace UI

// The patch notes of the home screen: downloaded each time the panel is asked for, parsed, filtered
// against the application's version and shown one version group at a time, the first group one widget
// per frame. A show counts as seen once the file held a version.
class PatchNoteManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "PatchNoteManager";
    static constexpr std::string_view PATCH_NOTE_PATH = "/vellmoor/public-data/main/patch-notes-blast.md";
    static constexpr std::string_view EMPTY_ERROR = "Patch Note seems to be empty";
    // A patch-note file is a few pages of text.
    static constexpr size_t MAX_FILE_BYTES = 4u * 1024u * 1024u;

    using Inject = Platform::Deps<UI::EventPatchNotesNewsController, Services::Persistance::PersistanceService, DashboardService,
                                  Services::Navigation::Back::BackService, Systems::Network::NetworkSystem>;
    PatchNoteManager(UI::EventPatchNotesNewsController& controller, Services::Persistance::PersistanceService& persistance,
                     DashboardService& dashboard, Services::Navigation::Back::BackService& back, Systems::Network::NetworkSystem& network);
    ~PatchNoteManager() override;

    void Initialize() override;
    void Dispose() override;

    void OnDashboardShow(DashboardShowEvent evt);
    Platform::Task<> ShowPatchNoteAsync(Platform::CancellationToken token);
    Platform::Task<std::optional<std::string>> GetPatchNoteMarkDown(Platform::CancellationToken token);
    void ClosePatchNote();
    void OnPatchNoteChange(int index, bool isById);
    void OnPatchNoteScroll();
    Platform::Task<> OnPatchNoteDropdownChangeAsync(Platform::CancellationToken token, int option);
    Platform::Task<> OnPatchNoteRecalculateLineAsync(Platform::CancellationToken token);

    const std::vector<PatchNoteData>& AllPatchNoteData() const { return _allPatchNoteData; }
    const std::vector<PatchNoteData>& CurrentPatchNotes() const { return _currentPatchNotes; }
    // The widgets of the group on screen, in creation order; a widget's index is its id.
    std::vector<UI::PatchNoteWidget*> Widgets() const;
    bool IsShowing() const { return _showing; }

private:
    void CreateDropDownWidget(const PatchNoteData& data);
    void CreatePatchNoteWidget(const PatchNoteData& data, bool hideOnStart);
    void CreateNewPatchNoteGroup();
    void ClearPatchNote();
    void SetupPatchNoteController();
    int WidgetHeight(size_t index) const;
    std::string PatchNoteUrl() const;

    UI::EventPatchNotesNewsController& _eventPatchNotesNewsController;
    Services::Persistance::PersistanceService& _persistance;
    DashboardService& _dashboard;
    Services::Navigation::Back::BackService& _back;
    Systems::Network::NetworkSystem& _network;
    std::vector<PatchNoteData> _allPatchNoteData;
    std::vector<PatchNoteData> _currentPatchNotes;
    std::vector<std::string> _patchNoteDropdownInstantiated;
    std::vector<Platform::Handle<UI::PatchNoteWidget>> _patchNotesWidgets;
    std::unique_ptr<Platform::CancellationTokenSource> _lifeToken;
    // Renewed by every show: a show asked for while one runs replaces it.
    std::unique_ptr<Platform::CancellationTokenSource> _showToken;
    Platform::Disposable _backSub;
    Platform::Disposable _showSub;
    bool _showing = false;
};

}  // namespace VMR::Core::Scenes::Main::Dashboard
